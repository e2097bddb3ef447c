#pragma once

// The layouts of the three report types. One is generated when it is missing or no longer fits the result, and is kept
// otherwise, so that what the user changed in the designer lasts.

#include "platform/base/messenger.h"
#include "sestavy/run/field_set.h"

#include <functional>

namespace sestavy {

/// Where a group field or the summary field stands among the output fields.
struct FieldPlace {
    int position = 0; ///< From 1; 0 when it is not there.
    QString description;
};

struct LayoutRequest {
    OutputType cOutput_type = OutputType::Report;
    QString cReptFormFullName; ///< The layout's path without its extension.
    FieldSet aFld_spec;        ///< Row n describes column n of the result.
    bool Sest_Sirka = false;   ///< Landscape.
    DetailSummary detailSummary;
    /// Finds a field of `detailSummary` by its id, and tells the user when it is missing.
    std::function<FieldPlace(const QString& cFld_id)> placeOf;
    /// Asked before a layout, with the user's changes in it, is given up because the result lacks these expressions.
    std::function<bool(const QStringList& missing)> mayRegenerate = [](const QStringList&) { return true; };
};

/// Writes the layout anew. After a refusal, which it shows, it returns false; then and when it throws, the earlier
/// layout stays as it was. `aFld_spec2` is the field list of the result.
[[nodiscard]] bool VX_FRX(const LayoutRequest& request, const table::Schema& aFld_spec2,
                          platform::Messenger& messenger);

/// Makes sure that there is a layout which can print `result`, with `VX_FRX` where the present one is missing, damaged
/// or stale, and gives the result's session the variable `VX_SPACE` that form layouts print. False after a refusal.
[[nodiscard]] bool provideLayout(const LayoutRequest& request, table::Cursor& result, platform::Messenger& messenger);

} // namespace sestavy
