/*
 * Works out which tables a run has to read and how they are joined. Every field name is first
 * traced to a table file on disk. A single table needs no join, while for more the rules are asked
 * with a separately built list of marked tables, and VX_JOIN() ties the found tables together. The
 * two lists can differ, so the lookup tables with a blank row are cut down at the end to those
 * really joined. The first failure ends the search with no result.
 */
#include "sestavy/run/report_tables.h"

#include "platform/files/disk.h"
#include "platform/files/path.h"
#include "sestavy/joins/join_rules.h"

#include <algorithm>

namespace sestavy {
namespace {

// Names are trimmed and put in upper case because they are later matched as plain text against
// table names.
QStringList namesOf(const FieldSet& set) {
    QStringList names;
    for (const SetEntry& entry : set) {
        names << entry.field.name.trimmed().toUpper();
    }
    return names;
}

// A condition that compares with no other field gives an empty name, which is dropped here.
// Otherwise addTableOf() would refuse it for lacking a period.
QStringList comparedFieldsOf(const Conditions& aCondition) {
    QStringList names;
    std::ranges::transform(aCondition, std::back_inserter(names), &Condition::comparedField);
    names.removeAll(QString());
    return names;
}

/// `aFldSoubory`: the tables for which the join rules are asked. A condition marks every table that its description
/// mentions. Sort fields mark none, so a table that is only sorted by is refused for want of a join.
QStringList markedTables(const RunContext& run) {
    const QStringList fields = namesOf(run.aFld_list) + comparedFieldsOf(run.aCondition);
    QStringList marked;
    for (const QString& entry : run.generator.context.globals.SouNaz) {
        const QString table = entry.toUpper();
        // The period is part of the match, so that table ORD does not claim the field ORDERS.ID.
        const auto belongs = [&](const QString& field) { return field.startsWith(table + '.'); };
        const auto mentions = [&](const Condition& condition) { return condition.field.description.contains(table); };
        if (std::ranges::any_of(fields, belongs) || std::ranges::any_of(run.aCondition, mentions)) {
            marked << table;
        }
    }
    return marked;
}

/// Adds the table of a field to `cFoundFiles`. False, after a message, when there is no such table.
bool addTableOf(const RunContext& run, const QString& field, QStringList& cFoundFiles) {
    const auto refuse = [&](const QString& text, const QString& title) {
        run.generator.messenger.stop(text, title);
        return false;
    };
    if (!field.contains('.')) {
        return refuse("The field named " + field + " does not have an alias separator of a period '.'",
                      "Missing Alias Separator");
    }
    const QString table = FieldName::of(field).table;
    if (table.isEmpty()) {
        return refuse("The field named " + field + " does not have a file name to the left of its alias separator.",
                      "Missing File Name");
    }
    // Each table is listed once, at the place where a field first named it, and its file is looked
    // for only that first time.
    if (cFoundFiles.contains(table)) {
        return true;
    }
    if (const QString path = files::join(run.generator.context.globals.Path, table + ".DBF"); !files::isFile(path)) {
        return refuse("The query field " + field + " contains a file alias named " + table +
                          ", but no database file of the name " + path + " was found!",
                      "Cannot Find Table");
    }
    cFoundFiles << table;
    return true;
}

// Output fields come first, then sort fields, condition fields and the fields they are compared
// with. That order decides the order of the tables. The loop ends at the first bad field, so the
// user gets one message and not a series.
std::optional<QStringList> foundTables(const RunContext& run) {
    QStringList fields = namesOf(run.aFld_list) + namesOf(run.aSort_list);
    for (const Condition& condition : run.aCondition) {
        fields << condition.field.name.trimmed().toUpper();
    }
    QStringList cFoundFiles;
    for (const QString& field : fields + comparedFieldsOf(run.aCondition)) {
        if (!addTableOf(run, field, cFoundFiles)) {
            return std::nullopt;
        }
    }
    return cFoundFiles;
}

} // namespace

std::optional<ReportTables> tablesOf(const RunContext& run) {
    const Generator& generator = run.generator;
    const host::Settings& settings = generator.context.settings;
    const std::optional<QStringList> cFoundFiles = foundTables(run);
    if (!cFoundFiles) {
        return std::nullopt;
    }
    // One table has nothing to join, so the rules are not asked and the list of blank-row tables
    // stays empty.
    if (cFoundFiles->size() == 1) {
        return ReportTables{Join{*cFoundFiles}};
    }
    // The candidates depend on the host's variant, the data dictionary, the marked tables and two
    // settings of the host.
    auto [cJoin_str, pPridatPrazdne] =
        joinCandidates(generator.context.globals.variant, generator.cDataDic_id, markedTables(run),
                       {settings.flag("i_CenOrga"), settings.flag("i_CenVolny")});
    if (cJoin_str.isEmpty()) {
        generator.messenger.stop("The selected query contains fields from more than one file, but no cJoin_str value "
                                 "was passed into VX_SQL().  For example: CUSTOMER.CUST_NUM=ORDERS.CUST_NUM",
                                 "Missing Join String (join_str)");
        return std::nullopt;
    }
    const std::optional<Join> join = VX_JOIN(generator.messenger, cJoin_str, *cFoundFiles);
    if (!join) {
        return std::nullopt;
    }
    // A table can be marked merely because a condition's description mentions it. If the join does
    // not read it, it must not stay among the blank-row tables.
    pPridatPrazdne.removeIf([&](const QString& table) { return !join->cFile_list.contains(table); });
    return ReportTables{*join, pPridatPrazdne};
}

} // namespace sestavy
