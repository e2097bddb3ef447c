#pragma once

#include "pair_station.h"

#include "library/grid/saved_layouts.h"
#include "platform/report/layout.h"
#include "sestavy/store/rows.h"

#include <span>

namespace pairs {

/// One kind of work that a station does, over and over, as the program's own path does it.
struct Operation {
    const char* name;
    void (*run)(Station& station);
};

/// Every kind of work that stations do on one root.
[[nodiscard]] std::span<const Operation> operations();

/// What each save of a version writes, so that whatever is read back afterwards tells which save it is, or that it
/// is none whole.
namespace versions {

[[nodiscard]] QString filterTitle(const QString& version);
[[nodiscard]] std::vector<sestavy::SetRow> reportFields(const std::vector<sestavy::DictionaryField>& fields,
                                                        int version);
[[nodiscard]] QString renamedTitle(const QString& version);
[[nodiscard]] library::SavedLayout gridLayout(int version);
[[nodiscard]] QString gridText(const std::optional<library::SavedLayout>& layout);
[[nodiscard]] report::Layout reportLayout(const QString& mark);
/// The texts of a layout's labels and their comments, which are kept in its memo file.
[[nodiscard]] QString layoutText(const report::Layout& layout);

/// Writes the export that a version names ("PDF:M12x3", "TABLE7:M12x4") into `path`.
void writeExport(host::Context& context, const QString& version, const QString& path);

} // namespace versions

} // namespace pairs
