#include "platform/ui/wait.h"

#include "platform/ui/main_window.h"

namespace ui {

void Wait::run() {
    window_.waits_.push_back(this);
    if (!ended_) {
        loop_.exec();
    }
    std::erase(window_.waits_, this);
    window_.destroyClosedForms();
    if (abandoned_) {
        throw platform::Unwind{*abandoned_};
    }
    // Only the end of the whole application stops a loop behind our back, and what waited must not go on then.
    if (!ended_) {
        throw platform::Unwind{platform::Recovery::End};
    }
}

void Wait::end() {
    ended_ = true;
    loop_.quit();
}

void Wait::abandon(platform::Recovery recovery) {
    abandoned_ = recovery;
    end();
}

} // namespace ui
