#pragma once

// What the application object asks of the product and the host while the register starts.

#include "library/toolbar.h"

namespace library {

/// The main toolbar, as the application object sees it.
class MainToolbar : public Toolbar {
public:
    /// Docks the toolbar, without the buttons that rights or module flags forbid.
    virtual void Show() = 0;
};

enum class ContainerCheck {
    Sound,
    Missing,       ///< It has to be rebuilt.
    RebuildFailed, ///< The automation's rebuild broke off: the work folder holds the only whole data.
};

/// The tests of the data folder. Each tells the user what it finds wrong.
class DataChecks {
public:
    virtual ~DataChecks() = default;

    /// False when the tables that other programs keep are unsound.
    [[nodiscard]] virtual bool CiziTabulky() = 0;
    /// True when every table and memo file is there.
    [[nodiscard]] virtual bool Tabulky() = 0;
    /// True when no table is damaged.
    [[nodiscard]] virtual bool TestTabulek() = 0;
    /// True when every table has its index file.
    [[nodiscard]] virtual bool Indexy() = 0;
    /// Looks for the container, and runs the start-up automation.
    [[nodiscard]] virtual ContainerCheck Databaz() = 0;
};

/// The product's own steps of the start. A false result stops it.
class StartAdditions {
public:
    virtual ~StartAdditions() = default;

    /// Recovers from the product's own interrupted work.
    [[nodiscard]] virtual bool DalsiMem() = 0;
    /// The product's checks, once the data are open.
    [[nodiscard]] virtual bool Zahajeni() = 0;
    /// Adds the menus that follow the main menu.
    [[nodiscard]] virtual bool DodejMenu() = 0;
};

/// The host's steps of the start.
class StartHost {
public:
    virtual ~StartHost() = default;

    /// Builds the menu bar.
    virtual void MainMenu() = 0;
    /// Runs the data rebuild, which opens the data. False when it did not succeed.
    [[nodiscard]] virtual bool Reindex() = 0;
    /// Releases the lock that the host took on its key table, so that other stations can start.
    virtual void unlockKeyTable() = 0;
};

} // namespace library
