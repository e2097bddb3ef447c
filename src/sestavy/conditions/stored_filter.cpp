/*
 * Stores a filter as a head row in `VX_LIST` and condition rows in `VX_COND`, and reads it back.
 * `rowOf` and `conditionOf` are the two directions and must be changed together, as one undoes the
 * trimming and splitting of the other. `VX_SAVE` checks all lengths before it writes, then saves
 * head and conditions in one change. `VX_REST` reads both tables under one lock, releases it, and
 * only then lets `Restorer` complete the conditions, since that can show messages.
 */
#include "sestavy/conditions/stored_filter.h"

#include "platform/files/path.h"
#include "platform/text/strings.h"
#include "sestavy/conditions/field_dictionary.h"
#include "sestavy/conditions/value_rule.h"
#include "sestavy/store/tables.h"

#include <algorithm>

namespace sestavy {
namespace {

// Both directions must split and join a list at this same position.
constexpr int inListHead = ConditionRow::inListHead;

bool holdsList(const Condition& condition) {
    // A list whose values are chosen later has only its marker in `value`, so it is stored like
    // any other condition and not split.
    return condition.code == OperatorCode::InList && !isLaterValue(condition.value);
}

// A list runs on from the `left` field into the `value` field: its first `inListHead` characters
// go into one and the rest into the other, so a shorter list leaves `value` empty. Two opening
// brackets are written as "( (", which `conditionOf` counts back to 2. The description of the
// value is not stored and must be looked up at each restore.
ConditionRow rowOf(const Condition& condition) {
    const bool isList = holdsList(condition);
    return {.fieldId = condition.field.id,
            .left = text::rtrim(isList ? condition.left.left(inListHead) : condition.left),
            .operatorText = text::rtrim(condition.operatorText),
            .value = text::rtrim(isList ? condition.left.mid(inListHead) : condition.value),
            .connector = connectorText(condition.connector).trimmed(),
            .code = condition.code,
            .negation = condition.negated ? ".NOT." : "",
            .openingBrackets = QString("( ").repeated(condition.openingBrackets).trimmed(),
            .closingBrackets = QString(") ").repeated(condition.closingBrackets).trimmed(),
            .source = condition.source};
}

// Puts back the trailing blanks that `rowOf` cut off, except after the left side of a logical
// field and the operator of a "between". A connector that contains neither AND nor OR, in either
// case, becomes `None`.
Condition conditionOf(const ConditionRow& row, const DictionaryField& field) {
    const QString connector = row.connector.toUpper();
    Condition condition{.field = forConditions(field),
                        .code = row.code,
                        .left = field.type == FieldKind::Logical ? row.left : row.left + ' ',
                        .operatorText = row.code == OperatorCode::Between ? row.operatorText : row.operatorText + ' ',
                        .value = row.value + ' ',
                        .source = row.source,
                        .negated = !row.negation.isEmpty(),
                        .openingBrackets = static_cast<int>(row.openingBrackets.count('(')),
                        .closingBrackets = static_cast<int>(row.closingBrackets.count(')')),
                        .connector = connector.contains("AND")  ? Connector::And
                                     : connector.contains("OR") ? Connector::Or
                                                                : Connector::None};
    if (condition.code == OperatorCode::InList) {
        condition.operatorText.clear();
    }
    // This test reads `value`, so it must run before that is cleared. A row without a second part
    // is not padded, since its whole list lies in the head.
    if (holdsList(condition)) {
        // Blanks of a value may have fallen on the end of the head, where the field cannot tell them from padding.
        condition.left = (row.value.isEmpty() ? row.left : row.left.leftJustified(inListHead) + row.value) + ' ';
        // The rest of the list now stands in `left`, where `inListValues` looks for it.
        condition.value.clear();
    }
    return condition;
}

/// Why a stored condition cannot use this field, or "".
QString faultOf(const DictionaryField& field) {
    const QString lacks = "Data dictionary v souboru VX_DICT.DBF chybí ";
    const QString has = "Data dictionary v souboru VX_DICT.DBF má ";
    // All the tests are evaluated, and the first true one supplies the message, so their order
    // counts: the name and the description are tested before the messages that quote them, and a
    // missing type before an unknown one.
    const std::pair<bool, QString> faults[]{
        {field.name.isEmpty(), lacks + "jméno položky."},
        {field.description.isEmpty(), lacks + "popis položky pro položku : " + field.name},
        {field.type == FieldKind::None, lacks + "datový typ pro položku : " + field.description},
        {!isKnown(field.type), has + "položku s neznámým typem pro položku : " + field.description},
        {field.type == FieldKind::Text && field.length == 0,
         has + "character položku s nespecifikovanou délkou pro položku : " + field.description},
        {!field.pickable, "Položka použitá ve filtru tohoto dotazu není v seznamu.  \n"
                          "Pokud chcete použít tento dotaz musíte přidat položku v programu VX_WIZ."
                          " Jméno této položky je : " +
                              field.name + ", (" + field.description.trimmed() + ")"},
    };
    const auto* fault = std::ranges::find(faults, true, &std::pair<bool, QString>::first);
    return fault == std::end(faults) ? QString() : fault->second;
}

/// Completes stored rows from the dictionary and the code lists.
struct Restorer {
    DefinitionStore& store;
    platform::Messenger& messenger;

    // `number` counts from 1 and serves the messages. Only an unusable field makes the restore
    // fail; a code or a compared field that is not found leaves the condition in place.
    // `describeCode` runs first, and when it sets the source to `CodeList`, no compared field is
    // looked up.
    [[nodiscard]] std::optional<Condition> restore(const ConditionRow& row, int number) const {
        const std::optional<DictionaryField> field = fieldOf(row, number);
        if (!field) {
            return std::nullopt;
        }
        Condition condition = conditionOf(row, *field);
        describeCode(condition);
        if (condition.source == ValueSource::Field) {
            describeComparedField(condition);
        }
        return condition;
    }

    [[nodiscard]] std::optional<DictionaryField> fieldOf(const ConditionRow& row, int number) const {
        const QString place = "pro podmínku číslo " + QString::number(number);
        if (row.fieldId.isEmpty()) {
            messenger.stop("Data dictionary VX_DICT.FIELD_ID hodnota nebyla uložena v tomto dotazu " + place,
                           "Corrupt Query!");
            return std::nullopt;
        }
        std::optional<DictionaryField> field = store.fieldWithId(row.fieldId);
        // A missing record and a faulty one share the message below; an empty fault means that the
        // field can be used.
        const QString fault = field ? faultOf(*field) : "Data dictionary záznam nebyl nalezen " + place;
        if (!fault.isEmpty()) {
            messenger.stop(fault, "Chyba v dotazu vrácena funkcí VX_REST()");
            return std::nullopt;
        }
        return field;
    }

    void describeCode(Condition& condition) const {
        const std::optional<QString> named = codeListOf(condition.field.rule);
        // Nothing is looked up where the rule names no code list, where the value comes later, or
        // where the operator compares with no value.
        if (!named || isLaterValue(condition.value) || condition.code == OperatorCode::Empty ||
            condition.code == OperatorCode::NotEmpty) {
            return;
        }
        const QString& list = *named;
        // The rule was "/CODE" without a name. The user is told, but the condition is kept with
        // the source it had.
        if (list.isEmpty()) {
            messenger.stop("Chybějící code jmeno položky v VX_DICT.FIELD_VALD pro dictionary položku: " +
                               condition.left,
                           "Error in query restore function VX_REST()");
            return;
        }
        for (const CodeRow& code : store.codes(list)) {
            // `conditionOf` has added a blank to the value, so the stored code "A" must be
            // compared as "A ". The first match ends the search.
            if (code.value + ' ' == condition.value) {
                condition.source = ValueSource::CodeList;
                condition.valueDescription = code.description;
                return;
            }
        }
        // Only a warning: the source stays as stored, and the value is shown without a description
        // from the list.
        messenger.warn("Code nebyl nalezen v codes tabulce " + files::join(store.folder(), "VX_CODES.DBF") +
                           " pro code " + (list.leftJustified(20) + condition.value).trimmed() +
                           " použité v data dictionary položce " + condition.left,
                       "Missing Lookup Code");
    }

    void describeComparedField(Condition& condition) const {
        const QString name = condition.comparedField();
        // The first two characters of the field's file are the id of the dictionary to search.
        // `compared` points into this vector, which must therefore live until the description has
        // been copied.
        const std::vector<DictionaryField> dictionary = store.dictionary(condition.field.file.left(2));
        const DictionaryField* compared = fieldNamed(dictionary, name);
        condition.valueDescription = name.isEmpty() ? "{Chybějící jméno položky!} "
                                     : compared     ? compared->description + ' '
                                                    : "{Comparison field not found!} ";
    }
};

// Each entry must name a field of the table, as the index found for it is used without a test.
bool fits(const QString& table, const table::Assignments& values) {
    const table::Schema& schema = storeTableDefinition(table).schema;
    return std::ranges::all_of(
        values, [&](const table::Assignment& entry) { return schema[schema.indexOf(entry.field)].fits(entry.value); });
}

/// What of a filter would be cut in the store, or "".
QString excessOf(const QString& cQueryTitle, std::span<const Condition> aCondition) {
    if (!fits("VX_LIST", {{"F_DESCRIP", cQueryTitle}})) {
        return "Název filtru je příliš dlouhý a nelze jej uložit.";
    }
    // Finds the first condition that is too long. Its position is reported from 1, so the element
    // at index 2 is named as number 3.
    const auto misfit = std::ranges::find_if_not(aCondition, fitsStore);
    return misfit == aCondition.end()
               ? QString()
               : QString("Podmínka číslo %1 je příliš dlouhá a nelze ji uložit.").arg(misfit - aCondition.begin() + 1);
}

/// Writes the filter's row of `VX_LIST`, or adds it again when another user has deleted it. Returns the notice of the
/// refusal, or "".
QString saveHead(DefinitionStore& store, const QueryRow& filter) {
    using enum QueryWrite::Outcome;
    QueryWrite written =
        store.updateQuery(filter.id, {{"F_DESCRIP", filter.title}, {"F_COND_SUM", filter.conditionCount}});
    // `Refused` can mean a row in use or a row that is gone, and a second look at the store tells
    // which. Only a missing row is added again; a refusal of that has its own notice, as no
    // existing row is then in the way.
    if (written.outcome == Refused && !store.query(filter.id)) {
        written = store.addQuery(filter);
        if (written.outcome == Refused) {
            return "Soubor je používán.";
        }
    }
    // Judges the update or, where the row was missing, the addition that replaced it.
    switch (written.outcome) {
    case Written: return {};
    case Refused: return "Záznám je používán.";
    case IdHeld: return "Duplicita údajů ...";
    case TitleHeld: return "Sestava nebo filtr tohoto názvu již existuje...";
    }
    return {};
}

} // namespace

bool VX_REST(DefinitionStore& store, platform::Messenger& messenger, const QueryId& cQuery_id, QString& cQueryTitle,
             Conditions& aCondition) {
    // Declared outside the block, so that the lock ends there while the rows remain for the slower
    // work with messages.
    std::optional<QueryRow> filter;
    std::vector<ConditionRow> rows;
    {
        // So that the title and the count are those of the rows, whatever another user saves meanwhile.
        const table::Lock still = store.readTogether({"VX_LIST", "VX_COND"});
        filter = store.query(cQuery_id);
        rows = filter ? store.conditionRows(cQuery_id) : std::vector<ConditionRow>();
    }
    if (!filter) {
        return true;
    }
    // From here on the caller's title and conditions are replaced, which must not happen before
    // the filter is known to exist.
    cQueryTitle = filter->title;
    aCondition.clear();
    // A head that counts conditions although none are stored is set to 0. The outcome is not
    // looked at, so a refusal does not stop the restore.
    if (rows.empty() && filter->conditionCount > 0) {
        store.updateQuery(cQuery_id, {{"F_COND_SUM", 0}});
    }
    // Rows beyond `nCond_max` are left out, which keeps the result within what `VX_SAVE` accepts.
    for (std::size_t index = 0; index < std::min(rows.size(), nCond_max); ++index) {
        std::optional<Condition> condition =
            Restorer{store, messenger}.restore(rows[index], static_cast<int>(index) + 1);
        if (!condition) {
            return false;
        }
        aCondition.push_back(std::move(*condition));
    }
    return true;
}

bool fitsStore(const Condition& condition) {
    // Measures the row as it would be written, so the two parts of a list are each held against
    // their own field.
    return fits("VX_COND", rowOf(condition).values({}));
}

bool VX_SAVE(DefinitionStore& store, platform::Messenger& messenger, const QueryId& cQuery_id,
             const QString& cQueryTitle, std::span<const Condition> aCondition) {
    // The caller must keep to this: the assertion is absent from builds that define `QT_NO_DEBUG`.
    Q_ASSERT(!cQuery_id.isEmpty() && aCondition.size() <= nCond_max);
    const auto refuse = [&](const QString& notice) {
        messenger.noticeAndWait(notice);
        return false;
    };
    // The replacement for a blank title comes before the length check, so that the text checked is
    // the text stored.
    const QString title = cQueryTitle.trimmed().isEmpty() ? "(No title was supplied)" : text::rtrim(cQueryTitle);
    if (const QString excess = excessOf(title, aCondition); !excess.isEmpty()) {
        return refuse(excess);
    }
    const QueryRow filter{
        .id = cQuery_id, .title = title, .isFilter = true, .conditionCount = static_cast<int>(aCondition.size())};
    std::vector<ConditionRow> rows;
    // The rows are complete before the change begins, so that only work on the store is done under
    // its locks.
    std::ranges::transform(aCondition, std::back_inserter(rows), rowOf);
    QString refusal;
    const bool saved = store.change([&] {
        // Taken first, as every change that writes conditions and their head does, so that two never wait for each
        // other.
        const table::Lock lock = store.lockTable("VX_COND");
        refusal = lock ? saveHead(store, filter) : "Soubor pro uložení dotazu je používán.";
        // The conditions are written only after the head has been accepted, so a title or an id
        // held elsewhere never gets as far as the rows.
        return refusal.isEmpty() && store.saveConditionRows(cQuery_id, rows);
    });
    // Told only now, since a change must not hold its locks while it waits for the user.
    if (!refusal.isEmpty()) {
        return refuse(refusal);
    }
    return saved;
}

} // namespace sestavy
