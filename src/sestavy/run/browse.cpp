/*
 * Pairs result columns with headings and hands them to the read-only browse window, for a run's
 * result or for any table.
 */
#include "sestavy/run/browse.h"

#include "sestavy/setup_windows.h"

namespace sestavy {

void VX_BROW(const RunContext& run, table::Cursor& result) {
    std::vector<BrowseColumn> columns;
    // Columns are matched by position, so the result needs at least as many columns as `aFld_list`
    // has entries, in that order.
    for (int column = 0; const SetEntry& entry : run.aFld_list) {
        columns.push_back({result.schema()[column++].name, entry.caption(), entry.picture()});
    }
    run.generator.setupWindows.browse(run.cQueryTitle, result, columns);
}

void browseTable(const Generator& generator, const QString& title, table::Cursor& rows) {
    std::vector<BrowseColumn> columns;
    for (const table::Field& field : rows.schema()) {
        columns.push_back({field.name, field.name});
    }
    generator.setupWindows.browse(title, rows, columns);
}

} // namespace sestavy
