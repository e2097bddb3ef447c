#include "library/controls/menulib.h"

#include "platform/ui/look.h"

#include <QMenu>

namespace library {

int ShowMenu(ui::MainWindow& window, const std::vector<MenuEntry>& entries) {
    if (entries.empty()) {
        return 0;
    }
    QMenu menu(&window);
    for (const auto& [prompt, message] : entries) {
        menu.addAction(ui::hotKey(prompt))->setStatusTip(message);
    }
    const QAction* chosen = menu.exec(QCursor::pos());
    return static_cast<int>(menu.actions().indexOf(chosen)) + 1;
}

} // namespace library
