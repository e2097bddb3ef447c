#include "platform/base/error_handling.h"
#include "platform/text/format.h"
#include "platform/ui/designer/length_box.h"
#include "platform/ui/main_window.h"
#include "platform/ui/value_edit.h"
#include "support/gui/controls.h"
#include "support/processes.h"
#include "support/testing.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTest>

#include <clocale>
#include <iostream>

namespace {

using Read = std::optional<double>;

/// What a user types, and what a price box (10 places, 2 decimals), the designer's length box (0 to 2000 mm, one
/// decimal, rounded to it; as it shows the length it took) and the find box and the filter make of it. Nothing is a
/// refusal.
struct Typed {
    const char* keys;
    Read price;
    const char* length;
    Read found;
};
const Typed typedNumbers[] = {
    {"25,5", 25.5, "25,5 mm", 25.5},
    {"25.5", 25.5, "25,5 mm", 25.5},
    {"1.234,5", {}, nullptr, {}},
    {"1,234.5", {}, nullptr, {}},
    {"12 345,67", 12345.67, nullptr, 12345.67},
    {"1 234,5", 1234.5, "1234,5 mm", 1234.5},
    {"12 34,5", {}, nullptr, {}},
    {"1234 567", {}, nullptr, {}},
    {"1.234", {}, "1,2 mm", 1.234},
    {",5", 0.5, "0,5 mm", 0.5},
    {"-0,75", -0.75, nullptr, -0.75},
    {"25,5,", {}, nullptr, {}},
    {"", 0, nullptr, {}},
};

constexpr auto refusal = "refused";

QString shown(const Read& read) {
    return read ? QString::number(*read, 'g', QLocale::FloatingPointShortest) : refusal;
}

/// The table as these boxes read it in the locale of this process, one line a row.
QStringList readTable() {
    QStringList lines;
    platform::ErrorHandling errors;
    const ui::MainWindow window(errors); // It sets the process up as the program does.
    ui::ValueEdit price({text::Type::Number, 10, 2});
    ui::LengthBox length;
    bool refused = false;
    QObject::connect(&length, &ui::LengthBox::refused, [&] { refused = true; });
    for (const Typed& row : typedNumbers) {
        price.clear();
        support::type(price, row.keys);
        const auto priceValue = price.value();

        length.setValue(100);
        refused = false;
        length.selectAll();
        QTest::keyClick(&length, Qt::Key_Delete);
        QTest::keyClicks(&length, row.keys);
        QTest::keyClick(&length, Qt::Key_Enter);
        EXPECT_EQ(refused, length.value() == 100) << row.keys << ": a refused length keeps the one before";

        const auto found = text::readTypedNumber(QString(row.keys));
        lines << QString("%1 | %2 | %3 | %4")
                     .arg(row.keys, shown(priceValue ? Read(priceValue->number()) : Read()),
                          refused ? refusal : length.text(), shown(found ? Read(found->number) : Read()));
    }
    return lines;
}

QStringList expectedTable() {
    QStringList lines;
    for (const Typed& row : typedNumbers) {
        lines << QString("%1 | %2 | %3 | %4")
                     .arg(row.keys, shown(row.price), row.length ? row.length : refusal, shown(row.found));
    }
    return lines;
}

constexpr auto tableLine = "typed number: ";

TEST(TypedNumbers, AreReadAsTheTableSaysInTheLocaleOfTheProcess) {
    const QStringList lines = readTable();
    EXPECT_EQ(lines, expectedTable());
    // The locale that the boxes met, for the test that runs this one in each.
    std::cout << tableLine << "locale " << QLocale::system().name().toStdString() << " point "
              << std::localeconv()->decimal_point << '\n';
    for (const QString& line : lines) {
        std::cout << tableLine << line.toStdString() << '\n';
    }
}

/// A user's desktop in each locale: the process starts in it, and Qt takes it over as it starts.
TEST(TypedNumbers, AreReadAlikeInTheCzechLocaleInCAndInNone) {
    const struct {
        const char* locale;
        const char* seen;
    } locales[] = {{"cs_CZ.UTF-8", "locale cs_CZ point ,"}, {"C.UTF-8", "locale C point ."}, {"", "locale C point ."}};
    for (const auto& [locale, seen] : locales) {
        SCOPED_TRACE(locale);
        QStringList lines = support::linesOfTestInLocale("TypedNumbers.AreReadAsTheTableSaysInTheLocaleOfTheProcess",
                                                         locale, tableLine);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.takeFirst(), seen) << "the locale is missing: scripts/test generates it";
        EXPECT_EQ(lines, expectedTable());
    }
}

} // namespace
