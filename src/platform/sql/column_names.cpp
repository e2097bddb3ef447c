#include "platform/sql/column_names.h"

namespace sql {
namespace {

constexpr qsizetype longestName = 10;
constexpr int letterCount = 26;

QString wantedName(const Item& item, qsizetype number) {
    if (!item.name.isEmpty()) {
        return item.name;
    }
    QStringList parts;
    if (item.aggregate != Aggregate::None) {
        parts << prefixOf(item.aggregate);
    }
    if (item.value) {
        parts << (item.value->kind == expr::Syntax::Kind::Name ? item.value->name : QString("EXP_%1").arg(number));
    }
    return parts.join('_');
}

/// "_A" for 0, "_Z" for 25, "_AA" for 26.
QString suffix(int index) {
    QString letters;
    for (; index >= 0; index = index / letterCount - 1) {
        letters.prepend(QChar('A' + index % letterCount));
    }
    return '_' + letters;
}

QString freeName(const QString& wanted, const QStringList& taken) {
    for (int index = 0;; ++index) {
        const QString ending = suffix(index);
        if (QString name = wanted.left(longestName - ending.size()) + ending; !taken.contains(name)) {
            return name;
        }
    }
}

} // namespace

QStringList columnNames(const std::vector<Item>& items) {
    QStringList wanted;
    for (const Item& item : items) {
        wanted << wantedName(item, wanted.size() + 1).left(longestName);
    }
    QStringList names;
    for (const QString& name : wanted) {
        names << (wanted.count(name) == 1 ? name : freeName(name, wanted + names));
    }
    return names;
}

} // namespace sql
