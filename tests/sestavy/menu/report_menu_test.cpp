/*
 * Checks which bars the pad from sestavy::reportMenu offers, that a command runs between taking
 * and releasing its lock, and what the last bar demands before it reaches GenUdr. The fixture
 * itself plays the commands and the locks, so lock names, generator calls and releases land in one
 * list in the order they happen. The pad is built once, and the tests change forms, settings,
 * locks and files between calls to see it answer by the state of the moment.
 */
#include "sestavy/menu/report_menu.h"

#include "platform/files/disk.h"
#include "platform/files/faults.h"
#include "sestavy/store/tables.h"
#include "support/scripted_messenger.h"
#include "support/temp_folder.h"
#include "support/testing.h"

namespace {

using support::Says;
using testing::ElementsAre;
using testing::IsEmpty;

class ReportMenu : public testing::Test, public sestavy::MenuCommands, public host::NamedLocks {
protected:
    ReportMenu() {
        context.globals.prg = folder.path();
        context.settings.set("lSestavy", true);
        context.settings.set("plPSestavy", true);
    }

    // A default-constructed Lock stands for a refused one; a granted one logs "unlocked" on
    // release, which shows whether the command ended first.
    table::Lock m_zamkni(const QString& name) override {
        events << name;
        return locksAreFree ? table::Lock([this] { events << "unlocked"; }) : table::Lock();
    }
    int m_FormCount() override { return forms; }
    bool u_povolenimenu() override { return false; }
    bool recoverStore() override { return true; }
    void GenSes() override { events << "GenSes"; }
    void GenArch() override { events << "GenArch"; }
    void GenObn() override { events << "GenObn"; }
    void GenRei() override { events << "GenRei"; }
    void GenUdr() override { events << "GenUdr"; }

    [[nodiscard]] QStringList available() const {
        QStringList prompts;
        for (const host::MenuBar& bar : pad.bars) {
            if (bar.available && bar.available()) {
                prompts << bar.prompt;
            }
        }
        return prompts;
    }
    void deliver(const QString& place, const QString& version) {
        files::makeFolder(folder.path(place));
        sestavy::MT_("VX_U_DIC", folder.path(place));
        table::DataSession().open(folder.path(place + "/VX_U_DIC")).append({{"FIELD_FILE", version}});
    }
    /// What the bar "Udržba" comes to: its message, or "GenUdr".
    QString maintain() {
        // Both lists are emptied first, so that the answer holds this run alone. The release must
        // come last whether the command ran or was refused with a message.
        events.clear();
        messenger.messages.clear();
        pad.bars.back().command();
        EXPECT_EQ(events.last(), "unlocked");
        return (messenger.texts() + events.filter("GenUdr")).join('|');
    }

    support::TempFolder folder;
    support::ScriptedMessenger messenger;
    host::Context context{messenger};
    // The members below are initialised after the pad, so reportMenu may keep the reference to the
    // fixture but must not call back while it builds.
    const host::MenuPad pad = sestavy::reportMenu(context, *this, *this);
    QStringList events;
    int forms = 1;
    bool locksAreFree = true;
};

TEST_F(ReportMenu, OffersTheGeneratorOverAFormAndTheUpkeepWithoutOne) {
    EXPECT_THAT(available(), ElementsAre("&Archivace", "&Obnova", "&Reindex", "&Udržba"));
    forms = 2;
    EXPECT_THAT(available(), ElementsAre("&Generátor sestav"));
    context.settings.set("plPSestavy", false);
    EXPECT_THAT(available(), IsEmpty());
    EXPECT_TRUE(pad.available());
    context.settings.set("lZpracTxt", true);
    EXPECT_FALSE(pad.available());
}

TEST_F(ReportMenu, ACommandRunsOnlyInsideItsLock) {
    pad.bars[3].command();
    locksAreFree = false;
    // The lock's name is logged even when it is refused, but neither GenRei nor a release may
    // follow.
    pad.bars[4].command();
    EXPECT_THAT(events, ElementsAre("Sestavy Obnova", "GenObn", "unlocked", "Sestavy Reindex"));
}

TEST_F(ReportMenu, MaintenanceNeedsADictionaryOfThePresentVersion) {
    EXPECT_THAT(maintain(), Says("Nebyl nalezen adresář souborů sestav.\n\n"));
    files::makeFolder(folder.path("GEN_SEST"));
    EXPECT_THAT(maintain(), Says("\n              Chybí soubor !"));
    deliver("GEN_SEST", "8.03f");
    EXPECT_THAT(maintain(), Says("Verze sestav <8.04> je různá od verze souboru <8.03f>"));
    // GEN_SEST still holds 8.03f, yet the message now names 8.02: the staged dictionary is the one
    // judged.
    deliver("UDR_SEST", "8.02");
    EXPECT_THAT(maintain(), Says("<8.02 >"));
    // Once GEN_SEST itself fits, with the leading blank ignored, the staged folder is not used and
    // stays.
    deliver("GEN_SEST", " 8.04");
    EXPECT_EQ(maintain(), "GenUdr");
    EXPECT_TRUE(files::isFolder(folder.path("UDR_SEST")));
    files::makeFolder(folder.path("GEN_SEST/UDRZBA"));
    EXPECT_THAT(maintain(), Says("neproběhlo úspěšně"));
}

TEST_F(ReportMenu, AStagedDeliveryGoesOnlyAfterAGoodCopy) {
    deliver("GEN_SEST", "8.03f");
    deliver("UDR_SEST", "8.04");
    // The lock that keeps a maintenance at another station out is there already, so that the first change is the copy.
    folder.write("GEN_SEST.LCK", "");
    {
        // GoOn lets the command carry on past the failed write to its own message. Hook and fault
        // end with the block, so the second run copies for real.
        const auto hook = context.errors.install([](const auto&) { return platform::Recovery::GoOn; });
        const files::FaultInjection fault(1, files::FaultInjection::Kind::Fail);
        EXPECT_EQ(maintain(), "Příprava na spuštění Údržby skončila chybou !!!\n");
    }
    EXPECT_TRUE(files::isFile(folder.path("UDR_SEST/VX_U_DIC.DBF")));
    EXPECT_EQ(maintain(), "GenUdr");
    EXPECT_FALSE(files::isFolder(folder.path("UDR_SEST")));
}

} // namespace
