/*
 * Keeps variables and host functions under names in capitals. A bound expression shares ownership
 * of its variable, so it reads the current datum for every row and can outlive the name's entry in
 * the map.
 */
#include "platform/expr/scope.h"

#include "platform/expr/nodes/shapes.h"

namespace expr {

struct Environment::Variable {
    text::Shape shape;
    // The datum may point into this buffer, so the two must live and change together.
    std::string storage;
    text::Datum datum;
};

void Environment::set(const QString& name, const text::Value& value) {
    std::shared_ptr<Variable>& variable = variables_[name.toUpper()];
    // Expressions that were bound to another type keep the old variable: they could make no sense of the new value.
    if (!variable || variable->shape.type != value.type()) {
        variable = std::make_shared<Variable>();
    }
    // Later numbers may be longer than this one, and an expression keeps the shape it was bound
    // with, so a number gets the full width.
    variable->shape = value.type() == text::Type::Number ? anyNumberShape(value.decimals()) : value.shape();
    variable->datum = value.toDatum(variable->storage);
}

// Expressions bound earlier go on reading the last value.
void Environment::remove(const QString& name) {
    variables_.erase(name.toUpper());
}

void Environment::define(const QString& name, Function function) {
    functions_.insert_or_assign(name.toUpper(), std::move(function));
}

std::optional<Input> Environment::input(const QString& qualifier, const QString& name) const {
    const auto found = variables_.find(name);
    if (found == variables_.end() || !(qualifier.isEmpty() || qualifier == u"M")) {
        return std::nullopt;
    }
    return Input{found->second->shape, [variable = found->second] { return variable->datum; }};
}

std::optional<Function> Environment::function(const QString& name) const {
    const auto found = functions_.find(name);
    return found == functions_.end() ? std::nullopt : std::optional(found->second);
}

} // namespace expr
