#pragma once

#include "platform/expr/syntax.h"
#include "platform/sql/source.h"
#include "platform/table/data_session.h"

#include <QStringList>

#include <bitset>
#include <deque>
#include <memory>
#include <optional>

namespace sql {

/// Some of a statement's tables, by their places in the FROM list.
using TableSet = std::bitset<64>;

struct TableField {
    std::size_t table = 0;
    const table::Field* field = nullptr;

    bool operator==(const TableField&) const = default;
};

/// The FROM list, open. Its largest table is streamed and the others are loaded, so the largest takes no memory.
class Tables {
public:
    Tables(table::DataSession& session, const QStringList& names, const QString& folder);

    [[nodiscard]] std::size_t size() const { return sources_.size(); }
    [[nodiscard]] Source& operator[](std::size_t table) { return sources_[table]; }
    [[nodiscard]] std::size_t streamed() const { return streamed_; }
    [[nodiscard]] qint64 rowCount() const;
    [[nodiscard]] const text::Comparison& comparison() const { return session_.settings.comparison; }

    /// The field that an expression is, if it is nothing else. Throws for a bare name that two tables have.
    [[nodiscard]] std::optional<TableField> fieldOf(const expr::Syntax& syntax) const;
    /// The tables whose fields an expression reads.
    [[nodiscard]] TableSet readBy(const expr::Syntax& syntax) const;

    /// A field of the joined row.
    [[nodiscard]] expr::Input input(const TableField& field);
    /// Binds an expression over the joined row.
    [[nodiscard]] expr::Expression bind(const expr::Syntax& syntax);
    [[nodiscard]] expr::Expression bindCondition(const expr::Syntax& syntax);
    /// Makes a condition that reads no other table a filter of this one.
    void addFilter(std::size_t table, const expr::Syntax& condition);

private:
    class Scope;
    struct Closer {
        void operator()(table::Cursor* cursor) const { cursor->session().close(*cursor); }
    };

    [[nodiscard]] const table::Cursor& open(const QString& name, const QString& folder);
    [[nodiscard]] std::optional<TableField> find(const QString& qualifier, const QString& name) const;

    table::DataSession& session_;
    std::vector<std::unique_ptr<table::Cursor, Closer>> opened_;
    std::deque<Source> sources_;
    std::size_t streamed_ = 0;
};

} // namespace sql
