/*
 * Collects typed characters into a search string and moves the grid's current cell to the first
 * row that matches. `KeySeek` picks one of three ways: reading the listed values for a linked
 * table or a computed column, a seek where the order starts with the field, and otherwise a copy
 * of the field in memory. The copy holds grid rows, so `forgetRows` must be called whenever the
 * list or its values change.
 */
#include "library/grid/ingrid.h"

#include "library/grid/parent_link.h"
#include "platform/text/code_page.h"
#include "platform/text/strings.h"
#include "platform/ui/kept_position.h"

#include <QKeyEvent>

namespace library {

namespace {

constexpr quint64 longestPause = 1000; ///< Milliseconds.

/// The table's own field that a column shows; null for anything else.
const table::Field* ownField(const table::Cursor& records, const QString& source) {
    // With the alias ZAK, both "ZAK.JMENO" and "JMENO" find the field JMENO.
    const QString alias = records.alias() + '.';
    const auto index =
        records.schema().find(source.startsWith(alias, Qt::CaseInsensitive) ? source.mid(alias.size()) : source);
    return index ? &records.schema()[*index] : nullptr;
}

/// Whether the table's order sorts by this field first, and whatever its letter case.
bool isSortedBy(const table::Cursor& records, const table::Field& field) {
    const auto tag = std::ranges::find(records.tags(), records.order(), &table::Tag::name);
    // Only the part of the key before the first plus sign counts: "JMENO+MESTO" sorts by JMENO,
    // while a key that wraps the field in a function does not match, and the search then uses the
    // copy.
    return tag != records.tags().end() && tag->collation == text::Collation::Czech &&
           text::sameName(tag->key.section('+', 0, 0).trimmed(), field.name);
}

} // namespace

bool ingrid::isActive() const {
    const QModelIndex cell = grid_.currentIndex();
    if (!cell.isValid()) {
        return false;
    }
    const table::Cursor& records = *grid_.rows().cursor();
    const text::Shape& shape = grid_.rows().shape(cell.column());
    return shape.type == text::Type::Text && !shape.memo && !(records.order().isEmpty() && parentLinkOf(records));
}

bool ingrid::KeyPress(const QKeyEvent& key) {
    if (!isActive()) {
        return false;
    }
    // `exchange` stores this key's time and gives the previous one. Keys at 5000 and 5800 build
    // one string; the next at 6900 comes 1100 later and starts afresh.
    if (key.timestamp() - std::exchange(nLastPress_, key.timestamp()) > longestPause) {
        cSearchString_.clear();
    }
    const bool plain = !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (plain && !key.text().isEmpty() && key.text()[0].isPrint()) {
        cSearchString_ += key.text().toUpper();
        KeySeek();
    } else if (key.key() == Qt::Key_Backspace && cSearchString_.isEmpty()) {
        messenger_.beep();
    } else if (key.key() == Qt::Key_Backspace) {
        cSearchString_.chop(1);
        KeySeek();
    } else if (key.key() != Qt::Key_Delete) {
        messenger_.clearNotice();
        return false;
    }
    return true;
}

void ingrid::KeySeek() {
    const int column = grid_.currentIndex().column();
    const table::Cursor& records = *grid_.rows().cursor();
    const table::Field* field = ownField(records, grid_.rows().source(column));
    int row = -1;
    if (!field || parentLinkOf(records)) {
        row = findAmongListed(column);
    } else {
        row = isSortedBy(records, *field) ? findInOrder() : findInField(*field);
    }
    // Without a match the current cell stays, yet the notice still shows what has been typed.
    if (row >= 0) {
        grid_.setCurrentIndex(grid_.rows().index(row, column));
    }
    messenger_.notice(cSearchString_);
}

int ingrid::findAmongListed(int column) const {
    for (int row = 0; row < grid_.rows().rowCount(); ++row) {
        if (grid_.rows().value(row, column).text().toUpper().startsWith(cSearchString_)) {
            return row;
        }
    }
    return -1;
}

int ingrid::findInOrder() const {
    table::Cursor& records = *grid_.rows().cursor();
    // The seek moves the table's own cursor. `kept` lives until the return value is ready, so
    // `rowOf` still sees the record found.
    const ui::KeptPosition kept(records);
    return records.seek(cSearchString_) ? grid_.rows().rowOf(records.position()) : -1;
}

int ingrid::findInField(const table::Field& field) {
    if (copy_.field != field.name) {
        copyField(field);
    }
    const std::string sought = text::encode(cSearchString_);
    // Once Backspace has removed the last character, the search goes to the top row.
    if (sought.empty()) {
        return 0;
    }
    const auto width = static_cast<std::size_t>(field.width);
    const auto& listed = grid_.rows().positions();
    // The rows of one initial are in grid order, so the first hit is the topmost. Values lie end
    // to end by record number: at width 20, record 3 takes bytes 40 to 59.
    const auto& rows = copy_.rowsByInitial[static_cast<unsigned char>(sought.front())];
    const auto found = std::ranges::find_if(rows, [&](int row) {
        return std::string_view(copy_.values).substr(width * (listed[row].row - 1), width).starts_with(sought);
    });
    return found == rows.end() ? -1 : *found;
}

void ingrid::copyField(const table::Field& field) {
    const table::Cursor& records = *grid_.rows().cursor();
    const auto width = static_cast<std::size_t>(field.width);
    FieldCopy copy{field.name, std::string(width * records.rowCount(), ' ')};
    records.scan([&, &capitals = text::upperCase()](table::RowId row, const table::RecordView& record) {
        // Skips a record numbered beyond the count for which the copy was sized; the loop below
        // leaves out the same ones, so each row in a list has its value.
        if (const std::size_t start = width * (row - 1); start < copy.values.size()) {
            std::transform(record.bytes + field.offset, record.bytes + field.offset + width, &copy.values[start],
                           [&](unsigned char byte) { return static_cast<char>(capitals[byte]); });
        }
    });
    for (int row = 0; const table::Position& position : grid_.rows().positions()) {
        if (const std::size_t start = width * (position.row - 1); start < copy.values.size()) {
            copy.rowsByInitial[static_cast<unsigned char>(copy.values[start])].push_back(row);
        }
        ++row;
    }
    // Assigned only when complete, so an exception during the scan leaves the earlier copy whole.
    copy_ = std::move(copy);
}

} // namespace library
