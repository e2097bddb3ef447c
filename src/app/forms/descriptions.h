#pragma once

// The register's forms, as data. Lists of fields and tables are written with blanks between the names; a field that
// the table lacks is left out.

#include "delmaro/panels/panel_descriptions.h"
#include "host/globals.h"

#include <vector>

namespace app {

/// A frame of fields. One with a single memo takes the whole width, below the others.
struct FieldGroup {
    const char* title;
    const char* fields;
};

struct DetailPage {
    const char* caption;
    std::vector<FieldGroup> groups;
    product::PanelDescription panel; ///< A ready-made panel, where the product has one for the table.
};

/// A page that lists the rows of a related table that belong to the current record.
struct ChildList {
    const char* caption;
    const char* table;
    const char* columns;
};

struct FormDescription {
    enum class Pad { Registers, CodeLists };

    const char* name;
    const char* object; ///< The name under which the toolbar opens it.
    const char* title;
    const char* table;
    /// Of the list. `POMOC` is the mark. Those with a tag can sort.
    const char* columns;
    const char* redWhere = ""; ///< The condition of the records that call for attention.
    const char* related = "";
    /// A form with pages is a data form; one without is a code-list form, which has `panel` and `fields` below its
    /// list.
    std::vector<DetailPage> pages;
    product::PanelDescription panel;
    const char* fields = "";
    std::vector<ChildList> children;
    const char* prefix = "";  ///< Of the numbers that its records are given; empty when the user types the key.
    const char* archive = ""; ///< The table that stands in for `table` while the archive of disposals is shown.
    const char* torvelinName = "";
    const char* right = ""; ///< The right that it takes to open it, if any.
    Pad pad = Pad::CodeLists;

    [[nodiscard]] QString nameIn(host::Variant variant) const {
        return variant == host::Variant::Torvelin && *torvelinName ? torvelinName : name;
    }
};

[[nodiscard]] const std::vector<FormDescription>& formDescriptions();
/// The six pages of the repairs overview, each a list of its own.
[[nodiscard]] const std::vector<FormDescription>& repairDescriptions();

[[nodiscard]] inline QStringList namesIn(const char* list) {
    return QString(list).split(' ', Qt::SkipEmptyParts);
}

} // namespace app
