// The upgrade and the maintenance as the running program does them, on the delivered sample.

#include "platform/files/disk.h"
#include "sestavy/joins/join_rules.h"
#include "support/app/running_app.h"
#include "support/folder_features.h"
#include "support/sample/scripted_windows.h"
#include "support/sqlite_database.h"
#include "support/testing.h"

#include <QFile>

namespace {

using support::Says;
using testing::ElementsAre;
using testing::IsEmpty;

// Both tests take selections() before the work and again at the end, so a definition that was lost
// or altered on the way shows as a difference between the two lists.
class SampleUpkeep : public testing::Test, public support::SampleApp {
protected:
    /// What the reports select, each with another filter of its group, until all of both have run.
    QStringList selections() {
        QStringList rows;
        support::ScriptedWindows windows;
        // Browse output makes each report hand its rows to onBrowse below, where they are
        // collected.
        windows.onSetup = [](sestavy::RunContext& run) {
            run.cOutput_type = sestavy::OutputType::Browse;
            sestavy::runReport(run);
        };
        windows.onBrowse = [&](table::Cursor& result, const auto&) { rows << support::comparableRows(result); };
        for (const QString& id : sestavy::dataDicIds()) {
            sestavy::Generator generator(context, windows, windows, id);
            std::vector<sestavy::QueryId> filters;
            std::vector<sestavy::QueryId> reports;
            for (const sestavy::QueryRow& query : generator.store.queries(id)) {
                // The definitions are listed beside their results, so a changed title, first group
                // field or summary field shows even when the selected rows stay the same.
                rows << query.title + query.detailSummary.groupFields[0] + query.detailSummary.summaryField;
                (query.isFilter ? filters : reports).push_back(query.id);
            }
            // Both indices wrap, so the shorter list repeats until the longer is through: 3
            // reports and 5 filters make 5 turns, with reports 0, 1, 2, 0, 1 and filters 0 to 4. A
            // group without reports runs nothing.
            for (std::size_t turn = 0; !reports.empty() && turn < std::max(reports.size(), filters.size()); ++turn) {
                sestavy::VX_SQL(generator, reports[turn % reports.size()], filters.at(turn % filters.size()));
            }
        }
        // Whatever the reports told is dropped, so the tests compare only the messages of the
        // upkeep itself.
        messenger.messages.clear();
        return rows;
    }

    [[nodiscard]] QString storedVersion() const {
        return files::loadVariables(context.globals.cSouMem).at("I_VERZE").text();
    }
    void storeVersion(const QString& version) const {
        // All settings are read and written back, so only the version differs afterwards.
        files::Variables settings = files::loadVariables(context.globals.cSouMem);
        settings["I_VERZE"] = version;
        files::saveVariables(context.globals.cSouMem, settings);
    }
};

TEST_F(SampleUpkeep, TheMaintenanceOffersAnArchiveNeedsRoomAndKeepsEveryReport) {
    // A file is grown to the size of the free disk space below, which is practical only where its
    // unwritten part takes no room.
    SKIP_WITHOUT(support::Feature::SparseFiles);
    const QStringList before = selections();
    // Two empty lists would be equal at the end and prove nothing.
    ASSERT_GT(before.size(), 100);
    ASSERT_TRUE(start());
    const QStringList tools = enabledTools();

    user().clickIn("QUdrzba", "Archiv");
    user().when("archiv", [](ui::Form& form) { support::click(form, "CmdEsc"); });
    user().when("QUdrzba", [&](ui::Form& form) {
        support::screenshot(window(), "udrzba");
        QFile huge(folder.path("GEN_SEST/VELKA.DBF"));
        // With a file as large as the free space in GEN_SEST, the first CmdOk is refused for lack
        // of room. The form must stay open, because the second CmdOk, after the file is gone, does
        // the work.
        EXPECT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(files::freeSpace(folder.path()).value()));
        support::click(form, "CmdOk");
        EXPECT_TRUE(huge.remove() && form.isVisible());
        support::click(form, "CmdOk");
    });
    choose("Sestavy", "Udržba");

    EXPECT_THAT(messenger.texts(), ElementsAre(Says("Nedostatek volného místa"), Says("byly obnoveny"),
                                               "Údržba souborů sestav provedena ..."));
    EXPECT_THAT(files::listFolders(folder.path("GEN_SEST")), IsEmpty());
    EXPECT_EQ(enabledTools(), tools);
    EXPECT_EQ(selections(), before);
}

TEST_F(SampleUpkeep, TheStartUpgradesOlderDataAndStoresTheVersionOnlyThen) {
    const QStringList before = selections();
    storeVersion("6.05");
    {
        // The colleague holds a table of the store open for the first start only; the end of the
        // block lets it go before the second.
        table::DataSession colleague;
        colleague.open(folder.path("GEN_SEST/VX_LIST"));
        ASSERT_TRUE(start());
    }
    // A refusal, told as one: no failure is added to it.
    EXPECT_THAT(messenger.texts(), ElementsAre(Says("pracuje jiný uživatel")));
    EXPECT_EQ(storedVersion(), "6.05");

    messenger.messages.clear();
    ASSERT_TRUE(start());
    EXPECT_EQ(storedVersion(), "8.04");
    // This start finds 8.04 already stored and must not upgrade again: two starts, yet a single
    // message.
    ASSERT_TRUE(start());
    EXPECT_THAT(messenger.texts(), ElementsAre(Says("byly obnoveny")));
    EXPECT_EQ(selections(), before);
}

} // namespace
