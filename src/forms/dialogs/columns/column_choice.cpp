/*
 * Keeps two cursors in a session of its own, one of fields that can still be added to a grid and
 * one of the columns it shows, and moves rows between them. The constructor fills the shown list
 * first, because the available list leaves out what is already there. Rows are marked in POMOC;
 * add() or remove() then carries the marked ones across and renumbers PORADI, which orders the
 * shown list and which shift() exchanges. layout() turns the shown list back into grid columns;
 * the grid itself is not changed here.
 */
#include "forms/dialogs/columns/column_choice.h"

#include "platform/ui/kept_position.h"

namespace forms {
namespace {

using table::Cursor;

std::vector<table::Field> columnFields() {
    using enum table::FieldType;
    return {{"PORADI", Integer}, {"TRIDENI", Logical},  {"TAG", Character, 10},
            {"SIRKA", Integer},  {"READONLY", Logical}, {"POMOC", Logical}};
}

struct SortTag {
    QString name;
    bool upper = false; ///< Its key is the field in capitals.
};

/// The tag that sorts the grid by a field. One that ignores the letter case is preferred.
std::optional<SortTag> NactiIndexy(const ColumnChoice::Grid& grid, const ListedField& field) {
    const QString link = grid.Vazba.toUpper().remove(' ');
    std::optional<SortTag> found;
    for (const table::Tag& tag : grid.RecordSource.tags()) {
        QString key = tag.key.toUpper().remove(' ');
        if (field.Tabulka != grid.RecordSource.alias() || !tag.filter.isEmpty() || !key.startsWith(link)) {
            continue;
        }
        const bool upper = link.isEmpty() && key.startsWith("UPPER(");
        // With a link of CISLO, the key CISLO+POPIS is cut after six characters to POPIS. Without
        // a link, UPPER(POPIS)+CISLO gives POPIS and counts as upper. Behind a link nothing is
        // unwrapped, so only a bare field name matches there.
        key = upper ? key.section('(', 1).section(')', 0, 0) : key.mid(link.isEmpty() ? 0 : link.size() + 1);
        // Only the first part of a compound key counts. The first match is kept until one in
        // capitals turns up, and that one is not replaced any more.
        if (key.section('+', 0, 0) == field.Polozka && (!found || (upper && !found->upper))) {
            found = {tag.name, upper};
        }
    }
    return found;
}

void append(Cursor& list, const ListedField& field, const table::Assignments& column) {
    list.append(field.values());
    list.replace(column);
}

/// Moves the marked rows to the end of the other list, and returns where the first of them is then; 0 for none.
table::RowId moveMarked(Cursor& from, Cursor& to) {
    table::RowId first = 0;
    for (const table::Position& position : from.positions()) {
        from.goTo(position);
        if (!from.logical("POMOC")) {
            continue;
        }
        table::Assignments values;
        for (const table::Field& field : from.schema()) {
            values.push_back({field.name, from.value(field.name)});
        }
        to.append(values);
        // The new row is already counted here, so rowCount() is its place at the end: a fourth row
        // gets 4.
        to.replace({{"POMOC", false}, {"PORADI", to.rowCount()}});
        first = first == 0 ? to.row() : first;
        from.remove();
    }
    return first;
}

/// Runs `change`, and then goes back to the current row, or to the first when that one has left the list.
void keepingRow(Cursor& list, const std::function<void()>& change) {
    const table::RowId current = list.row();
    change();
    list.goTo(current);
    if (list.atEnd() || !list.isVisible()) {
        list.first();
    }
}

} // namespace

ColumnChoice::ColumnChoice(host::Records& records, const Grid& grid)
    : curVse_(createFieldList(lists_, "curVse", columnFields())),
      curAktualni_(createFieldList(lists_, "curAktualni", columnFields())) {
    curAktualni_.createTag({"PORADI", "PORADI"});
    curAktualni_.setOrder("PORADI");
    PocatecniStav(records, grid);
    NactiMozne(records, grid);
    curAktualni_.first();
    showTable(grid.tables.value(0));
}

void ColumnChoice::PocatecniStav(host::Records& records, const Grid& grid) {
    for (const library::GridColumn& column : grid.columns) {
        const QString table =
            column.source.contains('.') ? column.source.section('.', 0, 0) : grid.RecordSource.alias();
        const ListedField field = ListedField::of(records, table, column.source.section('.', -1));
        const auto sort = NactiIndexy(grid, field);
        // A tag in capitals replaces the designed one; a plain one only stands in where none was designed.
        const bool takesTag = sort && sort->upper != column.tag.isEmpty();
        // The place is worked out before append() adds the row, hence the + 1: the first column
        // gets 1.
        append(curAktualni_, field,
               {{"PORADI", curAktualni_.rowCount() + 1},
                {"TRIDENI", sort.has_value()},
                {"TAG", takesTag ? sort->name : column.tag},
                {"SIRKA", column.width},
                {"READONLY", column.readOnly}});
    }
}

void ColumnChoice::NactiMozne(host::Records& records, const Grid& grid) {
    const library::GridLayout taken = layout();
    for (const QString& alias : grid.tables) {
        for (const ListedField& field : captionedFields(records, grid.RecordSource.session().cursor(alias))) {
            if (std::ranges::count(taken, field.source(), &library::GridColumn::source) == 0) {
                const auto sort = NactiIndexy(grid, field);
                // READONLY is true for every available field, so markAll() can mark it and, once
                // added, it can be removed again.
                append(curVse_, field,
                       {{"TRIDENI", sort.has_value()}, {"TAG", sort ? sort->name : QString()}, {"READONLY", true}});
            }
        }
    }
}

void ColumnChoice::showTable(const QString& alias) {
    if (!curVse_.filter().isEmpty()) {
        // Done before the list turns to the other table, since markAll() steps through the rows as
        // they are filtered now.
        markAll(curVse_, false);
    }
    showFieldsOf(curVse_, alias);
}

void ColumnChoice::markAll(Cursor& list, bool marked) {
    const ui::KeptPosition kept(list);
    for (bool more = list.first(); more; more = list.next()) {
        list.replace("POMOC", marked && list.logical("READONLY"));
    }
}

void ColumnChoice::add() {
    keepingRow(curVse_, [this] {
        // With nothing marked the result is 0, and the shown list stays on its row.
        if (const table::RowId first = moveMarked(curVse_, curAktualni_); first != 0) {
            curAktualni_.goTo(first);
            keepingRow(curAktualni_, [this] { renumber(); });
        }
    });
}

void ColumnChoice::remove() {
    keepingRow(curVse_, [this] {
        keepingRow(curAktualni_, [this] {
            moveMarked(curAktualni_, curVse_);
            renumber();
        });
    });
}

// Removing the second of three columns leaves 1 and 3, which become 1 and 2. shift() looks up the
// neighbour by its number, so no gap may stay.
void ColumnChoice::renumber() {
    for (int place = 1; const table::Position& position : curAktualni_.positions()) {
        curAktualni_.goTo(position);
        curAktualni_.replace("PORADI", place++);
    }
}

void ColumnChoice::shift(int step) {
    const table::RowId current = curAktualni_.row();
    const int place = curAktualni_.integer("PORADI");
    // From place 3 with step -1, the row at 2 gets 3 and then the current one gets 2. At either
    // end seek() finds nothing and no number changes, but the cursor is still brought back below.
    const bool swaps = current != 0 && curAktualni_.seek(place + step);
    if (swaps) {
        curAktualni_.replace("PORADI", place);
    }
    // Goes by row and not by place, because during a swap two rows have the same PORADI at this
    // moment.
    curAktualni_.goTo(current);
    if (swaps) {
        curAktualni_.replace("PORADI", place + step);
    }
}

library::GridLayout ColumnChoice::layout() const {
    Cursor& list = curAktualni_;
    const ui::KeptPosition kept(list);
    library::GridLayout columns;
    for (bool more = list.first(); more; more = list.next()) {
        columns.push_back({list.text("TABULKA") + '.' + list.text("POLOZKA"), list.text("HEADER"), list.text("TAG"),
                           list.integer("SIRKA"), list.logical("READONLY")});
    }
    return columns;
}

} // namespace forms
