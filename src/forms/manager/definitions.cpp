#include "forms/manager/definitions.h"

#include "forms/manager/layout_files.h"
#include "platform/text/collation.h"
#include "platform/text/strings.h"

#include <algorithm>

namespace forms {
namespace {

using sestavy::QueryId;
using sestavy::QueryRow;
using sestavy::SetKind;

constexpr auto inUse = "Soubor je používán.";

/// What the user is told of one kind of definition.
struct Wording {
    const char* none;
    const char* gone;
    const char* notCopied;
    const char* copied;
    const char* question;
    const char* notDeleted;
    const char* deleted;
};

constexpr Wording filterWording{
    .none = "Neexistuje žádný filtr...",
    .gone = "Filtr mezitím smazal jiný uživatel...",
    .notCopied = "Nepodařilo se zkopírovat filtr...",
    .copied = "Filtr byl zkopírován...",
    .question = "Smazat filtr - ",
    .notDeleted = "Soubor je používán, filtr nebyl smazán...",
    .deleted = "Filtr byl smazán...",
};

constexpr Wording reportWording{
    .none = "Neexistuje žádná sestava...",
    .gone = "Sestavu mezitím smazal jiný uživatel...",
    .notCopied = "Nepodařilo se zkopírovat sestavu...",
    .copied = "Sestava byla zkopírována...",
    .question = "Smazat sestavu - ",
    .notDeleted = "Soubor je používán, sestava nebyla smazána...",
    .deleted = "Sestava byla smazána...",
};

const Wording& wordingOf(bool isFilter) {
    return isFilter ? filterWording : reportWording;
}

/// True, after `refusal`, for the delivered filter of all rows. It is known by its title alone.
bool isProtected(const sestavy::Generator& generator, const QueryRow& definition, const QString& refusal) {
    const bool isBuiltIn = definition.isFilter && text::alltrim(definition.title) == "Vše";
    if (isBuiltIn) {
        generator.warn(refusal);
    }
    return isBuiltIn;
}

} // namespace

bool Definitions::areUsable() {
    table::Cursor& dictionary = store_.table("VX_DICT");
    if (!dictionary.seekIn("FIELD_FILE", generator_.cDataDic_id)) {
        generator_.stop("Nebyly nalezeny data v VX_DICT.DBF odpovídající cDataDic_id  " + generator_.cDataDic_id);
        return false;
    }
    if (dictionary.schema().find(u"FIELD_PICK") != 11) {
        generator_.stop("Je použita stará verze dat.");
        return false;
    }
    const table::Schema& conditions = store_.table("VX_COND").schema();
    if (conditions.size() != 11 || conditions.find(u"F_EXPRCODE") != 10) {
        generator_.messenger.stop("The saved conditions file VX_COND.DBF is of an old format: it lacks the field "
                                  "F_EXPRCODE and the lengthened field F_COMPARE. It must be upgraded before you can "
                                  "go on. See CHANGES.TXT.",
                                  "Query List Manager VX_MAN() ERROR");
        return false;
    }
    return true;
}

std::vector<QueryRow> Definitions::list(DefinitionKind kind) {
    std::vector<QueryRow> rows = store_.queries(generator_.cDataDic_id);
    std::erase_if(rows, [&](const QueryRow& row) { return row.isFilter != (kind == DefinitionKind::Filter); });
    return rows;
}

std::optional<QueryRow> Definitions::selected(DefinitionKind kind, const QueryId& id) {
    std::optional<QueryRow> definition = store_.query(id);
    if (!definition) {
        const Wording& wording = wordingOf(kind == DefinitionKind::Filter);
        generator_.warn(id.isEmpty() ? wording.none : wording.gone);
    }
    return definition;
}

QueryId Definitions::remembered() {
    const std::vector<QueryRow> rows = store_.queries(generator_.cDataDic_id);
    QueryId id = store_.rememberedQuery();
    if (std::ranges::find(rows, id, &QueryRow::id) != rows.end()) {
        return id;
    }
    return rows.empty() ? QueryId() : rows.front().id;
}

QueryId Definitions::neighbourOf(const QueryId& id) {
    QueryId neighbour;
    for (const QueryRow& row : store_.queries(generator_.cDataDic_id)) {
        if (row.id != id && neighbour.text() < id.text()) {
            neighbour = row.id;
        }
    }
    return neighbour;
}

bool Definitions::mayEdit(const QueryRow& definition) const {
    return generator_.context.globals.Debug || !isProtected(generator_, definition, "Filtr Vše nelze opravovat...");
}

bool Definitions::mayRename(const QueryRow& definition) const {
    if (definition.title.isEmpty()) {
        generator_.messenger.noticeAndWait("Musíte nejdřív vybrat položku");
        return false;
    }
    return !isProtected(generator_, definition, "Filtr Vše nelze přejmenovat...");
}

std::optional<QueryId> Definitions::issueId(const QString& title) {
    if (isTaken(title)) {
        generator_.warn("Sestava nebo filtr tohoto názvu již existuje...");
        return std::nullopt;
    }
    using enum sestavy::DefinitionStore::Issue::Outcome;
    const auto [outcome, id] = store_.issueQueryId(generator_.cDataDic_id);
    switch (outcome) {
    case Issued: return id;
    case Full: generator_.stop("Soubor sestav je plný..."); break;
    case Locked: generator_.warn("Soubor je používán. Opakujte za chvíli."); break;
    }
    return std::nullopt;
}

bool Definitions::add(DefinitionKind kind, const QueryId& id, const QString& title) {
    const bool added = store_.addQuery(table::Assignments{{"F_QUERY_ID", id.text()},
                                                          {"F_DESCRIP", title},
                                                          {"F_COND_SUM", 0},
                                                          {"F_BROWSE", true},
                                                          {"FILTR", kind == DefinitionKind::Filter}});
    if (!added) {
        generator_.warn(inUse);
    }
    return added;
}

void Definitions::copy(const QueryRow& source, const QueryId& id, const QString& title) {
    if (!copyWithConditions(source, id, title)) {
        return;
    }
    if (!source.isFilter) {
        if (!copySet(SetKind::Fields, source.id, id) || !copySet(SetKind::Sort, source.id, id)) {
            return;
        }
        copyLayouts(generator_.context.globals.PathSestQ, source.id, id);
    }
    generator_.messenger.notice(wordingOf(source.isFilter).copied);
}

bool Definitions::copyWithConditions(const QueryRow& source, const QueryId& id, const QString& title) {
    // Taken first, as a save does, so that a copy never lacks the rows that its count promises.
    table::Lock lock = store_.table("VX_COND").lockTable();
    if (!lock) {
        generator_.messenger.noticeAndWait("Nelze kopírovat. Jiný uživatel používá soubor.");
        return false;
    }
    if (store_.copyQuery(source.id, id, title)) {
        return store_.saveConditionRows(id, store_.conditionRows(source.id));
    }
    lock.release();
    if (stillExists(source)) {
        generator_.warn(wordingOf(source.isFilter).notCopied);
    }
    return false;
}

bool Definitions::copySet(SetKind kind, const QueryId& source, const QueryId& id) {
    const std::vector<sestavy::SetRow> rows = store_.setRows(source, kind);
    if (rows.empty() || store_.saveSetRows(id, kind, rows)) {
        return true;
    }
    generator_.warn(kind == SetKind::Fields ? "Výstupní položky sestavy nebyly zkopírovány..."
                                            : "Třídicí položky sestavy nebyly zkopírovány...");
    return false;
}

bool Definitions::remove(const QueryRow& definition) {
    using platform::Answer;
    if (isProtected(generator_, definition, "Filtr Vše nelze zrušit...")) {
        return false;
    }
    const Wording& wording = wordingOf(definition.isFilter);
    if (generator_.messenger.show({wording.question + text::alltrim(definition.title), platform::Icon::Stop,
                                   sestavy::PrgName, platform::Buttons::YesNo, Answer::No}) != Answer::Yes) {
        return false;
    }
    if (!store_.removeQuery(definition.id)) {
        if (stillExists(definition)) {
            generator_.messenger.noticeAndWait(wording.notDeleted);
        }
        return false;
    }
    removeOwned(definition);
    generator_.messenger.notice(wording.deleted);
    return true;
}

void Definitions::removeOwned(const QueryRow& definition) {
    // Rows whose table is locked stay behind. They do no harm, as their id is never issued again.
    const QueryId& id = definition.id;
    if (definition.isFilter) {
        std::ignore = store_.conditionRows(id).empty() || store_.saveConditionRows(id, {});
        return;
    }
    for (const SetKind kind : {SetKind::Fields, SetKind::Sort}) {
        std::ignore = store_.setRows(id, kind).empty() || store_.saveSetRows(id, kind, {});
    }
    removeLayouts(generator_.context.globals.PathSestQ, id);
}

bool Definitions::rename(const QueryRow& definition, const QString& title) {
    if (title.isEmpty() || title == definition.title) {
        return true;
    }
    if (isTaken(title, definition.id)) {
        generator_.warn("Tento název již existuje.");
        return false;
    }
    if (!store_.updateQuery(definition.id, {{"F_DESCRIP", title}}) && stillExists(definition)) {
        generator_.messenger.notice(inUse);
    }
    return true;
}

bool Definitions::isTaken(const QString& title, const QueryId& except) {
    return std::ranges::any_of(store_.queries(generator_.cDataDic_id), [&](const QueryRow& row) {
        return row.id != except && text::compare(row.title, title) == 0;
    });
}

bool Definitions::stillExists(const QueryRow& definition) {
    return selected(definition.isFilter ? DefinitionKind::Filter : DefinitionKind::Report, definition.id).has_value();
}

} // namespace forms
