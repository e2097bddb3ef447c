#include "sestavy/run/field_set.h"

namespace sestavy {

QString SetEntry::text(SetKind kind) const {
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

} // namespace sestavy
