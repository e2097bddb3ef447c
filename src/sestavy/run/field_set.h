#pragma once

#include "sestavy/store/rows.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace sestavy {

/// One output field or sort field of a report, with all that the dictionary says of it.
struct SetEntry {
    DictionaryField field;
    Mark mark = Mark::None;  ///< Of an output field.
    bool descending = false; ///< Of a sort field.

    /// As the lists show it: the description padded to 26 characters, then " GRP 1", " (SUM)" or " DOWN", or blanks.
    [[nodiscard]] QString text(SetKind kind) const;
    /// The header of its column: the dictionary's caption or else its description, with apostrophes for double quotes.
    [[nodiscard]] QString caption() const;
    /// The picture of its column. A count has none.
    [[nodiscard]] QString picture() const;

    bool operator==(const SetEntry&) const = default;
};

using FieldSet = std::vector<SetEntry>;

[[nodiscard]] QStringList entryTexts(const FieldSet& set, SetKind kind);

/// Where, from 0, a set has the field "TABLE.FIELD".
[[nodiscard]] std::optional<std::size_t> placeOf(const FieldSet& set, const QString& fieldName);

/// The output fields that group the records, outermost first. A level whose outer level is missing does not count.
[[nodiscard]] FieldSet groupsOf(const FieldSet& aFld_list);

} // namespace sestavy
