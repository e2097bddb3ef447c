// Stations of one user that save their settings and the same grid's layout at once.

#include "app/sample/root.h"
#include "app/sample/schema.h"
#include "host/settings_files.h"
#include "library/grid/saved_layouts.h"
#include "platform/files/disk.h"
#include "platform/table/table_files.h"
#include "support/processes.h"
#include "support/scripted_messenger.h"
#include "support/temp_folder.h"
#include "support/testing.h"

#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <iostream>

namespace {

constexpr int stations = 3;
constexpr int rounds = 200;
constexpr auto gridName = "FRMHARD.PGF.PAGE1.GRD1";

/// Station `n` saves, in each round, a layout of its own size whose every part names the station and the round.
library::SavedLayout layoutOf(int station, int round) {
    const QString mark = QString("S%1R%2").arg(station).arg(round);
    library::SavedLayout layout{.recordSource = "HARDWARE", .sortTag = mark};
    for (int column = 1; column <= 2 + station; ++column) {
        layout.columns.push_back({.source = QString("HARDWARE.POLE%1").arg(column),
                                  .caption = mark,
                                  .tag = mark,
                                  .width = 100 * station + column});
    }
    return layout;
}

/// The round of the one save that a layout read back is, or -1 when its parts come from several.
int roundOf(const std::optional<library::SavedLayout>& layout) {
    if (!layout || layout->sortTag.size() < 4) {
        return -1;
    }
    const int station = layout->sortTag.mid(1, 1).toInt();
    const int round = layout->sortTag.mid(3).toInt();
    const bool whole = layout->sortTag == QString("S%1R%2").arg(station).arg(round) &&
                       layoutOf(station, round).columns == layout->columns;
    return whole ? round : -1;
}

class SharedSaves : public testing::Test {
protected:
    SharedSaves() {
        describe(context.globals);
        const host::Globals& globals = context.globals;
        files::makeFolder(globals.Path);
        table::createTable(globals.inData("SAVEGRID"), sample::definitionOf("SAVEGRID", globals.variant));
        sample::createContainer(globals.Path, globals.variant, {"SAVEGRID"});
        files::saveVariables(globals.cSouMem, {{"I_FIRMA", "Ukázková organizace"}, {"I_LOKAL", "CZ"}});
    }

    void describe(host::Globals& globals) const {
        sample::describeRoot(folder.path(), host::Variant::Delmaro, globals);
        globals.cName = "NOVAK";
    }

    /// Saves a setting of its own and the layout in every round, and reads the layout back after each save. Writes
    /// down how many of its settings were found undone by others, how many layouts came back mixed and how many saves
    /// failed.
    int station(int n) const {
        support::ScriptedMessenger messenger;
        host::Context station{messenger};
        describe(station.globals);
        station.settings.values = files::loadVariables(station.globals.cSouMem);
        const QString own = QString("I_STANICE%1").arg(n);
        while (!QFileInfo::exists(folder.path("GO"))) {
            QThread::msleep(1);
        }
        int mixed = 0;
        int undone = 0;
        int failed = 0;
        for (int round = 0; round < rounds; ++round) {
            try {
                const files::Variables stored = files::loadVariables(station.globals.cSouMem, {own});
                undone += round > 0 && (!stored.contains(own) || stored.at(own).integer() != round - 1) ? 1 : 0;
                station.settings.set(own, round);
                host::saveSettings(station.globals, station.settings, {own});
                library::SavedLayouts(station, gridName).save(layoutOf(n, round));
                mixed += roundOf(library::SavedLayouts(station, gridName).load("HARDWARE")) < 0 ? 1 : 0;
            } catch (const std::exception& error) {
                std::cerr << "station " << n << ": " << error.what() << '\n';
                ++failed;
            }
        }
        folder.write(QString("DONE%1").arg(n), QString("%1 %2 %3").arg(undone).arg(mixed).arg(failed).toUtf8());
        return 0;
    }

    support::TempFolder folder;
    support::ScriptedMessenger messenger;
    host::Context context{messenger};
};

TEST_F(SharedSaves, EachStationsLastSaveStaysAndEveryLayoutIsOneSaveWhole) {
    std::vector<std::unique_ptr<support::ChildProcess>> running;
    for (int n = 1; n <= stations; ++n) {
        running.push_back(std::make_unique<support::ChildProcess>([this, n] { return station(n); }));
    }
    folder.write("GO", "");
    // Each station ends once it has written down its figures. A bound of time would be a guess at the speed of the
    // build and the load of the machine; the test's own timeout stands for a station that hangs.
    for (const auto& station : running) {
        EXPECT_EQ(station->wait(), 0);
    }

    const files::Variables settings = files::loadVariables(context.globals.cSouMem);
    for (int n = 1; n <= stations; ++n) {
        const QString own = QString("I_STANICE%1").arg(n);
        EXPECT_EQ(settings.contains(own) ? settings.at(own).integer() : -1, rounds - 1)
            << "the setting of station " << n;
        EXPECT_EQ(QString::fromUtf8(folder.read(QString("DONE%1").arg(n))), "0 0 0")
            << "settings undone, layouts read back mixed and saves failed at station " << n;
    }
    EXPECT_EQ(settings.at("I_FIRMA").text(), "Ukázková organizace");
    EXPECT_EQ(roundOf(library::SavedLayouts(context, gridName).load("HARDWARE")), rounds - 1);
}

TEST_F(SharedSaves, ASaveMendsALayoutThatSavesSideBySideLeftWithTwoHeaders) {
    library::SavedLayouts(context, gridName).save(layoutOf(1, 0));
    {
        // What two first saves that ran at once used to leave: a second header, with columns of its own after it.
        table::DataSession session;
        table::Cursor& rows = session.open(context.globals.inData("SAVEGRID"));
        const QString user = QString("NOVAK").leftJustified(15);
        const QString grid = QString(gridName).leftJustified(150);
        rows.append(
            {{"UZIV", user}, {"NAZEV", grid}, {"SLOUPEC", false}, {"TRIDENI", "S2R0"}, {"GRDSOURCE", "HARDWARE"}});
        for (const library::GridColumn& column : layoutOf(2, 0).columns) {
            rows.append({{"UZIV", user},
                         {"NAZEV", grid},
                         {"SLOUPEC", true},
                         {"SOURCE", column.source},
                         {"CAPTION", column.caption},
                         {"WIDTH", column.width},
                         {"PORADI", 9}});
        }
    }
    ASSERT_EQ(roundOf(library::SavedLayouts(context, gridName).load("HARDWARE")), -1);

    library::SavedLayouts(context, gridName).save(layoutOf(3, 1));
    EXPECT_EQ(roundOf(library::SavedLayouts(context, gridName).load("HARDWARE")), 1);
    table::DataSession session;
    table::Cursor& rows = session.open(context.globals.inData("SAVEGRID"));
    EXPECT_EQ(rows.count(), 1 + 5);
}

} // namespace
