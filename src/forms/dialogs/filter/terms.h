// How the filter builder writes one term of a condition from a field, an operator and a value.

#pragma once

#include "platform/table/cursor.h"

#include <array>

namespace forms {

struct FilterOperator {
    const char* caption;
    const char* symbol;  ///< Only shown.
    const char* pattern; ///< "%1" is the field and "%2" the value.

    [[nodiscard]] bool takesValue() const { return QString(pattern).contains("%2"); }
};

inline constexpr std::array filterOperators{
    FilterOperator{"Začíná           ", " =", "%1=%2"},
    FilterOperator{"Nezačíná         ", " <>", "%1<>%2"},
    FilterOperator{"Přesně odpovídá  ", " ==", "%1==%2"},
    FilterOperator{"Větší            ", " >", "%1>%2"},
    FilterOperator{"Větší nebo rovno ", " >=", "%1>=%2"},
    FilterOperator{"Menší            ", " <", "%1<%2"},
    FilterOperator{"Menší nebo rovno ", " <=", "%1<=%2"},
    FilterOperator{"Obsahuje text    ", " $", "%2 $ %1"},
    FilterOperator{"Neobsahuje text  ", " NOT $", "!(%2 $ %1)"},
    FilterOperator{"Je prázdná       ", " EMPTY()", "EMPTY(%1)"},
    FilterOperator{"Není prázdná     ", " NOT EMPTY()", "!EMPTY(%1)"},
};

/// A value from the list, between the marks that a literal of this type has.
[[nodiscard]] QString pickedLiteral(text::Type type, const QString& picked);
/// A typed value with the marks that it lacks. A number gets the point.
[[nodiscard]] QString typedLiteral(text::Type type, const QString& typed);

/// Nothing when the operator takes a value and `literal` is not exactly one, which could change what the term says.
[[nodiscard]] std::optional<QString> termOf(const QString& field, const FilterOperator& op, const QString& literal);

/// The values that a field has in all records, whatever the filter, in ascending order and without the empty one.
/// Memos are cut short.
[[nodiscard]] QStringList valuesOf(const table::Cursor& records, const QString& field);

} // namespace forms
