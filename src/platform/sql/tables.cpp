/*
 * Opens the FROM list of a statement and ties the names in its expressions to fields of those
 * tables, or else to the session's environment. Which table is streamed is settled while the list
 * is opened, and binding depends on it: a field of the streamed table is read from the scanned
 * record, one of another table from its kept rows.
 */
#include "platform/sql/tables.h"

#include "platform/base/error.h"
#include "platform/files/path.h"

namespace sql {

/// The fields of the tables, then the session's variables and functions.
class Tables::Scope : public expr::Scope {
public:
    // A filter runs while its own table is scanned, even one that is being loaded, so it reads the
    // scanned record; other expressions read the joined row.
    enum class Row { Scanned, Joined };

    Scope(Tables& tables, Row row) : tables_(tables), row_(row) {}

    std::optional<expr::Input> input(const QString& qualifier, const QString& name) const override {
        const auto field = tables_.find(qualifier, name);
        if (!field) {
            return tables_.session_.environment.input(qualifier, name);
        }
        return row_ == Row::Joined ? tables_.input(*field) : tables_[field->table].scannedField(*field->field);
    }
    std::optional<expr::Function> function(const QString& name) const override {
        return tables_.session_.environment.function(name);
    }
    text::Comparison comparison() const override { return tables_.comparison(); }

private:
    Tables& tables_;
    Row row_;
};

Tables::Tables(table::DataSession& session, const QStringList& names, const QString& folder) : session_(session) {
    // A `TableSet` has one bit for each table, so 64 tables pass and 65 are refused.
    if (std::cmp_greater(names.size(), TableSet().size())) {
        throw platform::Error(platform::TooComplex);
    }
    for (const QString& name : names) {
        if (names.count(name) > 1) {
            throw platform::Error(platform::AliasInUse, name);
        }
        sources_.emplace_back(name, open(name, folder));
        // Only a strictly larger table takes over, so the first of equals stays: with 10, 50 and
        // 50 rows `streamed_` is 1.
        if (sources_.back().rowCount() > sources_[streamed_].rowCount()) {
            streamed_ = sources_.size() - 1;
        }
    }
}

// A cursor of the session wins over a file in the folder. One opened here goes into `opened_`,
// which closes it with this object, also when a later table fails to open.
const table::Cursor& Tables::open(const QString& name, const QString& folder) {
    if (folder.isEmpty() || session_.find(name)) {
        return session_.cursor(name);
    }
    return *opened_.emplace_back(&session_.open(files::join(folder, name), {.readOnly = true}));
}

qint64 Tables::rowCount() const {
    qint64 count = 0;
    for (const Source& source : sources_) {
        count += source.rowCount();
    }
    return count;
}

std::optional<TableField> Tables::find(const QString& qualifier, const QString& name) const {
    std::optional<TableField> found;
    for (std::size_t table = 0; table < size(); ++table) {
        const Source& source = sources_[table];
        const auto index =
            qualifier.isEmpty() || qualifier == source.name() ? source.schema().find(name) : std::nullopt;
        if (!index) {
            continue;
        }
        if (found) {
            throw platform::Error(platform::UnknownName, name,
                                  QString("Položka '%1' je ve více tabulkách dotazu.").arg(name));
        }
        found = {table, &source.schema()[*index]};
    }
    return found;
}

std::optional<TableField> Tables::fieldOf(const expr::Syntax& syntax) const {
    return syntax.kind == expr::Syntax::Kind::Name ? find(syntax.qualifier, syntax.name) : std::nullopt;
}

// Collects the tables of the whole expression tree: with A and B in FROM, `A.X = B.Y + 1` sets
// bits 0 and 1. A name that no table has, such as a session variable, sets none.
TableSet Tables::readBy(const expr::Syntax& syntax) const {
    TableSet read;
    if (const auto field = fieldOf(syntax)) {
        read.set(field->table);
    }
    for (const expr::Syntax& operand : syntax.operands) {
        read |= readBy(operand);
    }
    return read;
}

// For a loaded table this also reserves a column in its store, so it must be called before that
// table is loaded.
expr::Input Tables::input(const TableField& field) {
    Source& source = sources_[field.table];
    return field.table == streamed_ ? source.scannedField(*field.field) : source.keptField(*field.field);
}

expr::Expression Tables::bind(const expr::Syntax& syntax) {
    return {syntax, Scope(*this, Scope::Row::Joined)};
}

expr::Expression Tables::bindCondition(const expr::Syntax& syntax) {
    return expr::bindCondition(syntax, Scope(*this, Scope::Row::Joined));
}

void Tables::addFilter(std::size_t table, const expr::Syntax& condition) {
    sources_[table].addFilter(expr::bindCondition(condition, Scope(*this, Scope::Row::Scanned)));
}

} // namespace sql
