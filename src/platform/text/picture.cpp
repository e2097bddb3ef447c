/*
 * Formats a value by a picture. formatValue splits the picture into function letters and a mask,
 * lets pictured() choose the form for the value's type, and applies "Z" and "!" to the finished
 * text. Numbers are first written plainly and their digits then dealt into the mask, the whole
 * part from the right and the decimals from the left.
 */
#include "platform/text/format.h"

#include <algorithm>
#include <cmath>

namespace text {
namespace {

struct Picture {
    QStringView functions; ///< The letters after "@".
    QStringView mask;

    [[nodiscard]] bool has(QChar function) const { return functions.contains(function, Qt::CaseInsensitive); }
};

// "@R 999-99" gives the functions "@R" and the mask "999-99"; without "@" everything is mask. The
// parts are views into `source`, which must outlive them.
Picture readPicture(QStringView source) {
    source = source.trimmed();
    if (!source.startsWith(u'@')) {
        return {{}, source};
    }
    const qsizetype blank = source.indexOf(u' ');
    return blank < 0 ? Picture{source, {}} : Picture{source.first(blank), source.sliced(blank + 1)};
}

QString maskedText(const QString& text, const Picture& picture) {
    QString result;
    qsizetype next = 0;
    for (const QChar place : picture.mask) {
        const QChar character = next < text.size() ? text[next] : u' ';
        const bool open = QStringView(u"Xx!9#AN").contains(place);
        result += !open ? place : place == u'!' ? character.toUpper() : character;
        // Without "R" a literal uses up the character it covers: "12345" in "999-99" becomes
        // "123-5 ", with "R" it becomes "123-45".
        next += open || !picture.has(u'R') ? 1 : 0;
    }
    return result;
}

bool isDigitPlace(QChar place) {
    return place == u'9' || place == u'#';
}

/// Fills the places before the point from the right. A single "$" stays where it is; of several, one moves up to the
/// number and the others can take digits. Gives nothing when the number does not fit.
std::optional<QString> maskedWhole(QString digits, QStringView mask, QChar separator) {
    const bool floatingSign = mask.count(u'$') > 1;
    if (floatingSign) {
        digits.prepend(u'$');
    }
    QString result = mask.toString();
    for (qsizetype at = mask.size() - 1; at >= 0; --at) {
        const QChar place = mask[at];
        // A comma turns into the separator only while a digit is still to come on its left.
        // Otherwise it is a place like the others: -123 in "9,999" gives " -123".
        if (place == u',' && !digits.isEmpty() && digits.back().isDigit()) {
            result[at] = separator;
        } else if (isDigitPlace(place) || place == u',' || (place == u'$' && floatingSign)) {
            result[at] = digits.isEmpty() ? u' ' : digits.back();
            digits.chop(1);
        }
    }
    return digits.isEmpty() ? std::optional(result) : std::nullopt;
}

QString maskedNumber(double number, QStringView mask, QChar point) {
    const QStringView wholeMask = mask.left(mask.contains(u'.') ? mask.indexOf(u'.') : mask.size());
    QString fraction = mask.sliced(wholeMask.size()).toString();
    const QString plain = plainNumber(number, static_cast<int>(std::ranges::count_if(fraction, isDigitPlace)));
    QString digits = plain.section(u'.', 0, 0);
    const QChar separator = point == u',' ? u' ' : u',';
    auto whole = maskedWhole(digits, wholeMask, separator);
    // A zero before the point may be dropped for want of room: 0.5 in ".99" gives ".50", and -0.5
    // in "9.99" gives "-.50".
    if (!whole && plain.contains(u'.') && (digits == u"0" || digits == u"-0")) {
        whole = maskedWhole(digits.chopped(1), wholeMask, separator);
    }
    // NaN and infinity are written as one "*", which could fit the mask, so they are tested for
    // separately.
    if (!whole || !std::isfinite(number)) {
        return {mask.size(), u'*'};
    }
    digits = plain.section(u'.', 1);
    qsizetype next = 0;
    for (QChar& place : fraction) {
        if (isDigitPlace(place)) {
            // plainNumber stops at maxDecimals, so further places are filled with zeros.
            place = next < digits.size() ? digits[next++] : u'0';
        }
    }
    return *whole + (fraction.isEmpty() ? fraction : point + fraction.sliced(1));
}

QString pictured(const Value& value, const Picture& picture, QChar point) {
    switch (value.type()) {
    case Type::Text: return picture.mask.isEmpty() ? value.text() : maskedText(value.text(), picture);
    case Type::Number:
        return picture.mask.isEmpty() ? value.toString().replace(u'.', point)
                                      : maskedNumber(value.number(), picture.mask, point);
    case Type::Date: return formatDate(value.date());
    case Type::DateTime: return formatDateTime(value.dateTime());
    case Type::Logical: break;
    }
    return value.toString();
}

} // namespace

QString formatValue(const Value& value, QStringView picture, QChar point) {
    // A number goes on even without a picture, because its point may still have to be replaced.
    if (picture.trimmed().isEmpty() && value.type() != Type::Number) {
        return value.toString();
    }
    const Picture parts = readPicture(picture);
    QString result = pictured(value, parts, point);
    // Blanked only after formatting, so that the text keeps its width.
    if (parts.has(u'Z') && value.isEmpty()) {
        result.fill(u' ');
    }
    if (parts.has(u'!')) {
        // Character by character, so that "ß" does not become two and push the rest out of its column.
        std::ranges::transform(result, result.begin(), [](QChar character) { return character.toUpper(); });
    }
    return result;
}

} // namespace text
