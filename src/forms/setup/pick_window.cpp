/*
 * Moves fields between a list of offered ones and a list of chosen ones, either for the output or
 * for the sort order, depending on `isSort()`. The chosen entries live in the caller's `pick_`,
 * not in the widgets: the handlers change them through `choice_` or highlighted(), and
 * showAvailable() and showChosen() then fill the lists again. A row number doubles as the index
 * into `offered_` or `pick_.chosen`, so lists and vectors must stay in step. confirm() and
 * cancel() both release the window, and `confirmed_` tells the caller which of them it was.
 */
#include "forms/setup/pick_window.h"

#include "forms/arrangement.h"
#include "forms/field_catalogue.h"
#include "forms/setup/setup_help.h"
#include "sestavy/run/picking.h"

#include <QShortcut>

namespace forms {

PickWindow::PickWindow(ui::MainWindow& window, sestavy::RunContext& run, sestavy::Pick& pick)
    : GeneratorForm(window, "VX_PICK", {}), generator_(run.generator), pick_(pick), choice_(pick) {
    setWindowTitle(isSort() ? "Výběr třídění" : "Výběr položek pro zobrazení v sestavě");
    setClosable(false);
    auto* layout = new QVBoxLayout(this);
    auto* panels = new QHBoxLayout;
    layout->addLayout(panels, 1);
    panels->addLayout(availablePanel(), 3);
    panels->addLayout(chosenPanel(), 4);
    // A Detail/Summary report has groups and an order of its own.
    panels->addLayout(chosenButtons(run.cOutput_type != sestavy::OutputType::DetailSummary));

    QPushButton* btn_Pick_OK = okButton([this] { confirm(); });
    QPushButton* btn_cancel = button(
        "\\<Zpět", [this] { cancel(); }, "Návrat beze změn");
    QPushButton* cmZpet = helpButton(*this, isSort() ? VX_O_HLP() : VX_F_HLP());
    layout->addLayout(
        rowOf({new QLabel("Vybrání a odebrání položek se provádí DblClick myši")}, {btn_Pick_OK, btn_cancel, cmZpet}));
    setCancelButton(btn_cancel);

    // Only once all panels are built: showAvailable() writes to `List1` and `Text1`, and
    // showChosen() needs `needChosen_` complete to switch its controls.
    showAvailable(0);
    showChosen(0);
    List1->setFocus();
    resize(sizeHint().expandedTo({720, 460}));
}

QLayout* PickWindow::availablePanel() {
    cmbSoub = new library::mcombosezn(tablesOf(pick_.available, generator_.cDataDic_id), this);
    cmbSoub->setObjectName("cmbSoub");
    cmbSoub->setMaxVisibleItems(20);
    // The handler uses `List1` and `Text1`, which are made below, so nothing may change the index
    // of the box before this panel is finished.
    on(cmbSoub, &QComboBox::currentIndexChanged, [this] { showAvailable(0); });
    List1 = new ChoiceList(*this, "List1", [this] { choose(); });
    on(List1, &QListWidget::currentRowChanged, [this] { showCaption(); });
    Text1 = new library::txtvypis;
    Text1->setObjectName("Text1");
    return columnOf({new QLabel("Přístupné soubory"), cmbSoub, new QLabel("Přístupné položky"), List1, Text1});
}

QLayout* PickWindow::chosenPanel() {
    list_to_row = new ChoiceList(*this, "list_to_row", [this] { remove(); });
    useFixedPitch(*list_to_row);
    list_to_row->setIconSize({14, 14});
    list_to_row->setMinimumWidth(list_to_row->fontMetrics().horizontalAdvance(QString(40, u'0')));
    needChosen_.push_back(list_to_row);
    allowReordering();
    return columnOf({new QLabel(isSort() ? "Třídit podle" : "Vybrané položky"), list_to_row});
}

void PickWindow::allowReordering() {
    list_to_row->setDragDropMode(QAbstractItemView::InternalMove);
    list_to_row->setToolTip("Pořadí změníte tažením myší nebo klávesami Ctrl+↑ a Ctrl+↓");
    on(list_to_row->model(), &QAbstractItemModel::rowsMoved,
       [this](const QModelIndex& /*parent*/, int from, int /*last*/, const QModelIndex& /*newParent*/, int before) {
           // The model names the row before which the entry was dropped, counted while the entry
           // still stood at its old place. Row 1 dropped below row 3 arrives as from 1 and before
           // 4, and ends as row 3; row 3 dropped at the top arrives as before 0 and needs no
           // correction. The list has moved its own row already, so it is not filled again.
           choice_.move(from, before > from ? before - 1 : before);
       });
    for (const int rows : {-1, 1}) {
        auto* keys = new QShortcut(Qt::CTRL | (rows < 0 ? Qt::Key_Up : Qt::Key_Down), list_to_row);
        // The keys work only while the chosen list itself has the focus.
        keys->setContext(Qt::WidgetShortcut);
        on(keys, &QShortcut::activated, [this, rows] { shift(rows); });
    }
}

QLayout* PickWindow::chosenButtons(bool marksOffered) {
    auto* column = new QVBoxLayout;
    // Level with the list, below its heading.
    column->addWidget(new QLabel);
    const auto add = [&](const QString& caption, std::function<void()> action, const QString& toolTip) {
        column->addWidget(needChosen_.emplace_back(button(caption, std::move(action), toolTip)));
    };
    // A Detail/Summary report gets neither branch and keeps just the button that removes
    // everything.
    if (marksOffered && isSort()) {
        add(
            "\\<Třídění", [this] { toggleDirection(); }, "Určení směru třídění");
    } else if (marksOffered) {
        add(
            "\\<Skupiny", [this] { mark(true); }, "Určení položky tvořící skupinu");
        add(
            "Vý\\<počty", [this] { mark(false); }, "Definování shrnující položky");
    }
    add(
        "\\<Odebrat vše", [this] { removeAll(); }, "Odebere všechny vybrané položky");
    column->addStretch();
    return column;
}

void PickWindow::showAvailable(int row) {
    // Replaced before the list is filled, because a change of the current row makes showCaption()
    // look that row up in `offered_`. The call at the end covers a fill that gives no such signal.
    offered_ = fieldsOfTable(pick_.available, cmbSoub->currentText());
    List1->setEntries(namesOf(offered_), row);
    showCaption();
}

void PickWindow::showCaption() {
    const int row = List1->currentRow();
    Text1->setText(row < 0 ? QString() : offered_[static_cast<std::size_t>(row)].caption);
}

void PickWindow::showChosen(int row) {
    list_to_row->setEntries(entryTexts(pick_.chosen, pick_.cTo_alias), row);
    const QIcon handle = ui::icon("handle");
    for (int index = 0; index < list_to_row->count(); ++index) {
        list_to_row->item(index)->setIcon(handle);
    }
    // Done before the controls are switched off, as Qt moves the focus from a disabled widget to
    // the next one in the Tab order.
    if (pick_.chosen.empty()) {
        List1->setFocus();
    }
    for (QWidget* control : needChosen_) {
        control->setEnabled(!pick_.chosen.empty());
    }
}

void PickWindow::choose() {
    const int row = List1->currentRow();
    if (row < 0) {
        return;
    }
    if (!choice_.choose(offered_[static_cast<std::size_t>(row)])) {
        generator_.messenger.noticeAndWait(QString("Maximální počet třídicích položek je %1.").arg(pick_.nPick_max));
        return;
    }
    lMadeChange = true;
    showAvailable(row);
    // The count is read before the refill: with three rows shown it is 3, the last row once one is
    // added.
    showChosen(list_to_row->count());
}

void PickWindow::remove() {
    const int row = list_to_row->currentRow();
    choice_.remove(row);
    lMadeChange = true;
    showAvailable(List1->currentRow());
    showChosen(row);
}

// remove() shows the list again with the row it worked on, so the highlight stays at row 0 and
// each pass takes the first entry.
void PickWindow::removeAll() {
    list_to_row->setCurrentRow(0);
    while (!pick_.chosen.empty()) {
        remove();
    }
}

void PickWindow::shift(int rows) {
    const int from = list_to_row->currentRow();
    // At either end the entry stays put: with three entries, Ctrl+↓ on row 2 asks for row 3 and
    // gets 2.
    const int to = std::clamp(from + rows, 0, list_to_row->count() - 1);
    choice_.move(from, to);
    showChosen(to);
}

// Needs a current row, since -1 would index far outside the entries. The buttons that lead here
// are off while nothing is chosen.
sestavy::SetEntry& PickWindow::highlighted() {
    return pick_.chosen[static_cast<std::size_t>(list_to_row->currentRow())];
}

void PickWindow::toggleDirection() {
    highlighted().descending = !highlighted().descending;
    lMadeChange = true;
    showChosen(list_to_row->currentRow());
}

void PickWindow::mark(bool lSkup) {
    sestavy::SetEntry& entry = highlighted();
    if (entry.field.type == sestavy::FieldKind::Memo) {
        generator_.warn("Nemůžete označit Memo položku jako skupinu nebo shrnující položku:\n \n    " +
                        entry.field.description);
        list_to_row->setFocus();
    } else if (VX_GROUP(generator_, entry, lSkup)) {
        lMadeChange = true;
        showChosen(list_to_row->currentRow());
    }
}

void PickWindow::confirm() {
    // A refusal leaves the window open, so that the choice can be corrected.
    if (const auto refusal = choice_.refusal()) {
        generator_.messenger.show(*refusal);
        return;
    }
    confirmed_ = true;
    release();
}

// Nothing is put back here; the caller learns of it from confirmed(), which stays false.
void PickWindow::cancel() {
    if (!lMadeChange || generator_.messenger.confirm("Zavřít bez uložení provedených změn ?", sestavy::PrgName)) {
        release();
    }
}

} // namespace forms
