#include "library/filter/form_tables.h"

#include <algorithm>

namespace library {

QStringList tablesFor(const FilteredForm& form, std::span<const FormTables> rows) {
    const auto found = std::ranges::find_if(rows, [&](const FormTables& row) {
        return row.variant.value_or(form.variant) == form.variant && (row.page == 0 || row.page == form.page) &&
               QString(row.forms).split(' ').contains(form.name, Qt::CaseInsensitive);
    });
    return found == rows.end() ? QStringList() : QString(found->tables).split(' ');
}

} // namespace library
