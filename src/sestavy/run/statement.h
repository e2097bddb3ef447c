#pragma once

#include "sestavy/run/report_tables.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace sestavy {

/// The one SELECT of a run, in its parts.
struct Statement {
    bool distinct = false;
    QStringList fields;
    QStringList tables;
    QString filter;
    QStringList join;
    QStringList sort;
    QStringList groups;

    /// The parts come from tables and from users, so each is parsed by itself first: one that is not exactly what its
    /// place takes throws `SyntaxError`, and none can add a clause or escape the join.
    [[nodiscard]] QString text() const;
    /// The parts under their headings, for the debug mode.
    [[nodiscard]] QString listing(const QString& cQueryTitle) const;
};

/// Nothing, after a message, for a faulty dictionary expression or Detail/Summary set-up.
[[nodiscard]] std::optional<Statement> statementOf(const RunContext& run, const ReportTables& tables);

/// How the SELECT names a field by which it sorts or groups: by its column number where it is an output field.
[[nodiscard]] QString VX_FINDN(const DictionaryField& field, const FieldSet& aFld_list);

/// Cuts a text into as many pieces of `length` characters as it needs.
[[nodiscard]] QStringList QSECTION(const QString& text, int length);

} // namespace sestavy
