#pragma once

#include "host/globals.h"
#include "library/toolbar.h"

namespace library {

/// The host's Halvex remote-scan client, a form set. The record buttons reach it while one of its forms is active.
class ScanClient : public RecordCommands {
public:
    /// Shows the client, after its set-up when it has none yet.
    void start(const host::Globals& globals);

    [[nodiscard]] virtual bool isOpen() const = 0;

protected:
    /// Runs the set-up form, which creates the file `settingsFile`. True to go on.
    [[nodiscard]] virtual bool HxIni(const QString& settingsFile) = 0;
    /// Opens the client, or brings it to the front.
    virtual void show() = 0;
};

} // namespace library
