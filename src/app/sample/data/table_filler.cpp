/*
 * Collects the values of a row by field name and hands the row to the table's writer, with one
 * filler for each table of the register. `set` and `offer` both go through `put` and differ only
 * in what an unknown field means: an error or nothing.
 */
#include "app/sample/data/table_filler.h"

#include "app/sample/schema.h"
#include "platform/base/error.h"
#include "platform/files/path.h"
#include "platform/table/table_files.h"

#include <algorithm>
#include <future>

namespace sample {

TableFiller::TableFiller(const QString& path, const table::TableDefinition& definition)
    : schema_(definition.schema), writer_(path, definition), row_(schema_.fields().size()), texts_(row_.size()) {}

TableFiller& TableFiller::set(Cells cells) {
    for (const auto& cell : cells) {
        if (!put(cell)) {
            throw platform::Error(platform::UnknownName, cell.field);
        }
    }
    return *this;
}

TableFiller& TableFiller::offer(Cells cells) {
    for (const auto& cell : cells) {
        std::ignore = put(cell);
    }
    return *this;
}

void TableFiller::append(bool deleted) {
    writer_.append(row_, deleted);
    // Without this the next row would inherit the fields that it does not set.
    std::ranges::fill(row_, text::Datum());
}

bool TableFiller::put(const Cell& cell) {
    // The position of a field is looked up once. A field that the table lacks is remembered as
    // well, as an empty position.
    const auto [known, isNew] = positions_.try_emplace(cell.field);
    if (isNew) {
        known->second = schema_.find(QString(cell.field));
    }
    if (!known->second) {
        return false;
    }
    Q_ASSERT_X(schema_[*known->second].fits(cell.value), cell.field, qUtf8Printable(cell.value.toString()));
    const auto position = static_cast<std::size_t>(*known->second);
    // `texts_` keeps its size after construction, so the datum's pointer into it stays valid until
    // the field is set again.
    row_[position] = cell.value.toDatum(texts_[position]);
    return true;
}

RegisterFiller::RegisterFiller(const QString& folder, host::Variant variant) {
    for (const auto& table : tableNames(variant)) {
        fillers_.try_emplace(table.toStdString(), table::tablePath(files::join(folder, table)),
                             definitionOf(table, variant));
    }
}

TableFiller& RegisterFiller::operator[](std::string_view table) {
    const auto found = fillers_.find(table);
    Q_ASSERT(found != fillers_.end());
    return found->second;
}

void RegisterFiller::commit() {
    // Each commit waits for the disk several times. Side by side they share those waits.
    std::vector<std::future<void>> commits;
    for (auto& [table, filler] : fillers_) {
        commits.push_back(std::async(std::launch::async, &TableFiller::commit, &filler));
    }
    for (auto& commit : commits) {
        // Rethrows what a commit threw. The futures that are left then still wait for their
        // threads when destroyed, so no commit outlives its filler.
        commit.get();
    }
}

} // namespace sample
