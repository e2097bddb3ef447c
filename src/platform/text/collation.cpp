/*
 * Compares, searches and sorts texts of code page 1250, by bytes or as a Czech dictionary does.
 * CzechWeights gives each byte a weight as a letter and a second one for its accent;
 * compareCzech() and writeCzechKey() both draw on it, so comparing two texts and comparing their
 * keys give the same order. Comparer answers the operators instead: it folds letter case through a
 * table and knows the "begins with" form of equality. The two notions of equality differ, and
 * Comparer::order() joins them.
 */
#include "platform/text/collation.h"

#include "platform/text/strings.h"

#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cstring>
#include <numeric>

namespace text {
namespace {

/// The letters in order, each with its accented forms in theirs. "CH" is put in after "H".
constexpr std::u16string_view czechLetters[] = {u"AÁĂÂÄĄ", u"B",   u"CĆÇ", u"Č",  u"DĎĐ",  u"EÉĚËĘ", u"F",   u"G",
                                                u"H",      u"IÍÎ", u"J",   u"K",  u"LĹĽŁ", u"M",     u"NŃŇ", u"OÓÔÖŐ",
                                                u"P",      u"Q",   u"RŔ",  u"Ř",  u"SŚŞß", u"Š",     u"TŤŢ", u"UÚŮÜŰ",
                                                u"V",      u"W",   u"X",   u"YÝ", u"ZŹŻ",  u"Ž"};

unsigned char byteOf(char character) {
    return static_cast<unsigned char>(character);
}

/// Control characters, the blank and other signs come first, in the order of their bytes; then digits; then letters.
class CzechWeights {
public:
    // Letters have to be entered first, because a base of 0 is what marks the other bytes below.
    // Digits then get 190 to 199, just under the letters, and the remaining signs count up from 0.
    CzechWeights() {
        for (const std::u16string_view forms : czechLetters) {
            addLetter(forms);
        }
        int weight = 0;
        for (int byte = 0; byte < 256; ++byte) {
            const bool digit = byte >= '0' && byte <= '9';
            if (bases_[byte] == 0) {
                letters_[byte] = digit ? firstLetter - 10 + (byte - '0') : weight++;
            }
        }
    }

    /// Both characters of "CH" weigh as that letter, so that every character keeps its position in a key.
    [[nodiscard]] unsigned char letter(std::string_view text, std::size_t at) const {
        if (at >= text.size()) {
            return letters_[' '];
        }
        const bool digraph =
            isC(text[at]) ? at + 1 < text.size() && isH(text[at + 1]) : isH(text[at]) && at > 0 && isC(text[at - 1]);
        return digraph ? letters_['H'] + 1 : letters_[byteOf(text[at])];
    }
    [[nodiscard]] unsigned char accent(char character) const { return accents_[byteOf(character)]; }
    [[nodiscard]] char base(char character) const { return bases_[byteOf(character)]; }

private:
    static constexpr int firstLetter = 200;

    static bool isC(char character) { return character == 'C' || character == 'c'; }
    static bool isH(char character) { return character == 'H' || character == 'h'; }

    void addLetter(std::u16string_view forms) {
        // Decomposition splits "Č" into "C" and its caron, and the front of that is the plain
        // letter.
        const char base = QString(QChar(forms.front())).normalized(QString::NormalizationForm_D).front().toLatin1();
        unsigned char accent = 0;
        for (const unsigned char capital : encode(QStringView(forms.data(), std::ssize(forms)))) {
            for (const unsigned char byte : {capital, lowerCase()[capital]}) {
                letters_[byte] = nextLetter_;
                accents_[byte] = accent;
                bases_[byte] = base;
            }
            // The accent is the position among the forms: 0 for "A", 1 for "Á", 2 for "Ă". "Č"
            // heads a group of its own, so it has accent 0 and a letter weight that differs from
            // that of "C".
            ++accent;
        }
        // The number after H stays free for "CH".
        nextLetter_ += base == 'H' ? 2 : 1;
    }

    ByteMap letters_{};
    ByteMap accents_{};
    std::array<char, 256> bases_{};
    int nextLetter_ = firstLetter;
};

const CzechWeights& czechWeights() {
    static const CzechWeights weights;
    return weights;
}

constexpr ByteMap unchanged = [] {
    ByteMap map{};
    std::iota(map.begin(), map.end(), 0);
    return map;
}();

int compareMachine(std::string_view a, std::string_view b) {
    const std::size_t shared = std::min(a.size(), b.size());
    if (const int order = a.substr(0, shared).compare(b.substr(0, shared)); order != 0) {
        return order;
    }
    // The texts agree as far as the shorter one goes, so the rest of the longer is compared with
    // blanks. "ab" equals "ab  ", and "ab" followed by a tab comes before "ab", because a tab is
    // less than a blank.
    const std::string_view longer = a.size() > shared ? a : b;
    const std::size_t at = longer.find_first_not_of(' ', shared);
    if (at == std::string_view::npos) {
        return 0;
    }
    return a.size() > shared ? byteOf(a[at]) - ' ' : ' ' - byteOf(b[at]);
}

int compareCzech(std::string_view a, std::string_view b) {
    const CzechWeights& weights = czechWeights();
    int byAccent = 0;
    for (std::size_t at = 0; at < std::max(a.size(), b.size()); ++at) {
        if (const int order = weights.letter(a, at) - weights.letter(b, at); order != 0) {
            return order;
        }
        // Just the first difference in accents is remembered, and it counts if no letter differs
        // anywhere. "dal" comes before "dál", yet "dál" comes before "dam", since L is less than
        // M.
        if (byAccent == 0 && at < a.size() && at < b.size()) {
            byAccent = weights.accent(a[at]) - weights.accent(b[at]);
        }
    }
    return byAccent;
}

void writeCzechKey(std::string_view text, std::size_t width, char* key) {
    const CzechWeights& weights = czechWeights();
    // Short texts are padded with the weight of a blank and with accent 0, as compareCzech()
    // treats them. With a width of 4, "dál" gives the letters 204, 200, 213, 32 and the accents 0,
    // 1, 0, 0. The text must not be longer than `width`.
    std::memset(key, weights.letter(" ", 0), width);
    std::memset(key + width, 0, width);
    for (std::size_t at = 0; at < text.size(); ++at) {
        key[at] = static_cast<char>(weights.letter(text, at));
        key[width + at] = static_cast<char>(weights.accent(text[at]));
    }
}

/// With the sign bit turned over, and all bits of a negative number, doubles order as unsigned integers do.
void writeNumberKey(double number, char* key) {
    constexpr quint64 sign = quint64{1} << 63;
    // Negative zero equals zero but has other bits, so it is replaced to give the same key.
    const auto bits = std::bit_cast<quint64>(number == 0 ? 0.0 : number);
    // The highest byte goes first because memcmp starts there. The keys of -1, 0 and 1 begin with
    // the bytes 40 0F, 80 00 and BF F0 in hexadecimal and so stand in the right order.
    qToBigEndian((bits & sign) != 0 ? ~bits : bits | sign, key);
}

} // namespace

int compare(std::string_view a, std::string_view b, Collation collation) {
    return collation == Collation::Czech ? compareCzech(a, b) : compareMachine(a, b);
}

int compare(QStringView a, QStringView b, Collation collation) {
    // Characters that 1250 lacks all become "?" here and therefore compare as equal.
    return compare(encode(a), encode(b), collation);
}

bool matches(std::string_view a, std::string_view b, const Comparison& comparison) {
    return Comparer(comparison).matches(a, b);
}

bool contains(std::string_view whole, std::string_view part, const Comparison& comparison) {
    return Comparer(comparison).contains(whole, part);
}

Comparer::Comparer(const Comparison& comparison)
    : comparison_(comparison),
      folded_((comparison.collation == Collation::Czech && !comparison.caseExact ? upperCase() : unchanged).data()) {}

bool Comparer::begins(const char* text, std::string_view start) const {
    // Reads start.size() bytes from `text` without a check, so the caller must make sure that they
    // are there. Accents are not folded: "č" and "c" differ.
    return std::equal(start.begin(), start.end(), text,
                      [this](unsigned char a, unsigned char b) { return folded_[a] == folded_[b]; });
}

bool Comparer::matches(std::string_view a, std::string_view b) const {
    // What `b` has beyond `a` must be blank, and under `exact` also what `a` has beyond `b`.
    // Without `exact`, "Novák" matches "Nov" but "Nov" does not match "Novák", and an empty `b`
    // matches everything.
    const std::size_t shared = std::min(a.size(), b.size());
    return begins(a.data(), b.substr(0, shared)) && rtrimBytes(b.substr(shared)).empty() &&
           (!comparison_.exact || rtrimBytes(a.substr(shared)).empty());
}

bool Comparer::contains(std::string_view whole, std::string_view part) const {
    // Also keeps `last` from pointing before the start of `whole`.
    if (part.empty() || part.size() > whole.size()) {
        return false;
    }
    const unsigned char first = folded_[byteOf(part.front())];
    const char* const last = whole.data() + (whole.size() - part.size());
    for (const char* at = whole.data(); at <= last; ++at) {
        // Testing the first character here spares most places the call to begins().
        if (folded_[byteOf(*at)] == first && begins(at, part)) {
            return true;
        }
    }
    return false;
}

int Comparer::order(std::string_view a, std::string_view b) const {
    // Without `exact` this is not symmetric: "Novák" against "Nov" gives 0, while "Nov" against
    // "Novák" is negative. It therefore serves the operators and not sorting.
    if (matches(a, b)) {
        return 0;
    }
    const int order = compare(a, b, comparison_.collation);
    // Under Czech with caseExact, "Praha" and "praha" do not match and yet weigh the same. The
    // bytes then decide, and the capital comes first.
    return order != 0 ? order : compareMachine(a, b);
}

char baseLetter(char character) {
    return czechWeights().base(character);
}

std::size_t sortKeySize(const Shape& shape, Collation collation) {
    if (shape.type != Type::Text) {
        return sizeof(double);
    }
    return static_cast<std::size_t>(shape.width) * (collation == Collation::Czech ? 2 : 1);
}

void writeSortKey(const Datum& datum, const Shape& shape, Collation collation, char* key) {
    if (shape.type != Type::Text) {
        writeNumberKey(datum.number, key);
        return;
    }
    const auto width = static_cast<std::size_t>(shape.width);
    // Cut before it is weighed, so a "C" whose "H" falls behind the width counts as a plain "C".
    const std::string_view text = rtrimBytes(datum.text.substr(0, width));
    if (collation == Collation::Machine) {
        std::fill(std::ranges::copy(text, key).out, key + width, ' ');
    } else if (width > 0) {
        writeCzechKey(text, width, key);
    }
}

} // namespace text
