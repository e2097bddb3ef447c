#pragma once

#include "platform/text/value.h"

#include <memory>
#include <vector>

namespace expr {

/// One step of a bound expression. A text that it gives lies in its own buffer or in an operand's, and stays valid
/// until the node is evaluated again. Buffers only grow, so a scan soon stops allocating.
class Node {
public:
    explicit Node(const text::Shape& shape) : shape_(shape) {}
    virtual ~Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    [[nodiscard]] const text::Shape& shape() const { return shape_; }
    [[nodiscard]] text::Type type() const { return shape_.type; }
    [[nodiscard]] virtual bool isConstant() const { return false; }

    [[nodiscard]] virtual text::Datum evaluate() = 0;
    [[nodiscard]] double number() { return evaluate().number; }
    [[nodiscard]] bool holds() { return number() != 0; }

private:
    text::Shape shape_;
};

using NodePtr = std::unique_ptr<Node>;
using Nodes = std::vector<NodePtr>;

/// A node that calls `compute`, which owns the operands and whatever buffer it needs.
template <typename Compute>
[[nodiscard]] NodePtr makeNode(const text::Shape& shape, Compute compute) {
    class Computed final : public Node {
    public:
        Computed(const text::Shape& shape, Compute&& compute) : Node(shape), compute_(std::move(compute)) {}
        text::Datum evaluate() override { return compute_(); }

    private:
        Compute compute_;
    };
    return std::make_unique<Computed>(shape, std::move(compute));
}

/// Keeps a copy of the text.
[[nodiscard]] NodePtr makeConstant(const text::Datum& datum, const text::Shape& shape);

[[nodiscard]] inline text::Datum truth(bool holds) {
    return {.number = holds ? 1.0 : 0.0};
}

/// Turns a date into its midnight, and leaves any other node as it is.
[[nodiscard]] NodePtr asDateTime(NodePtr node);
/// Whether the nodes are of one type, after dates that stand among dates with times have been turned into such.
[[nodiscard]] bool unifyTypes(Nodes& nodes);

} // namespace expr
