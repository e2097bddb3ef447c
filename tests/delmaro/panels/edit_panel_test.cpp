#include "support/app/data_forms.h"
#include "support/gui/controls.h"
#include "support/testing.h"

#include <QTest>

namespace product {
namespace {

using namespace support;
using testing::ElementsAre;

/// Types into a box and leaves it. False when the focus stays there.
bool enter(ui::Form& form, const QString& box, const QString& text) {
    fill(form, box, text);
    press(form, Qt::Key_Tab);
    return form.focusWidget() != &control(form, box);
}

TEST(EditPanels, RefuseAnEmptyOrRepeatedKeyAndWriteNothingBeforeSave) {
    struct Case {
        const char* form;
        const char* box;
        const char* ifEmpty;
    };
    const Case cases[] = {
        {"FrmOrgan", "txtCislo", "Zadejte číslo org. členění ..."},
        {"FrmUmis", "txtCislo", "Zadejte číslo umístění ..."},
        {"FrmC_Volny", "txtCislo", "Zadejte číslo ..."},
        {"FrmVyrobce", "txtNazev", "Zadejte název výrobce SW ..."},
        {"FrmFirmy", "txtNazev", "Zadejte název firmy ..."},
        {"FrmOsHW", "Txt1", "Název nesmí být prázdný ..."},
        {"FrmOsSW", "Txt1", "Název nesmí být prázdný ..."},
        {"FrmC_Doku", "txtNazev", nullptr},
        {"FrmHZna", "txtNazev", nullptr},
    };
    RunningApp app;
    for (const auto& [name, box, ifEmpty] : cases) {
        SCOPED_TRACE(name);
        app.messenger.messages.clear();
        auto& form = openForm(app, name);
        const int rows = form.mainTable()->rowCount();
        click(form, "CmdOprava");
        screenshot(form, QString("panel_") + name);
        const QString taken = control<QLineEdit>(form, box).text();
        app.context.globals.lChyba = true; // Left over from something else.
        EXPECT_TRUE(enter(form, box, taken));
        press(form, Qt::Key_Escape);

        click(form, "CmdNew");
        EXPECT_EQ(enter(form, box, " "), ifEmpty == nullptr);
        EXPECT_FALSE(enter(form, box, taken));
        EXPECT_FALSE(app.context.globals.lChyba);
        EXPECT_TRUE(enter(form, box, "Q1"));
        fill(form, box, taken);
        press(form, Qt::Key_Escape);

        QStringList expected{ifEmpty, "Duplicita údajů ..."};
        expected.removeAll("");
        EXPECT_EQ(app.messenger.texts(), expected);
        EXPECT_EQ(form.mainTable()->rowCount(), rows);
        form.release();
    }
}

TEST(EditPanels, AreCheckedByTheMouseAndBySaveButNotByCancel) {
    RunningApp app(host::Variant::Torvelin);
    auto& form = openForm(app, "FrmUmis");
    const QString takenName = form.mainTable()->text("NAZEV");
    app.window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app.window()));
    const auto clickOn = [&](const QString& name) {
        control(form, name).setFocus(Qt::MouseFocusReason);
        QTest::mouseClick(&control(form, name), Qt::LeftButton);
        app.user().finish();
    };
    click(form, "CmdNew");
    fill(form, "txtCislo", "");
    clickOn("txtNazev");
    EXPECT_EQ(form.focusWidget(), &control(form, "txtCislo"));
    clickOn("CmdEsc");
    EXPECT_FALSE(form.Edit);

    click(form, "CmdNew");
    fill(form, "txtCislo", " 9 9 9");
    click(form, "CmdSave");
    EXPECT_EQ(form.focusWidget(), &control(form, "txtNazev"));
    fill(form, "txtNazev", takenName);
    screenshot(form, "panel_torvelin");
    click(form, "CmdSave");
    EXPECT_FALSE(form.Edit);
    EXPECT_EQ(form.mainTable()->text("CISLO"), "999");
    EXPECT_THAT(app.messenger.texts(), ElementsAre("Zadejte číslo umístění ...", "Název nesmí být prázdný"));
}

TEST(EditPanels, ASubAreaMayRepeatOnlyUnderAnotherArea) {
    RunningApp app;
    auto& form = openForm(app, "FrmCisObla");
    const QString area = form.mainTable()->text("NAZEV");
    const QString subArea = form.mainTable()->text("PODOBLAST");
    click(form, "CmdNew");
    EXPECT_TRUE(enter(form, "TxtNazev", area));
    EXPECT_FALSE(enter(form, "TxtPodoblast", subArea));
    EXPECT_TRUE(enter(form, "TxtNazev", "Jiná"));
    EXPECT_TRUE(enter(form, "TxtPodoblast", subArea));
}

} // namespace
} // namespace product
