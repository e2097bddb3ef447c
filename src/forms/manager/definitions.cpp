/*
 * Carries out what the manager does to stored filters and reports, and words the messages for it.
 * Nothing is cached here: rows are read from the store when they are needed, so a definition that
 * the caller holds may have been deleted by another user meanwhile. Methods whose write fails find
 * that out through `stillExists`. A new definition takes two steps, `issueId` and then `add` or
 * `copy` with that id. Copying and deleting each run as one store change that locks the tables of
 * the owned rows before it touches the definition's own row.
 */
#include "forms/manager/definitions.h"

#include "forms/manager/layout_files.h"
#include "platform/text/strings.h"

#include <algorithm>
#include <functional>

namespace forms {
namespace {

using sestavy::QueryId;
using sestavy::QueryRow;
using sestavy::SetKind;
using sestavy::tableOf;

constexpr auto inUse = "Soubor je používán.";
constexpr auto titleHeld = "Sestava nebo filtr tohoto názvu již existuje...";
/// An id that the store holds already: its counter has been set back, or it lost its last write.
constexpr auto idHeld = "Duplicita údajů ...";

/// What the user is told of one kind of definition.
struct Wording {
    // For an empty list, whereas `gone` is for a definition that was selected but is no longer
    // stored.
    const char* none;
    const char* gone;
    const char* notCopied;
    const char* copied;
    // Ends in a dash and a space because the title is appended to it.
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
    // Trimmed, so that padding around the stored title does not defeat the match. A report with
    // the same title is not protected.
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
    // The format is told by where a column stands, so a table that has the column in another place
    // is refused as well.
    if (dictionary.schema().find(u"FIELD_PICK") != 11) {
        generator_.stop("Je použita stará verze dat.");
        return false;
    }
    const table::Schema& conditions = store_.table("VX_COND").schema();
    // The size alone would let through a table of eleven columns that has something else in this
    // place.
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
    // The store returns both kinds together. Rows whose flag differs from the wanted kind are
    // dropped, and the rest keep their order.
    std::erase_if(rows, [&](const QueryRow& row) { return row.isFilter != (kind == DefinitionKind::Filter); });
    return rows;
}

std::optional<QueryRow> Definitions::selected(DefinitionKind kind, const QueryId& id) {
    std::optional<QueryRow> definition = store_.query(id);
    if (!definition) {
        const Wording& wording = wordingOf(kind == DefinitionKind::Filter);
        // An empty id means that there was nothing to select; any other id that is not found must
        // have been deleted since the list was read.
        generator_.warn(id.isEmpty() ? wording.none : wording.gone);
    }
    return definition;
}

QueryId Definitions::remembered() {
    const std::vector<QueryRow> rows = store_.queries(generator_.cDataDic_id);
    QueryId id = store_.rememberedQuery();
    // The remembered id counts only if it is still among the definitions of this data-dictionary
    // id. Without any definitions the result is an empty id.
    if (std::ranges::find(rows, id, &QueryRow::id) != rows.end()) {
        return id;
    }
    return rows.empty() ? QueryId() : rows.front().id;
}

QueryId Definitions::neighbourOf(const QueryId& id) {
    QueryId neighbour;
    for (const QueryRow& row : store_.queries(generator_.cDataDic_id)) {
        // Relies on rows in ascending order of id. The neighbour moves up until it has passed
        // `id`, then stays: among 1, 2, 3, 4 the neighbour of 2 goes from 1 to 3 and stops, while
        // that of 4 ends at 3. A sole definition gives an empty id.
        if (row.id != id && neighbour.text() < id.text()) {
            neighbour = row.id;
        }
    }
    return neighbour;
}

bool Definitions::mayEdit(const QueryRow& definition) const {
    // `Debug` lifts the protection for editing only, and then no warning appears either. Renaming
    // and deleting stay refused.
    return generator_.context.globals.Debug || !isProtected(generator_, definition, "Filtr Vše nelze opravovat...");
}

bool Definitions::mayRename(const QueryRow& definition) const {
    // An empty title stands for no selection.
    if (definition.title.isEmpty()) {
        generator_.messenger.noticeAndWait("Musíte nejdřív vybrat položku");
        return false;
    }
    return !isProtected(generator_, definition, "Filtr Vše nelze přejmenovat...");
}

std::optional<QueryId> Definitions::issueId(const QString& title) {
    // Checked before the counter is asked, so that a refused title uses up no id.
    if (isTaken(title)) {
        generator_.warn(titleHeld);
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
    using enum sestavy::QueryWrite::Outcome;
    // Writes only the definition's own row; conditions, fields and sort are not created here.
    const sestavy::QueryWrite added = store_.addQuery(table::Assignments{{"F_QUERY_ID", id.text()},
                                                                         {"F_DESCRIP", title},
                                                                         {"F_COND_SUM", 0},
                                                                         {"F_BROWSE", true},
                                                                         {"FILTR", kind == DefinitionKind::Filter}});
    // The title can be refused here although `issueId` found it free, since another user may have
    // taken it in between.
    switch (added.outcome) {
    case Written: return true;
    case Refused: generator_.warn(inUse); break;
    case IdHeld: generator_.warn(idHeld); break;
    case TitleHeld: generator_.warn(titleHeld); break;
    }
    return false;
}

void Definitions::copy(const QueryRow& source, const QueryId& id, const QString& title) {
    std::function<void()> tell; // Once the change has ended, since it must not hold its locks while the user reads.
    if (store_.change([&] { return copyWhole(source, id, title, tell); })) {
        generator_.messenger.notice(wordingOf(source.isFilter).copied);
    } else if (tell) {
        // Called only when set: a step that fails without leaving a message keeps `tell` empty,
        // and calling an empty function would throw.
        tell();
    }
}

bool Definitions::copyWhole(const QueryRow& source, const QueryId& id, const QString& title,
                            std::function<void()>& tell) {
    // The tables are locked in the order in which every change takes them, so that two never wait for each other, and
    // their rows are read only then, so that the copy never has half of another user's save. The change holds the
    // locks until it ends.
    if (!store_.lockTable("VX_COND")) {
        tell = [this] { generator_.messenger.noticeAndWait("Nelze kopírovat. Jiný uživatel používá soubor."); };
        return false;
    }
    std::vector<std::pair<SetKind, std::vector<sestavy::SetRow>>> sets;
    // A filter has neither fields nor sort, so for it the loop does not run and only the
    // conditions are copied.
    for (const SetKind kind : source.isFilter ? std::vector<SetKind>{} : std::vector{SetKind::Fields, SetKind::Sort}) {
        const bool locked = static_cast<bool>(store_.lockTable(tableOf(kind)));
        // A failed lock matters only if there are rows to copy. A report without sort rows can be
        // copied while someone else holds the sort table.
        if (std::vector<sestavy::SetRow> rows = store_.setRows(source.id, kind); !rows.empty() && !locked) {
            tell = [this, kind] {
                generator_.warn(kind == SetKind::Fields ? "Výstupní položky sestavy nebyly zkopírovány..."
                                                        : "Třídicí položky sestavy nebyly zkopírovány...");
            };
            return false;
        } else if (!rows.empty()) {
            sets.emplace_back(kind, std::move(rows));
        }
    }
    using enum sestavy::QueryWrite::Outcome;
    if (const sestavy::QueryWrite copied = store_.copyQuery(source.id, id, title); !copied) {
        // Runs after this function has returned, so the outcome is captured by value.
        tell = [this, source, outcome = copied.outcome] {
            if (outcome == TitleHeld) {
                generator_.warn(titleHeld);
            } else if (outcome == IdHeld) {
                generator_.warn(idHeld);
            } else if (stillExists(source)) {
                // Said only while the source is still there. If it is gone, `stillExists` has
                // already told the user so.
                generator_.warn(wordingOf(source.isFilter).notCopied);
            }
        };
        return false;
    }
    // The owned rows are written under the new id only once the definition's row has been
    // accepted. The first save that fails ends the copy and makes the change fail.
    if (!store_.saveConditionRows(id, store_.conditionRows(source.id)) ||
        !std::ranges::all_of(sets, [&](const auto& set) { return store_.saveSetRows(id, set.first, set.second); })) {
        return false;
    }
    // Before the rows commit: a copy that goes no further leaves files that no definition owns, which nothing shows
    // and the next store maintenance removes. The other reports are read under the lock of `VX_LIST`, which the copy
    // holds.
    if (!source.isFilter) {
        // The list leaves out the copy but not the source, so a layout name that both would share
        // is passed over instead of being copied onto itself.
        copyLayouts(generator_.context.globals.PathSestQ, source.id, id, otherReports(id));
    }
    return true;
}

bool Definitions::remove(const QueryRow& definition) {
    using platform::Answer;
    // Comes before the question, so that the user is not asked to confirm what would be refused
    // anyway.
    if (isProtected(generator_, definition, "Filtr Vše nelze zrušit...")) {
        return false;
    }
    const Wording& wording = wordingOf(definition.isFilter);
    if (generator_.messenger.show({wording.question + text::alltrim(definition.title), platform::Icon::Stop,
                                   sestavy::PrgName, platform::Buttons::YesNo, Answer::No}) != Answer::Yes) {
        return false;
    }
    const bool removed = store_.change([&] {
        // The tables of the owned rows are locked before the definition's row, as a save locks them. The rows of a
        // table that stays locked remain, doing no harm, as their id is never issued again.
        QStringList locked;
        for (const QString& name : definition.isFilter
                                       ? QStringList{"VX_COND"}
                                       : QStringList{tableOf(SetKind::Fields), tableOf(SetKind::Sort)}) {
            // The rows are looked up first, so that a table with none for this id is not locked. A
            // report with fields but no sort locks only the table of fields.
            if (!store_.table(name).rowsWithKey("F_QUERY_ID", definition.id.keyPrefix()).empty() &&
                store_.lockTable(name)) {
                locked << name;
            }
        }
        // The definition's row goes first, and a refusal there leaves the owned rows untouched.
        // After that only the tables locked above are blanked.
        return store_.removeQuery(definition.id) &&
               std::ranges::all_of(locked, [&](const QString& name) { return store_.blankRows(name, definition.id); });
    });
    if (!removed) {
        // When another user was faster, `stillExists` gives the message, and the result is false
        // because this call deleted nothing.
        if (stillExists(definition)) {
            generator_.messenger.noticeAndWait(wording.notDeleted);
        }
        return false;
    }
    if (!definition.isFilter) {
        // Waits until the change has succeeded. Deleted files would not come back with a change
        // that failed, and the report would have lost its layouts.
        removeLayouts(generator_.context.globals.PathSestQ, definition.id, otherReports(definition.id));
    }
    generator_.messenger.notice(wording.deleted);
    return true;
}

bool Definitions::rename(const QueryRow& definition, const QString& title) {
    // Counts as done, since false would ask the user for another title.
    if (title.isEmpty() || title == definition.title) {
        return true;
    }
    // Asked first while the dialog is open, and again by the store inside the change that writes the title.
    const auto refuse = [&] {
        generator_.warn("Tento název již existuje.");
        return false;
    };
    // The definition itself is excepted, so that its own stored title cannot stand in its way.
    if (isTaken(title, definition.id)) {
        return refuse();
    }
    const sestavy::QueryWrite renamed = store_.updateQuery(definition.id, {{"F_DESCRIP", title}});
    if (renamed.outcome == sestavy::QueryWrite::Outcome::TitleHeld) {
        return refuse();
    }
    // True is returned even after this failure, because it has nothing to do with the title and
    // another one would not help.
    if (!renamed && stillExists(definition)) {
        generator_.messenger.notice(inUse);
    }
    return true;
}

bool Definitions::isTaken(const QString& title, const QueryId& except) {
    // The kind is not passed on: as `titleHeld` tells the user, a filter and a report compete for
    // the same titles. The default `except` is empty, which suits a title for a new definition.
    return store_.isTitleHeld(generator_.cDataDic_id, title, except);
}

std::vector<QueryId> Definitions::otherReports(const QueryId& id) {
    // Takes the data-dictionary id from the given id itself, not from the generator.
    std::vector<QueryId> others = store_.queryIds(id.dataDicId(), true);
    std::erase(others, id);
    return others;
}

bool Definitions::stillExists(const QueryRow& definition) {
    // Not a silent test: `selected` warns the user when the definition is gone. Callers therefore
    // add a message of their own only when this returns true, or the user would get two.
    return selected(definition.isFilter ? DefinitionKind::Filter : DefinitionKind::Report, definition.id).has_value();
}

} // namespace forms
