/*
 * Puts together one term of a filter from a field, an operator and a value. The constructor fills
 * curVse_ with the captioned fields of the open tables; its filter follows the table box, and its
 * current row decides which values are offered, how a value is quoted and which field the term
 * names. And_or completes the value, has the term built and type-checked, and only then hands it
 * to onTerm_. The condition as a whole is not kept here.
 */
#include "forms/dialogs/filter/term_editor.h"

#include "forms/arrangement.h"
#include "forms/dialogs/field_list.h"
#include "forms/dialogs/filter/offered_tables.h"
#include "forms/dialogs/filter/terms.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QListView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace forms {
namespace {

using library::mcmdbutton;
using library::mlabel;

/// Shows an operator's symbol as a second column of the list.
class SymbolColumn : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The base class draws the background and the caption first, and the symbol is then drawn over
    // them, 6 pixels from the right edge. It comes from Qt::UserRole, where listOperators stores
    // it as the item's data.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        // The pen has to follow the selection, or the symbol would keep the normal text colour on
        // the highlighted background.
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(option.rect.adjusted(0, 0, -6, 0), Qt::AlignRight | Qt::AlignVCenter,
                          index.data(Qt::UserRole).toString());
    }
};

void listOperators(QComboBox& combo) {
    combo.setObjectName("cmbOper");
    combo.setToolTip("Seznam možných operátorů");
    combo.setItemDelegate(new SymbolColumn(&combo));
    combo.setMaxVisibleItems(filterOperators.size());
    // The items must keep the order of filterOperators, because chosenOperator uses the box's
    // index as the index into that array.
    for (const FilterOperator& op : filterOperators) {
        combo.addItem(op.caption, op.symbol);
    }
}

void prepareValueBox(QComboBox& combo) {
    combo.setObjectName("cmbHodnota");
    combo.setToolTip("Hodnota, pro kterou má být filter nastaven");
    combo.setEditable(true);
    // By default an editable box completes typed text from its list and adds new entries on Enter.
    // Both are turned off, so a typed value stays as typed and the list holds only values from the
    // table.
    combo.setCompleter(nullptr);
    combo.setInsertPolicy(QComboBox::NoInsert);
    // The list may have a row for every record, and must not be measured row by row.
    auto* list = new QListView;
    list->setUniformItemSizes(true);
    combo.setView(list);
    // Asks for a scrolling list in styles that would otherwise open a menu-like popup sized to its
    // items.
    combo.setStyleSheet("QComboBox { combobox-popup: 0 }");
    // The width rests on a fixed 18 characters, as fitting it to the contents would mean measuring
    // each item.
    combo.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo.setMinimumContentsLength(18);
}

} // namespace

// curVse_ refers to a cursor inside lists_, so lists_ must stay declared before it. The form and
// oFilter are kept by reference and have to outlive the editor.
TermEditor::TermEditor(library::BaseForm& form, const library::ofilter& oFilter,
                       std::function<void(const QString&, const QString&)> onTerm)
    : QWidget(&form), form_(form), oFilter_(oFilter), onTerm_(std::move(onTerm)),
      curVse_(createFieldList(lists_, "curVse")), Grd2_(new library::mgrid(form, "Grd2")) {
    cmbTabulky_->setObjectName("cmbTabulky");
    listOperators(*cmbOper_);
    prepareValueBox(*cmbHodnota_);
    NactiMozne();
    Grd2_->Init(curVse_, {{"POLOZKA", "Položka", "POLOZKA", 120}, {"POPIS", "Popis", "", 150}});
    Grd2_->horizontalHeader()->setStretchLastSection(true);

    auto* fields = new QVBoxLayout;
    fields->addWidget(new library::mlblnapis("Seznam možných tabulek", cmbTabulky_));
    fields->addWidget(cmbTabulky_);
    fields->addWidget(Grd2_, 1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->addLayout(fields, 1);
    layout->addLayout(arrangeValue(), 1);
    setTabOrder(cmbTabulky_, Grd2_);
    setTabOrder(Grd2_, cmbOper_);
    // Comes last, so that filling the boxes above sets off none of these handlers.
    connectControls();
}

void TermEditor::NactiMozne() {
    QStringList tables = offeredTables(oFilter_.form());
    tables.removeIf([this](const QString& alias) { return form_.session().find(alias) == nullptr; });
    // With no offered table open, the main table alone is listed, so tables.front() below has a
    // value in either case.
    if (tables.isEmpty()) {
        tables << form_.mainTable()->alias();
    }
    for (const QString& alias : tables) {
        for (const ListedField& field : captionedFields(*form_.desktop().records, form_.session().cursor(alias))) {
            curVse_.append(field.values());
        }
    }
    cmbTabulky_->addItems(tables);
    showFieldsOf(curVse_, tables.front());
}

QLayout* TermEditor::arrangeValue() {
    auto* cmdHod = new mcmdbutton("...", "Načtení hodnot vybraného pole v souboru");
    cmdHod->setObjectName("cmdHod");
    cmdHod->setFixedWidth(cmdHod->sizeHint().height() * 3 / 2);
    form_.onClick(cmdHod, [this] { loadValues(); });
    // The layout belongs to valueControls_, so hiding that one widget hides the labels, the box
    // and the button together.
    auto* value = new QGridLayout(valueControls_);
    value->setContentsMargins({});
    value->addWidget(new mlabel("Hodnota", cmbHodnota_), 0, 0);
    value->addWidget(new mlabel("Načti", cmdHod), 0, 1);
    value->addWidget(cmbHodnota_, 1, 0);
    value->addWidget(cmdHod, 1, 1);
    value->setColumnStretch(0, 1);
    keepRoomFor(*valueControls_);

    auto* connectors = new QHBoxLayout;
    for (const QString connector : {"AND", "OR"}) {
        auto* button = new mcmdbutton(connector, "Přidání hodnot do podmínky ");
        // The connector is captured by value, since the loop's variable is gone by the time of the
        // click.
        form_.onClick(button, [this, connector] { And_or(connector); });
        connectors->addWidget(button);
    }

    auto* column = new QVBoxLayout;
    column->addWidget(new mlabel("Operátor", cmbOper_));
    column->addWidget(cmbOper_);
    column->addWidget(valueControls_);
    column->addSpacing(8);
    column->addLayout(connectors);
    column->addStretch();
    return column;
}

void TermEditor::connectControls() {
    form_.on(cmbTabulky_, &QComboBox::textActivated, [this](const QString& alias) {
        showFieldsOf(curVse_, alias);
        Grd2_->Refresh();
        Grd2_->setFocus();
    });
    form_.on(cmbOper_, &QComboBox::currentIndexChanged,
             [this] { valueControls_->setVisible(chosenOperator().takesValue()); });
    // A picked value is raw and gets both marks, unlike a typed one, which may have them already.
    form_.on(cmbHodnota_, &QComboBox::textActivated,
             [this](const QString& picked) { cmbHodnota_->setEditText(pickedLiteral(chosenType(), picked)); });
    form_.on(cmbHodnota_->lineEdit(), &QLineEdit::editingFinished, [this] {
        // The signal also comes when the box loses the focus, which can happen while the form
        // closes. The value is then left alone.
        if (form_.isOpen()) {
            completeValue();
        }
    });
}

// Needs a current row in curVse_, so the callers test atEnd first.
const table::Cursor& TermEditor::chosenTable() const {
    return form_.session().cursor(curVse_.text("TABULKA"));
}

// The type is read from the field's value in the table's current record. Without a chosen field it
// is Text.
text::Type TermEditor::chosenType() const {
    return curVse_.atEnd() ? text::Type::Text : chosenTable().value(curVse_.text("POLOZKA")).type();
}

const FilterOperator& TermEditor::chosenOperator() const {
    return filterOperators.at(cmbOper_->currentIndex());
}

void TermEditor::loadValues() {
    if (curVse_.atEnd()) {
        form_.context().warn("Dostupná pole nesmí být prázdná ...");
        Grd2_->setFocus();
        return;
    }
    // Clearing and refilling the list changes the edit line, so the text is kept and put back.
    // Index -1 must come before that, as it undoes the choice of the first item and empties the
    // line.
    const QString shown = cmbHodnota_->currentText();
    cmbHodnota_->clear();
    cmbHodnota_->addItems(valuesOf(chosenTable(), curVse_.text("POLOZKA")));
    cmbHodnota_->setCurrentIndex(-1);
    cmbHodnota_->setEditText(shown);
    cmbHodnota_->setFocus();
    cmbHodnota_->showPopup();
}

void TermEditor::completeValue() {
    cmbHodnota_->setEditText(typedLiteral(chosenType(), cmbHodnota_->currentText()));
}

void TermEditor::And_or(const QString& connector) {
    // The press of a button need not take the focus from the value box, so the value is completed
    // here once more.
    completeValue();
    const QString literal = cmbHodnota_->currentText();
    // A missing value counts only for an operator that takes one. The test of atEnd also guards
    // chosenTable below.
    if (curVse_.atEnd() || (chosenOperator().takesValue() && literal.isEmpty())) {
        form_.context().warn("Špatně zadaná podmínka výběru ...");
        return;
    }
    const auto term = termOf(chosenTable().alias() + '.' + curVse_.text("POLOZKA"), chosenOperator(), literal);
    if (!term || !oFilter_.OverPodminku(*term)) {
        form_.context().warn("Vkládaná podmínka není typově správná...");
        return;
    }
    onTerm_(*term, connector);
}

} // namespace forms
