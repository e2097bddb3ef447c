/*
 * Holds three views of text order to one answer: direct comparison, sort keys compared as bytes,
 * and equality. A fixed word list sets the Czech order, random texts from fixed seeds look for
 * disagreement, and the sort over such keys is checked against the standard one.
 */
#include "platform/text/collation.h"

#include "support/testing.h"

#include <numeric>
#include <random>

namespace text {
namespace {

int sign(int order) {
    return (order > 0) - (order < 0);
}

// The buffer must have its full size before the key is written, since writeSortKey gets only a
// bare pointer. std::string then compares the bytes as unsigned.
std::string keyOf(const Datum& datum, const Shape& shape, Collation collation) {
    std::string key(sortKeySize(shape, collation), 0);
    writeSortKey(datum, shape, collation, key.data());
    return key;
}

// The length runs from 0 to longest inclusive, so empty texts occur as well.
std::string randomText(std::mt19937& random, std::string_view letters, std::size_t longest) {
    std::string text(random() % (longest + 1), ' ');
    std::ranges::generate(text, [&] { return letters[random() % letters.size()]; });
    return text;
}

TEST(Collation, CzechOrdersAsADictionary) {
    const QStringList words{"",     "-",    "10",   "9",     "a b",   "ab",    "Cibule", "cukr", "Čaj",   "ďas",
                            "dům",  "hrad", "hýl",  "Chata", "CHLUP", "ihned", "pas",    "pás",  "pasta", "rys",
                            "řada", "sýr",  "šála", "uhel",  "úhel",  "ůhel",  "zub",    "žába"};
    // Neighbours must differ strictly. "ch" counts as a letter after h, which puts "Chata" between
    // "hýl" and "ihned".
    for (qsizetype i = 1; i < words.size(); ++i) {
        EXPECT_LT(compare(words[i - 1], words[i]), 0) << words[i].toStdString();
    }
    EXPECT_EQ(compare(u"chŘest  ", u"CHřEST"), 0);
    // By bytes Z (0x5A) comes before a (0x61), against the dictionary.
    EXPECT_LT(compare(u"Z", u"a", Collation::Machine), 0);
}

TEST(Collation, OnlyLetterCaseMakesTwoCharactersEqual) {
    for (int a = 0; a < 256; ++a) {
        for (int b = 0; b < a; ++b) {
            const bool equal = compare(std::string(1, char(a)), std::string(1, char(b)), Collation::Czech) == 0;
            ASSERT_EQ(equal, upperCase()[a] == upperCase()[b]) << a << " " << b;
        }
    }
}

TEST(Collation, KeysComparisonAndEqualityAgree) {
    std::mt19937 random(1);
    // The few letters make equal texts and the pair "ch" frequent. The tab, being lower than a
    // blank, tests how texts shorter than the shape's four characters are filled up.
    const std::string letters = encode(u"cChHčaÁá \t");
    const Shape shape{Type::Text, 4};
    for (int round = 0; round < 10'000; ++round) {
        const std::string a = randomText(random, letters, 4);
        const std::string b = randomText(random, letters, 4);
        for (const Collation collation : {Collation::Czech, Collation::Machine}) {
            const int order = sign(compare(a, b, collation));
            ASSERT_EQ(sign(keyOf({a}, shape, collation).compare(keyOf({b}, shape, collation))), order) << a << "|" << b;
            ASSERT_EQ(matches(a, b, {collation, true}), order == 0) << a << "|" << b;
        }
    }
}

TEST(Collation, NumberKeysOrderAsNumbers) {
    const auto key = [](double number) { return keyOf({.number = number}, {Type::Number}, Collation::Czech); };
    const std::array numbers{-1e300, -2.5, -2.0, -1e-9, 0.0, 1e-9, 2.0, 2.5, 1e300};
    for (std::size_t i = 1; i < numbers.size(); ++i) {
        EXPECT_LT(key(numbers[i - 1]), key(numbers[i])) << numbers[i];
    }
    // The two zeros are equal as numbers but differ in their sign bit, which a key must not show.
    EXPECT_EQ(key(-0.0), key(0.0));
}

TEST(Collation, SortsByKeyAndThenByNumber) {
    std::mt19937 random(2);
    // With size 0 the keys are all equal, so the item numbers alone decide.
    for (const std::size_t keySize : {0, 3, 8, 13, 40}) {
        constexpr std::size_t count = 3000;
        std::string keys;
        for (std::size_t i = 0; i < count; ++i) {
            // A run of 0, 9 or 18 equal letters comes first, so keys of 3 or 8 bytes often tie and
            // longer ones differ late. Byte 0xF0 would sort first if taken as signed.
            std::string key = std::string(random() % 3 * 9, 'x') + randomText(random, "ab\xF0", 10);
            key.resize(keySize, ' ');
            keys += key;
        }
        std::vector<std::uint32_t> items(count);
        std::iota(items.begin(), items.end(), 0);
        std::ranges::shuffle(items, random);
        // Dropping 100 shuffled items leaves gaps: an item is an index into the keys, not a place
        // in the list.
        items.resize(count - 100);
        auto expected = items;
        std::ranges::sort(expected, {}, [&](std::uint32_t item) {
            return std::pair(std::string_view(keys).substr(item * keySize, keySize), item);
        });

        sortByKey(items, keys.data(), keySize);

        EXPECT_EQ(items, expected) << keySize;
    }
}

} // namespace
} // namespace text
