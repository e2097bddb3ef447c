/*
 * Turns the bytes of a record into datums and back. `RecordView::read` picks a decoder by the
 * field's type and `writeField` the matching encoder; between them a date is a Julian day number,
 * a date with time is milliseconds counted from day 0, and a logical is 0 or 1. Decoders of
 * written digits return nothing for damage, which ends in `refuse`. A memo field holds just a
 * number, which `memoNumber` reads and the memo source turns into text.
 */
#include "platform/table/format/field_codec.h"

#include "platform/base/error.h"
#include "platform/text/format.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace table {
namespace {

constexpr double firstDay = 1'721'426; // 1 January 1
constexpr double lastDay = 5'373'484;  // 31 December 9999
constexpr double currencyUnits = 10'000;

bool isDay(double day) {
    return day >= firstDay && day <= lastDay;
}

bool isDated(text::Type type) {
    return type == text::Type::Date || type == text::Type::DateTime;
}

std::string_view bytesOf(const Field& field, const char* record) {
    return {record + field.offset, static_cast<std::size_t>(field.width)};
}

/// A field of blanks, or of NULs, holds nothing. A writer fills a number that overflows its field with asterisks.
bool isEmptyNumber(std::string_view bytes) {
    return bytes.find_first_not_of(' ') == std::string_view::npos ||
           bytes.find_first_not_of('\0') == std::string_view::npos ||
           bytes.find_first_not_of('*') == std::string_view::npos;
}

[[noreturn]] void refuse(const Field& field, const MemoSource* table) {
    const QString name = table != nullptr ? table->fileName() : QString();
    throw platform::Error(platform::DamagedTable, name.isEmpty() ? field.name : name,
                          QString("Tabulka '%1' je poškozena: položka %2 nemá platnou hodnotu.")
                              .arg(name.isEmpty() ? field.name : name, field.name));
}

/// The digits of a whole number as writers set them: right-aligned, or left-aligned and padded. Nothing for anything
/// else, which is damage, and never the digits before it.
template <typename Number>
std::optional<Number> readWritten(std::string_view bytes) {
    const std::size_t first = bytes.find_first_not_of(' ');
    const std::size_t last = bytes.find_last_not_of(' ');
    if (first == std::string_view::npos) {
        return Number{0};
    }
    Number number = 0;
    const char* end = bytes.data() + last + 1;
    // `from_chars` reports a number too large for the type, and `stop` shows whether something is
    // left over: "12 3" stops at the inner blank and gives nothing.
    const auto [stop, fault] = std::from_chars(bytes.data() + first, end, number);
    return fault == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

/// Whether `digits` is a number that some writer sets in a field: a sign, digits with a point or a comma among them or
/// around them, and an exponent after them, with blanks before and after it all.
bool isWrittenNumber(std::string_view digits) {
    std::size_t at = digits.starts_with('-') || digits.starts_with('+') ? 1 : 0;
    const auto skipDigits = [&] {
        const std::size_t from = at;
        while (at < digits.size() && digits[at] >= '0' && digits[at] <= '9') {
            ++at;
        }
        return at - from;
    };
    // Digits on both sides of the point count together, so ".5" and "5." pass and a lone "." does
    // not.
    std::size_t count = skipDigits();
    if (at < digits.size() && (digits[at] == '.' || digits[at] == ',')) {
        ++at;
        count += skipDigits();
    }
    if (count > 0 && at < digits.size() && (digits[at] == 'E' || digits[at] == 'e')) {
        ++at;
        at += at < digits.size() && (digits[at] == '-' || digits[at] == '+') ? 1 : 0;
        // An exponent without digits undoes the count: "1E5" passes, "1E" does not.
        count = skipDigits() > 0 ? count : 0;
    }
    return count > 0 && at == digits.size();
}

double finiteOrZero(double number) {
    return std::isfinite(number) ? number : 0;
}

/// Nearly every stored number is a few digits and a point. Those are one exact division, which filters feel.
std::optional<double> readDecimal(std::string_view bytes) {
    // A whole number of up to 15 digits and the power of ten under it are both exact in a double,
    // so the single division at the end gives the nearest double.
    constexpr std::size_t exactDigits = 15;
    const std::size_t first = bytes.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return 0.0;
    }
    const std::string_view digits = bytes.substr(first, bytes.find_last_not_of(' ') + 1 - first);
    qint64 units = 0;
    qint64 scale = 0;
    // "12.50" ends as units 1250 and scale 100, which gives 12.5. The scale is 0 until the point,
    // so digits before it leave it alone, and a second point falls through to the full check.
    for (const char c : digits) {
        if (c >= '0' && c <= '9' && digits.size() <= exactDigits) {
            units = units * 10 + (c - '0');
            scale *= 10;
        } else if (c == '.' && scale == 0 && digits.size() > 1) {
            scale = 1;
        } else {
            // A sign, a comma, an exponent or a text of more than 15 characters leads here, and
            // the whole text is read anew.
            if (!isWrittenNumber(digits)) {
                return isEmptyNumber(bytes) ? std::optional(0.0) : std::nullopt;
            }
            // `from_chars` takes neither a plus sign nor a comma, so "+3,5" becomes "3.5". A
            // number beyond the range of a double leaves `number` at 0.
            std::string plain(digits.substr(digits.starts_with('+') ? 1 : 0));
            std::ranges::replace(plain, ',', '.');
            double number = 0;
            std::from_chars(plain.data(), plain.data() + plain.size(), number);
            return finiteOrZero(number);
        }
    }
    return static_cast<double>(units) / static_cast<double>(std::max<qint64>(scale, 1));
}

/// Eight digits, or nothing at all.
std::optional<double> readDate(std::string_view bytes) {
    if (isEmptyNumber(bytes)) {
        return 0.0;
    }
    if (!std::ranges::all_of(bytes, [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    // Only digits are left, and eight of them fit an int, so there is a value to take. 20240229
    // splits into 2024, 2 and 29.
    const int digits = *readWritten<int>(bytes);
    const QDate date(digits / 10'000, digits / 100 % 100, digits % 100);
    // Digits that name no day, such as 20230230 or eight zeros, are an empty date and not damage.
    return digits > 0 && date.isValid() ? static_cast<double>(date.toJulianDay()) : 0;
}

/// What writers set in a logical field; a blank and a question mark are unknown, which reads as false.
std::optional<double> readLogical(char c) {
    if (std::string_view("TtYy").find(c) != std::string_view::npos) {
        return 1.0;
    }
    // The length is given because the NUL at the end belongs to the set; without it the view would
    // stop before that.
    return std::string_view("FfNn? \0", 7).find(c) != std::string_view::npos ? std::optional(0.0) : std::nullopt;
}

// The day number comes first, then the milliseconds of the day. 43,199,999 rounds to 43,200
// seconds, which is noon; the cap at 86,399 keeps 23:59:59.999 from becoming the next midnight. A
// day out of range makes the whole moment 0.
double readDateTime(const char* bytes) {
    const double day = qFromLittleEndian<qint32>(bytes);
    const double time = std::clamp<qint32>(qFromLittleEndian<qint32>(bytes + 4), 0, text::millisecondsPerDay - 1);
    // Other writers are often a millisecond short of the second that they mean.
    return isDay(day) ? day * text::millisecondsPerDay + std::min(std::round(time / 1000), 86'399.0) * 1000 : 0;
}

void alignRight(std::string_view digits, int width, char* out) {
    std::copy(digits.begin(), digits.end(), std::fill_n(out, width - static_cast<int>(digits.size()), ' '));
}

template <typename Integer>
bool writeInteger(double number, char* out) {
    const double whole = std::round(number);
    // The bound is 2^31 or 2^63 and is itself refused, with either sign. The negated test also
    // refuses a NaN, for which the comparison is false.
    if (!(std::abs(whole) < std::ldexp(1, std::numeric_limits<Integer>::digits))) {
        return false;
    }
    qToLittleEndian(static_cast<Integer>(whole), out);
    return true;
}

bool writeNumber(const Field& field, double number, char* out) {
    switch (field.type) {
    case FieldType::Integer: return writeInteger<qint32>(number, out);
    case FieldType::Currency: return writeInteger<qint64>(text::rounded(number, 4) * currencyUnits, out);
    case FieldType::Double: qToLittleEndian(number, out); return std::isfinite(number);
    // Decimals are given up where the number is too long for all of them.
    default: return text::writeFitting(number, field.decimals, {out, static_cast<std::size_t>(field.width)});
    }
}

void writeDate(double day, char* out) {
    if (!isDay(day)) {
        // Blanks read back as 0, so 0 and other days out of range become the empty date.
        std::fill_n(out, 8, ' ');
        return;
    }
    int year = 0;
    int month = 0;
    int dayOfMonth = 0;
    QDate::fromJulianDay(static_cast<qint64>(day)).getDate(&year, &month, &dayOfMonth);
    // Fills from the right and goes on through all eight places, so the year 987 is written as
    // 0987.
    for (int digits = year * 10'000 + month * 100 + dayOfMonth, i = 7; i >= 0; digits /= 10, --i) {
        out[i] = static_cast<char>('0' + digits % 10);
    }
}

void writeDateTime(double moment, char* out) {
    const qint64 whole = isDay(std::floor(moment / text::millisecondsPerDay)) ? static_cast<qint64>(moment) : 0;
    qToLittleEndian(static_cast<qint32>(whole / text::millisecondsPerDay), out);
    // Cuts to whole seconds, where `readDateTime` rounds: 1,999 milliseconds are written as 1,000.
    qToLittleEndian(static_cast<qint32>(whole % text::millisecondsPerDay / 1000 * 1000), out + 4);
}

} // namespace

text::Datum RecordView::read(const Field& field, std::string& memoText) const {
    const char* at = bytes + field.offset;
    const auto checked = [&](std::optional<double> number) {
        if (!number) {
            refuse(field, memos);
        }
        return text::Datum{{}, *number};
    };
    switch (field.type) {
    case FieldType::Character: return {bytesOf(field, bytes)};
    case FieldType::Numeric:
    case FieldType::Float: return checked(readDecimal(bytesOf(field, bytes)));
    case FieldType::Integer: return {{}, static_cast<double>(qFromLittleEndian<qint32>(at))};
    case FieldType::Double: return {{}, finiteOrZero(qFromLittleEndian<double>(at))};
    case FieldType::Currency: return {{}, static_cast<double>(qFromLittleEndian<qint64>(at)) / currencyUnits};
    case FieldType::Logical: return checked(readLogical(*at));
    case FieldType::Date: return checked(readDate(bytesOf(field, bytes)));
    case FieldType::DateTime: return {{}, readDateTime(at)};
    case FieldType::Memo: break;
    }
    // Emptied first, so memo 0 gives an empty text and not what the string held before. Another
    // number needs `memos` to be set.
    memoText.clear();
    if (const std::uint32_t number = memoNumber(field, bytes, memos); number != 0) {
        memos->readMemo(number, memoText);
    }
    return {memoText};
}

std::string blankRecord(const Schema& schema) {
    std::string record(static_cast<std::size_t>(schema.recordSize()), '\0');
    // In a DBF record the first byte is the deletion mark, and a blank means not deleted.
    record[0] = ' ';
    for (const Field& field : schema) {
        if (field.type == FieldType::Memo) {
            writeMemoNumber(field, 0, record.data());
        } else if (fixedWidth(field.type) == 0) {
            std::fill_n(record.data() + field.offset, field.width, ' ');
        } else {
            writeField(field, {}, record.data());
        }
    }
    return record;
}

bool accepts(const Field& field, text::Type type) {
    const text::Type own = field.shape().type;
    return own == type || (isDated(own) && isDated(type));
}

// Runs the real encoder on scratch bytes, so the answer agrees with what `writeField` does for a
// numeric field.
bool holdsNumber(const Field& field, double number) {
    std::array<char, 256> scratch;
    return writeNumber(field, number, scratch.data());
}

text::Datum datumFor(const Field& field, const text::Value& value, std::string& storage) {
    if (!accepts(field, value.type())) {
        throw platform::Error(platform::TypeMismatch, field.name);
    }
    switch (field.type) {
    // Converts from the other dated type, so that the number is in the unit `writeField` expects:
    // days here, milliseconds for a date with time.
    case FieldType::Date: return text::Value(value.date()).toDatum(storage);
    case FieldType::DateTime: return text::Value(value.dateTime()).toDatum(storage);
    default: return value.toDatum(storage);
    }
}

void writeField(const Field& field, const text::Datum& datum, char* record) {
    char* out = record + field.offset;
    switch (field.type) {
    case FieldType::Character: {
        const std::string_view kept = datum.text.substr(0, static_cast<std::size_t>(field.width));
        std::fill(std::copy(kept.begin(), kept.end(), out), out + field.width, ' ');
        break;
    }
    case FieldType::Logical: *out = datum.number != 0 ? 'T' : 'F'; break;
    case FieldType::Date: writeDate(datum.number, out); break;
    case FieldType::DateTime: writeDateTime(datum.number, out); break;
    default:
        Q_ASSERT(field.type != FieldType::Memo);
        if (!writeNumber(field, datum.number, out)) {
            throw platform::Error(platform::NumericOverflow, field.name);
        }
    }
}

std::uint32_t memoNumber(const Field& field, const char* record, const MemoSource* table) {
    if (field.width == writtenMemoNumberWidth) {
        // Emptiness is asked first, since `readWritten` takes blanks as 0 but refuses NULs and
        // asterisks.
        const auto number = isEmptyNumber(bytesOf(field, record)) ? std::optional<std::uint32_t>(0)
                                                                  : readWritten<std::uint32_t>(bytesOf(field, record));
        if (!number) {
            refuse(field, table);
        }
        return *number;
    }
    // Four blanks mean no memo; read as an integer they would be 538,976,288.
    return bytesOf(field, record) == "    " ? 0 : qFromLittleEndian<quint32>(record + field.offset);
}

void writeMemoNumber(const Field& field, std::uint32_t number, char* record) {
    if (field.width == writtenMemoNumberWidth) {
        // 0 is left blank. The largest number, 4294967295, has ten digits and just fits.
        alignRight(number == 0 ? "" : std::to_string(number), field.width, record + field.offset);
    } else {
        qToLittleEndian<quint32>(number, record + field.offset);
    }
}

} // namespace table
