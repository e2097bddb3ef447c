#pragma once

// The delivered filters and reports. They name their fields, since field ids differ between the variants.

#include "sestavy/store/rows.h"

#include <vector>

namespace sample {

struct DeliveredCondition {
    QString field;
    sestavy::ConditionRow row; ///< Without its field id.
};

struct DeliveredQuery {
    QString cDataDic_id;
    QString title;

    std::vector<DeliveredCondition> conditions; ///< A query that has any is a filter.

    sestavy::OutputType output = sestavy::OutputType::Report;
    std::vector<sestavy::SetRow> fields;
    std::vector<sestavy::SetRow> sort;
    QString outputName;
    QString groupField;   ///< Of a Detail/Summary report.
    QString summaryField; ///< Of the same; it is summed.
};

/// The filter "Vše" of every id, then the others.
[[nodiscard]] std::vector<DeliveredQuery> deliveredQueries();

} // namespace sample
