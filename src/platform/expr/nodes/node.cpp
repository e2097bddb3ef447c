/*
 * Holds the text and number of a constant, and brings dates to the unit of dates with times so
 * that operands of both types can be used together.
 */
#include "platform/expr/nodes/node.h"

#include "platform/expr/nodes/shapes.h"

#include <algorithm>

namespace expr {
namespace {

class Constant final : public Node {
public:
    Constant(const text::Datum& datum, const text::Shape& shape)
        : Node(shape), text_(datum.text), number_(datum.number) {}

    [[nodiscard]] bool isConstant() const override { return true; }
    text::Datum evaluate() override { return {text_, number_}; }

private:
    std::string text_;
    double number_;
};

} // namespace

NodePtr makeConstant(const text::Datum& datum, const text::Shape& shape) {
    return std::make_unique<Constant>(datum, shape);
}

NodePtr asDateTime(NodePtr node) {
    if (node->type() != text::Type::Date) {
        return node;
    }
    return makeNode(dateTimeShape, [date = std::move(node)] {
        // A date counts days and a date with time milliseconds: day 2 becomes 172800000.
        return text::Datum{.number = date->number() * text::millisecondsPerDay};
    });
}

bool unifyTypes(Nodes& nodes) {
    // Without a date with time in the list, dates stay as they are. Nodes are replaced in place,
    // even when the result then turns out false.
    if (std::ranges::find(nodes, text::Type::DateTime, &Node::type) != nodes.end()) {
        for (NodePtr& node : nodes) {
            node = asDateTime(std::move(node));
        }
    }
    return std::ranges::all_of(nodes, [&](const NodePtr& node) { return node->type() == nodes.front()->type(); });
}

} // namespace expr
