#pragma once

#include "forms/conditions/wizard/draft.h"
#include "sestavy/generator.h"

namespace forms {

enum class Verdict {
    Accepted,
    Refused,   ///< The user has been told why, and can mend the value.
    Abandoned, ///< The user gave up a value that breaks the field's rule, and its type has no other to offer.
};

/// The check of "Ok". A number or date that breaks the field's rule may be replaced by its type's start value.
[[nodiscard]] Verdict checkValue(const sestavy::Generator& generator, Draft& draft);

/// What a new condition on a field of this type compares with: 0, today, now or no text.
[[nodiscard]] text::Value startValueOf(sestavy::FieldKind type);

/// Tells the user whether an expression can be evaluated with the tables and variables that are open now.
void testExpression(const sestavy::Generator& generator, const QString& expression);

} // namespace forms
