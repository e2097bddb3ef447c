#include "forms/manager/layout_files.h"

#include "platform/files/disk.h"
#include "platform/files/path.h"

namespace forms {
namespace {

using sestavy::QueryId;

struct LayoutFiles {
    QString (QueryId::*baseName)() const;
    const char* tableExtension;
    const char* memoExtension;

    [[nodiscard]] std::pair<QString, QString> pathsOf(const QString& folder, const QueryId& report) const {
        const QString base = files::join(folder, (report.*baseName)());
        return {base + tableExtension, base + memoExtension};
    }
};

constexpr LayoutFiles layouts[]{
    {&QueryId::cLayoutNameCol, ".FRX", ".FRT"},
    {&QueryId::cLayoutNameForm, ".FRX", ".FRT"},
    {&QueryId::cLayoutNameDS, ".FRX", ".FRT"},
    {&QueryId::cLayoutNameCol, ".LBX", ".LBT"},
};

} // namespace

void copyLayouts(const QString& folder, const QueryId& source, const QueryId& target) {
    for (const LayoutFiles& layout : layouts) {
        const auto [table, memo] = layout.pathsOf(folder, source);
        const auto [newTable, newMemo] = layout.pathsOf(folder, target);
        if (files::isFile(table) && files::isFile(memo)) {
            // The table goes last: a layout counts as present once that is.
            files::copyFile(memo, newMemo);
            files::copyFile(table, newTable);
        }
    }
}

void removeLayouts(const QString& folder, const QueryId& report) {
    for (const LayoutFiles& layout : layouts) {
        if (const auto [table, memo] = layout.pathsOf(folder, report); files::isFile(table)) {
            files::removeFile(table);
            files::removeFile(memo);
        }
    }
}

} // namespace forms
