/*
 * Builds a find form on the owner's session and main table, so a hit moves the owner's own cursor
 * and nothing has to be passed back. The chosen column sets both the format of the value and the
 * condition. A hit releases the form; a miss restores the position and lets the user try again.
 */
#include "app/forms/hledej.h"

#include <QFormLayout>

namespace app {

namespace {

/// Goes to the next row for which the condition holds, or to the end.
bool locateNext(table::Cursor& records, const QString& condition) {
    const expr::Expression test(condition, records.scope());
    // Steps before it tests, so the current row is passed over and repeated searches move on.
    while (records.next() && !test.holds()) {
    }
    return !records.atEnd();
}

} // namespace

FrmHledej::FrmHledej(library::BaseForm& owner, const library::GridLayout& columns)
    : mform2(owner.desktop(), "FrmHledej", "Hledání - " + owner.NazSou, owner.session()) {
    setMainTable(*owner.mainTable());
    for (const library::GridColumn& column : columns) {
        if (column.readOnly) {
            column_->addItem(column.caption, column.source);
        }
    }
    // Connected after the items are added, so filling the box does not trigger it; the call below
    // formats for the first column.
    on(column_, &QComboBox::currentIndexChanged, [this] { formatValue(); });
    formatValue();

    QPushButton* first = button(
        "\\<Najít", [this] { find(false); }, "Hledat od začátku seznamu");
    QPushButton* onward = button(
        "Najít \\<další", [this] { find(true); }, "Hledat za aktuální větou");
    QPushButton* back = button("\\<Zpět", [this] { release(); });
    setDefaultButton(first);
    setCancelButton(back);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* each : {first, onward, back}) {
        buttons->addWidget(each);
    }
    auto* layout = new QFormLayout(this);
    layout->addRow(new library::mlabel("\\<Položka", column_), column_);
    layout->addRow(new library::mlabel("\\<Hodnota", value_), value_);
    layout->addRow(QString(), anywhere_);
    layout->addRow(buttons);
    value_->setFocus();
    resize(420, sizeHint().height());
}

void FrmHledej::formatValue() {
    const text::Shape shape = expr::Expression(source(), mainTable()->scope()).shape();
    value_->setFormat(shape);
    anywhere_->setEnabled(shape.type == text::Type::Text);
}

void FrmHledej::find(bool onward) {
    const auto sought = value_->value();
    if (!sought) {
        context().warn("Zadaná hodnota není platná ...");
        return;
    }
    // As a variable, so that nothing typed is ever read as part of the condition.
    session().environment.set("xHledej", *sought);
    // The box can stay ticked while a column that is not text disables it, so both states count.
    // For NAZEV the condition is "m.xHledej $ NAZEV" when ticked, else "NAZEV = m.xHledej".
    const bool anywhere = anywhere_->isEnabled() && anywhere_->isChecked();
    const QString condition = anywhere ? "m.xHledej $ " + source() : source() + " = m.xHledej";
    table::Cursor& records = *mainTable();
    // Both searches move the cursor even when they find nothing.
    const table::Position before = records.position();
    if (onward ? locateNext(records, condition) : records.locate(condition)) {
        release();
    } else {
        records.goTo(before);
        context().warn("Hledaný údaj nebyl nalezen ...");
        value_->setFocus();
    }
}

} // namespace app
