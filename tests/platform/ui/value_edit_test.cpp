/*
 * Types keys into a ValueEdit under various shapes and pictures and compares the value it makes of
 * them, then sets that value back to see that it survives the round trip.
 */
#include "platform/ui/value_edit.h"

#include "support/gui/controls.h"
#include "support/testing.h"

namespace {

using text::Type;
using text::Value;

TEST(ValueEdit, TurnsKeysIntoAValueOfItsType) {
    const QDate date(2026, 2, 1);
    const struct {
        text::Shape shape;
        const char* picture;
        const char* keys;
        // Nothing where the keys make no valid value. With 6 places and 2 decimals, "1234,5" would
        // need seven characters as 1234.50 and is refused; a date without a time gives midnight,
        // and an hour of 25 is refused.
        std::optional<Value> value;
    } cases[] = {
        {{Type::Text, 5}, "", "Černý kůň", "Černý"},
        {{Type::Text, 10}, "@!", "žluť  ", "ŽLUŤ"},
        {{Type::Text, 6}, "999 99", "60x200", "602 00"},
        {{Type::Text, 14}, "999-9999999999", "", ""},
        {{Type::Number, 6, 2}, "", "123,56x", 123.56},
        {{Type::Number, 6, 2}, "", "1234,5", std::nullopt},
        {{Type::Number, 6, 2}, "", "12,345", std::nullopt},
        {{Type::Number}, "999", "-12", -12},
        {{Type::Number}, "999", "-125.5", std::nullopt},
        {{Type::Number, 5}, "", "", 0},
        {{Type::Logical}, "", "nxa", true},
        {{Type::Date}, "", "1.2.2026", date},
        {{Type::Date}, "", "01022026", date},
        {{Type::Date}, "", "", QDate()},
        {{Type::Date}, "", "30022026", std::nullopt},
        {{Type::DateTime}, "", "010220261430", QDateTime(date, QTime(14, 30))},
        {{Type::DateTime}, "", "01022026", QDateTime(date, QTime(0, 0))},
        {{Type::DateTime}, "", "0102202625", std::nullopt},
    };
    // One box serves all rows, so setFormat() must drop the previous text: the row without keys
    // expects 0 right after "-125.5".
    ui::ValueEdit box;
    for (const auto& [shape, picture, keys, value] : cases) {
        SCOPED_TRACE(keys);
        box.setFormat(shape, picture);
        support::type(box, keys);
        EXPECT_EQ(box.value(), value);
        if (value) {
            box.clear();
            box.setValue(*value);
            EXPECT_EQ(box.value(), value);
        }
    }
}

} // namespace
