#include "library/grid/ingrid.h"

#include "library/grid/parent_link.h"
#include "platform/text/strings.h"
#include "platform/ui/kept_position.h"

#include <QKeyEvent>

namespace library {

namespace {

constexpr quint64 longestPause = 1000; ///< Milliseconds.

/// Whether the table's order sorts by this field first, and whatever its letter case.
bool isSortedBy(const table::Cursor& records, const QString& source) {
    const auto tag = std::ranges::find(records.tags(), records.order(), &table::Tag::name);
    if (tag == records.tags().end() || tag->collation != text::Collation::Czech || records.isDescending()) {
        return false;
    }
    const QString field = tag->key.section('+', 0, 0).trimmed();
    return text::sameName(source, field) || text::sameName(source, QString(records.alias() + '.' + field));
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
    const int row = parentLinkOf(*grid_.rows().cursor()) ? findAmongListed(column) : findInTable(column);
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

int ingrid::findInTable(int column) const {
    table::Cursor& records = *grid_.rows().cursor();
    const QString& source = grid_.rows().source(column);
    const ui::KeptPosition kept(records);
    if (isSortedBy(records, source)) {
        if (records.seek(cSearchString_)) {
            return grid_.rows().rowOf(records.position());
        }
        // The order keeps CH as a letter of its own, and a last C may be the first half of one.
        if (!cSearchString_.endsWith('C')) {
            return -1;
        }
    }
    // As a variable, so that nothing typed is ever read as part of the condition.
    records.session().environment.set("cSearchString", cSearchString_);
    const QString begins = QString("UPPER(LEFT(%1, %2)) == m.cSearchString").arg(source).arg(cSearchString_.size());
    return records.locate(begins) ? grid_.rows().rowOf(records.position()) : -1;
}

} // namespace library
