#include "platform/ui/cursor_view.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>

#include <algorithm>

namespace ui {

namespace {

/// Draws a check box in the middle of its cell, and lets the whole cell tick it.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QVariant state = index.data(Qt::CheckStateRole);
        if (!state.isValid()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const QStyle* style = option.widget->style();
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, painter, option.widget);
        QStyleOptionViewItem box = option;
        const int side = style->pixelMetric(QStyle::PM_IndicatorWidth);
        box.rect = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, {side, side}, option.rect);
        box.state = (option.state & QStyle::State_Enabled) |
                    (state.toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, option.widget);
    }

    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& /*option*/,
                     const QModelIndex& index) override {
        const bool clicked =
            event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        const bool space = event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space;
        if (!(clicked || space) || !(index.flags() & Qt::ItemIsUserCheckable)) {
            return false;
        }
        const bool ticked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        return model->setData(index, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }
};

} // namespace

CursorView::CursorView(platform::ErrorHandling& errors, QWidget* parent)
    : QTableView(parent), rows_(new CursorModel(errors, this)) {
    setModel(rows_);
    setItemDelegate(new CellDelegate(this));
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setAlternatingRowColors(true);
    setWordWrap(false);
    setHorizontalScrollMode(ScrollPerPixel);
    // Highlighting asks of every column whether all its rows are selected.
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
}

void CursorView::showCursor(table::Cursor& cursor, std::vector<ModelColumn> columns) {
    rows_->setCursor(&cursor, std::move(columns));
    reload();
    for (int column = 0; column < rows_->columnCount(); ++column) {
        // A stretched column takes its width from the view, so its texts need not be measured.
        if (horizontalHeader()->sectionResizeMode(column) != QHeaderView::Stretch) {
            fitColumn(column);
        }
    }
}

void CursorView::reload() {
    rows_->reload();
    followCursor();
}

void CursorView::followCursor() {
    const QScopedValueRollback following(following_, true);
    const int row = rows_->cursor() ? rows_->rowOf(rows_->cursor()->position()) : -1;
    const bool columnKept = column_ >= 0 && column_ < rows_->columnCount();
    const QModelIndex index = rows_->index(row, columnKept ? column_ : horizontalHeader()->logicalIndex(0));
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (!index.isValid()) {
        clearSelection();
        return;
    }
    // Until the delayed layout of a reload has run, the scroll bar keeps the range of the old list, and a row beyond
    // it would stay out of sight.
    updateGeometries();
    scrollTo(index);
}

void CursorView::setCurrentColumn(int column) {
    column_ = column;
    followCursor();
}

void CursorView::fitColumn(int column) {
    constexpr int sampledRows = 48;
    constexpr int padding = 16;
    constexpr int widest = 320;
    int width = horizontalHeader()->sectionSizeHint(column);
    for (int row = 0; row < std::min(sampledRows, rows_->rowCount()); ++row) {
        width = std::max(width, fontMetrics().horizontalAdvance(rows_->index(row, column).data().toString()) + padding);
    }
    setColumnWidth(column, std::min(width, widest));
}

void CursorView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (following_ || !current.isValid()) {
        return;
    }
    column_ = current.column();
    rows_->errors().guardEvent(objectName(), [&] {
        const table::Position position = rows_->positions()[current.row()];
        if (position != rows_->cursor()->position()) {
            rows_->cursor()->goTo(position);
            emit rowChanged();
        }
    });
}

void CursorView::keyPressEvent(QKeyEvent* event) {
    const bool toEnd = event->key() == Qt::Key_End;
    if (event->modifiers() == Qt::ControlModifier && (toEnd || event->key() == Qt::Key_Home)) {
        // The column stays, so that the list does not jump sideways.
        setCurrentIndex(rows_->index(toEnd ? rows_->rowCount() - 1 : 0, std::max(0, currentIndex().column())));
    } else {
        QTableView::keyPressEvent(event);
    }
}

void CursorView::focusInEvent(QFocusEvent* event) {
    // A view without a current row would choose the first, and so move a cursor that stands on a new row.
    if (currentIndex().isValid()) {
        QTableView::focusInEvent(event);
    }
}

} // namespace ui
