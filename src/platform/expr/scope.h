#pragma once

#include "platform/text/collation.h"
#include "platform/text/value.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>

namespace expr {

/// What a name was bound to. `read` is called for every row.
struct Input {
    text::Shape shape;
    std::function<text::Datum()> read;
};

/// A function of the host's. Like the built-in ones it may compute and nothing else.
struct Function {
    text::Shape result;
    std::function<text::Value(std::span<const text::Value>)> call;
};

/// Gives the names of an expression their meaning. It is asked only while the expression is bound.
class Scope {
public:
    virtual ~Scope() = default;

    /// Both names are in capitals; `qualifier` is empty for a bare name.
    [[nodiscard]] virtual std::optional<Input> input(const QString& qualifier, const QString& name) const = 0;
    [[nodiscard]] virtual std::optional<Function> function(const QString& /*name*/) const { return std::nullopt; }
    [[nodiscard]] virtual text::Comparison comparison() const { return {}; }
};

/// Variables and host functions. Scopes over tables turn to one of these for the names that are no fields.
class Environment : public Scope {
public:
    /// Expressions that are already bound see the new value, provided that its type is the same.
    void set(const QString& name, const text::Value& value);
    void remove(const QString& name);
    void define(const QString& name, Function function);

    /// Answers bare names and `m.name`.
    [[nodiscard]] std::optional<Input> input(const QString& qualifier, const QString& name) const override;
    [[nodiscard]] std::optional<Function> function(const QString& name) const override;

private:
    struct Variable;

    std::map<QString, std::shared_ptr<Variable>> variables_;
    std::map<QString, Function> functions_;
};

} // namespace expr
