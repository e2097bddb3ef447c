/*
 * Shows the rows of a table cursor in a Qt view. positions_ says which records are listed,
 * expressions_ has one entry per column and may have a last one for the red condition, and values_
 * caches what they gave, row by row. A view calls data(), which goes through shown() and value()
 * to readAround(), where the cursor is moved and the expressions are computed. Columns come after
 * the cursor, and the red condition after the columns, because each step builds on the one before.
 */
#include "platform/ui/cursor_model.h"

#include "platform/text/format.h"
#include "platform/text/strings.h"
#include "platform/ui/kept_position.h"

#include <QTimer>

#include <algorithm>

namespace ui {

namespace {

using text::Type;

/// Rows are read a few at a time, since each reading takes the cursor away and back.
constexpr int rowsPerReading = 16;
constexpr std::size_t mostRowsKept = 1024;
constexpr QColor red(190, 0, 0);

QString cellText(const text::Value& value, const QString& picture, QChar point) {
    if (value.type() == Type::Text) {
        const QString whole = text::formatValue(value, picture);
        // A cell shows one line, so the text is cut at its first line end, be it "\n", "\r" or
        // both.
        return text::rtrim(whole.section('\n', 0, 0).section('\r', 0, 0));
    }
    if (value.type() == Type::Number) {
        return text::formatValue(value, picture, point).trimmed().replace('.', point);
    }
    return value.type() == Type::Logical ? QString() : value.toString();
}

Qt::Alignment alignmentOf(Type type) {
    return Qt::AlignVCenter | (type == Type::Number ? Qt::AlignRight : Qt::AlignLeft);
}

} // namespace

CursorModel::CursorModel(platform::ErrorHandling& errors, QObject* parent)
    : QAbstractTableModel(parent), errors_(errors) {}

std::vector<ModelColumn> CursorModel::allFields(const table::Cursor& cursor) {
    std::vector<ModelColumn> columns;
    for (const auto& field : cursor.schema()) {
        columns.push_back({field.name, field.name});
    }
    return columns;
}

void CursorModel::setCursor(table::Cursor* cursor, std::vector<ModelColumn> columns) {
    // Empties the list while the old cursor and columns still stand, so that no old position is
    // read through the new cursor. The model then has no rows until reload().
    setPositions({});
    cursor_ = cursor;
    setColumns(std::move(columns));
}

void CursorModel::setColumns(std::vector<ModelColumn> columns) {
    // Built in a local first: if an expression throws, the old columns stay and the reset has not
    // begun. The swap also drops a red condition set earlier.
    std::vector<expr::Expression> expressions;
    for (const auto& column : columns) {
        expressions.emplace_back(column.source, cursor_->scope());
    }
    beginResetModel();
    columns_ = std::move(columns);
    expressions_ = std::move(expressions);
    values_.clear();
    endResetModel();
}

void CursorModel::setRedWhere(const QString& condition) {
    expressions_.erase(expressions_.begin() + columnCount(), expressions_.end());
    expressions_.emplace_back(condition, cursor_->scope());
    // Rows cached so far lack the value of the condition, and shown() would index past their end.
    reread();
}

void CursorModel::reload() {
    setPositions(cursor_ ? cursor_->positions() : std::vector<table::Position>());
}

void CursorModel::setPositions(std::vector<table::Position> positions) {
    beginResetModel();
    positions_ = std::move(positions);
    firstRows_.clear();
    values_.clear();
    failed_ = false;
    endResetModel();
}

void CursorModel::reread() {
    values_.clear();
    if (rowCount() > 0 && columnCount() > 0) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }
}

int CursorModel::rowOf(const table::Position& position) const {
    // A list that has just been filled stands on its first row, which needs no map of them all.
    if (!positions_.empty() && positions_.front() == position) {
        return 0;
    }
    if (firstRows_.empty() && cursor_) {
        firstRows_.assign(static_cast<std::size_t>(cursor_->rowCount()) + 1, -1);
        // Going backwards lets the first of several rows win: with record 7 in rows 3 and 5,
        // firstRows_[7] ends as 3.
        for (int row = rowCount() - 1; row >= 0; --row) {
            if (const auto record = static_cast<std::size_t>(positions_[row].row); record < firstRows_.size()) {
                firstRows_[record] = row;
            }
        }
    }
    // A row that is not saved yet has a number beyond the table's.
    const bool known = static_cast<std::size_t>(position.row) < firstRows_.size();
    const int from = known ? firstRows_[position.row] : 0;
    if (from < 0) {
        return -1;
    }
    const auto found = std::find(positions_.begin() + from, positions_.end(), position);
    if (found == positions_.end()) {
        // Without an exact match the first row of the same record will do; a record outside the
        // map has no such substitute.
        return known ? from : -1;
    }
    return static_cast<int>(found - positions_.begin());
}

const text::Shape& CursorModel::shape(int column) const {
    return expressions_[column].shape();
}

text::Value CursorModel::value(int row, int column) const {
    if (!values_.contains(row)) {
        readAround(row);
    }
    return values_.at(row)[column];
}

void CursorModel::readAround(int row) const {
    // Emptied before reading, so the row asked for stays in the cache, which grows to at most 1040
    // rows.
    if (values_.size() > mostRowsKept) {
        values_.clear();
    }
    const KeptPosition kept(*cursor_);
    // Row 37 starts at 32 and reads up to 47, so neighbouring cells are then served from the
    // cache.
    const int first = row - row % rowsPerReading;
    for (int next = first; next < std::min(first + rowsPerReading, rowCount()); ++next) {
        cursor_->goTo(positions_[next]);
        std::vector<text::Value> values;
        for (const auto& expression : expressions_) {
            values.push_back(expression.value());
        }
        values_[next] = std::move(values);
    }
}

int CursorModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(positions_.size());
}

int CursorModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant CursorModel::data(const QModelIndex& index, int role) const {
    try {
        return index.isValid() && !failed_ ? shown(index, role) : QVariant();
    } catch (const platform::Error& error) {
        // Set at once, so that the other cells of the same painting come out empty instead of
        // failing one by one.
        failed_ = true;
        // The hook may open a window, which cannot be done while a view is being painted.
        QTimer::singleShot(0, this, [this, error] {
            errors_.guardEvent("Grid", [&, told = false]() mutable {
                // The first run throws the error inside guardEvent, so that it is handled there.
                // Should this be run again, nothing is thrown and the cells can be read anew.
                if (!std::exchange(told, true)) {
                    throw error;
                }
                failed_ = false;
            });
        });
        return {};
    }
}

QVariant CursorModel::shown(const QModelIndex& index, int role) const {
    const Type type = shape(index.column()).type;
    if (role == Qt::DisplayRole) {
        return cellText(value(index.row(), index.column()), columns_[index.column()].picture, point_);
    }
    if (role == Qt::CheckStateRole && type == Type::Logical) {
        return value(index.row(), index.column()).logical() ? Qt::Checked : Qt::Unchecked;
    }
    if (role == Qt::ForegroundRole && expressions_.size() > columns_.size()) {
        // The condition stands behind the last column, at index columnCount().
        return value(index.row(), columnCount()).logical() ? red : QVariant();
    }
    return role == Qt::TextAlignmentRole ? QVariant(alignmentOf(type).toInt()) : QVariant();
}

QVariant CursorModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) {
        return {};
    }
    const ModelColumn& column = columns_[section];
    if (role == Qt::DecorationRole && !column.icon.isNull()) {
        return column.icon;
    }
    return role == Qt::DisplayRole ? column.caption : QVariant();
}

Qt::ItemFlags CursorModel::flags(const QModelIndex& index) const {
    const auto flags = QAbstractTableModel::flags(index);
    return index.isValid() && columns_[index.column()].checkable ? flags | Qt::ItemIsUserCheckable : flags;
}

bool CursorModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || !(flags(index) & Qt::ItemIsUserCheckable)) {
        return false;
    }
    return errors_.guardEvent("Grid", [&] {
        // The cursor stays on the ticked row, unlike in readAround().
        cursor_->goTo(positions_[index.row()]);
        // Only the part after the last point names the field: "orders.paid" gives "paid".
        cursor_->replace(columns_[index.column()].source.section('.', -1), value.toInt() == Qt::Checked);
        reread();
        if (onTicked) {
            onTicked();
        }
    });
}

} // namespace ui
