/*
 * Checks dialogs built on mform2, and the Resizer, by their visible effects. A small subclass lets
 * a test choose whether a delete is allowed and run code in the middle of it. The dialog tests
 * open that subclass inside a running application, act on it directly or through a scripted user,
 * then read the enabled tools, placement, cursor position or message texts. The Resizer test needs
 * a bare widget and no application fixture. Scripted user actions have to be registered before
 * showModal, which returns after the dialog has closed.
 */
#include "library/forms/mform2.h"

#include "library/controls/button_groups.h"
#include "platform/table/table_writer.h"
#include "support/app/data_forms.h"
#include "support/testing.h"

#include <QTableView>

namespace {

using testing::ElementsAre;

class Dialog : public library::mform2 {
public:
    explicit Dialog(library::Desktop& desktop, const QString& name = "FrmTest") : mform2(desktop, name) {
        new library::cmgok(*this);
        NazSou = "Značky";
        resize(400, 300);
    }
    using mform2::setMainTable;

    // Runs inside PrepisId, so a test can write to another table or throw while a delete is under
    // way.
    std::function<void()> alongside = [] {};
    bool deletable = true;

protected:
    bool NajdiCis() override { return deletable; }
    void PrepisId() override { alongside(); }
};

class Dialogs : public testing::Test {
protected:
    /// Where the dialog opens; it is then left at `leftAt`.
    QRect openAndLeaveAt(const QRect& leftAt) {
        // The placement is read before it is changed, so the result is where the dialog put
        // itself, not where this helper leaves it.
        Dialog dialog(app.desktop());
        dialog.showModeless();
        const QRect opened = dialog.placement();
        dialog.setPlacement(leftAt);
        dialog.release();
        return opened;
    }

    support::RunningApp app;
};

TEST_F(Dialogs, OnlyTheOutermostGivesTheToolbarBack) {
    support::openForm(app, "FrmHZna");
    const QStringList before = app.enabledTools();
    app.user().when("FrmTest", [&](ui::Form& outer) {
        Dialog(app.desktop(), "FrmInner").showModal();
        // The inner dialog has closed by now but the outer is still open, so the tools must stay
        // reduced. Restoring them when the inner one closes would show here as a longer list.
        EXPECT_THAT(app.enabledTools(), ElementsAre("CmdKonf", "cmdHelp"));
        support::press(outer, Qt::Key_Escape);
    });
    app.user().clickIn("FrmInner", "Zpět");
    Dialog(app.desktop()).showModal();
    EXPECT_EQ(app.enabledTools(), before);
}

TEST_F(Dialogs, OpenWhereTheirUserLeftThemAsTheSettingsAllow) {
    const QRect left(20, 30, 700, 500);
    // Nothing is stored before the first opening, so it yields the 400 by 300 set in the
    // constructor. The second opening yields the rectangle in which the first was left.
    const QRect designed = openAndLeaveAt(left);
    EXPECT_EQ(designed.size(), QSize(400, 300));
    EXPECT_EQ(openAndLeaveAt(left), left);

    app.context.settings.set("i_FrmVel", false);
    EXPECT_EQ(openAndLeaveAt({1, 1, 200, 200}), designed);

    app.context.settings.set("i_FrmVel", true);
    app.context.settings.set("i_800", true);
    Dialog capped(app.desktop());
    capped.showModeless();
    // The stored 700 by 500 opens as 700 by 460. The width of 700 also shows that the 200 by 200
    // left while i_FrmVel was off did not replace the stored rectangle.
    EXPECT_EQ(capped.size(), QSize(700, 460));
    // Equal minimum and maximum sizes mean that the surrounding window cannot be resized.
    EXPECT_EQ(capped.parentWidget()->minimumSize(), capped.parentWidget()->maximumSize());
    capped.release();

    app.context.globals.cName = "NOVAK";
    // Placements belong to a user, so under another name the dialog opens as designed.
    EXPECT_EQ(openAndLeaveAt(left), designed);
}

TEST_F(Dialogs, ADeleteLeavesTheTableOnAVisibleRecord) {
    table::Cursor& brands = app.context.data.cursor("CIS_HZNA");
    Dialog dialog(app.desktop());
    dialog.setMainTable(brands);
    const int count = brands.count();
    // The first record has no predecessor to fall back on, so this delete must find a visible
    // record further on. The second delete below has one and must return to it.
    brands.first();
    dialog.ZrusVetu();
    EXPECT_TRUE(brands.isVisible());
    EXPECT_EQ(dialog.windowTitle(), "Značky / počet : " + QString::number(count - 1));

    const table::RowId before = brands.row();
    brands.next();
    dialog.ZrusVetu();
    EXPECT_EQ(brands.row(), before);
    EXPECT_THAT(app.messenger.texts(), testing::Each("Smazat hodnotu Značky ?"));
}

TEST_F(Dialogs, ARefusedOrFailedDeleteChangesNothing) {
    const QString freeTable = app.context.globals.inData("ZNACKY.DBF");
    table::createTable(freeTable, {{{"NAZEV", table::FieldType::Character, 10}}});
    for (const QString& table : {QString("CIS_HZNA"), freeTable}) {
        SCOPED_TRACE(table.toStdString());
        table::Cursor& brands = app.context.data.use(table);
        // The delete is tried on row 2, so both tables need at least two rows.
        while (brands.rowCount() < 2) {
            brands.append({{"NAZEV", "Značka"}});
        }
        table::Cursor& computers = app.context.data.cursor("HARDWARE");
        const QString brand = computers.text("ZNACKA");
        Dialog dialog(app.desktop());
        dialog.setMainTable(brands);
        brands.goTo(2);
        // A delete that does not go through must leave the cursor on row 2, the record undeleted
        // and the brand in HARDWARE as it was.
        const auto expectUnchanged = [&](const QString& message) {
            dialog.ZrusVetu();
            EXPECT_EQ(app.messenger.texts().back(), message);
            EXPECT_EQ(brands.row(), 2);
            EXPECT_FALSE(brands.isDeleted());
            EXPECT_EQ(computers.text("ZNACKA"), brand);
        };

        // The write to HARDWARE succeeds before the exception, so the check fails unless that
        // write is undone together with the delete.
        dialog.alongside = [&] {
            computers.replace("ZNACKA", "jiná");
            throw platform::Error(platform::DuplicateKey);
        };
        expectUnchanged("Hodnota nebyla smazána ...");

        table::DataSession other;
        table::Cursor& theirs = other.open(brands.path());
        theirs.goTo(2);
        // The lock belongs to a second session and is held by this variable until the end of the
        // loop pass.
        const table::Lock lock = theirs.lockRow();
        app.context.data.settings.lockRetry = {};
        expectUnchanged("Hodnota nebyla smazána ...");

        // The throwing hook and the foreign lock are still in place. The different message
        // therefore shows that NajdiCis is asked before either of them matters.
        dialog.deletable = false;
        expectUnchanged("Tato hodnota je v jiném souboru, nelze smazat ...");
    }
}

TEST_F(Dialogs, TheGeneratorAsksForTheRightAndTheModule) {
    Dialog dialog(app.desktop());
    // One setting is off at a time and is switched back on afterwards, so each message has a
    // single cause and the messages follow the order of this list.
    for (const char* setting : {"plPSestavy", "lSestavy"}) {
        app.context.settings.set(setting, false);
        dialog.GenSest();
        app.context.settings.set(setting, true);
    }
    EXPECT_THAT(app.messenger.texts(),
                ElementsAre("Nemáte právo spustit generátor sestav ...", "Modul Sestavy není zapnut ..."));
}

TEST(Resizer, ScalesWhatWasPlacedByHandAndEveryFontButAGrids) {
    QWidget form;
    form.resize(400, 200);
    form.setFont(QFont("Sans", 10));
    auto* panel = new QWidget(&form);
    auto* label = new QLabel(panel);
    auto* grid = new QTableView(panel);
    label->setGeometry(40, 20, 100, 30);
    // Built after the geometry and font are set, because the form's 400 by 200 at this point is
    // the base for the scaling below.
    library::Resizer resizer(form);
    const auto resizeTo = [&](int width, int height) {
        form.resize(width, height);
        resizer.UpravControls();
        return std::tuple(label->geometry(), label->font().pointSizeF(), grid->font().pointSizeF());
    };

    // Width doubles and height stays, so x goes from 40 to 80 and the label's width from 100 to
    // 200. The font follows the smaller factor, here 1, and remains 10.
    EXPECT_EQ(resizeTo(800, 200), std::tuple(QRect(80, 20, 200, 30), 10, 10));
    EXPECT_EQ(resizeTo(200, 100), std::tuple(QRect(20, 10, 50, 15), 5, 10));
    // Height shrinks to a fifth, so y goes from 20 to 4. The font would become 2 but stops at 4.
    EXPECT_EQ(resizeTo(400, 40), std::tuple(QRect(40, 4, 100, 6), 4, 10));
    // The original values return exactly, which works only if scaling starts from the first
    // layout. Scaling the previous step by five would turn the font of 4 into 20.
    EXPECT_EQ(resizeTo(400, 200), std::tuple(QRect(40, 20, 100, 30), 10, 10));
}

} // namespace
