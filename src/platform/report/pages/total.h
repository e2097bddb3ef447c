#pragma once

#include "platform/report/layout.h"
#include "platform/text/format.h"

namespace report {

/// One of the seven totals of the values added since it last started.
class Total {
public:
    Total(TotalType type, const text::Shape& shape);

    /// Counting and the extremes work on values of any type, the other totals on numbers.
    [[nodiscard]] static bool accepts(TotalType type, const text::Shape& shape);

    void add(const text::Value& value);
    void restart() { *this = Total(type_, shape_); }
    [[nodiscard]] text::Value value() const;
    [[nodiscard]] text::Type resultType() const { return value().type(); }

private:
    void addNumber(double number);

    TotalType type_;
    text::Shape shape_;
    qint64 count_ = 0;
    text::ExactSum sum_;
    text::Value extreme_;
    // Deviations are summed from a running mean: squares of large prices would lose the digits that matter.
    long double mean_ = 0;
    long double squaredDeviations_ = 0;
};

} // namespace report
