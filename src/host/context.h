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
