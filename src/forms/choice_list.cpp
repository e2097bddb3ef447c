/*
 * Keeps one row of the list selected and calls `choose_` on a double click or Enter. Both ways run
 * under the form's guard or its connection, and `setEntries` refills the list without sending
 * signals.
 */
#include "forms/choice_list.h"

#include <QKeyEvent>

#include <algorithm>

namespace forms {

ChoiceList::ChoiceList(ui::Form& form, const QString& name, std::function<void()> choose)
    : QListWidget(&form), form_(form), choose_(std::move(choose)) {
    setObjectName(name);
    form.on(this, &QAbstractItemView::doubleClicked, [this] { choose_(); });
}

void ChoiceList::setEntries(const QStringList& texts, int row) {
    const QSignalBlocker quiet(this);
    // The items are kept, so that the list stays scrolled as it is.
    while (count() > texts.size()) {
        delete item(count() - 1);
    }
    for (int index = 0; index < count(); ++index) {
        item(index)->setText(texts[index]);
    }
    // Only the texts beyond the kept items are added: with 3 items and 5 texts, the last two.
    addItems(texts.mid(count()));
    // Row 7 of 3 entries becomes 2, and a negative row becomes 0. In an empty list the result is
    // -1, which means no current row.
    setCurrentRow(std::min(std::max(row, 0), count() - 1), QItemSelectionModel::ClearAndSelect);
}

void ChoiceList::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        form_.guard(objectName() + ".KeyPress", choose_);
    } else {
        QListWidget::keyPressEvent(event);
    }
}

QItemSelectionModel::SelectionFlags ChoiceList::selectionCommand(const QModelIndex& index,
                                                                 const QEvent* /*event*/) const {
    // Replaces the usual rules, by which Ctrl with a click could deselect the row. A click below
    // the last entry changes nothing.
    return index.isValid() ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
}

} // namespace forms
