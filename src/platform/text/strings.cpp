#include "platform/text/strings.h"

#include <algorithm>
#include <cstring>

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
    const char* const data = bytes.data();
    std::size_t size = bytes.size();
    while (size >= word && std::memcmp(data + size - word, "        ", word) == 0) {
        size -= word;
    }
    while (size > 0 && data[size - 1] == ' ') {
        --size;
    }
    return {data, size};
}

bool isBlank(std::string_view bytes) {
    return std::ranges::all_of(rtrimBytes(bytes),
                               [](char byte) { return byte == ' ' || byte == '\t' || byte == '\r' || byte == '\n'; });
}

QString padRight(QStringView text, int width) {
    return text.toString().leftJustified(std::max(width, 0), u' ', true);
}

} // namespace text
