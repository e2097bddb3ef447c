/*
 * Converts dates and times to doubles and back, and those doubles to text and back. A day is a
 * Julian day number; a moment is that number times the milliseconds of a day, plus the time.
 * dayOf() and dateOfDay() hold the range check on which the moment functions rely. MomentReader
 * eats the text from the front and collects errors in failed_, which is judged once at the end, so
 * its steps have to run in the order of the text.
 */
#include "platform/text/calendar.h"

#include "platform/text/value.h"

#include <algorithm>

namespace text {
namespace {

constexpr double firstDay = 1'721'426; // 1.1.0001
constexpr double lastDay = 5'373'484;  // 31.12.9999
constexpr int centuryTurn = 50;

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

// Fills from the right and pads with zeros: 7 in two places gives "07". Digits that do not fit at
// the front are dropped.
void writeDigits(int number, char* first, int count) {
    for (int i = count - 1; i >= 0; --i, number /= 10) {
        first[i] = static_cast<char>('0' + number % 10);
    }
}

/// Takes the parts of a date and time off the front of a text. Blanks may stand between them.
class MomentReader {
public:
    explicit MomentReader(std::string_view text) : rest_(text) {}

    std::optional<double> read() {
        const QDate date = readDate();
        accept(",T");
        const QTime time = readTime();
        if (!date.isValid() || !time.isValid() || !atEnd() || failed_) {
            return std::nullopt;
        }
        return momentOf(date, time);
    }

private:
    QDate readDate() {
        constexpr std::string_view separators = "./-";
        const bool yearFirst = accept("^");
        const int first = number(yearFirst ? 4 : 2);
        failed_ |= !accept(separators);
        const int month = number(2);
        failed_ |= !accept(separators);
        const int last = number(yearFirst ? 2 : 4);
        if (yearFirst) {
            return {first, month, last};
        }
        // In "5.3.26" the year has two digits and 26 is below 50, which gives 2026; "5.3.50" gives
        // 1950. The count of digits decides, not the value, so "5.3.0026" stays in the year 26.
        const int century = last < centuryTurn ? 2000 : 1900;
        return {digits_ <= 2 ? century + last : last, month, first};
    }

    QTime readTime() {
        // A time left blank, even with its colons still standing as in "31.12.2026   :  :  ",
        // counts as midnight.
        if (rest_.find_first_not_of(" :") == std::string_view::npos) {
            rest_ = {};
            return {0, 0};
        }
        int hour = number(2);
        const int minute = accept(":") ? number(2) : 0;
        const int second = accept(":") ? number(2) : 0;
        int millisecond = 0;
        if (accept(".")) {
            millisecond = number(3);
            // The digits are a decimal fraction: ".5" is 500 milliseconds, ".05" is 50 and ".005"
            // is 5.
            millisecond *= digits_ == 1 ? 100 : digits_ == 2 ? 10 : 1;
        }
        if (const bool afternoon = accept("Pp"); afternoon || accept("Aa")) {
            failed_ |= hour > 12 || !accept("Mm");
            // The remainder turns 12 into 0 first, so "12:15 AM" becomes 0:15 and "12:15 PM" stays
            // 12:15.
            hour = hour % 12 + (afternoon ? 12 : 0);
        }
        return {hour, minute, second, millisecond};
    }

    bool atEnd() {
        // With nothing but blanks left the search gives npos, and min() cuts that down to the
        // whole rest.
        rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size()));
        return rest_.empty();
    }

    bool accept(std::string_view anyOf) {
        const bool found = !atEnd() && anyOf.find(rest_.front()) != std::string_view::npos;
        rest_.remove_prefix(found ? 1 : 0);
        return found;
    }

    int number(int mostDigits) {
        failed_ |= atEnd();
        int value = 0;
        // Reads up to one digit more than allowed, so that a number that is too long is noticed:
        // "123" with two allowed ends with digits_ at 3 and fails.
        for (digits_ = 0; !rest_.empty() && isDigit(rest_.front()) && digits_ <= mostDigits; ++digits_) {
            value = value * 10 + (rest_.front() - '0');
            rest_.remove_prefix(1);
        }
        failed_ |= digits_ == 0 || digits_ > mostDigits;
        return value;
    }

    std::string_view rest_;
    int digits_ = 0; ///< Of the number read last.
    bool failed_ = false;
};

} // namespace

double dayOf(QDate date) {
    const auto day = static_cast<double>(date.toJulianDay());
    // An invalid QDate has a Julian day far below the range and so gives 0 as well.
    return day >= firstDay && day <= lastDay ? day : 0;
}

QDate dateOfDay(double day) {
    // The upper bound is the day after the last, so that a moment late on 31.12.9999, whose
    // quotient has a fraction, still finds its date. The cast drops the fraction.
    return day >= firstDay && day < lastDay + 1 ? QDate::fromJulianDay(static_cast<qint64>(day)) : QDate();
}

double momentOf(QDate date, QTime time) {
    const double day = dayOf(date);
    // An empty date swallows the time, so a time alone never makes a moment.
    return day == 0 ? 0 : day * millisecondsPerDay + time.msecsSinceStartOfDay();
}

QDate dateOfMoment(double moment) {
    return dateOfDay(moment / millisecondsPerDay);
}

QTime timeOfMoment(double moment) {
    if (!dateOfMoment(moment).isValid()) {
        return {};
    }
    // A moment is too large for an int, so the remainder is taken in 64 bits; what is left is less
    // than a day and fits.
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(static_cast<std::int64_t>(moment) % millisecondsPerDay));
}

std::array<char, dateTimeWidth> writeMoment(double moment) {
    std::array<char, dateTimeWidth> text{};
    // The signs go in first and the digits are written between them. Milliseconds are not written,
    // and no zero byte ends the text.
    std::ranges::copy(std::string_view("  .  .       :  :  "), text.begin());
    if (const QDate date = dateOfMoment(moment); date.isValid()) {
        const QTime time = timeOfMoment(moment);
        writeDigits(date.day(), &text[0], 2);
        writeDigits(date.month(), &text[3], 2);
        writeDigits(date.year(), &text[6], 4);
        writeDigits(time.hour(), &text[11], 2);
        writeDigits(time.minute(), &text[14], 2);
        writeDigits(time.second(), &text[17], 2);
    }
    return text;
}

std::optional<double> readMoment(std::string_view text) {
    return std::ranges::any_of(text, isDigit) ? MomentReader(text).read() : 0;
}

} // namespace text
