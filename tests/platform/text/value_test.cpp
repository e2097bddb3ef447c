/*
 * Checks that values keep their content through a datum, and that conversions between types stay
 * within bounds or refuse. Empty dates count as values of their own and must come back as such.
 */
#include "platform/text/value.h"

#include "support/processes.h"
#include "support/testing.h"

#include <cmath>
#include <ctime>

namespace text {
namespace {

TEST(Value, SurvivesTheTripThroughADatum) {
    const Value values[] = {
        "kůň ", -1.25, true, QDate(1, 1, 1), QDate(), QDateTime({9999, 12, 31}, {23, 59, 59, 999}), QDateTime()};
    for (const Value& value : values) {
        std::string storage;
        EXPECT_EQ(Value::fromDatum(value.toDatum(storage), value.shape()), value);
    }
}

TEST(Value, WildNumbersGiveEmptyDatesAndBoundedIntegers) {
    for (const double number : {-1.0, 1e300, std::nan("")}) {
        EXPECT_EQ(Value::fromDatum({.number = number}, {Type::Date}), Value::empty(Type::Date));
        EXPECT_EQ(Value::fromDatum({.number = number}, {Type::DateTime}), Value::empty(Type::DateTime));
    }
    // A number too large stops at the greatest int, and one that is not a number gives 0.
    EXPECT_EQ(Value(1e300).integer(), std::numeric_limits<int>::max());
    EXPECT_EQ(Value(std::nan("")).integer(), 0);
}

TEST(Value, OnlyDatesStandForAnotherType) {
    EXPECT_EQ(Value(QDate(2026, 1, 2)).dateTime(), QDateTime({2026, 1, 2}, {0, 0}));
    EXPECT_EQ(Value(QDateTime({2026, 1, 2}, {23, 59})).date(), QDate(2026, 1, 2));
    // Text is refused even when it reads as a number.
    EXPECT_EQ(support::errorNumberOf([] { (void)Value("1").number(); }), platform::TypeMismatch);
}

TEST(Value, KeepsATimeThatSummerTimeSkips) {
    // The time zone belongs to the whole process, so a child changes it and leaves the other tests
    // alone.
    support::ChildProcess inPrague([] {
        qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
        tzset();
        // In this zone clocks jump from 2:00 to 3:00 on that Sunday, so 2:30 does not exist as
        // local time.
        const Value stored = QDateTime({2026, 3, 29}, {2, 30}, Qt::UTC);
        return Value(stored.dateTime()).toString() == "29.03.2026 02:30:00" ? 0 : 1;
    });
    EXPECT_EQ(inPrague.wait(), 0);
}

} // namespace
} // namespace text
