/*
 * Fixes how numbers, dates and pictures turn into text and back, through tables of input and
 * expected result. Widths are strict: what cannot fit becomes asterisks, and a date that makes no
 * sense gives no value, which differs from an empty date.
 */
#include "platform/text/format.h"

#include "support/testing.h"

#include <cmath>

namespace text {
namespace {

TEST(Format, NumbersRoundAsWrittenAndGiveUpDecimalsToFit) {
    // The double nearest to 1.005 lies just below it, yet must round up as its digits read.
    // 123.456 needs six places with two decimals, so in five it keeps one. A result that rounds to
    // zero loses its minus sign.
    const std::tuple<double, int, int, QString> cases[] = {
        {1.005, 6, 2, "  1.01"},  {-2.5, 3, 0, " -3"},    {-0.001, 5, 2, " 0.00"},
        {123.456, 5, 2, "123.5"}, {999.96, 4, 1, "1000"}, {12345, 4, 0, "****"},
        {1e308, 3, 99, "***"},    {NAN, 3, 0, "***"},     {1, -1, 0, ""}};
    for (const auto& [number, width, decimals, expected] : cases) {
        EXPECT_EQ(formatNumber(number, width, decimals), expected);
    }
}

TEST(Format, ReadsDatesAndRefusesNonsense) {
    // Day comes before month unless a caret puts the year first. A mask with nothing filled in is
    // an empty date, not an error.
    const std::pair<QString, std::optional<QDate>> cases[] = {
        {"31.12.2026", QDate(2026, 12, 31)},  {" 5. 3. 2004 ", QDate(2004, 3, 5)},
        {"1/2/99", QDate(1999, 2, 1)},        {"1-2-03", QDate(2003, 2, 1)},
        {"^2026-12-31", QDate(2026, 12, 31)}, {"  .  .    ", QDate()},
        {"29.2.2026", std::nullopt},          {"1.1.", std::nullopt},
        {"1.1.2026x", std::nullopt},          {"1.1.20260", std::nullopt},
        {"99999999999.1.1", std::nullopt}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(parseDate(text), expected) << text.toStdString();
    }
    EXPECT_EQ(parseDateTime(u"1.2.2026 7:05"), QDateTime({2026, 2, 1}, {7, 5}));
    // Twelve at night is hour 0 on the 24-hour clock.
    EXPECT_EQ(parseDateTime(u"1.2.2026 12:05:09 AM"), QDateTime({2026, 2, 1}, {0, 5, 9}));
    EXPECT_EQ(parseDateTime(u"01.02.2026   :  :  "), QDateTime({2026, 2, 1}, {0, 0}));
    EXPECT_EQ(parseDateTime(u"1.2.2026 24:00"), std::nullopt);
}

TEST(Format, Pictures) {
    // With @R the picture's blank is inserted between the characters of "11000"; without it, the
    // blank replaces the dash in "110-00". One $ stays at the left edge, while several let it
    // float to the number. 99.996 rounds to 100.00, too wide for "99.99".
    const std::tuple<Value, QString, QString> cases[] = {
        {"kůň  ", "", "kůň"},
        {"kůň  ", "@!", "KŮŇ  "},
        {"abcdef", "!XX", "Abc"},
        {"11000", "@R 999 99", "110 00"},
        {"110-00", "999 99", "110 00"},
        {"ab", "@!R XX-XX", "AB-  "},
        {1234567.891, "9,999,999.99", "1,234,567.89"},
        {12.5, "999,999.99", "     12.50"},
        {-123, "9,999", " -123"},
        {1234567, "9 999 999", "1 234 567"},
        {12.5, "$9,999.99", "$   12.50"},
        {12.5, "$$,$$$.99", "   $12.50"},
        {0.5, ".99", ".50"},
        {99.996, "99.99", "*****"},
        {-10, "99", "**"},
        {0, "@Z 999", "   "},
        {QDate(), "@!", "  .  .    "},
        {QDate(2026, 1, 2), "99.99.9999", "02.01.2026"},
    };
    for (const auto& [value, picture, expected] : cases) {
        EXPECT_EQ(formatValue(value, picture), expected) << picture.toStdString();
    }
    // With a comma as decimal mark, the picture's thousands comma becomes a blank.
    EXPECT_EQ(formatValue(1234.5, u"9,999.99", u','), "1 234,50");
    EXPECT_EQ(formatValue(1234.5, {}, u','), "1234,50");
}

TEST(Format, SumsOfMoneyAreExact) {
    ExactSum sum(2);
    sum.add(1e12);
    for (int i = 0; i < 100'000; ++i) {
        // Near 1e12 neighbouring doubles lie about 0.00012 apart, so a plain sum would lose some
        // 0.00005 at each step, over 5 in total.
        sum.add(0.07);
    }
    sum.add(-0.01);
    EXPECT_EQ(sum.value(), 1'000'000'006'999.99);
}

} // namespace
} // namespace text
