#include "library/grid/saved_layouts.h"

#include "platform/text/strings.h"

namespace library {

namespace {
constexpr int userWidth = 15;
constexpr int gridWidth = 150;
constexpr auto headerTag = "UZIVNAZ_S";
} // namespace

SavedLayouts::SavedLayouts(const host::Context& context, const QString& GridName)
    : globals_(context.globals), user_(text::padRight(globals_.cName.toUpper(), userWidth)),
      grid_(text::padRight(GridName, gridWidth)), session_(context.sessionSettings),
      rows_(session_.open(globals_.inData("SAVEGRID"))) {}

std::vector<table::RowId> SavedLayouts::columnRows() {
    auto rows = rows_.rowsWithKey("UZIVNAZPOR", user_ + grid_);
    std::erase_if(rows, [this](table::RowId row) {
        rows_.goTo(row);
        return !rows_.logical("SLOUPEC");
    });
    return rows;
}

std::optional<SavedLayout> SavedLayouts::load(const QString& recordSource) {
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

void SavedLayouts::save(const SavedLayout& layout) {
    table::Transaction transaction(session_);
    const std::vector<table::RowId> oldRows = columnRows();
    rows_.seekIn(headerTag, user_ + grid_);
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
