#pragma once

#include "platform/text/code_page.h"
#include "platform/text/value.h"

#include <QString>

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace text {

enum class Collation {
    Machine, ///< Byte order.
    /// As a Czech dictionary: Č, CH, Ř, Š and Ž are letters of their own; other accents decide only between texts
    /// that are otherwise the same; letter case is ignored.
    Czech,
};

/// The settings under which texts are compared.
struct Comparison {
    Collation collation = Collation::Czech;
    bool exact = false;     ///< Off: `a = b` pads `a` and compares over the length of `b`, which is "begins with".
    bool caseExact = false; ///< On: texts that differ in letter case alone are not equal, also under `Czech`.
};

/// Negative, zero or positive. The shorter text counts as padded with blanks. Texts are in code page 1250.
[[nodiscard]] int compare(std::string_view a, std::string_view b, Collation collation);
[[nodiscard]] int compare(QStringView a, QStringView b, Collation collation = Collation::Czech);

/// The operator `=`.
[[nodiscard]] bool matches(std::string_view a, std::string_view b, const Comparison& comparison);
/// The operator `$`. An empty text is contained in nothing.
[[nodiscard]] bool contains(std::string_view whole, std::string_view part, const Comparison& comparison);

/// A comparison whose tables are looked up once, for scans.
class Comparer {
public:
    explicit Comparer(const Comparison& comparison);

    [[nodiscard]] bool matches(std::string_view a, std::string_view b) const;
    [[nodiscard]] bool contains(std::string_view whole, std::string_view part) const;
    /// For `<` and its kin: zero exactly when `a` matches `b`, and otherwise the order of the whole texts.
    [[nodiscard]] int order(std::string_view a, std::string_view b) const;

private:
    /// Whether `text` begins with `start`, which is not longer.
    [[nodiscard]] bool begins(const char* text, std::string_view start) const;

    Comparison comparison_;
    const unsigned char* folded_; ///< Gives the same byte for characters that count as equal.
};

/// The plain letter, in capitals, of an accented one: "C" for "č". Zero for what is no letter.
[[nodiscard]] char baseLetter(char character);

/// Bytes that `memcmp` orders, and finds equal, as the values themselves are. A text of `shape.width` characters gives
/// one byte per character under `Machine`. Under `Czech` it gives two runs of that length, the letters and then their
/// accents, so texts that begin alike stand together by the first bytes of their keys.
[[nodiscard]] std::size_t sortKeySize(const Shape& shape, Collation collation);
/// Fills `sortKeySize` bytes. A text is padded or cut to `shape.width`.
void writeSortKey(const Datum& datum, const Shape& shape, Collation collation, char* key);

/// Sorts `items`, which number the keys of `keySize` bytes that lie one after another at `keys`, by key and then by
/// number.
void sortByKey(std::span<std::uint32_t> items, const char* keys, std::size_t keySize);

} // namespace text
