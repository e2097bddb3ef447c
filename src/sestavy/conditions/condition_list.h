#pragma once

#include "sestavy/conditions/condition.h"
#include "sestavy/generator.h"

#include <optional>
#include <vector>

namespace sestavy {

/// A field with which another of its type can be compared.
struct ComparableField {
    QString operand;     ///< What goes into the condition: "TABLE.FIELD ", or "UPPER(TABLE.FIELD) " without exact case.
    QString description; ///< `FIELD_DESC`
};

/// What the condition list and the wizard share while one filter is edited or its missing values are asked.
struct ConditionContext {
    Generator& generator;
    QueryId cQuery_id;
    QString cQueryTitle;
    Conditions aCondition;
    std::vector<DictionaryField> aQuery_fld; ///< The fields that conditions may test, in the order of their names.

    /// The fields of one type in dictionary order. None for memos and logicals, or where the type has only one.
    [[nodiscard]] std::vector<ComparableField> comparableFields(FieldKind type) const;
};

/// Opens the condition list on a filter; the window stores it. `cQueryTitle` serves a filter that is not stored yet.
void VX_QUERY(Generator& generator, const QueryId& cQuery_id, const QString& cQueryTitle = {});

/// The ask-later mode of `VX_QUERY`: the stored conditions of a filter, with every value that was left for the run
/// asked now. Nothing is stored. Gives nothing when the filter cannot be restored or the user cancels a value.
[[nodiscard]] std::optional<Conditions> conditionsForRun(Generator& generator, const QueryId& cQuery_id);

} // namespace sestavy
