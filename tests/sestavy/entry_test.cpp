/*
 * Checks how a host form's name leads to an id and how GenSes opens the manager for it, judged by
 * the order of the windows shown and the messages collected.
 */
#include "sestavy/entry.h"

#include "platform/files/disk.h"
#include "support/sample/small_register.h"

namespace sestavy {
namespace {

using testing::ElementsAre;
using Entry = SmallRegister;

TEST(FormIds, MatchByTheirBeginningExceptTheAccessories) {
    // Case is ignored and more characters may follow, so "frmhard2" is HW. FrmPris must match in
    // full: "FrmPris2" has no id.
    const std::pair<const char*, const char*> cases[]{
        {"FrmHard", "HW"},     {"frmhard2", "HW"}, {"FrmPris", "PR"}, {"FrmPris_Lan", "PL"}, {"FrmPrVol", "PV"},
        {"FrmCisPris1", "CP"}, {"FrmPris2", ""},   {"FrmOprSez", ""}, {"FrmHar", ""},        {"", ""}};
    for (const auto& [form, id] : cases) {
        EXPECT_EQ(dataDicIdOf(form), id) << form;
    }
}

TEST_F(Entry, KeepsTheHostFormMinimisedWhileTheManagerIsOpenEvenIfThatFails) {
    context.globals.cLastForm = "FrmSoft";
    // The manager fails on purpose and the error carries the id, so the hook below sees "SW" while
    // the form must still come up again.
    windows.onManager = [](Generator& started) { throw platform::Error(platform::DamagedTable, started.cDataDic_id); };
    QString reported;
    const auto hook = context.errors.install([&](const platform::ErrorReport& report) {
        reported = report.error.name();
        return platform::Recovery::GoOn;
    });

    GenSes(context, windows, windows);

    EXPECT_THAT(windows.shown, ElementsAre("FrmSoft down", "manager", "FrmSoft up"));
    EXPECT_EQ(reported, "SW");
}

TEST_F(Entry, NeedsAFormWithAnIdAndTheDefinitionTables) {
    // No id belongs to this form, so no window moves. In the second call the form is already down
    // when the missing table is noticed.
    context.globals.cLastForm = "FrmCLoka";
    GenSes(context, windows, windows);
    context.globals.cLastForm = "FrmHard";
    files::removeFile(folder.path("GEN_SEST/VX_ID.DBF"));
    GenSes(context, windows, windows);

    EXPECT_THAT(messenger.texts(), ElementsAre("Není otevřen žádný příslušný formulář",
                                               "Chybí jeden nebo více datových souborů. Je třeba provést obnovu."));
    EXPECT_THAT(windows.shown, ElementsAre("FrmHard down", "FrmHard up"));
}

} // namespace
} // namespace sestavy
