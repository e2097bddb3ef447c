/*
 * Carries a table's new name into the dictionary and the stored queries. For each row, both passes
 * take the group from its file or key, ask `newNameIn` for the name that holds there, and replace
 * the old name only where a dot follows it. Query expressions are searched through `withoutTexts`,
 * so quoted values stay as they are.
 */
#include "maint/upgrade/renaming.h"

#include "platform/text/strings.h"
#include "sestavy/conditions/condition.h"

namespace maint {
namespace {

QString renamed(QString expression, const QString& oldName, const QString& newName) {
    // The copy is as long as the expression, so a place found in it is the same place in
    // `expression`.
    const QString names = withoutTexts(expression);
    // From the end, so that the places still to be changed do not move.
    for (qsizetype at = names.size() - 1; at >= 0; --at) {
        // Keeps a longer name that merely ends in the old one, such as `X_OPRAVY.`, from being
        // changed.
        const bool startsName = at == 0 || !(names[at - 1].isLetterOrNumber() || names[at - 1] == '_');
        if (startsName && QStringView(names).sliced(at).startsWith(oldName + '.')) {
            expression.replace(at, oldName.size(), newName);
        }
    }
    return expression;
}

void rename(sestavy::ConditionRow& row, const QString& oldName, const QString& newName) {
    if (row.code != sestavy::OperatorCode::InList || sestavy::isLaterValue(row.value)) {
        row.left = renamed(row.left, oldName, newName);
        row.value = renamed(row.value, oldName, newName);
        return;
    }
    // A list runs on from one field into the other, maybe in the middle of a value, so it is cut anew.
    constexpr int head = sestavy::ConditionRow::inListHead;
    // The padding restores the blanks trimmed from `left`, so `value` again begins at `head`. If
    // `DOKU_PRI` becomes `DOK_HW`, the text behind it moves two places forward, and the cut below
    // takes two characters from `value` into `left`.
    const QString stored = row.value.isEmpty() ? row.left : row.left.leftJustified(head) + row.value;
    if (const QString list = renamed(stored, oldName, newName); list != stored) {
        row.left = text::rtrim(list.left(head));
        row.value = list.mid(head);
    }
}

} // namespace

QString Renaming::newNameIn(const QString& group) const {
    const auto found = byGroup.find(group);
    return found == byGroup.end() ? elsewhere : found->second;
}

// `FI` shares the table of `HW`. A group not named here keeps `OPRAVY`.
Renaming repairsSplit() {
    return {"OPRAVY", {{"HW", "OPR_HW"}, {"SW", "OPR_SW"}, {"PR", "OPR_PR"}, {"SI", "OPR_LN"}, {"FI", "OPR_HW"}}};
}

Renaming documentLinksSplit() {
    return {"DOKU_PRI", {{"HW", "DOK_HW"}, {"SW", "DOK_SW"}, {"PR", "DOK_PR"}, {"SI", "DOK_LN"}, {"DO", "DOK_HW"}}};
}

// With no groups listed, the new name holds in all of them.
Renaming systemsRenamed() {
    return {"CIS_SYST", {}, "CIS_OSHW"};
}

void renameInDictionary(Dictionary& dictionary, const Renaming& renaming) {
    const QString& oldName = renaming.oldName;
    for (sestavy::DictionaryField& field : dictionary) {
        if (field.name.startsWith(oldName + '.')) {
            const QString newName = renaming.newNameIn(groupOf(field.file));
            field.name.replace(0, oldName.size(), newName);
            if (const qsizetype at = field.description.indexOf(oldName); at >= 0) {
                field.description.replace(at, oldName.size(), newName);
            }
        }
    }
}

void renameInQueries(StoreImage& store, const Renaming& renaming) {
    for (StoredCondition& condition : store.conditions) {
        rename(condition.row, renaming.oldName, renaming.newNameIn(groupOf(condition.key)));
    }
    for (auto* set : {&store.fieldSets, &store.sortSets}) {
        for (StoredSetRow& row : *set) {
            row.fieldName = renamed(row.fieldName, renaming.oldName, renaming.newNameIn(groupOf(row.key)));
        }
    }
}

QString withoutTexts(const QString& expression) {
    QString names = expression;
    // Null outside a text. Inside, it holds the opening quote, and only the same character ends
    // the text: the apostrophe in "it's" does not. A text left open is blanked to the end.
    QChar quote;
    for (QChar& character : names) {
        if (!quote.isNull()) {
            quote = character == quote ? QChar() : quote;
            character = ' ';
        } else if (character == '"' || character == '\'') {
            quote = std::exchange(character, ' ');
        }
    }
    return names;
}

} // namespace maint
