/*
 * Translates text between Unicode and three single-byte code pages, and bytes directly from page
 * to page. Each page becomes an Alphabet, a pair of tables that lead from byte to character and
 * back, and the byte maps are computed from these. The tables are built on first use, kept in
 * function-local statics and then shared, so the references handed out stay valid while the
 * program runs. Bytes below 128 are the same in every page.
 */
#include "platform/text/code_page.h"

#include "platform/base/error.h"

#include <iconv.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace text {
namespace {

constexpr int firstNational = 128;
// The position in this list is the index into `alphabets` and into both levels of PageMaps, so the
// three must keep the same order.
constexpr std::array pages{CodePage::Windows1250, CodePage::Latin852, CodePage::Kamenicky895};

/// The characters of bytes 128 to 255 in code page 895, which iconv does not know.
constexpr std::u16string_view kamenicky = u"ČüéďäĎŤčěĚĹÍľĺÄÁÉžŽôöÓůÚýÖÜŠĽÝŘť"
                                          u"áíóúňŇŮÔšřŕŔ¼§«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
                                          u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
                                          u"αβΓπΣσμτΦΘΩδ∞∅ε∩≡±≥≤⌠⌡÷≈∘·∙√ⁿ²■\u00A0";
static_assert(kamenicky.size() == 256 - firstNational);

/// A byte that the page leaves undefined stands for the control character of its own number, so that none is lost.
std::u16string nationalCharacters(const char* iconvName) {
    // Naming the byte order keeps iconv from putting a byte order mark in front, which would take
    // the place of the character.
    const iconv_t converter = iconv_open("UTF-16LE", iconvName);
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        throw platform::Error(platform::BadCodePage, iconvName);
    }
    std::u16string characters;
    for (int code = firstNational; code < 256; ++code) {
        char byte = static_cast<char>(code);
        // Preset with the byte's own number. If iconv rejects the byte it writes nothing and this
        // value remains, so 0x81, which 1250 leaves undefined, becomes U+0081.
        std::array<unsigned char, 2> unit{static_cast<unsigned char>(code), 0};
        char* in = &byte;
        char* out = reinterpret_cast<char*>(unit.data());
        std::size_t inLeft = 1;
        std::size_t outLeft = unit.size();
        iconv(converter, &in, &inLeft, &out, &outLeft);
        // The low byte comes first: 0x60 and 0x01 make U+0160, "Š".
        characters += static_cast<char16_t>(unit[0] | unit[1] << 8);
    }
    iconv_close(converter);
    return characters;
}

class Alphabet {
public:
    explicit Alphabet(std::u16string_view national) {
        std::iota(characters_.begin(), characters_.end(), u'\0');
        std::ranges::copy(national, characters_.begin() + firstNational);
        // One entry for each number up to the highest character of the page, with "?" where the
        // page has no such character. byte() answers "?" for anything above.
        bytes_.assign(std::ranges::max(characters_) + 1, '?');
        for (int byte = 0; byte < 256; ++byte) {
            bytes_[characters_[byte]] = static_cast<unsigned char>(byte);
        }
    }

    [[nodiscard]] char16_t character(unsigned char byte) const { return characters_[byte]; }
    [[nodiscard]] unsigned char byte(char16_t character) const {
        return character < bytes_.size() ? bytes_[character] : '?';
    }
    // The way to the byte and back tells a missing character, which returns as "?", from a real
    // "?", which returns as itself.
    [[nodiscard]] bool has(char16_t character) const { return characters_[byte(character)] == character; }

private:
    std::array<char16_t, 256> characters_{};
    std::vector<unsigned char> bytes_;
};

std::size_t indexOf(CodePage page) {
    // Gives pages.size() for a page that is not in the list, and codePageOf() relies on that to
    // refuse it.
    return std::ranges::find(pages, page) - pages.begin();
}

const Alphabet& alphabet(CodePage page) {
    static const std::array alphabets{Alphabet(nationalCharacters("CP1250")), Alphabet(nationalCharacters("CP852")),
                                      Alphabet(kamenicky)};
    return alphabets[indexOf(page)];
}

ByteMap plainMap(const Alphabet& from, const Alphabet& to) {
    ByteMap map{};
    for (int byte = 0; byte < 256; ++byte) {
        map[byte] = to.byte(from.character(byte));
    }
    return map;
}

/// The left-over bytes of both pages are paired in ascending order, which gives the same pairs in both directions.
ByteMap reversibleMap(const Alphabet& from, const Alphabet& to) {
    ByteMap map = plainMap(from, to);
    int spare = firstNational;
    for (int byte = firstNational; byte < 256; ++byte) {
        if (!to.has(from.character(byte))) {
            // Looks for the next byte of `to` whose character `from` lacks. If 130 and 140 are
            // left over in `from`, and 129 and 200 in `to`, then 130 goes to 129 and 140 to 200,
            // and the opposite map leads 129 to 130 and 200 to 140. Both pages have 256 different
            // characters, so they have equally many left over and `spare` does not run out.
            while (from.has(to.character(spare))) {
                ++spare;
            }
            map[byte] = static_cast<unsigned char>(spare++);
        }
    }
    return map;
}

using PageMaps = std::array<std::array<ByteMap, pages.size()>, pages.size()>;

PageMaps betweenAllPages(ByteMap (*makeMap)(const Alphabet&, const Alphabet&)) {
    PageMaps maps{};
    for (const CodePage from : pages) {
        for (const CodePage to : pages) {
            maps[indexOf(from)][indexOf(to)] = makeMap(alphabet(from), alphabet(to));
        }
    }
    return maps;
}

ByteMap caseMap(bool upper) {
    const Alphabet& windows = alphabet(CodePage::Windows1250);
    ByteMap map{};
    for (int byte = 0; byte < 256; ++byte) {
        const QChar character(windows.character(byte));
        const char16_t changed = (upper ? character.toUpper() : character.toLower()).unicode();
        // A character whose other case is not in 1250 keeps its byte. The capital of the micro
        // sign, for one, is a Greek letter that the page lacks.
        map[byte] = windows.has(changed) ? windows.byte(changed) : static_cast<unsigned char>(byte);
    }
    return map;
}

} // namespace

CodePage codePageOf(int number) {
    // The enumeration is stored as an int, so any number survives the cast and can be looked up
    // afterwards.
    const auto page = static_cast<CodePage>(number);
    if (indexOf(page) == pages.size()) {
        throw platform::Error(platform::BadCodePage, QString::number(number));
    }
    return page;
}

std::string encode(QStringView text, CodePage page) {
    const Alphabet& target = alphabet(page);
    std::string bytes;
    bytes.reserve(text.size());
    for (const QChar character : text) {
        // A character outside the basic plane takes two units. Its high half gives "?" and its low
        // half is skipped, so that one character becomes one "?".
        if (!character.isLowSurrogate()) {
            bytes += static_cast<char>(target.byte(character.unicode()));
        }
    }
    return bytes;
}

QString decode(std::string_view bytes, CodePage page) {
    const Alphabet& source = alphabet(page);
    // One byte gives exactly one UTF-16 unit, so the length is known beforehand and transform()
    // fills all of it.
    QString text(std::ssize(bytes), Qt::Uninitialized);
    std::ranges::transform(bytes, text.data(), [&](char byte) { return QChar(source.character(byte)); });
    return text;
}

const ByteMap& translation(CodePage from, CodePage to) {
    // The maps for all pairs of pages are made together on the first call; later calls just look
    // one up.
    static const PageMaps maps = betweenAllPages(plainMap);
    return maps[indexOf(from)][indexOf(to)];
}

const ByteMap& reversibleTranslation(CodePage from, CodePage to) {
    static const PageMaps maps = betweenAllPages(reversibleMap);
    return maps[indexOf(from)][indexOf(to)];
}

const ByteMap& upperCase() {
    static const ByteMap map = caseMap(true);
    return map;
}

const ByteMap& lowerCase() {
    static const ByteMap map = caseMap(false);
    return map;
}

} // namespace text
