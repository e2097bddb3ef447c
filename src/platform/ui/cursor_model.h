#pragma once

#include "platform/base/error_handling.h"
#include "platform/table/cursor.h"

#include <QAbstractTableModel>
#include <QIcon>

#include <unordered_map>
#include <vector>

namespace ui {

struct ModelColumn {
    QString source; ///< An expression as the cursor sees it; mostly a field, with or without its alias.
    QString caption;
    QString picture;
    bool checkable = false; ///< The user may tick it. For a logical field of the cursor itself.
    QIcon icon;             ///< Beside the caption.
};

/// The visible rows of a cursor. It holds only their positions and reads the rows that a view asks for; reading leaves
/// the cursor where it stands. A logical value is a check box, and a memo shows its first line.
class CursorModel : public QAbstractTableModel {
public:
    explicit CursorModel(platform::ErrorHandling& errors, QObject* parent = nullptr);

    /// Every field of the cursor, under its own name.
    [[nodiscard]] static std::vector<ModelColumn> allFields(const table::Cursor& cursor);

    /// Null for none. Let go of a cursor before it closes. Drops the rows; `reload` lists them.
    void setCursor(table::Cursor* cursor, std::vector<ModelColumn> columns = {});
    /// Keeps the rows.
    void setColumns(std::vector<ModelColumn> columns);
    /// Shows the rows for which the condition holds in red, until the columns are set again.
    void setRedWhere(const QString& condition);
    /// Lists the rows anew, after a change of order or filter, or when rows came or went.
    void reload();
    /// Shows exactly these rows.
    void setPositions(std::vector<table::Position> positions);
    /// Forgets the values that were read.
    void reread();
    /// The decimal separator; the comma unless set.
    void setPoint(QChar point) { point_ = point; }

    [[nodiscard]] platform::ErrorHandling& errors() const { return errors_; }
    [[nodiscard]] table::Cursor* cursor() const { return cursor_; }
    [[nodiscard]] const std::vector<table::Position>& positions() const { return positions_; }
    /// -1 for a position that is not listed.
    [[nodiscard]] int rowOf(const table::Position& position) const;
    [[nodiscard]] const QString& source(int column) const { return columns_[column].source; }
    [[nodiscard]] const text::Shape& shape(int column) const;
    [[nodiscard]] text::Value value(int row, int column) const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    /// Runs after the user has ticked a box or cleared it, with the cursor on that row.
    std::function<void()> onTicked;

private:
    void readAround(int row) const;
    [[nodiscard]] QVariant shown(const QModelIndex& index, int role) const;

    platform::ErrorHandling& errors_;
    table::Cursor* cursor_ = nullptr;
    std::vector<ModelColumn> columns_;
    std::vector<expr::Expression> expressions_; ///< One for each column, then that of the red rows if there is one.
    std::vector<table::Position> positions_;
    /// The first row of each record, by its number; built when it is first needed.
    mutable std::vector<int> firstRows_;
    mutable std::unordered_map<int, std::vector<text::Value>> values_;
    mutable bool failed_ = false; ///< One report of a damaged table is enough, and painting must not cause the next.
    QChar point_ = u',';
};

} // namespace ui
