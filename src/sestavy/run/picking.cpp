/*
 * Lets the user pick the output or sort fields of a report, set their marks, and store the result.
 * VX_PICK() stamps the report, hands a copy of the run's set to the picker window, takes the
 * choice back into the run, and then compares stamps to decide whether the rows are saved. Marks
 * follow their own route: VX_GROUP() changes one entry in memory, while clearMarks() clears them
 * in the run and in the store. The run is changed first throughout, so a failed save costs the
 * user a notice but not the choice for this run.
 */
#include "sestavy/run/picking.h"

#include "sestavy/conditions/field_dictionary.h"
#include "sestavy/setup_windows.h"

#include <QDateTime>

#include <algorithm>

namespace sestavy {
namespace {

constexpr std::size_t mostSortFields = 9;
constexpr std::size_t mostOutputFields = 9999;
constexpr auto notSaved = "Vybrané nastavení položek nebylo uloženo";

/// Nothing is held while a picker is open. Whoever enters one stamps the report instead, and saves only while the stamp
/// is still theirs. Returns "" when the report could not be stamped.
QString stamp(const RunContext& run) {
    const QDateTime now = QDateTime::currentDateTime();
    const QString text = now.toString("dd.MM.yyyy").left(8) + now.toString("HH:mm:ss");
    return run.store({{"F_SET_LOCK", text}}) ? text : QString();
}

// A field already chosen is not offered again, and a memo field is not offered for sorting.
// `available` is taken by value, so it can be filtered here and then moved into the result.
Pick pickOf(const FieldSet& chosen, std::vector<DictionaryField> available, SetKind kind) {
    std::erase_if(available, [&](const DictionaryField& field) {
        return (kind == SetKind::Sort && field.type == FieldKind::Memo) ||
               std::ranges::any_of(chosen, [&](const SetEntry& entry) { return entry.field.name == field.name; });
    });
    sortByName(available);
    return {kind, std::move(available), chosen, kind == SetKind::Sort ? mostSortFields : mostOutputFields};
}

// The report is looked up first, so no rows are written for one that has been deleted. The rows
// keep the order of the set.
void save(RunContext& run, SetKind kind) {
    std::vector<SetRow> rows;
    for (const SetEntry& entry : run.set(kind)) {
        rows.push_back({entry.field.name, entry.mark, entry.descending});
    }
    if (!run.report() || !run.generator.store.saveSetRows(run.cQuery_id, kind, rows)) {
        run.generator.messenger.notice(notSaved);
    }
}

/// Why there is nothing to pick for or from, or "".
QString obstacleFor(const RunContext& run, const std::vector<DictionaryField>& dictionary) {
    if (!run.report()) {
        return "VX_PICK() je volána s cQuery_id nenalezeným v VX_LIST.DBF: " + run.cQuery_id.text();
    }
    if (dictionary.empty()) {
        return "VX_PICK() je volána s cDataDic_id nenalezeným v VX_DICT.DBF: " + run.generator.cDataDic_id;
    }
    return {};
}

} // namespace

bool VX_PICK(RunContext& run, SetKind cTo_alias) {
    Generator& generator = run.generator;
    std::vector<DictionaryField> dictionary = generator.store.dictionary(generator.cDataDic_id);
    if (const QString obstacle = obstacleFor(run, dictionary); !obstacle.isEmpty()) {
        generator.messenger.noticeAndWait(obstacle);
        return false;
    }
    // The stamp has to be written before the picker opens, since the comparison below tells
    // whether anyone else entered a picker while ours was open.
    const QString ourStamp = stamp(run);
    Pick pick = pickOf(run.set(cTo_alias), std::move(dictionary), cTo_alias);
    if (pick.available.empty() && pick.chosen.empty()) {
        generator.messenger.noticeAndWait("Data dictionary nenalezen nebo není přístup k souboru!");
        return false;
    }
    // The picker worked on a copy in `pick`, so a cancel leaves the run's set as it was.
    if (!generator.setupWindows.pickFields(run, pick)) {
        return false;
    }
    // The run takes the choice before the stamps are compared, so it is used even when it may not
    // be saved.
    run.set(cTo_alias) = std::move(pick.chosen);
    // A report that has vanished also goes to save(), which finds it gone and gives the notice. An
    // empty stamp leaves nothing to compare, so the save is attempted as well.
    if (const auto report = run.report(); report && !ourStamp.isEmpty() && report->setLock != ourStamp) {
        generator.messenger.warn("You will still be able to proceed ahead with your query, but any changes you made to "
                                 "the field set will not be saved since another user has also entered your field set.",
                                 "Another User Changed Your Field Set");
    } else {
        save(run, cTo_alias);
    }
    return true;
}

bool VX_GROUP(Generator& generator, SetEntry& entry, bool lSkup) {
    if (entry.mark == Mark::Unknown) {
        generator.messenger.noticeAndWait("VX_GROUP() Chyba: Neznámý typ skupiny: " + markText(entry.mark));
        return false;
    }
    // A field carries either a group mark or a summary mark. With `lSkup` true, a field marked
    // Count is refused until that mark is removed.
    if (entry.mark != Mark::None && (groupLevelOf(entry.mark) > 0) != lSkup) {
        generator.warn(lSkup ? "Položka označená pro výpočet nemůže určovat skupinu... "
                             : "Položka označená jako skupina nemůže být určena pro výpočet... ");
        return false;
    }
    // The dialog opens on the present mark. An unmarked field starts at Group1 or at Count,
    // depending on the dialog.
    const Mark preset = entry.mark != Mark::None ? entry.mark : lSkup ? Mark::Group1 : Mark::Count;
    const std::optional<Mark> chosen = generator.setupWindows.chooseMark(entry, preset, lSkup);
    // A cancel gives no value and keeps the old mark. Mark::None is a value, so removing a mark
    // counts as a choice and returns true.
    entry.mark = chosen.value_or(entry.mark);
    return chosen.has_value();
}

void clearMarks(RunContext& run) {
    // With no marks in the run, the store is neither locked nor written.
    if (std::ranges::all_of(run.aFld_list, [](const SetEntry& entry) { return entry.mark == Mark::None; })) {
        return;
    }
    for (SetEntry& entry : run.aFld_list) {
        entry.mark = Mark::None;
    }
    // The stored set may be another user's newer one, whose fields must stay: it is read under the lock of the save.
    DefinitionStore& store = run.generator.store;
    const bool saved = store.change([&] {
        const table::Lock lock = store.lockTable(tableOf(SetKind::Fields));
        // When the lock is refused, the rows stay empty, and the test of `lock` in the return
        // below keeps that empty list from replacing the stored set.
        std::vector<SetRow> rows = lock ? store.setRows(run.cQuery_id, SetKind::Fields) : std::vector<SetRow>();
        for (SetRow& row : rows) {
            row.mark = Mark::None;
        }
        return lock && store.saveSetRows(run.cQuery_id, SetKind::Fields, rows);
    });
    if (!saved) {
        run.generator.messenger.notice(notSaved);
    }
}

void storeChosenType(RunContext& run) {
    run.generator.store.change([&] {
        if (run.cOutput_type == OutputType::DetailSummary) {
            clearMarks(run);
        }
        // The check boxes are left out of this write. The result is true whatever clearMarks()
        // met, as that has given its own notice by then.
        run.storeSetUp(false);
        return true;
    });
}

} // namespace sestavy
