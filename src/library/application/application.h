#pragma once

#include "host/register_data.h"
#include "library/application/scan_client.h"
#include "library/application/start_up.h"
#include "library/desktop.h"

#include <QEventLoop>

namespace library {

/// The application object: it starts the register and runs its event loop. For as long as it lives, its error table
/// answers every error.
class Application {
public:
    struct Parts {
        MainToolbar& oTbHlavni;
        DataChecks& oSoubor;
        StartAdditions& oDalsi;
        StartHost& host;
        host::RegisterData& data;
        ScanClient& HxClient;
    };

    Application(Desktop& desktop, Parts parts);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// `start`, and then the event loop. False when the start stopped or an error ended the program.
    bool Do();
    /// Recovers from interrupted work, checks and opens the data, and puts up the menus and the toolbar.
    [[nodiscard]] bool start();

    /// Closes every form and the data and ends the event loop. False when a form refuses, which stops it there.
    bool Cleanup();
    /// Ends the event loop, and the wait of every modal window with it.
    void end();
    [[nodiscard]] bool hasEnded() const { return ended_; }

private:
    [[nodiscard]] bool runStartSteps();
    [[nodiscard]] bool handleMarkers();
    /// False when the start must stop.
    [[nodiscard]] bool OpenData();
    [[nodiscard]] platform::Recovery Error(const platform::ErrorReport& report);
    void giveUp(platform::Recovery recovery);

    Desktop& desktop_;
    host::Context& context_;
    Parts parts_;
    std::shared_ptr<void> hookInForce_;
    QEventLoop loop_;
    bool checking_ = false; ///< The start-up checks are running.
    bool ended_ = false;
    bool failed_ = false;
};

} // namespace library
