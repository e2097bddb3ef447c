#pragma once

#include "platform/ui/cursor_model.h"

#include <QTableView>

namespace ui {

/// A grid whose current row is its cursor's: the cursor goes where the user goes.
class CursorView : public QTableView {
    Q_OBJECT

public:
    explicit CursorView(platform::ErrorHandling& errors, QWidget* parent = nullptr);

    [[nodiscard]] CursorModel& rows() const { return *rows_; }

    /// Shows a cursor's rows in columns that fit them.
    void showCursor(table::Cursor& cursor, std::vector<ModelColumn> columns);
    /// Lists the rows anew and shows the cursor's.
    void reload();
    /// Shows the row on which the cursor stands, after the program has moved it.
    void followCursor();
    /// Puts the current cell into this column, and scrolls it into sight.
    void setCurrentColumn(int column);
    /// Wide enough for the caption and the first rows, without reading them all.
    void fitColumn(int column);

    /// Does nothing: Qt's own search would read every row.
    void keyboardSearch(const QString& /*search*/) override {}

signals:
    /// The user has moved the cursor to another row.
    void rowChanged();

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    CursorModel* rows_;
    bool following_ = false;
    int column_ = -1; ///< The current column outlasts a reload.
};

} // namespace ui
