#include "platform/base/error.h"
#include "platform/expr/nodes/operators.h"
#include "platform/expr/nodes/shapes.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"

#include <algorithm>
#include <cmath>

namespace expr {
namespace {

using text::Datum;
using text::Shape;
using text::Type;

constexpr std::size_t maxTextLength = 16 << 20;
constexpr int quotientDecimals = 2;
constexpr double millisecondsPerSecond = 1000;

template <typename Compute>
NodePtr makeBinary(Shape shape, Nodes& operands, Compute compute) {
    return makeNode(shape, [left = std::move(operands[0]), right = std::move(operands[1]), compute] {
        return Datum{.number = compute(left->number(), right->number())};
    });
}

/// Takes the error of binary fractions off a result, so that 0.1 + 0.2 equals 0.3. `size` is that of the numbers that
/// went into it. A result that really has more decimals is left alone.
double settled(double result, double size, int decimals) {
    if (!std::isfinite(result)) {
        throw platform::Error(platform::NumericOverflow, {}, "Výsledek výpočtu je příliš velký.");
    }
    const double nearest = text::rounded(result, decimals);
    return std::abs(nearest - result) <= std::abs(size) * 1e-15 ? nearest : result;
}

/// A quotient by zero is the empty number: one row with a blank divisor must not stop a whole report.
NodePtr makeCalculation(Operator op, Nodes& operands) {
    const Shape a = operands[0]->shape();
    const Shape b = operands[1]->shape();
    if (op == Operator::Multiply) {
        const Shape shape = numberShape(wholeWidth(a) + wholeWidth(b), a.decimals + b.decimals);
        return makeBinary(shape, operands,
                          [shape](double x, double y) { return settled(x * y, x * y, shape.decimals); });
    }
    if (op == Operator::Divide) {
        const Shape shape = anyNumberShape(std::max({a.decimals, b.decimals, quotientDecimals}));
        return makeBinary(shape, operands,
                          [shape](double x, double y) { return y == 0 ? 0 : settled(x / y, x / y, shape.decimals); });
    }
    constexpr int carryAndSign = 2;
    const Shape wider = widerShape(a, b);
    const Shape shape = numberShape(wholeWidth(wider) + carryAndSign, wider.decimals);
    return makeBinary(shape, operands, [shape, sign = op == Operator::Add ? 1 : -1](double x, double y) {
        return settled(x + sign * y, std::max(std::abs(x), std::abs(y)), shape.decimals);
    });
}

NodePtr makeNegation(NodePtr operand) {
    const Shape shape = numberShape(wholeWidth(operand->shape()) + 1, operand->shape().decimals);
    return makeNode(shape, [operand = std::move(operand)] { return Datum{.number = 0 - operand->number()}; });
}

/// With `-`, the blanks that end the first text go to the end of the result.
NodePtr makeConcatenation(Operator op, Nodes& operands) {
    const Shape a = operands[0]->shape();
    const Shape b = operands[1]->shape();
    const Shape shape = a.memo || b.memo ? memoShape : textShape(a.width + b.width);
    return makeNode(
        shape, [left = std::move(operands[0]), right = std::move(operands[1]), op, buffer = std::string()]() mutable {
            const std::string_view first = left->evaluate().text;
            buffer.assign(op == Operator::Add ? first : text::rtrimBytes(first));
            const std::string_view second = right->evaluate().text;
            if (first.size() + second.size() > maxTextLength) {
                throw platform::Error(platform::TextTooLong);
            }
            buffer.append(second).resize(first.size() + second.size(), ' ');
            return Datum{buffer};
        });
}

/// Moves a date by days, or a date and time by seconds. The empty one stays empty, and one that leaves the calendar
/// becomes so.
NodePtr makeShift(Operator op, Nodes& operands) {
    const double sign = op == Operator::Add ? 1 : -1;
    if (operands[0]->type() == Type::Date) {
        return makeBinary(dateShape, operands, [sign](double day, double days) {
            return day == 0 ? 0 : text::dayOf(text::dateOfDay(day + sign * std::trunc(days)));
        });
    }
    return makeBinary(dateTimeShape, operands, [sign](double moment, double seconds) {
        const double moved = moment + sign * std::round(seconds * millisecondsPerSecond);
        return moment != 0 && text::dateOfMoment(moved).isValid() ? moved : 0;
    });
}

/// The days between dates, or the whole seconds between dates with times. Zero when one of them is empty.
NodePtr makeDistance(Nodes& operands) {
    const bool days = operands[0]->type() == Type::Date;
    return makeBinary(numberShape(days ? 8 : 13, 0), operands,
                      [unit = days ? 1 : millisecondsPerSecond](double to, double from) {
                          return to == 0 || from == 0 ? 0 : std::round((to - from) / unit);
                      });
}

bool isDated(const NodePtr& node) {
    return node->type() == Type::Date || node->type() == Type::DateTime;
}

NodePtr makeDateArithmetic(Operator op, Nodes& operands) {
    if (op == Operator::Add && isDated(operands[1])) {
        std::swap(operands[0], operands[1]);
    }
    if (!isDated(operands[0])) {
        return nullptr;
    }
    if (operands[1]->type() == Type::Number) {
        return makeShift(op, operands);
    }
    return op == Operator::Subtract && unifyTypes(operands) ? makeDistance(operands) : nullptr;
}

} // namespace

NodePtr makeArithmetic(Operator op, Nodes operands) {
    const auto allAre = [&](Type type) {
        return std::ranges::count(operands, type, &Node::type) == std::ssize(operands);
    };
    if (allAre(Type::Number)) {
        return op == Operator::Negate ? makeNegation(std::move(operands[0])) : makeCalculation(op, operands);
    }
    if (op != Operator::Add && op != Operator::Subtract) {
        return nullptr;
    }
    return allAre(Type::Text) ? makeConcatenation(op, operands) : makeDateArithmetic(op, operands);
}

} // namespace expr
