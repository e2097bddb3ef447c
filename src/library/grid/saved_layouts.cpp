#include "library/grid/saved_layouts.h"

#include "platform/base/error.h"
#include "platform/base/waiting.h"
#include "platform/text/strings.h"

#include <algorithm>
#include <chrono>
#include <span>

namespace library {

namespace {
constexpr int userWidth = 15;
constexpr int gridWidth = 150;
constexpr auto headerTag = "UZIVNAZ_S";
constexpr std::chrono::seconds saveWait{5};
constexpr auto waitText = "Moment, rozvržení tabulky právě ukládá jiný uživatel ...";
} // namespace

SavedLayouts::SavedLayouts(const host::Context& context, const QString& GridName)
    : globals_(context.globals), user_(text::padRight(globals_.cName.toUpper(), userWidth)),
      grid_(text::padRight(GridName, gridWidth)), session_(context.sessionSettings),
      rows_(session_.open(globals_.inData("SAVEGRID"))) {
    // The same user may close the same grid at several stations at once. A save takes milliseconds, so the next one
    // waits for it rather than failing.
    session_.settings.lockRetry = std::max(session_.settings.lockRetry, std::chrono::milliseconds(saveWait));
}

std::vector<table::RowId> SavedLayouts::columnRows() {
    auto rows = rows_.rowsWithKey("UZIVNAZPOR", user_ + grid_);
    std::erase_if(rows, [this](table::RowId row) {
        rows_.goTo(row);
        return !rows_.logical("SLOUPEC");
    });
    return rows;
}

std::optional<SavedLayout> SavedLayouts::load(const QString& recordSource) {
    // Between two saves, or the header of one could come with the columns of the next.
    const platform::WaitReason reason(waitText);
    table::Cursor* const read[]{&rows_};
    const table::Lock together = session_.readTogether(read);
    if (!rows_.seekIn(headerTag, user_ + grid_ + recordSource, table::Match::Exact)) {
        return std::nullopt;
    }
    SavedLayout layout{recordSource, rows_.text("TRIDENI")};
    layout.outdated = rows_.text("PRGVER") != globals_.cPrgVer || rows_.text("COMPILE") != globals_.dCompile;
    for (const table::RowId row : columnRows()) {
        rows_.goTo(row);
        layout.columns.push_back({rows_.text("SOURCE"), rows_.text("CAPTION"), rows_.text("TAG"),
                                  rows_.integer("WIDTH"), rows_.logical("READONLY"), rows_.text("COLUMNNAME")});
    }
    return layout;
}

table::Lock SavedLayouts::lockLayout() {
    const platform::WaitReason reason(waitText);
    // The header row stands for the whole layout. Without one, two first saves would each append a header and
    // columns of their own, so the table is locked until this one is there.
    if (rows_.seekIn(headerTag, user_ + grid_)) {
        table::Lock header = rows_.lockRow();
        if (!header) {
            throw platform::Error(platform::RowInUse, rows_.alias());
        }
        if (!rows_.isDeleted()) {
            return header;
        }
    }
    table::Lock all = rows_.lockTable();
    if (!all) {
        throw platform::Error(platform::CannotWrite, rows_.alias());
    }
    return all;
}

void SavedLayouts::save(const SavedLayout& layout) {
    // All rows of the layout change in one commit, and what is overwritten is read under the lock, so that another
    // station's save of the same layout comes wholly before this one or wholly after.
    const table::Lock held = lockLayout();
    table::Transaction transaction(session_);
    const std::vector<table::RowId> headers = rows_.rowsWithKey(headerTag, user_ + grid_);
    const std::vector<table::RowId> oldRows = columnRows();
    rows_.goTo(headers.empty() ? 0 : headers.front());
    write(false, {{"TRIDENI", layout.sortTag},
                  {"PRGVER", globals_.cPrgVer},
                  {"COMPILE", globals_.dCompile},
                  {"DATUM", QDate::currentDate()},
                  {"GRDSOURCE", layout.recordSource}});
    auto oldRow = oldRows.begin();
    for (int position = 1; const GridColumn& column : layout.columns) {
        rows_.goTo(oldRow == oldRows.end() ? 0 : *oldRow++);
        write(true, {{"SOURCE", column.source},
                     {"WIDTH", column.width},
                     {"PORADI", position++},
                     {"TAG", column.tag},
                     {"CAPTION", column.caption},
                     {"READONLY", column.readOnly},
                     {"COLUMNNAME", column.name}});
    }
    // Saves that once ran side by side may have left a second header, which only this one's would be read with.
    for (const table::RowId header : std::span(headers).subspan(std::min<std::size_t>(1, headers.size()))) {
        rows_.goTo(header);
        rows_.remove();
    }
    for (; oldRow != oldRows.end(); ++oldRow) {
        rows_.goTo(*oldRow);
        rows_.remove();
    }
    transaction.commit();
}

void SavedLayouts::write(bool isColumn, table::Assignments values) {
    if (rows_.atEnd()) {
        values.insert(values.end(), {{"UZIV", user_}, {"NAZEV", grid_}, {"SLOUPEC", isColumn}});
        rows_.append(values);
    } else {
        rows_.replace(values);
    }
}

} // namespace library
