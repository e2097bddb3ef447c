/*
 * Runs a SELECT from its text to its rows and delivers them as a cursor in memory or as a table
 * file. Both ways share one path: the tables are opened, columns and conditions are bound to them,
 * and the values of each joined row go to the result, directly or through the groups. Sorting
 * comes last, before the rows are copied out. The two ways differ in how long the tables stay
 * open.
 */
#include "platform/sql/select.h"

#include "platform/base/error.h"
#include "platform/sql/groups.h"
#include "platform/sql/join.h"
#include "platform/sql/result.h"
#include "platform/table/table_writer.h"

#include <QScopeGuard>

#include <algorithm>

namespace sql {
namespace {

/// Hands the columns' values of every joined row to `sink`.
template <typename Sink>
void collect(Tables& tables, Conditions conditions, const Columns& columns, Meter& meter, Sink& sink) {
    std::vector<text::Datum> values(columns.all.size());
    join(tables, std::move(conditions), meter, [&](std::string_view rank) {
        std::ranges::transform(columns.all, values.begin(), &expr::Expression::evaluate, &Column::value);
        sink.add(values, rank);
    });
}

// Columns and conditions are bound before the join, since a loaded table keeps only the fields
// asked for by then. Groups reach the result once the join has ended, as any later row could still
// change them.
Result run(const Statement& statement, Tables& tables, const platform::Progress& progress) {
    const Columns columns = bindColumns(statement, tables);
    Conditions conditions = bindConditions(statement.condition, tables);
    Meter meter(progress, tables.rowCount());
    Result result(columns, tables.comparison());
    if (columns.grouped) {
        Groups groups(columns, tables.comparison());
        collect(tables, std::move(conditions), columns, meter, groups);
        groups.addTo(result);
    } else {
        collect(tables, std::move(conditions), columns, meter, result);
    }
    result.sort();
    meter.finish();
    return result;
}

/// The tables are closed again when this returns, so the result may take the alias of one of them.
Result resultOf(table::DataSession& session, const Statement& statement, const Options& options) {
    Tables tables(session, statement.tables, options.folder);
    return run(statement, tables, options.progress);
}

/// The tables stay open until the file is written, which keeps it from replacing one of them.
void writeTable(table::DataSession& session, const Statement& statement, const QString& path, const Options& options) {
    Tables tables(session, statement.tables, options.folder);
    const Result result = run(statement, tables, options.progress);
    table::TableWriter writer(path, {result.schema()});
    result.forEachRow([&](std::span<const text::Datum> values) { writer.append(values); });
    writer.commit();
}

// Called before the statement is even parsed, so a taken alias costs no query and writes no file.
void requireFree(const table::DataSession& session, const QString& alias) {
    if (session.find(alias)) {
        throw platform::Error(platform::AliasInUse, alias);
    }
}

} // namespace

table::Cursor& select(table::DataSession& session, const QString& statement, const QString& alias,
                      const Options& options) {
    requireFree(session, alias);
    const Result result = resultOf(session, parseStatement(statement), options);
    table::Cursor& cursor = session.createCursor(alias, result.schema());
    // Closes the new cursor again if appending a row throws, so that a failed statement leaves
    // none behind.
    auto discard = qScopeGuard([&] { session.close(cursor); });
    result.forEachRow([&](std::span<const text::Datum> values) { cursor.appendData(values); });
    // Appending does not move the cursor, so it is put on the first row here.
    cursor.first();
    discard.dismiss();
    return cursor;
}

table::Cursor& selectIntoTable(table::DataSession& session, const QString& statement, const QString& path,
                               const QString& alias, const Options& options) {
    requireFree(session, alias);
    writeTable(session, parseStatement(statement), path, options);
    // The file is opened only after `writeTable` has committed it and closed the tables it had
    // opened itself.
    return session.open(path, {.alias = alias});
}

} // namespace sql
