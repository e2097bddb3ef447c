#include "platform/report/layout_file.h"
#include "platform/report/quick_report.h"
#include "platform/ui/designer/designer.h"
#include "platform/ui/designer/sheet.h"
#include "platform/ui/window_messenger.h"
#include "support/gui/user.h"
#include "support/processes.h"
#include "support/report_rows.h"
#include "support/temp_folder.h"
#include "support/testing.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QMessageBox>
#include <QTimer>

#include <iostream>

namespace ui {
namespace {

using support::control;
using support::press;

/// What a user types into the designer's "Zleva" (0 to 2000 mm, shown with one decimal) before leaving it by Tab, and
/// what the box then shows; nothing where it refuses the length, says what it takes and keeps the length that it had.
/// The box must show that length again at once: a refused text left in it would be read anew when it is next left.
struct TypedLength {
    const char* keys;
    const char* shown;
};
const TypedLength typedLengths[] = {
    {"25,55", "25,6 mm"}, {"12.345", "12,3 mm"}, {"30 mm", "30,0 mm"}, {"2000,04", "2000,0 mm"},
    {"-5", nullptr},      {"1.234,5", nullptr},  {"2500", nullptr},    {"12,5 cm", nullptr},
};

constexpr auto refusal = "Zadaná hodnota není platná ...\nZadejte délku od 0 do 2000 mm, zaokrouhlí se na jedno "
                         "desetinné místo.";
constexpr auto tableLine = "typed length: ";

/// One line of the table: the length shown once the box is left, where the focus went, and what the user was told.
QString lineOf(const char* keys, const QString& shown, bool focusMoved, const QString& told) {
    return QString("%1 | %2 | %3 | %4")
        .arg(keys, shown, focusMoved ? "focus moved" : "focus held", QString(told).replace('\n', ' '));
}

/// Answers the program's real message boxes as a user would, once each has come up, and keeps their texts. It answers
/// whatever comes, so that each row shows what it met.
class BoxReader {
public:
    BoxReader() {
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start(10);
    }

    QStringList texts;

private:
    void answer() {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(top);
            if (box != nullptr && box->isVisible() && box->isActiveWindow()) {
                texts << box->text();
                QAbstractButton* button = box->button(QMessageBox::No);
                (button != nullptr ? button : box->button(QMessageBox::Ok))->click();
            }
        }
    }

    QTimer timer_;
};

/// Types each length into the designer in the locale of this process.
QStringList typeTable() {
    support::TempFolder folder;
    support::ReportRows data{10};
    const report::Layout layout =
        report::quickReport(report::quickColumns(data.rows.schema()), report::QuickKind::Columns);
    report::saveLayout(layout, folder.path("LIST"));
    const report::Object price = *std::ranges::find(layout.objects, "cena", &report::Object::expr);
    platform::ErrorHandling errors;
    WindowMessenger messenger;
    MainWindow window(errors);
    messenger.setWindow(window);
    BoxReader boxes;
    support::User user(window);

    QStringList lines;
    user.when("Designer", [&](Form& designer) {
        auto& sheet = control<Sheet>(designer);
        QTest::mouseClick(&sheet, Qt::LeftButton, {},
                          sheet.pixelsOf(QRectF(QPointF(price.hpos + 500, price.vpos + 500), QSizeF())).topLeft());
        auto& box = control<QDoubleSpinBox>(designer, "Zleva");
        for (const TypedLength& row : typedLengths) {
            const QString kept = box.text();
            boxes.texts.clear();
            support::fill(designer, "Zleva", row.keys);
            press(designer, Qt::Key_Tab);
            // A message comes by a queued call once the focus has moved.
            QCoreApplication::sendPostedEvents();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
            const bool moved = QApplication::focusWidget() != &box && !box.isAncestorOf(QApplication::focusWidget());
            const QString expected = row.shown != nullptr ? QString(row.shown) : kept;
            lines << lineOf(row.keys, box.text() == expected ? "as expected" : box.text(), moved,
                            boxes.texts.join(" / "));
        }
        press(designer, Qt::Key_Escape); // Changes are not kept: the reader answers No.
    });
    EXPECT_FALSE(designReport(window, messenger, folder.path("LIST"), {data.rows}));
    return lines;
}

QStringList expectedTable() {
    QStringList lines;
    for (const TypedLength& row : typedLengths) {
        lines << lineOf(row.keys, "as expected", true, row.shown != nullptr ? "" : refusal);
    }
    return lines;
}

TEST(TypedLengths, AreRoundedOrRefusedWithWhatTheBoxTakesInTheLocaleOfTheProcess) {
    const QStringList lines = typeTable();
    EXPECT_EQ(lines, expectedTable());
    for (const QString& line : lines) {
        std::cout << tableLine << line.toStdString() << '\n';
    }
}

/// A user's desktop in the Czech locale and in C: the process starts in it, and Qt takes it over as it starts.
TEST(TypedLengths, AreTakenAlikeInTheCzechLocaleAndInC) {
    for (const char* locale : {"cs_CZ.UTF-8", "C.UTF-8"}) {
        SCOPED_TRACE(locale);
        const QStringList lines = support::linesOfTestInLocale(
            "TypedLengths.AreRoundedOrRefusedWithWhatTheBoxTakesInTheLocaleOfTheProcess", locale, tableLine);
        EXPECT_EQ(lines, expectedTable());
    }
}

} // namespace
} // namespace ui
