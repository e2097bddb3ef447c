#pragma once

#include "host/globals.h"
#include "platform/table/table_writer.h"

#include <map>
#include <string_view>
#include <unordered_map>

namespace sample {

struct Cell {
    const char* field; ///< A literal: the filler remembers it.
    text::Value value;
};
using Cells = std::initializer_list<Cell>;

/// Writes a new table row by row. Fields that a row does not set are blank.
class TableFiller {
public:
    TableFiller(const QString& path, const table::TableDefinition& definition);

    TableFiller& set(Cells cells);
    /// Sets those of the fields that the table has, for values that tables of several kinds share.
    TableFiller& offer(Cells cells);
    /// Writes the row and begins a blank one.
    void append(bool deleted = false);
    void commit() { writer_.commit(); }

private:
    [[nodiscard]] bool put(const Cell& cell);

    table::Schema schema_;
    table::TableWriter writer_;
    std::unordered_map<std::string_view, std::optional<int>> positions_;
    std::vector<text::Datum> row_;
    std::vector<std::string> texts_; ///< What the texts of `row_` point into.
};

/// A filler for every table of the register.
class RegisterFiller {
public:
    RegisterFiller(const QString& folder, host::Variant variant);

    [[nodiscard]] TableFiller& operator[](std::string_view table);
    /// Also the tables that got no row.
    void commit();

private:
    std::map<std::string, TableFiller, std::less<>> fillers_;
};

} // namespace sample
