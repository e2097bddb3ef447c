#pragma once

#include "sestavy/conditions/condition.h"

#include <QString>
#include <QStringList>

namespace sestavy {

/// A condition as the user reads it: `HARDWARE - CENA je větší než 1000 and `. "" for one without a field.
[[nodiscard]] QString VX_SAY_C(const Condition& condition);

/// Without outer blanks, and then without one leading and one trailing double quote.
[[nodiscard]] QString VX_STRIP(const QString& cFld_value);
/// A number for a filter expression: through the picture but without "$" and ",", or else with `ndec_count` decimals.
[[nodiscard]] QString VX_TRANS(double uget_value, const QString& cget_pict, int ndec_count);

/// The values of an in-list, without their quotes or braces. A comma inside quotes belongs to its value.
[[nodiscard]] QStringList inListValues(const Condition& condition);
/// The two values of a "between" as they are written: `"A"`, `12` or `CTOD("31.12.2026")`.
[[nodiscard]] std::pair<QString, QString> betweenValues(const Condition& condition);

} // namespace sestavy
