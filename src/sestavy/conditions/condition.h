#pragma once

#include "sestavy/store/rows.h"

#include <QString>

#include <span>
#include <vector>

namespace sestavy {

inline constexpr std::size_t nCond_max = 10; ///< The most conditions of a filter.
inline constexpr int nQuery_max = 2040;      ///< The longest filter string that the editor accepts.
/// Stands for a value that every run asks for.
inline constexpr auto cLaterValue = "{To be entered later} ";
[[nodiscard]] bool isLaterValue(const QString& text);

enum class Connector { None, And, Or };

/// ".AND. ", ".OR. " or "".
[[nodiscard]] QString connectorText(Connector connector);

/// One row of a filter. The stored texts keep their trailing blank: joined, they are the filter expression.
struct Condition {
    /// What the dictionary says of the tested field, as `forConditions` gives it. Only its id is stored.
    DictionaryField field;
    OperatorCode code = OperatorCode::None;

    /// The field or an expression over it. For "contains" it is the value; for an in-list, the whole `INLIST(...) `.
    QString left;
    QString operatorText; ///< "= ", "$ " ...; ">=" without a blank for "between"; "" for an in-list.
    QString value;
    ValueSource source = ValueSource::Typed;
    QString valueDescription; ///< Of a value from a code list, or of the compared field. It is not stored.

    bool negated = false;
    int openingBrackets = 0;
    int closingBrackets = 0;
    Connector connector = Connector::None; ///< To the next row.

    /// Whether its value is to be asked when a report runs.
    [[nodiscard]] bool asksLater() const;
    /// The "TABLE.FIELD" with which it compares its own field; "" when it compares with a value.
    [[nodiscard]] QString comparedField() const;

    bool operator==(const Condition&) const = default;
};

using Conditions = std::vector<Condition>;

/// A dictionary field as conditions see it: a memo is 40 characters long, and a text that is compared without case is
/// typed in capitals ("@!") unless it has a picture of its own.
[[nodiscard]] DictionaryField forConditions(DictionaryField field);

/// The piece of the filter expression that one condition is.
[[nodiscard]] QString VX_DBASE(const Condition& condition);
/// The pieces of all conditions, joined.
[[nodiscard]] QString filterString(std::span<const Condition> aCondition);
/// The same as a run evaluates it: letter case counts in the conditions on fields whose `FIELD_CASE` is true.
[[nodiscard]] QString filterForRun(std::span<const Condition> aCondition);

/// Repairs the brackets after an edit, so that they balance. False when no condition had any.
bool VX_CHK_B(std::span<Condition> aCondition);

} // namespace sestavy
