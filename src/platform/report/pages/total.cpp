/*
 * Keeps one running total over values that arrive one at a time, without storing them. A new value
 * raises the count and then either competes to be the extreme or feeds an exact sum and a running
 * mean. The result is worked out only when asked for, and asking changes nothing, so a total can
 * be read midway and added to afterwards.
 */
#include "platform/report/pages/total.h"

#include "platform/text/collation.h"

#include <cmath>

namespace report {
namespace {

/// More than any field has. An expression's shape only says how it is written, not how exact it is.
constexpr int summedDecimals = 6;

bool isLess(const text::Value& a, const text::Value& b) {
    if (a.type() == text::Type::Text) {
        return text::compare(a.text(), b.text()) < 0;
    }
    std::string unused;
    return a.toDatum(unused).number < b.toDatum(unused).number;
}

} // namespace

Total::Total(TotalType type, const text::Shape& shape)
    : type_(type), shape_(shape), sum_(std::max(shape.decimals, summedDecimals)),
      extreme_(text::Value::empty(shape.type)) {}

bool Total::accepts(TotalType type, const text::Shape& shape) {
    return shape.type == text::Type::Number || type == TotalType::Count || type == TotalType::Lowest ||
           type == TotalType::Highest;
}

void Total::add(const text::Value& value) {
    ++count_;
    if (type_ == TotalType::Lowest || type_ == TotalType::Highest) {
        if (count_ == 1 || (type_ == TotalType::Lowest ? isLess(value, extreme_) : isLess(extreme_, value))) {
            extreme_ = value;
        }
    } else if (type_ != TotalType::Count) {
        addNumber(value.number());
    }
}

void Total::addNumber(double number) {
    sum_.add(number);
    // The count must already include this number, as the mean moves by the deviation over the
    // count. After 2 and 4 the mean is 3 and the squares come to 2, so the variance is 1.
    const long double deviation = number - mean_;
    mean_ += deviation / static_cast<long double>(count_);
    squaredDeviations_ += deviation * (number - mean_);
}

text::Value Total::value() const {
    // With nothing added yet, the results divide by 1 instead of 0.
    const auto count = static_cast<double>(std::max<qint64>(count_, 1));
    const double variance = static_cast<double>(squaredDeviations_) / count;
    const int decimals = std::max(shape_.decimals, 2);
    switch (type_) {
    case TotalType::Count: return count_;
    case TotalType::Sum: return {sum_.value(), shape_.decimals};
    case TotalType::Average: return {sum_.value() / count, decimals};
    case TotalType::Deviation: return {std::sqrt(variance), decimals};
    case TotalType::Variance: return {variance, decimals};
    default: return extreme_;
    }
}

} // namespace report
