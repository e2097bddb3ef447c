/*
 * Writes numbers and dates as text and reads them back. A number on its way out is rounded by
 * rounded() and printed in writeDigits, on which the padded and the unpadded forms both rest. On
 * the way in, leadingNumber takes what it can from the front of a text, while readTypedNumber
 * accepts the whole text or nothing. Dates pass through the moment number of calendar.h in both
 * directions.
 */
#include "platform/text/format.h"

#include "platform/text/calendar.h"
#include "platform/text/code_page.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace text {
namespace {

constexpr std::array<double, maxDecimals + 1> powersOfTen{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9,
                                                          1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};

/// Room for the largest double with all its decimals.
using Digits = std::array<char, 330>;

// The view points into `digits`, so the buffer must outlive it. Callers clamp `decimals` to 0 to
// maxDecimals; sign, 309 digits, point and 18 decimals then take 329 characters.
std::string_view writeDigits(double number, int decimals, Digits& digits) {
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), rounded(number, decimals),
                                       std::chars_format::fixed, decimals);
    return {digits.data(), written.ptr};
}

} // namespace

double rounded(double number, int decimals) {
    // Negative decimals round left of the point: -2 rounds to hundreds, so 1250 becomes 12.5 units
    // and then 1300.
    const double scale = powersOfTen[std::abs(std::clamp(decimals, -maxDecimals, maxDecimals))];
    const double units = decimals < 0 ? std::abs(number) / scale : std::abs(number) * scale;
    // From 2^52 units on, neighbouring doubles are at least 1 apart and there is no fraction to
    // round. Written as a negation, the test also sends NaN back unchanged.
    if (!(units < 0x1p52)) {
        return number; // It has no digits that far down.
    }
    // A half that was written in decimal may lie just below the half in binary.
    const double slack = std::min(units * 4e-16, 0.01);
    // 1.005 * 100 comes out just below 100.5; with the slack the sum passes 101, floor gives 101
    // and the result is 1.01.
    const double whole = std::floor(units + 0.5 + slack);
    // Zero is returned without a sign, so -0.001 at two decimals is not written as "-0.00".
    return whole == 0 ? 0 : std::copysign(decimals < 0 ? whole * scale : whole / scale, number);
}

void writeNumber(double number, int decimals, std::span<char> field) {
    if (!writeFitting(number, decimals, field)) {
        std::ranges::fill(field, '*');
    }
}

bool writeFitting(double number, int decimals, std::span<char> field) {
    Digits digits;
    // Each pass rounds the original number again, not the previous result: 123.456 with three
    // decimals in five positions is tried as "123.456" and "123.46" before "123.5" fits. NaN and
    // infinity count as not fitting.
    for (int kept = std::clamp(decimals, 0, maxDecimals); kept >= 0 && std::isfinite(number); --kept) {
        if (const std::string_view text = writeDigits(number, kept, digits); text.size() <= field.size()) {
            std::ranges::copy(text, std::fill_n(field.begin(), field.size() - text.size(), ' '));
            return true;
        }
    }
    return false;
}

QString formatNumber(double number, int width, int decimals) {
    std::string field(std::max(width, 0), ' ');
    writeNumber(number, decimals, field);
    return QString::fromLatin1(field.data(), std::ssize(field));
}

QString plainNumber(double number, int decimals) {
    std::string text;
    appendNumber(text, number, decimals);
    return QString::fromLatin1(text.data(), std::ssize(text));
}

void appendNumber(std::string& text, double number, int decimals) {
    Digits digits;
    text += std::isfinite(number) ? writeDigits(number, std::clamp(decimals, 0, maxDecimals), digits) : "*";
}

double leadingNumber(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    text.remove_prefix(text.starts_with('+') ? 1 : 0);
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars leaves the 0 in place when it finds no number, but it accepts "inf" and "nan",
    // which are turned into 0 here.
    return std::isfinite(number) ? number : 0;
}

std::optional<TypedNumber> readTypedNumber(QStringView typed) {
    typed = typed.trimmed();
    TypedNumber read;
    std::string plain; // What from_chars reads: the digits, and the point.
    if (typed.startsWith(u'-') || typed.startsWith(u'+')) {
        plain += typed.startsWith(u'-') ? "-" : "";
        typed = typed.mid(1);
    }
    constexpr int groupSize = 3;
    int group = -1; // The digits since the last blank; -1 before the first.
    bool hasPoint = false;
    for (const QChar c : typed) {
        if (c >= u'0' && c <= u'9') {
            ++(hasPoint ? read.decimals : read.wholeDigits);
            group += group >= 0 && !hasPoint ? 1 : 0;
            plain += static_cast<char>(c.unicode());
        } else if (c == u'.' || c == u',') {
            // Once there was a blank, the group before the point must be complete: in "12 345,67"
            // the comma comes with group at 3, and plain ends up as "12345.67".
            if (hasPoint || (group >= 0 && group != groupSize)) {
                return std::nullopt;
            }
            hasPoint = true;
            plain += '.';
        } else if (c == u' ' || c == QChar::Nbsp || c == u'\u202f') {
            // A blank only between groups: "12 345", never "1234 567" nor "12 34".
            const bool fitsGroup =
                group < 0 ? read.wholeDigits >= 1 && read.wholeDigits <= groupSize : group == groupSize;
            if (hasPoint || !fitsGroup) {
                return std::nullopt;
            }
            group = 0;
        } else {
            return std::nullopt;
        }
    }
    // Refuses a text without digits, such as "-" or ",", and a last group of the wrong length, as
    // in "12 34".
    if (read.wholeDigits + read.decimals == 0 || (group >= 0 && !hasPoint && group != groupSize)) {
        return std::nullopt;
    }
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), read.number);
    if (error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(read.number)) {
        return std::nullopt;
    }
    read.number = read.number == 0 ? 0 : read.number; // No "-0".
    return read;
}

QString formatDate(QDate date) {
    return QString::fromLatin1(writeMoment(momentOf(date, QTime(0, 0))).data(), dateWidth);
}

QString formatDateTime(const QDateTime& dateTime) {
    return QString::fromLatin1(writeMoment(momentOf(dateTime.date(), dateTime.time())).data(), dateTimeWidth);
}

std::optional<QDate> parseDate(QStringView text) {
    const auto moment = readMoment(encode(text));
    return moment ? std::optional(dateOfMoment(*moment)) : std::nullopt;
}

std::optional<QDateTime> parseDateTime(QStringView text) {
    const auto moment = readMoment(encode(text));
    return moment ? std::optional(Value::fromDatum({.number = *moment}, {Type::DateTime}).dateTime()) : std::nullopt;
}

QString monthName(int month) {
    constexpr std::array names{"leden",    "únor",  "březen", "duben", "květen",   "červen",
                               "červenec", "srpen", "září",   "říjen", "listopad", "prosinec"};
    return month >= 1 && month <= std::ssize(names) ? names[month - 1] : "";
}

ExactSum::ExactSum(int decimals) : scale_(powersOfTen[std::clamp(decimals, 0, maxDecimals)]) {}

void ExactSum::add(double number) {
    // Each number is rounded to whole units before it is added: at two decimals 0.1 counts as 10,
    // and ten of them make 100, which value() gives as 1. A 0.004 adds nothing.
    units_ += std::round(number * scale_);
}

double ExactSum::value() const {
    // Dividing as doubles rounds once, and so gives the very number that its decimal digits would be read as.
    return static_cast<double>(units_) / static_cast<double>(scale_);
}

} // namespace text
