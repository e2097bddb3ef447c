/*
 * Compares the code page tables with the external program recode, then with each other, over a
 * Czech sentence and over the 256 byte values. The sentence must translate exactly, while the full
 * byte range shows whether a conversion loses anything.
 */
#include "platform/text/code_page.h"

#include "support/processes.h"
#include "support/testing.h"

#include <numeric>

namespace text {
namespace {

constexpr std::array pages{CodePage::Windows1250, CodePage::Latin852, CodePage::Kamenicky895};
const QString czech = "Příliš žluťoučký kůň úpěl ďábelské ódy, PŘÍLIŠ ŽLUŤOUČKÝ KŮŇ ÚPĚL ĎÁBELSKÉ ÓDY";

// The counter wraps into char, so the bytes run from 0 to 255 whether char is signed or not.
std::string allBytes() {
    std::string bytes(256, 0);
    std::iota(bytes.begin(), bytes.end(), 0);
    return bytes;
}

// The unsigned parameter matters: byte 0x80 must index entry 128, where a signed char would give
// -128.
std::string mapped(std::string bytes, const ByteMap& map) {
    std::ranges::transform(bytes, bytes.begin(), [&](unsigned char byte) { return map[byte]; });
    return bytes;
}

TEST(CodePage, AgreesWithOtherConverters) {
    const std::string national = allBytes().substr(128);
    EXPECT_EQ(decode(national, CodePage::Kamenicky895),
              QString::fromUtf8(support::outputOf("recode", {"KEYBCS2..UTF-8"}, QByteArray::fromStdString(national))));
    for (const auto& [page, name] : {std::pair{CodePage::Windows1250, "CP1250"}, {CodePage::Latin852, "CP852"}}) {
        EXPECT_EQ(encode(czech, page),
                  support::outputOf("recode", {QString("UTF-8..") + name}, czech.toUtf8()).toStdString());
    }
}

TEST(CodePage, TranslatesCzechAndLosesNoByteOnTheWayBack) {
    for (const CodePage from : pages) {
        EXPECT_EQ(encode(decode(allBytes(), from), from), allBytes());
        for (const CodePage to : pages) {
            EXPECT_EQ(mapped(encode(czech, from), translation(from, to)), encode(czech, to));
            EXPECT_EQ(mapped(encode(czech, from), reversibleTranslation(from, to)), encode(czech, to));
            // Only the reversible map is held to this: there and back must restore even bytes
            // whose characters the other page lacks.
            EXPECT_EQ(mapped(mapped(allBytes(), reversibleTranslation(from, to)), reversibleTranslation(to, from)),
                      allBytes());
        }
    }
}

TEST(CodePage, MarksWhatItLacksAndRefusesUnknownPages) {
    // The emoji takes two UTF-16 units yet gives one question mark, as does the Cyrillic letter.
    EXPECT_EQ(encode(u"aЖ😀b"), "a??b");
    EXPECT_EQ(codePageOf(895), CodePage::Kamenicky895);
    EXPECT_EQ(support::errorNumberOf([] { (void)codePageOf(1252); }), platform::BadCodePage);
}

} // namespace
} // namespace text
