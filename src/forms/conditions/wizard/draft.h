#pragma once

#include "platform/text/value.h"
#include "sestavy/conditions/condition.h"

#include <vector>

namespace forms {

inline constexpr std::size_t longestInList = 18;
inline constexpr int nDec_count = 2; ///< The decimals of a number whose field has no picture.

[[nodiscard]] text::Type valueTypeOf(sestavy::FieldKind type);

/// A condition as the user's choices rather than as pieces of an expression. The pieces are always written anew from
/// these, so nothing of an earlier field or operator can stay behind in them.
struct Draft {
    sestavy::DictionaryField field;
    sestavy::OperatorCode code = sestavy::OperatorCode::Equal;
    sestavy::ValueSource source = sestavy::ValueSource::Typed;

    /// What was typed, of the field's type: one value, the two of a range, or those of a list. Empty while nothing was.
    std::vector<text::Value> values;
    /// For the other sources: the code, the compared field or the expression as it stands in the filter.
    QString operand;
    QString operandDescription;
    bool isLater = false; ///< The value is left for each run to ask.

    // Taken over from the row. A range gets a pair of brackets when it is written.
    int openingBrackets = 0;
    int closingBrackets = 0;
    sestavy::Connector connector = sestavy::Connector::None;

    /// Reads back every form that `condition` writes.
    [[nodiscard]] static Draft of(const sestavy::Condition& condition);
    [[nodiscard]] sestavy::Condition condition() const;

    /// Whether there is something to compare with. A typed number 0 is something.
    [[nodiscard]] bool hasValue() const;
    /// The type's empty value where there is none.
    [[nodiscard]] text::Value value(std::size_t index = 0) const;
    /// Changes the source. A single value goes over between its typed and its written form.
    void setSource(sestavy::ValueSource wanted);
};

} // namespace forms
