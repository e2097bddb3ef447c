#pragma once

#include "platform/expr/nodes/node.h"
#include "platform/expr/scope.h"

namespace expr {

[[nodiscard]] bool isBuiltIn(const QString& name);
/// Throws `BadArgument` when the function does not take such arguments.
[[nodiscard]] NodePtr makeBuiltInCall(const QString& name, Nodes arguments, const text::Comparison& comparison);

/// Its evaluation throws `TypeMismatch` when the function gives another type than it has promised.
[[nodiscard]] NodePtr makeHostCall(const QString& name, Function function, Nodes arguments);

} // namespace expr
