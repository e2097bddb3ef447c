#include "sestavy/run/execution.h"

#include "platform/files/disk.h"
#include "platform/files/path.h"
#include "platform/sql/select.h"
#include "sestavy/conditions/condition_list.h"
#include "sestavy/run/browse.h"
#include "sestavy/run/file_output.h"
#include "sestavy/run/layout_output.h"
#include "sestavy/run/progress_notice.h"
#include "sestavy/run/run_error.h"
#include "sestavy/run/statement.h"
#include "sestavy/setup_windows.h"

namespace sestavy {
namespace {

constexpr auto resultAlias = "VX_RESULT";

/// Whether a stored row already meets the empty links. A second one would print each of those records twice.
bool hasBlankRow(table::Cursor& lookup, const JoinTerms& terms) {
    QStringList blankKeys;
    for (const JoinTerm& term : terms) {
        if (term.touches(lookup.alias())) {
            blankKeys << "EMPTY(" + (term.left.table == lookup.alias() ? term.left : term.right).field + ')';
        }
    }
    lookup.setFilter(blankKeys.join(" AND "));
    const bool found = lookup.count() > 0;
    lookup.setFilter({});
    return found;
}

/// Gives a lookup table a blank row that only the session's open transaction sees.
table::Cursor& openWithBlankRow(table::DataSession& session, const QString& folder, const QString& name,
                                const JoinTerms& terms) {
    table::Cursor* lookup = &session.open(files::join(folder, name));
    if (hasBlankRow(*lookup, terms)) {
        return *lookup;
    }
    if (lookup->container().isEmpty()) {
        // A transaction does not cover a free table, so a copy in memory stands in for it.
        const table::Schema schema = lookup->schema();
        session.close(*lookup);
        lookup = &session.createCursor(name, schema);
        table::DataSession reader;
        lookup->appendFrom(reader.open(files::join(folder, name), {.readOnly = true}));
    }
    lookup->append();
    return *lookup;
}

table::Cursor& select(const RunContext& run, table::DataSession& session, const QString& statement,
                      const ReportTables& tables) {
    const QString& cData_path = run.generator.context.globals.Path;
    const table::Transaction neverCommitted(session);
    std::vector<table::Cursor*> lookups;
    for (const QString& name : tables.withBlankRow) {
        lookups.push_back(&openWithBlankRow(session, cData_path, name, tables.join.terms));
    }
    table::Cursor& result = sql::select(session, statement, resultAlias,
                                        {cData_path, progressNotice(run.generator.messenger, workingNotice)});
    for (table::Cursor* lookup : lookups) {
        session.close(*lookup);
    }
    return result;
}

/// After the user has seen the records. A layout that exists already needs no question: it is only shown.
bool wantsOutput(const RunContext& run, int count) {
    if (run.cOutput_type == OutputType::CurrentTable ||
        (usesLayout(run.cOutput_type) && files::isFile(run.layoutPath()))) {
        return true;
    }
    const QString found =
        count == 1 ? "Pouze jeden záznam odpovídá filtru." : QString("%1 záznamů odpovídá filtru.").arg(count);
    return run.generator.messenger.confirm(
        found + "\n\nPřejete si pokračovat a vytvořit " + VX_SAY_O(run.cOutput_type).cSay_output + '?', PrgName);
}

void dispatch(RunContext& run, table::Cursor& result) {
    run.generator.messenger.clearNotice();
    if (result.rowCount() == 0) {
        run.generator.messenger.warn("Nebyl nalezen žádný záznam odpovídající filtru dotazu : \n \n" + run.cQueryTitle,
                                     "No Matching Records Found");
        return;
    }
    if (run.lB_browse || run.cOutput_type == OutputType::Browse) {
        VX_BROW(run, result);
        if (run.cOutput_type == OutputType::Browse || !wantsOutput(run, result.rowCount())) {
            return;
        }
    }
    if (usesLayout(run.cOutput_type)) {
        VX_RTYPE(run, result);
    } else {
        writeOutputFile(run, result);
    }
}

/// Reads the filter anew, as another user may have changed it, and asks for the values that it leaves to each run.
bool completeConditions(RunContext& run) {
    std::optional<Conditions> conditions = conditionsForRun(run.generator, run.VybFiltr);
    if (!conditions) {
        return false;
    }
    run.aCondition = std::move(*conditions);
    if (run.aCondition.empty()) {
        run.generator.messenger.warn("Dotaz nebyl vygenerován. Chybějící hodnoty nebyly doplněny!", "Task Abandoned");
    }
    return !run.aCondition.empty();
}

} // namespace

bool VX_C_SQL(RunContext& run) {
    const auto tables = completeConditions(run) ? tablesOf(run) : std::nullopt;
    const auto statement = tables ? statementOf(run, *tables) : std::nullopt;
    if (!statement) {
        return false;
    }
    if (run.generator.lDebug_mode) {
        run.generator.setupWindows.showText(run.cQueryTitle, statement->listing(run.cQueryTitle));
    }
    table::DataSession session(run.generator.store.session().settings);
    session.environment = run.generator.context.data.environment;
    table::Cursor* result = nullptr;
    const auto execute = [&] { result = &select(run, session, statement->text(), *tables); };
    if (VX_ERROR(run, Task::Select, execute) != ErrorLevel::None) {
        return false;
    }
    dispatch(run, *result);
    return true;
}

} // namespace sestavy
