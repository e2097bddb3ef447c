#pragma once

#include "delmaro/toolbar_members.h"
#include "host/named_locks.h"
#include "library/application/scan_client.h"
#include "library/desktop.h"

namespace product {

/// What the main toolbar asks of the host.
class ToolbarHost {
public:
    virtual ~ToolbarHost() = default;

    /// Opens one of the host's forms, or brings it to the front. Returns at once unless the form is modal.
    virtual void openForm(const QString& name) = 0;
    /// Runs the comparison of scans, for "HW" or "SW".
    virtual void PorovHW(const QString& kind) = 0;
    /// Runs the configuration dialog.
    virtual void KonfVyb() = 0;
    /// Gives the signed-in user the rights of `user`.
    virtual void u_UzivZmenPris(const QString& user) = 0;
    /// Without a topic, the current one.
    virtual void showHelp(std::optional<int> topic) = 0;
    virtual void endProgram() = 0;
};

/// What the members of the main toolbar do.
class ToolbarCommands {
public:
    ToolbarCommands(library::Desktop& desktop, ToolbarHost& host, host::NamedLocks& locks,
                    library::ScanClient& HxClient)
        : desktop_(desktop), host_(host), locks_(locks), HxClient_(HxClient) {}

    void press(Tool button);
    /// While the archive of disposals is shown, the user can only read.
    void switchArchive(bool shown);

private:
    void processScans(Tool button, const QString& kind);
    void openScanClient();
    void openCharts();
    void callActiveForm(Tool button, void (library::RecordCommands::*command)());

    library::Desktop& desktop_;
    ToolbarHost& host_;
    host::NamedLocks& locks_;
    library::ScanClient& HxClient_;
};

} // namespace product
