#include "library/forms/mform2.h"
#include "platform/ui/form_set.h"
#include "support/app/running_app.h"
#include "support/testing.h"

namespace {

using support::Says;
using testing::ElementsAre;
using testing::IsEmpty;

/// Notes the record commands that reach it.
struct RecordForm : ui::Form, library::RecordCommands {
    explicit RecordForm(ui::MainWindow& window) : Form(window, "records") {}
    void ZrusVetu() override { calls << "ZrusVetu"; }
    void Hledej() override { calls << "Hledej"; }
    void Filter() override { calls << "Filter"; }
    void Tisky() override { calls << "Tisky"; }
    void GenSest() override { calls << "GenSest"; }

    QStringList calls;
};

class Toolbar : public testing::Test, public support::SampleApp {
protected:
    library::Toolbar& toolbar() { return program().toolbar(); }
    /// Which of these members are enabled.
    QStringList enabledOf(const QStringList& tools) {
        QStringList enabled = enabledTools();
        enabled.removeIf([&](const QString& tool) { return !tools.contains(tool); });
        return enabled;
    }
    void pressRecordButtons() {
        for (const char* tool : {"CmdDel", "CmdFind", "cmdFilt", "CmdTisk", "cmdGEN"}) {
            press(tool);
        }
    }
};

TEST_F(Toolbar, ShowsOnlyWhatRightsAndModulesAllow) {
    configure("plPS_HW", "NE");
    configure("lPrisSw", "NE");
    ASSERT_TRUE(start());
    EXPECT_THAT(enabledTools(),
                ElementsAre("cmdHx", "cmdHwScan", "cmdPR", "cmdSW", "cmdPrehledSw", "cmdLAN", "cmdPrLan", "cmdPrVolne",
                            "chkLikvi", "CmdKonf", "CmdGrafy", "cmdHelp", "CmdExit"));
    for (const product::ToolDescription& member : product::toolbarMembers()) {
        EXPECT_TRUE(member.kind == product::ToolKind::Control || !ui::icon(member.picture).pixmap(24).isNull())
            << member.name;
    }
    press("CmdExit");
    EXPECT_TRUE(program().application().hasEnded());
}

TEST_F(Toolbar, NestedDialogsFreezeItOnceAndAWithdrawnRightStaysOff) {
    ASSERT_TRUE(start());
    QStringList before = enabledTools();
    user().when("outer", [&](ui::Form& outer) {
        library::mform2(desktop(), "inner").showModal();
        EXPECT_THAT(enabledTools(), ElementsAre("CmdKonf", "cmdHelp"));
        context.settings.set("plPS_SW", false);
        outer.release();
    });
    user().when("inner", [&](ui::Form& inner) {
        press("cmdHelp");
        inner.release();
    });
    user().when("Napoveda", [&](ui::Form& help) {
        support::screenshot(window(), "help");
        help.release();
    });
    library::mform2(desktop(), "outer").showModal();
    before.removeAll("cmdSW");
    EXPECT_EQ(enabledTools(), before);
}

TEST_F(Toolbar, FollowsTheStateOfTheDataForms) {
    const QStringList watched{"cmdHx", "cmdHwScan", "cmdHW", "chkLikvi", "CmdDel", "CmdGrafy", "CmdExit"};
    ASSERT_TRUE(start());
    window().open<RecordForm>(window());
    auto& second = window().open<RecordForm>(window());

    toolbar().TlacEnabled(true);
    EXPECT_THAT(enabledOf(watched), ElementsAre("cmdHW", "CmdDel"));
    toolbar().TlacEnabled(false);
    EXPECT_THAT(enabledOf(watched), ElementsAre("cmdHW", "CmdExit"));
    second.release();
    toolbar().TlacEnabled(false, true);
    EXPECT_THAT(enabledOf(watched), ElementsAre("cmdHW", "CmdExit"));
    context.globals.plLikvidace = true;
    toolbar().TlacEnabled(false);
    EXPECT_THAT(enabledOf(watched), ElementsAre("cmdHwScan", "cmdHW", "chkLikvi", "CmdGrafy", "CmdExit"));
}

TEST_F(Toolbar, ADialogOverTheHelpGivesTheArchiveSwitchBack) {
    ASSERT_TRUE(start());
    const QStringList before = enabledTools();
    user().when("Napoveda", [&](ui::Form& help) {
        library::mform2(desktop(), "dialog").showModal();
        help.release();
    });
    user().when("dialog", [](ui::Form& dialog) { dialog.release(); });
    press("cmdHelp");
    user().finish();
    EXPECT_EQ(enabledTools(), before);
}

TEST_F(Toolbar, RecordButtonsReachTheActiveFormButOnlyFilterReachesOneOfASet) {
    ASSERT_TRUE(start());
    toolbar().TlacEnabled(true);
    const auto& plain = window().open<RecordForm>(window());
    pressRecordButtons();
    EXPECT_THAT(plain.calls, ElementsAre("ZrusVetu", "Hledej", "Filter", "Tisky", "GenSest"));

    ui::FormSet set;
    const auto& member = static_cast<RecordForm&>(set.add(std::make_unique<RecordForm>(window())));
    set.show();
    pressRecordButtons();
    EXPECT_THAT(member.calls, ElementsAre("Filter"));
}

TEST_F(Toolbar, TheArchiveSwitchTakesTheRightToChangeDataAndGivesItBack) {
    const QStringList watched{"cmdHx", "cmdHwScan", "cmdHwDopln", "cmdSwScan"};
    ASSERT_TRUE(start());
    press("chkLikvi");
    EXPECT_TRUE(context.globals.plLikvidace);
    EXPECT_FALSE(context.settings.flag("plPZmeny"));
    EXPECT_THAT(enabledOf(watched), IsEmpty());
    press("chkLikvi");
    EXPECT_TRUE(context.settings.flag("plPZmeny"));
    EXPECT_EQ(enabledOf(watched), watched);
}

TEST_F(Toolbar, TheArchiveSwitchGivesNoRightThatTheUserLacks) {
    context.globals.cName = "HOST";
    table::DataSession().open(context.globals.inData("PRISTUPY")).append({{"JMENO", "HOST"}});
    ASSERT_TRUE(start());
    press("chkLikvi");
    EXPECT_FALSE(context.settings.flag("plPSestavy"));
}

TEST_F(Toolbar, OutsideProgramsOpenOnlyAfterTheirChecks) {
    context.globals.cName = "NOVAK";
    ASSERT_TRUE(start());
    press("cmdHx");
    press("CmdGrafy");
    context.settings.set("i_Grafy", "grafy ");
    press("CmdGrafy");
    {
        const table::Lock otherStation = app::FileLocks(context).m_zamkni("scany");
        press("cmdHwScan");
    }
    EXPECT_THAT(messenger.texts(),
                ElementsAre(Says("Nemáte právo provést registraci OCX"), Says("není nastaven adresář"),
                            Says("neexistuje soubor KavelGrf.exe..."), Says("jiný uživatel")));

    folder.write("grafy/KavelGrf.exe", "");
    for (const char* form : {"GRAFY", "PorovHW", "HH_ZPRAC"}) {
        user().clickIn(form, "Zavřít");
    }
    press("CmdGrafy");
    press("cmdHwScan");
}

} // namespace
