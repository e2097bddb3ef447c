/*
 * Takes a report from its stored row through set-up to a finished run. VX_SQL refuses a report
 * that cannot be set up, fills a RunContext from the store, has fields picked if there are none
 * and hands the context to the set-up window. runReport then takes that same context through its
 * checks in a fixed order, from the output name to the group marks, before VX_C_SQL does the work.
 * Both change the context in place, and VX_A_SQL is the one step that fills its field sets, at the
 * start and again after a run.
 */
#include "sestavy/run/driver.h"

#include "sestavy/conditions/field_dictionary.h"
#include "sestavy/conditions/stored_filter.h"
#include "sestavy/run/detail_summary.h"
#include "sestavy/run/execution.h"
#include "sestavy/run/output_name.h"
#include "sestavy/run/picking.h"
#include "sestavy/setup_windows.h"

#include <QScopeGuard>

#include <algorithm>

namespace sestavy {
namespace {

/// Why a report cannot be set up, or "".
QString obstacleFor(Generator& generator, const QueryId& cQuery_id, bool isStored) {
    // The first obstacle found is the one reported: with an empty dictionary the user hears of
    // that, even if the report is missing too.
    if (cQuery_id.isEmpty()) {
        return " VX_SQL() funkce je volána s prázdným cQuery_id parametrem!";
    }
    const std::vector<DictionaryField> dictionary = generator.store.dictionary(generator.cDataDic_id);
    if (dictionary.empty()) {
        return "VX_SQL() funkce je volána s data dictionary identity hodnotou která "
               "nebyla nalezena v VX_DICT.DBF.  cDataDic_id = " +
               generator.cDataDic_id;
    }
    if (!isStored) {
        return "Dotaz nebyl nalezen v ukládacím souboru dotazů jmenem VX_LIST.DBF s id dotazu : " + cQuery_id.text();
    }
    return VX_DUPCK(generator.messenger, dictionary) ? "" : "Musíte odstranit duplicitní jména položek!";
}

// Copies the stored row into the context that set-up and run share. The initializers must keep the
// order in which RunContext declares its members, as C++ demands of designated ones.
RunContext contextFor(Generator& generator, const QueryRow& report, const QueryId& VybFiltr) {
    RunContext run{.generator = generator,
                   .cQuery_id = report.id,
                   .cQueryTitle = report.title,
                   .VybFiltr = VybFiltr,
                   .cOutput_type = report.outputType(),
                   .cOutputFileName = report.outputName.isEmpty()
                                          ? defaultOutputName(generator.context.globals.PathTisk)
                                          : report.outputName,
                   .lB_browse = report.browse,
                   .lB_unique = report.unique,
                   .lFirstEject = report.eject};
    // A filter that fails has been reported. The window shows what there is of it, and the Run refuses it.
    QString filterTitle;
    std::ignore = VX_REST(generator.store, generator.messenger, VybFiltr, filterTitle, run.aCondition);
    // Needs `generator` and `cQuery_id` in place. VX_SQL looks at the resulting `aFld_list` to
    // decide whether fields must be picked first.
    VX_A_SQL(run);
    return run;
}

// False in two cases: VX_PICK itself returned false, which adds no message here, or it returned
// true and still left the list empty, which is warned about.
bool pickFirstFields(RunContext& run) {
    if (!VX_PICK(run, SetKind::Fields)) {
        return false;
    }
    if (run.aFld_list.empty()) {
        run.generator.messenger.warn("Přerušený dotaz. Položky nebyly vybrány. ", "Abandoning Query");
    }
    return !run.aFld_list.empty();
}

bool VX_SETUP(RunContext& run) {
    // Checked apart from the lookup in VX_SQL, because the picking of fields may lie between the
    // two.
    if (!run.report()) {
        run.generator.messenger.noticeAndWait("Dotaz nebyl nalezen s cQuery_id = " + run.cQuery_id.text());
        return false;
    }
    // The flag lives in the generator, not in the context, so a value set for an earlier report
    // would otherwise carry over into this one's layout request.
    run.generator.Sest_Sirka = false;
    run.generator.setupWindows.showSetup(run);
    return true;
}

/// Tells the user what the report still lacks. A Detail/Summary set-up can be made on the spot.
std::optional<RunOutcome> checkCompleteness(RunContext& run) {
    const Generator& generator = run.generator;
    // The first thing lacking decides the outcome. NoOutputFields is therefore returned only when
    // there are conditions; with both missing, one message names both and the outcome is
    // Abandoned.
    if (run.aCondition.empty()) {
        generator.warn(run.aFld_list.empty() ? "Před spuštěním dotazu musíte sestavit filtry a vybrat výstupní položky."
                                             : "Před spuštěním dotazu musíte sestavit filtry.");
        return RunOutcome::Abandoned;
    }
    if (run.aFld_list.empty()) {
        generator.warn("Před spuštěním dotazu musíte vybrat výstupní položky.");
        return RunOutcome::NoOutputFields;
    }
    if (run.cOutput_type == OutputType::Unknown) {
        generator.warn(VX_SAY_O(run.cOutput_type).cSay_output);
        return RunOutcome::Abandoned;
    }
    // The order of the tests matters: VX_FRX_G opens its set-up only for a Detail/Summary report
    // with no stored levels. If it succeeds, the run goes on without a second click.
    if (run.cOutput_type == OutputType::DetailSummary && storedDetailSummary(run).levels == 0 && !VX_FRX_G(run)) {
        generator.messenger.warn("Detail/Summary-sestava nebyla vygenerována!", {});
        return RunOutcome::Abandoned;
    }
    return std::nullopt;
}

// Speaks only when there are groups and no sort field. Two groups described as Město and Ulice
// give the lines "  1. podle: Město" and "  2. podle:  Ulice"; a single group gets no number.
void announceGroupSort(const RunContext& run) {
    const FieldSet groups = groupsOf(run.aFld_list);
    if (groups.empty() || !run.aSort_list.empty()) {
        return;
    }
    // Three leads are enough, since groupsOf returns at most three groups.
    const char* const leads[]{groups.size() == 1 ? " " : "  1. podle: ", "  2. podle:  ", "  3. podle:  "};
    QStringList lines{"Třídicí položka nebyla vybrána. Záznamy budou setříděny podle položky skupiny :", "  "};
    for (std::size_t level = 0; level < groups.size(); ++level) {
        lines << leads[level] + groups[level].field.description;
    }
    run.generator.inform(lines.join('\n'));
}

} // namespace

bool VX_SQL(Generator& generator, const QueryId& cQuery_id, const QueryId& VybFiltr) {
    const std::optional<QueryRow> report = generator.store.query(cQuery_id);
    // Also guards the dereference below: without a stored row obstacleFor always returns a text,
    // so `*report` is reached only when there is a row.
    if (const QString obstacle = obstacleFor(generator, cQuery_id, report.has_value()); !obstacle.isEmpty()) {
        generator.messenger.stop(obstacle, "ERROR IN VX_SQL()");
        return false;
    }
    RunContext run = contextFor(generator, *report, VybFiltr);
    return (!run.aFld_list.empty() || pickFirstFields(run)) && VX_SETUP(run);
}

// Rebuilds both sets from the store in the order of its rows, so an entry that exists only in the
// context is lost. Mark and direction come from the row, everything else from the dictionary.
void VX_A_SQL(RunContext& run) {
    DefinitionStore& store = run.generator.store;
    const std::vector<DictionaryField> dictionary = store.dictionary(run.generator.cDataDic_id);
    for (const SetKind kind : {SetKind::Fields, SetKind::Sort}) {
        FieldSet& set = run.set(kind);
        set.clear();
        for (const SetRow& row : store.setRows(run.cQuery_id, kind)) {
            if (const DictionaryField* field = fieldNamed(dictionary, row.fieldName)) {
                set.push_back({*field, row.mark, row.descending});
            }
        }
    }
}

RunOutcome runReport(RunContext& run) {
    platform::Messenger& messenger = run.generator.messenger;
    // Comes before any storing, so a refused name is not written to the report.
    if (!completeOutputName(run)) {
        return RunOutcome::BadFileName;
    }
    // The name and the type are kept even when the run stops here; otherwise they are stored with the check boxes, in
    // one write.
    if (const auto stop = checkCompleteness(run)) {
        run.storeSetUp(false);
        return *stop;
    }
    messenger.notice(workingNotice);
    // Clears the notice on every return below. It is set up only after the completeness check,
    // whose messages and set-up dialog thus appear without it.
    const auto clearNotice = qScopeGuard([&] { messenger.clearNotice(); });
    run.storeSetUp(true);
    if (writesFile(run.cOutput_type) && !VX_FILE(run)) {
        return RunOutcome::Abandoned;
    }
    // An unrecognized mark stops the run here, since groupsOf looks only for the three known
    // levels and would pass over it silently.
    if (std::ranges::find(run.aFld_list, Mark::Unknown, &SetEntry::mark) != run.aFld_list.end()) {
        messenger.noticeAndWait("VX_SQL() ERROR: Unrecognized group designation!");
        return RunOutcome::Abandoned;
    }
    announceGroupSort(run);
    // The result is kept in a variable because the sets are reloaded in either case. A SELECT that
    // finds no records still counts as Executed.
    const bool executed = VX_C_SQL(run);
    VX_A_SQL(run);
    return executed ? RunOutcome::Executed : RunOutcome::Abandoned;
}

} // namespace sestavy
