#pragma once

#include "platform/report/layout.h"
#include "sestavy/store/codes.h"

namespace sestavy {

/// What the generator reckons for one character, in the layout's units.
constexpr double nChar_width = 833.333;

struct Group {
    QString column; ///< Of the result.
    QString description;
};

struct Grouping {
    std::vector<Group> groups; ///< One to three, outermost first.
    QString summaryColumn;
    TotalKind total = TotalKind::Sum;
};

/// Turns a fresh column layout into a Detail/Summary one: each group gets a header, and a footer with its total. Throws
/// `BadArgument` for a layout that lacks the page header, the detail band or the page number.
void VX_FRX_S(report::Layout& layout, const Grouping& grouping);

} // namespace sestavy
