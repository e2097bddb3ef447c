#pragma once

#include "host/globals.h"
#include "host/settings.h"
#include "platform/base/error_handling.h"
#include "platform/base/messenger.h"
#include "platform/table/data_session.h"

namespace host {

/// What the host hands to every part of the system that it starts. It has no widgets in it and outlives them all.
/// The host's operations are not here: each is in a small interface of this folder, passed to the code that calls it.
struct Context {
    explicit Context(platform::Messenger& userMessenger) : messenger(userMessenger) {}

    /// Runs a risky step under the error hook and returns whether it succeeded. The result is all that the caller
    /// needs, so the error flags are left as they were.
    [[nodiscard]] bool attempt(const QString& method, const std::function<void()>& work, int line = __builtin_LINE());

    /// `attempt` for work that can also refuse by returning false.
    [[nodiscard]] bool succeeds(const QString& method, const std::function<bool()>& work, int line = __builtin_LINE());

    // Message boxes under the program's title.
    void warn(const QString& text) { messenger.warn(text, globals.cPrgNaz); }
    void inform(const QString& text) { messenger.inform(text, globals.cPrgNaz); }

    Globals globals;
    Settings settings;
    platform::Messenger& messenger;
    platform::ErrorHandling errors;
    /// How the host wants every data session set up.
    table::SessionSettings sessionSettings;
    /// The default data session, in which the host opens the register. Forms have sessions of their own.
    table::DataSession data;
};

} // namespace host
