/*
 * Copies and removes the pairs of files that hold a report's layouts. Both operations walk the
 * same list of name builders and extensions, form the paths from the folder and the report's id,
 * and pass over a layout whose files are missing or whose name another report shares.
 */
#include "forms/manager/layout_files.h"

#include "platform/files/disk.h"
#include "platform/files/path.h"

#include <algorithm>

namespace forms {
namespace {

using sestavy::QueryId;

struct LayoutFiles {
    // The method of the id that builds the file name without its extension, so that one loop can
    // serve every layout.
    QString (QueryId::*baseName)() const;
    const char* tableExtension;
    const char* memoExtension;

    [[nodiscard]] std::pair<QString, QString> pathsOf(const QString& folder, const QueryId& report) const {
        const QString base = files::join(folder, (report.*baseName)());
        return {base + tableExtension, base + memoExtension};
    }
};

// The first and the last entry have the same base name and differ only in extensions: a base "X"
// gives X.FRX and X.LBX.
constexpr LayoutFiles layouts[]{
    {&QueryId::cLayoutNameCol, ".FRX", ".FRT"},
    {&QueryId::cLayoutNameForm, ".FRX", ".FRT"},
    {&QueryId::cLayoutNameDS, ".FRX", ".FRT"},
    {&QueryId::cLayoutNameCol, ".LBX", ".LBT"},
};

/// Whether the layout's name is also that of one of `others`.
bool isShared(const LayoutFiles& layout, const QueryId& report, std::span<const QueryId> others) {
    return std::ranges::any_of(others, [&](const QueryId& other) {
        // The report may be in the list itself and must not count as its own rival. Case is
        // ignored because Windows takes names that differ only in case for one file.
        return other != report &&
               (report.*layout.baseName)().compare((other.*layout.baseName)(), Qt::CaseInsensitive) == 0;
    });
}

} // namespace

void copyLayouts(const QString& folder, const QueryId& source, const QueryId& target, std::span<const QueryId> others) {
    for (const LayoutFiles& layout : layouts) {
        const auto [table, memo] = layout.pathsOf(folder, source);
        const auto [newTable, newMemo] = layout.pathsOf(folder, target);
        // The name checked is the target's, since only the target is written.
        if (files::isFile(table) && files::isFile(memo) && !isShared(layout, target, others)) {
            // The table goes last: a layout counts as present once that is.
            files::copyFile(memo, newMemo);
            files::copyFile(table, newTable);
        }
    }
}

void removeLayouts(const QString& folder, const QueryId& report, std::span<const QueryId> others) {
    for (const LayoutFiles& layout : layouts) {
        if (const auto [table, memo] = layout.pathsOf(folder, report);
            files::isFile(table) && !isShared(layout, report, others)) {
            // The table goes first here, so that an interrupted removal leaves a lone memo file,
            // which does not count as a layout.
            files::removeFile(table);
            files::removeFile(memo);
        }
    }
}

} // namespace forms
