#include "platform/sql/column_names.h"

#include <algorithm>
#include <map>
#include <set>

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

/// The names that are taken, and for each run of suffixes of one length after one stem, how far it is known to be
/// taken. Names are only ever added, so a search never has to look again where an earlier one found no room: that keeps
/// naming a thousand columns of one name from trying each suffix a thousand times over.
class FreeNames {
public:
    explicit FreeNames(const QStringList& wanted) : taken_(wanted.begin(), wanted.end()) {}

    /// The first name after `wanted`'s suffixes "_A", "_B" ... "_AA" ... that is not taken. It is taken afterwards.
    QString take(const QString& wanted) {
        qint64 first = 0;
        for (qint64 letters = 1, count = letterCount;; ++letters, first += count, count *= letterCount) {
            const QString stem = wanted.left(longestName - 1 - letters);
            qint64& next = searched_[{stem, letters}];
            for (next = std::max(next, first); next < first + count;) {
                QString name = stem + suffix(static_cast<int>(next++));
                if (!taken_.contains(name)) {
                    taken_.insert(name);
                    return name;
                }
            }
        }
    }

private:
    // Not Qt's hashed containers: with them the query that follows was measured a third slower, all of it in the
    // small copies of its rows, unless Qt's hash seed was fixed; the rows' buffers are that sensitive to what ran
    // first.
    std::set<QString> taken_;
    std::map<std::pair<QString, qint64>, qint64> searched_;
};

} // namespace

QStringList columnNames(const std::vector<Item>& items) {
    QStringList wanted;
    for (const Item& item : items) {
        wanted << wantedName(item, wanted.size() + 1).left(longestName);
    }
    std::map<QString, int> repeats;
    for (const QString& name : wanted) {
        ++repeats[name];
    }
    FreeNames free(wanted);
    QStringList names;
    for (const QString& name : wanted) {
        names << (repeats[name] == 1 ? name : free.take(name));
    }
    return names;
}

} // namespace sql
