/*
 * Builds the SELECT of a run from its fields, joined tables, conditions and marks. statementOf()
 * collects the parts, and Statement then gives them either as SQL with text() or as a readable
 * listing. Sorting and grouping refer to output fields by column number, so the field list must
 * keep the order of `aFld_list`. Checking is left to text(), which throws on a part that does not
 * parse, so a Statement can exist and be listed before it is known to be valid.
 */
#include "sestavy/run/statement.h"

#include "platform/expr/tokens.h"
#include "sestavy/run/detail_summary.h"

#include <algorithm>

namespace sestavy {
namespace {

/// An expression, and after it at most `AS name`, `ASC` or `DESC`.
void checkItem(const QString& item) {
    expr::Tokens tokens(item);
    std::ignore = expr::parse(tokens);
    if (tokens.accept(u"AS")) {
        tokens.take();
    } else if (!tokens.accept(u"ASC")) {
        tokens.accept(u"DESC");
    }
    // Whatever remains after one item is an error. In "2 DESC, 3" the comma is left over, so the
    // text is refused instead of adding a second item.
    if (tokens.peek().kind != expr::Token::Kind::End) {
        tokens.fail();
    }
}

// An aggregate is taken of the plain field, so a field with a summary mark does not use its
// dictionary expression.
bool usesExpression(const SetEntry& entry) {
    return !entry.field.expression.isEmpty() && aggregateOf(entry.mark).isEmpty();
}

// The expression has to name its column itself. The search ignores case but wants a space on both
// sides of AS.
bool lacksName(const SetEntry& entry) {
    return usesExpression(entry) && !entry.field.expression.contains(" AS ", Qt::CaseInsensitive);
}

// If the mark's aggregate is SUM, the field orders.price becomes SUM(ORDERS.PRICE). Without an
// aggregate the bare name or expression is used.
QString itemOf(const SetEntry& entry) {
    const QString item = (usesExpression(entry) ? entry.field.expression : entry.field.name).trimmed().toUpper();
    const QString aggregate = aggregateOf(entry.mark);
    return aggregate.isEmpty() ? item : aggregate + '(' + item + ')';
}

/// A blank lookup row belongs to no plant, and must still meet the empty links of every plant.
QString conditionOf(const JoinTerm& term, const ReportTables& tables) {
    QStringList ways{term.text()};
    for (const JoinTerm& link : tables.join.terms) {
        // Alternatives are added only to a plant term, and only for an ordinary link between the
        // same two tables. Other terms come back unchanged.
        if (!term.isPlantTerm() || link.isPlantTerm() || !link.touches(term.left.table) ||
            !link.touches(term.right.table)) {
            continue;
        }
        for (const FieldName& key : {link.left, link.right}) {
            if (tables.withBlankRow.contains(key.table)) {
                ways << QString("EMPTY(%1.%2) .AND. EMPTY(%3)").arg(key.table, plantField, key.text());
            }
        }
    }
    // For a plant term A.P = B.P and a link on A.K, where A has a blank row, the result is (A.P ==
    // B.P .OR. EMPTY(A.P) .AND. EMPTY(A.K)). The brackets are needed because text() ties the terms
    // together with .AND., which binds more tightly than .OR.
    return ways.size() == 1 ? ways.first() : '(' + ways.join(" .OR. ").replace(" = ", " == ") + ')';
}

/// A Detail/Summary report is sorted by its groups, whatever its sort fields.
std::optional<QStringList> detailSummarySort(const RunContext& run) {
    const DetailSummary setUp = storedDetailSummary(run);
    if (setUp.levels == 0) {
        run.generator.messenger.warn("Musíte nejdřív spustit nastavení Detail/Summary-sestavy.", {});
        return std::nullopt;
    }
    QStringList sort;
    // Only the first `levels` entries are in use, so the rest of the array is not looked at.
    for (const QString& fieldId : std::span(setUp.groupFields).first(static_cast<std::size_t>(setUp.levels))) {
        const auto place = VX_FRX_L(run, fieldId, true);
        if (!place) {
            return std::nullopt;
        }
        // Places count from 0 and SQL columns from 1, so the field at place 2 sorts as "3 ASC".
        sort << QString("%1 ASC").arg(*place + 1);
    }
    return sort;
}

std::optional<QStringList> sortOf(const RunContext& run) {
    if (run.cOutput_type == OutputType::DetailSummary) {
        return detailSummarySort(run);
    }
    QStringList sort;
    // Without sort fields the report is sorted by its group fields, which keeps the rows of a
    // group together.
    for (const SetEntry& entry : run.aSort_list.empty() ? groupsOf(run.aFld_list) : run.aSort_list) {
        sort << VX_FINDN(entry.field, run.aFld_list) + (entry.descending ? " DESC" : " ASC");
    }
    return sort;
}

} // namespace

QString Statement::text() const {
    // Every item is checked before any text is put together. The filter is parsed separately, as
    // it is one whole expression and takes no AS, ASC or DESC.
    std::ranges::for_each(fields + tables + sort + groups, checkItem);
    std::ignore = expr::parse(filter);
    // The filter is always bracketed, so that no operator of its own can bind to the join after it.
    QString text = QString(distinct ? "SELECT DISTINCT " : "SELECT ") + fields.join(", ") + " FROM " +
                   tables.join(", ") + " WHERE " + (QStringList{'(' + filter.trimmed() + ") "} + join).join(" .AND. ");
    // The sort text carries the group list after the sort list.
    if (!sort.isEmpty()) {
        text += " ORDER BY " + sort.join(", ");
    }
    if (!groups.isEmpty()) {
        text += " GROUP BY " + groups.join(", ");
    }
    return text;
}

// Nothing is parsed here, so a faulty part can still be shown to the user who is looking for the
// fault.
QString Statement::listing(const QString& cQueryTitle) const {
    QStringList lines{"---------[Running in Debug Mode]----------------------------------------",
                      "SQL Components of: " + cQueryTitle};
    if (distinct) {
        lines += {"", "                    (The SQL Select statement includes the DISTINCT clause)"};
    }
    const auto section = [&](const QString& heading, const QStringList& content) {
        lines += QStringList{"", heading, ""} + content;
    };
    section("---------The field list (SELECT clause)---------------------------------",
            QSECTION(fields.join(", "), 72));
    section("---------The file list (FROM clause)------------------------------------",
            QSECTION(tables.join(", "), 72));
    section("---------The filter condition (WHERE clause)----------------------------", QSECTION(filter, 72));
    section("---------The join condition (WHERE clause)------------------------------",
            QSECTION(join.isEmpty() ? "(none)" : join.join(" .AND. "), 76));
    section("---------The sort condition (ORDER BY clause)---------------------------",
            QSECTION(sort.isEmpty() ? "(current order)" : sort.join(", "), 72));
    lines << "";
    section("---------The group condition (GROUP BY clause)-------------------------------",
            {groups.isEmpty() ? "(None)" : "GROUP BY " + groups.join(", ")});
    return lines.join('\n');
}

std::optional<Statement> statementOf(const RunContext& run, const ReportTables& tables) {
    // This comes before the sort is worked out, so a faulty expression is reported first and on
    // its own.
    if (std::ranges::any_of(run.aFld_list, lacksName)) {
        run.generator.messenger.noticeAndWait("VX_SQL() Chyba: VX_DICT.FIELD_EXPR položka schází AS clausule!");
        run.generator.messenger.noticeAndWait("Chyba ve vloženém výrazu do výstupní položky.");
        return std::nullopt;
    }
    const std::optional<QStringList> sort = sortOf(run);
    if (!sort) {
        return std::nullopt;
    }
    Statement statement{.distinct = run.lB_unique,
                        .tables = tables.join.cFile_list,
                        .filter = filterForRun(run.aCondition),
                        .sort = *sort};
    // One item is made for each entry, in the same order. Leaving one out or moving it would make
    // the column numbers from VX_FINDN() point at other fields.
    std::ranges::transform(run.aFld_list, std::back_inserter(statement.fields), itemOf);
    for (const JoinTerm& term : tables.join.terms) {
        statement.join << conditionOf(term, tables);
    }
    // The groups come from the marks on the output fields, whatever the sort fields are.
    for (const SetEntry& group : groupsOf(run.aFld_list)) {
        statement.groups << VX_FINDN(group.field, run.aFld_list);
    }
    return statement;
}

QString VX_FINDN(const DictionaryField& field, const FieldSet& aFld_list) {
    const auto place = placeOf(aFld_list, field.name);
    // The third output field gives "3". A field that is not in the output has no column number and
    // is named in upper case instead.
    return place ? QString::number(*place + 1) : field.name.trimmed().toUpper();
}

QStringList QSECTION(const QString& text, int length) {
    QStringList pieces;
    // A text of 150 characters cut by 72 gives pieces of 72, 72 and 6, and an empty text gives
    // none. `length` must be above 0, or the loop would not advance.
    for (qsizetype start = 0; start < text.size(); start += length) {
        pieces << text.mid(start, length);
    }
    return pieces;
}

} // namespace sestavy
