/*
 * Chooses the code behind a function call and wraps it in a node. Special forms are looked up
 * first, because they decide for themselves when to evaluate their arguments; the other built-in
 * functions come from tables, picked by name and argument types, and get their arguments already
 * evaluated. Functions of the host are called with full values instead, and their result is
 * checked against the promised type. Makers signal unsuitable arguments with null, which
 * `makeBuiltInCall` turns into an error.
 */
#include "platform/expr/functions/call.h"

#include "platform/base/error.h"
#include "platform/expr/functions/built_in.h"
#include "platform/expr/nodes/operators.h"
#include "platform/expr/nodes/shapes.h"

#include <algorithm>
#include <cctype>
#include <ctime>

namespace expr {
namespace {

using text::Datum;
using text::Type;

/// IIF evaluates only the branch that it takes.
NodePtr makeChoice(Nodes arguments, const text::Comparison& /*comparison*/) {
    if (arguments.size() != 3 || arguments.front()->type() != Type::Logical) {
        return nullptr;
    }
    // The condition leaves the list so that `unifyTypes` sees just the two branches, which then
    // sit at 0 and 1.
    NodePtr condition = std::move(arguments.front());
    arguments.erase(arguments.begin());
    if (!unifyTypes(arguments)) {
        return nullptr;
    }
    // Which branch is taken is known only per row, so the shape must have room for either.
    const text::Shape shape = widerShape(arguments[0]->shape(), arguments[1]->shape());
    return makeNode(shape, [condition = std::move(condition), branches = std::move(arguments)] {
        return branches[condition->holds() ? 0 : 1]->evaluate();
    });
}

/// A filter may stay bound over midnight, so the clock is read for every row; the costly step to local time is taken
/// only once a second.
template <const text::Shape& shape>
// NOLINTNEXTLINE(performance-unnecessary-value-param): every maker of a function has this signature.
NodePtr makeClock(Nodes arguments, const text::Comparison& /*comparison*/) {
    if (!arguments.empty()) {
        return nullptr;
    }
    // The start value of -1 differs from the current second, so the first evaluation fills in
    // `number`.
    return makeNode(shape, [second = std::time_t{-1}, number = 0.0]() mutable {
        if (const std::time_t now = std::time(nullptr); now != second) {
            second = now;
            const QDateTime local = QDateTime::fromSecsSinceEpoch(now);
            number = shape.type == Type::Date ? text::dayOf(local.date()) : text::momentOf(local.date(), local.time());
        }
        return Datum{.number = number};
    });
}

/// A function that needs more than the values of its arguments. `make` gives null when they do not suit it.
struct SpecialForm {
    QStringView name;
    NodePtr (*make)(Nodes arguments, const text::Comparison& comparison);
};

constexpr SpecialForm specialForms[] = {
    {u"IIF", makeChoice},
    {u"INLIST", makeInList},
    {u"BETWEEN", makeBetween},
    {u"DATE", makeClock<dateShape>},
    {u"DATETIME", makeClock<dateTimeShape>},
};

const SpecialForm* specialFormNamed(QStringView name) {
    const auto* found = std::ranges::find(specialForms, name, &SpecialForm::name);
    return found == std::end(specialForms) ? nullptr : found;
}

// The order of the families matters. EMPTY has a row for "T" among the text functions and one for
// "A" among the number functions; were the latter searched first, it would take texts too and test
// their number.
template <typename Wanted>
const BuiltIn* findBuiltIn(QStringView name, Wanted wanted) {
    for (const auto family : {textFunctions(), numberFunctions(), dateFunctions()}) {
        for (const BuiltIn& function : family) {
            if (function.name == name && wanted(function)) {
                return &function;
            }
        }
    }
    return nullptr;
}

// Upper and lower case letters ask for the same type; whether the argument may be left out is
// decided in `suits`.
bool takes(char parameter, Type type) {
    switch (std::toupper(parameter)) {
    case 'T': return type == Type::Text;
    case 'N': return type == Type::Number;
    case 'D': return type == Type::Date || type == Type::DateTime;
    default: return true;
    }
}

// For "TNn", two arguments suit if they are a text and a number, as the third letter is small. One
// argument does not, because the capital N is left without a value.
bool suits(const BuiltIn& function, const Nodes& arguments) {
    const std::string_view parameters = function.parameters;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (i < arguments.size() ? !takes(parameters[i], arguments[i]->type()) : std::isupper(parameters[i]) != 0) {
            return false;
        }
    }
    // Besides refusing surplus arguments, this keeps the count within `Arguments::values`, which
    // has three places. A row with more letters needs a larger array.
    return arguments.size() <= parameters.size();
}

NodePtr makePlainCall(const QString& name, Nodes arguments) {
    const BuiltIn* function = findBuiltIn(name, [&](const BuiltIn& candidate) { return suits(candidate, arguments); });
    if (function == nullptr) {
        return nullptr;
    }
    for (NodePtr& argument : arguments) {
        // Done after the row is chosen and before its shape is asked for. The compute functions
        // thus have one representation of dates to deal with.
        argument = asDateTime(std::move(argument));
    }
    const text::Shape shape = function->shape(arguments);
    // Becomes part of the node, so its buffer is reused from row to row. A result that points into
    // it lasts until the next evaluation.
    Arguments evaluated{.count = arguments.size()};
    return makeNode(shape, [compute = function->compute, nodes = std::move(arguments), evaluated]() mutable {
        for (std::size_t i = 0; i < evaluated.count; ++i) {
            evaluated.values[i] = nodes[i]->evaluate();
        }
        return compute(evaluated);
    });
}

} // namespace

// Goes by name alone, so that a known function with wrong arguments is reported as `BadArgument`
// and not as an unknown name.
bool isBuiltIn(const QString& name) {
    return specialFormNamed(name) != nullptr || findBuiltIn(name, [](const BuiltIn&) { return true; }) != nullptr;
}

NodePtr makeBuiltInCall(const QString& name, Nodes arguments, const text::Comparison& comparison) {
    const SpecialForm* form = specialFormNamed(name);
    NodePtr node =
        form != nullptr ? form->make(std::move(arguments), comparison) : makePlainCall(name, std::move(arguments));
    if (!node) {
        throw platform::Error(platform::BadArgument, name);
    }
    return node;
}

NodePtr makeHostCall(const QString& name, Function function, Nodes arguments) {
    // Taken before `function` is moved into the node.
    const text::Shape shape = function.result;
    return makeNode(shape, [name, function = std::move(function), nodes = std::move(arguments),
                            values = std::vector<text::Value>(), storage = std::string()]() mutable {
        values.clear();
        for (const NodePtr& node : nodes) {
            values.push_back(text::Value::fromDatum(node->evaluate(), node->shape()));
        }
        const text::Value result = function.call(values);
        // The nodes above were chosen for the promised type and would read the wrong part of the
        // result.
        if (result.type() != function.result.type) {
            throw platform::Error(platform::TypeMismatch, name);
        }
        // `result` ends with this call, whereas `storage` belongs to the node and keeps a text
        // until the next evaluation.
        return result.toDatum(storage);
    });
}

} // namespace expr
