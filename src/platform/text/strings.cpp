/*
 * Trims, pads and tests text in which blanks are the padding. The QString trimming functions move
 * a view and copy only the result, while rtrimBytes returns a view into the caller's bytes.
 */
#include "platform/text/strings.h"

#include <QtEndian>

#include <algorithm>
#include <bit>

namespace text {
namespace {

QStringView withoutTrailingBlanks(QStringView text) {
    while (text.endsWith(u' ')) {
        text.chop(1);
    }
    return text;
}

} // namespace

QString rtrim(QStringView text) {
    return withoutTrailingBlanks(text).toString();
}

QString ltrim(QStringView text) {
    while (text.startsWith(u' ')) {
        text = text.sliced(1);
    }
    return text.toString();
}

QString alltrim(QStringView text) {
    return ltrim(withoutTrailingBlanks(text));
}

std::string_view rtrimBytes(std::string_view bytes) {
    // Fields are mostly padding, so it is taken off a machine word at a time.
    constexpr std::size_t word = 8;
    constexpr quint64 blanks = 0x2020'2020'2020'2020;
    const char* const data = bytes.data();
    std::size_t size = bytes.size();
    for (; size >= word; size -= word) {
        // Blank bytes become 0, and in little-endian order the last byte is the highest. For "AB"
        // and six blanks, 49 leading zero bits / 8 gives 6 bytes to take off.
        if (const quint64 others = qFromLittleEndian<quint64>(data + size - word) ^ blanks; others != 0) {
            return {data, size - std::countl_zero(others) / 8};
        }
    }
    while (size > 0 && data[size - 1] == ' ') {
        --size;
    }
    return {data, size};
}

bool isBlank(std::string_view bytes) {
    // An empty text counts as blank, since all_of holds for no bytes.
    return std::ranges::all_of(rtrimBytes(bytes),
                               [](char byte) { return byte == ' ' || byte == '\t' || byte == '\r' || byte == '\n'; });
}

QString padRight(QStringView text, int width) {
    return text.toString().leftJustified(std::max(width, 0), u' ', true);
}

} // namespace text
