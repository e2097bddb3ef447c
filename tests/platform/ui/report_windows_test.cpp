/*
 * Runs the report preview, printing and the designer against a quick report that is saved in a
 * temporary folder. SetUp() writes the layout, the designer edits that file, and stored() reads it
 * back, so the designer tests judge what was saved and not what the window showed. The preview and
 * the designer hold the test until they close; their handlers are therefore registered first and
 * must end by closing the form. Messages go to a scripted messenger, which supplies the answers
 * and keeps the texts.
 */
#include "platform/report/layout_file.h"
#include "platform/report/quick_report.h"
#include "platform/ui/designer/designer.h"
#include "platform/ui/designer/sheet.h"
#include "platform/ui/preview/page_view.h"
#include "platform/ui/preview/report_output.h"
#include "support/gui/user.h"
#include "support/processes.h"
#include "support/report_rows.h"
#include "support/scripted_messenger.h"
#include "support/temp_folder.h"
#include "support/testing.h"

#include <QDoubleSpinBox>
#include <QFontDatabase>
#include <QPrinter>

namespace ui {
namespace {

using report::Object;
using support::click;
using support::control;
using support::press;

class ReportWindows : public testing::Test {
protected:
    // Returns true when the designer saved the layout and false when the user left without saving.
    bool design() { return designReport(window, messenger, folder.path("LIST"), {data.rows}); }

    // Loads the file anew at each call. An expression that is not found gives a default Object,
    // which is how a test sees that an object was deleted.
    [[nodiscard]] Object stored(const QString& expr) const {
        const auto objects = report::loadLayout(folder.path("LIST")).objects;
        const auto found = std::ranges::find(objects, expr, &Object::expr);
        return found == objects.end() ? Object{} : *found;
    }

    // Takes report units and turns them into the sheet's pixels, so results are exact only to a
    // pixel or so. A distance of zero makes it a plain click, which selects the object under the
    // point.
    static void drag(Sheet& sheet, QPointF from, QPointF distance) {
        const QPoint end = sheet.pixelsOf({from + distance, QSizeF()}).topLeft();
        QTest::mousePress(&sheet, Qt::LeftButton, {}, sheet.pixelsOf({from, QSizeF()}).topLeft());
        QTest::mouseMove(&sheet, end);
        QTest::mouseRelease(&sheet, Qt::LeftButton, {}, end);
    }

    static void typeText(Form& designer, const QString& text) {
        QLineEdit& box = *control<QComboBox>(designer, "Text nebo výraz").lineEdit();
        box.setFocus();
        // Selecting everything first makes the typed text replace the old one.
        box.selectAll();
        support::type(designer, text);
    }

    void SetUp() override { report::saveLayout(layout, folder.path("LIST")); }

    support::TempFolder folder;
    support::ReportRows data{130};
    // Built from the schema of data, which therefore has to be declared above it.
    report::Layout layout = report::quickReport(report::quickColumns(data.rows.schema()), report::QuickKind::Columns);
    support::ScriptedMessenger messenger;
    platform::ErrorHandling errors;
    MainWindow window{errors};
    support::User user{window};
};

TEST_F(ReportWindows, ThePreviewTurnsPagesAndZoomsFromTheKeyboard) {
    user.when("Preview", [](Form& preview) {
        // The total is missing from the first two texts, as the preview learns the number of pages
        // only on reaching the end; from then on "z 3" stays. PageUp on the first page and
        // PageDown on the last change nothing.
        const std::vector<std::pair<Qt::Key, QString>> turns{
            {Qt::Key_PageUp, "Strana 1"},       {Qt::Key_PageDown, "Strana 2"},   {Qt::Key_End, "Strana 3 z 3"},
            {Qt::Key_PageDown, "Strana 3 z 3"}, {Qt::Key_PageUp, "Strana 2 z 3"}, {Qt::Key_Home, "Strana 1 z 3"}};
        for (const auto& [key, shown] : turns) {
            press(preview, key);
            EXPECT_EQ(control<QLabel>(preview, "pageNumber").text(), shown);
        }
        support::screenshot(preview, "report_preview");
        auto& zoomList = control<QComboBox>(preview);
        support::pick(zoomList, "100 %");
        zoomList.setFocus();
        press(preview, Qt::Key_Plus, Qt::KeypadModifier);
        EXPECT_DOUBLE_EQ(control<PageView>(preview).percent(), 125);
        // The list still has the focus, where PageDown would ordinarily pick another zoom. It must
        // turn the page and leave 125 %.
        press(preview, Qt::Key_PageDown);
        EXPECT_EQ(control<QLabel>(preview, "pageNumber").text(), "Strana 2 z 3") << "the zoom list keeps to zooming";
        EXPECT_EQ(zoomList.currentText(), "125 %");
        press(preview, Qt::Key_Escape);
    });
    previewReport(window, layout, {data.rows});
}

TEST_F(ReportWindows, PrintingEjectsFirstAndKeepsToThePageRange) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(folder.path("job.pdf"));
    printer.setFromTo(2, 3);
    printOn(printer, layout, {data.rows}, true);
    const QString printed = QString::fromUtf8(support::outputOf("pdftotext", {"-layout", folder.path("job.pdf"), "-"}));
    QStringList ends;
    // The text ends each page with a form feed. Without cutting off the last one, split() would
    // yield an extra empty page.
    for (const QString& sheet : printed.chopped(1).split(u'\f')) {
        // Nine characters are just the length of "Stránka 2", the page number at the foot.
        ends << sheet.simplified().right(9);
    }
    // The empty entry is the sheet ejected first; page 1 is left out by the range of 2 to 3.
    EXPECT_THAT(ends, testing::ElementsAre("", "Stránka 2", "Stránka 3"));

    if (!isPrinterReady()) {
        EXPECT_EQ(support::errorNumberOf([&] { printReport(window, layout, {data.rows}); }), platform::NoPrinter);
    }
}

TEST_F(ReportWindows, TheDesignerSavesWhatTheUserChanged) {
    // Set below what the size box can show, to prove that making the text bold does not also write
    // the box's own size back.
    std::ranges::find(layout.objects, "cena", &Object::expr)->font.size = 3;
    report::saveLayout(layout, folder.path("LIST"));
    const Object price = stored("cena");
    user.when("Designer", [&](Form& designer) {
        auto& sheet = control<Sheet>(designer);
        // A little inside the object's top left corner, so that the press hits the object and not
        // its edge.
        const QPointF onPrice(price.hpos + 500, price.vpos + 500);
        drag(sheet, onPrice, {30'000, 0});
        support::fill(designer, "Maska", "99 999.9");
        click(designer, "Tučné");
        drag(sheet, {stored("pozn").hpos + 500, onPrice.y()}, {});
        press(sheet, Qt::Key_Delete);
        // Takes hold just below the first band and pulls down by 2500 units. The header grows and
        // pushes the bands under it down, which is why the price ends at least 2400 lower.
        drag(sheet, {500, layout.bands()[0].bottom() + 500}, {0, 2500});
        click(designer, "Nový popisek");
        typeText(designer, "Můj \"text\"");
        click(designer, "Nový údaj");
        typeText(designer, "cena * 2");
        support::screenshot(designer, "report_designer");
        click(designer, "Uložit");
    });
    EXPECT_TRUE(design());

    const Object moved = stored("cena");
    EXPECT_NEAR(moved.hpos, price.hpos + 30'000, 250);
    EXPECT_EQ(moved.picture, "\"99 999.9\"");
    EXPECT_EQ(moved.font.style, report::Font::Bold);
    EXPECT_EQ(moved.font.size, 3) << "smaller than the size box goes";
    EXPECT_GE(moved.vpos, price.vpos + 2400) << "the page header has grown";
    EXPECT_EQ(stored("pozn").type, Object{}.type);
    // A label is stored as its text within quotes, with the inner quotes left as they are. A width
    // above zero shows that it was found.
    EXPECT_GT(stored("\"Můj \"text\"\"").width, 0);
    EXPECT_EQ(stored("cena * 2").type, report::ObjectType::Field);
}

TEST_F(ReportWindows, TheDesignerTakesALengthWithEitherSeparatorAndKeepsOneThatItCannotRead) {
    constexpr double unitsPerMillimetre = report::unitsPerInch / 25.4;
    const Object price = stored("cena");
    user.when("Designer", [&](Form& designer) {
        drag(control<Sheet>(designer), {price.hpos + 500, price.vpos + 500}, {});
        // The first two lengths have one separator each and are taken as 25.5 and 30.5 mm. The
        // third has both, so it is refused with the one message expected below, and the height
        // stays as it was.
        for (const auto& [box, typed] : {std::pair{"Zleva", "25,5"}, {"Šířka", "30.5"}, {"Výška", "1.234,5"}}) {
            support::fill(designer, box, typed);
            press(designer, Qt::Key_Enter);
        }
        EXPECT_EQ(control<QDoubleSpinBox>(designer, "Šířka").text(), "30,5 mm");
        click(designer, "Uložit");
    });
    EXPECT_TRUE(design());
    EXPECT_THAT(messenger.texts(), testing::ElementsAre(support::Says("Zadejte délku od 0 do 2000 mm")));
    const Object moved = stored("cena");
    EXPECT_NEAR(moved.hpos, 25.5 * unitsPerMillimetre, 1);
    EXPECT_NEAR(moved.width, 30.5 * unitsPerMillimetre, 1);
    EXPECT_EQ(moved.height, price.height);
}

TEST_F(ReportWindows, TheDesignerListsEachFamilyOnceWithoutItsFoundries) {
    ASSERT_TRUE(QFontDatabase::families().contains("Nimbus Sans [URW ]")) << "the test's fonts are missing";
    user.when("Designer", [&](Form& designer) {
        const QStringList faces = support::textsOf(control<QComboBox>(designer, "Písmo"));
        EXPECT_EQ(faces.count("Nimbus Sans"), 1);
        EXPECT_EQ(faces.filter("[").size(), 0) << faces.filter("[").join(", ").toStdString();
        // A set drops duplicates, so equal sizes mean that no family is listed twice.
        EXPECT_EQ(QSet(faces.begin(), faces.end()).size(), faces.size());
        click(designer, "Zpět");
    });
    EXPECT_FALSE(design());
}

TEST_F(ReportWindows, TheDesignerSaysWhyItsLayoutHasNoPreview) {
    using report::BandKind;
    // The page header is so high that no room is left on the page for a detail band.
    layout =
        report::Layout::withBands({Object::band(BandKind::PageHeader, 200'000), Object::band(BandKind::Detail, 2000)});
    report::saveLayout(layout, folder.path("LIST"));
    user.clickIn("Designer", "Náhled");
    user.clickIn("Designer", "Zpět");
    EXPECT_FALSE(design());
    // Just one message: nothing was changed, so leaving does not ask about saving.
    EXPECT_THAT(messenger.texts(), testing::ElementsAre(support::Says("nenechávají na stránce místo")));
}

TEST_F(ReportWindows, TheDesignerRefusesABadExpressionAndDiscardsOnRequest) {
    const QByteArray before = folder.read("LIST.FRX");
    // For the two questions about saving, in order: Cancel keeps the designer open, No closes it
    // and drops the changes.
    messenger.answers = {platform::Answer::Cancel, platform::Answer::No};
    user.when("Designer", [&](Form& designer) {
        click(designer, "Nový údaj");
        typeText(designer, "nic");
        // Refused because of the unknown name, so the changes are still unsaved when Zpět is
        // clicked.
        click(designer, "Uložit");
        click(designer, "Zpět");
        EXPECT_TRUE(designer.isOpen());
        click(designer, "Zpět");
    });
    EXPECT_FALSE(design());
    EXPECT_THAT(messenger.texts(), testing::ElementsAre("Výraz není platný: Proměnná 'NIC' nebyla nalezena.",
                                                        "Uložit změny sestavy?", "Uložit změny sestavy?"));
    EXPECT_EQ(folder.read("LIST.FRX"), before);
}

} // namespace
} // namespace ui
