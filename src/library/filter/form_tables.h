#pragma once

#include "host/globals.h"

#include <optional>
#include <span>

namespace library {

/// The repairs overview. Each of its pages lists another table, so no filter holds for the whole form.
inline constexpr QStringView repairsOverview = u"FrmOprSez";

/// The data form that a filter is for.
struct FilteredForm {
    QString name;
    host::Variant variant = host::Variant::Delmaro;
    int page = 1; ///< The one in front, from 1.
};

/// A row of a table that says which tables go with which data forms.
struct FormTables {
    const char* forms;                    ///< With blanks between.
    const char* tables;                   ///< Likewise.
    std::optional<host::Variant> variant; ///< Nothing for both.
    int page = 0;                         ///< 0 for any.
};

/// The tables of the first row that suits the form; none when no row does.
[[nodiscard]] QStringList tablesFor(const FilteredForm& form, std::span<const FormTables> rows);

} // namespace library
