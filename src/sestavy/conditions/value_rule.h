#pragma once

// What a dictionary field's `FIELD_VALD` says about the values that it may be compared with.

#include <QString>

#include <optional>

namespace sestavy {

/// The name after "/CODE", which may be missing; nothing for any other rule.
[[nodiscard]] std::optional<QString> codeListOf(const QString& rule);
/// Whether the value may be typed as an expression.
[[nodiscard]] bool allowsExpression(const QString& rule);
/// Whether the rule is an expression that a typed value must satisfy, rather than a keyword.
[[nodiscard]] bool isValidation(const QString& rule);

} // namespace sestavy
