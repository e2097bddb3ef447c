#pragma once

// The tables of the register that have changed their names, and how the store follows them.

#include "maint/store/store_image.h"

#include <map>

namespace maint {

struct Renaming {
    QString oldName;
    std::map<QString, QString> byGroup; ///< The new name in each group, for a table that was split.
    QString elsewhere = oldName;        ///< The name in all other groups.

    [[nodiscard]] QString newNameIn(const QString& group) const;
};

/// Version 7.00 gave each register a table of repairs of its own.
[[nodiscard]] Renaming repairsSplit();
/// Version 7.03 did the same for the links to documents.
[[nodiscard]] Renaming documentLinksSplit();
/// Version 7.03 needed two code lists of operating systems, and named the first after the hardware.
[[nodiscard]] Renaming systemsRenamed();

/// Letter case counts in both.
void renameInDictionary(Dictionary& dictionary, const Renaming& renaming);
/// Only the table before a field's name changes, never a value that happens to read the same.
void renameInQueries(StoreImage& store, const Renaming& renaming);

/// An expression with blanks in the place of its quoted texts, so that whatever looks like a name is one.
[[nodiscard]] QString withoutTexts(const QString& expression);

} // namespace maint
