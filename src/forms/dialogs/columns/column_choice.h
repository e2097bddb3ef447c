#pragma once

#include "forms/dialogs/field_list.h"
#include "library/grid/grid_column.h"

namespace forms {

/// The two lists of the column chooser: the fields that may still be shown, and those that are. In both, `POMOC` marks
/// the rows to be moved and `TRIDENI` tells that the field can sort.
class ColumnChoice {
public:
    /// What the choice starts from.
    struct Grid {
        const table::Cursor& RecordSource;
        library::GridLayout columns;
        QStringList tables; ///< Those whose fields are offered. They are open beside the record source.
        QString Vazba;      ///< For child rows: the link expression with which their sort tags begin.
    };

    ColumnChoice(host::Records& records, const Grid& grid);

    /// Of one table at a time, by name.
    [[nodiscard]] table::Cursor& available() const { return curVse_; }
    /// In their order on the screen.
    [[nodiscard]] table::Cursor& shown() const { return curAktualni_; }

    /// Turns the available list to another table, and drops its marks.
    void showTable(const QString& alias);
    /// Sets the marks of either list. An editable column cannot be removed, and so is never marked.
    static void markAll(table::Cursor& list, bool marked);

    /// Moves the marked fields to the end of the shown list, which goes to the first of them.
    void add();
    /// Moves the marked columns back to the available list.
    void remove();
    /// Swaps the current column with the one before it (-1) or after it (1), if there is one.
    void shift(int step);

    [[nodiscard]] library::GridLayout layout() const;

private:
    void PocatecniStav(host::Records& records, const Grid& grid);
    void NactiMozne(host::Records& records, const Grid& grid);
    void renumber();

    table::DataSession lists_;
    table::Cursor& curVse_;
    table::Cursor& curAktualni_;
};

} // namespace forms
