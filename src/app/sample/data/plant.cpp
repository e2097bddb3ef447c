/*
 * Hands out row fillers, series numbers and working days for one plant, and records the highest
 * number of each series in the shared organisation.
 */
#include "app/sample/data/plant.h"

#include "sestavy/joins/join_rules.h"

#include <algorithm>

namespace sample {

TableFiller& Plant::row(const char* table) {
    return organisation.tables[table].offer({{sestavy::plantField, QString::number(ordinal_).rightJustified(2, '0')}});
}

bool Plant::writesTo(const char* table) const {
    return ordinal_ == 1 || sestavy::isPlantKeyed(table);
}

QString Plant::nextNumber(const Series& series) {
    const int number = ++lastNumbers_[series.table];
    auto& highest = organisation.highestNumbers[series.table];
    highest = std::max(highest, number);
    return series.prefix + QString::number(number).rightJustified(6, '0');
}

QDate Plant::dayWithin(int days) {
    const auto day = today.addDays(-dice.between(0, days));
    // Saturday gives 5 - 6 = -1 and Sunday -2, so both fall back to Friday, while weekdays stay
    // put.
    return day.addDays(std::min(0, Qt::Friday - day.dayOfWeek()));
}

QDate Plant::daySince(QDate day) {
    // The step back to Friday can land before `day`, so the later of the two counts.
    return std::max(day, dayWithin(static_cast<int>(day.daysTo(today))));
}

} // namespace sample
