/*
 * Turns the output and sort fields of a report into list lines, column headers and pictures, and
 * finds fields and groups in a set, without changing any entry.
 */
#include "sestavy/run/field_set.h"

#include "platform/text/strings.h"

#include <algorithm>

namespace sestavy {

QString SetEntry::text(SetKind kind) const {
    // Both kinds of tail are six or five characters long, and padding does not shorten, so a
    // description over 26 characters pushes its tail to the right.
    const QString tail =
        kind == SetKind::Fields ? ' ' + markText(mark).leftJustified(5) : QString(descending ? " DOWN" : "     ");
    return field.description.leftJustified(26) + tail;
}

QString SetEntry::caption() const {
    return (field.caption.isEmpty() ? field.description : field.caption).trimmed().replace('"', '\'');
}

QString SetEntry::picture() const {
    return mark == Mark::Count ? QString() : field.picture.trimmed();
}

QStringList entryTexts(const FieldSet& set, SetKind kind) {
    QStringList texts;
    for (const SetEntry& entry : set) {
        texts << entry.text(kind);
    }
    return texts;
}

std::optional<std::size_t> placeOf(const FieldSet& set, const QString& fieldName) {
    const auto found =
        std::ranges::find_if(set, [&](const SetEntry& entry) { return text::sameName(entry.field.name, fieldName); });
    return found == set.end() ? std::nullopt : std::optional(static_cast<std::size_t>(found - set.begin()));
}

FieldSet groupsOf(const FieldSet& aFld_list) {
    FieldSet groups;
    // The search runs backwards, so of several fields with the same mark the last one wins. Marks
    // for levels 1 and 3 without level 2 yield one group only.
    for (const Mark level : {Mark::Group1, Mark::Group2, Mark::Group3}) {
        const auto found = std::ranges::find(aFld_list.rbegin(), aFld_list.rend(), level, &SetEntry::mark);
        if (found == aFld_list.rend()) {
            break;
        }
        groups.push_back(*found);
    }
    return groups;
}

} // namespace sestavy
