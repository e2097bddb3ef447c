/*
 * Keeps a control and one field of a table's buffer in step. Each public constructor supplies the
 * two functions that differ from control to control, one to show a value and one to lock, connects
 * the control's change signal to store, and locks the control last, since that calls the lock
 * function. Refresh carries the value from the buffer to the control, and store carries an entry
 * back. Both depend on whether the entry is a value at all, and store also on whether editing is
 * allowed and no refresh is running.
 */
#include "library/controls/binding.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QScopedValueRollback>

namespace library {

namespace {

/// A locked control is there to be read: its ground is greyed, but not its text.
void tint(QWidget& control, bool locked) {
    // The usual colours come from the application's palette, not from the control's own, so that
    // unlocking finds the normal ground again after an earlier call has greyed it.
    const QPalette usual = QApplication::palette(&control);
    const QColor ground = usual.color(QPalette::Active, locked ? QPalette::AlternateBase : QPalette::Base);
    QPalette colours = control.palette();
    colours.setColor(QPalette::Base, ground);
    for (const auto role : {QPalette::Text, QPalette::WindowText}) {
        colours.setColor(QPalette::Disabled, role, usual.color(QPalette::Active, role));
    }
    control.setPalette(colours);
}

const table::Field& fieldOf(const table::Cursor& table, const QString& field) {
    return table.schema()[table.schema().indexOf(field)];
}

} // namespace

Binding::Binding(QWidget* control, table::Cursor& table, QString field)
    : QObject(control), control_(control), table_(table), field_(std::move(field)) {}

Binding::Binding(BaseForm& form, mtextbox* box, table::Cursor& table, const QString& field, const QString& picture)
    : Binding(box, table, field) {
    box->setFormat(fieldOf(table, field).shape(), picture);
    show_ = [box](const text::Value& value) { box->setValue(value); };
    lock_ = [box](bool locked) { box->setReadOnly(locked); };
    form.on(box, &QLineEdit::textChanged, [this, box] { store(box->value()); });
    setEditable(false);
}

Binding::Binding(BaseForm& form, QPlainTextEdit* box, table::Cursor& table, const QString& field)
    : Binding(box, table, field) {
    box->setTabChangesFocus(true);
    show_ = [box](const text::Value& value) { box->setPlainText(value.text()); };
    lock_ = [box](bool locked) { box->setReadOnly(locked); };
    // Qt parts the lines with a bare line feed, while the field gets a carriage return and a line
    // feed.
    form.on(box, &QPlainTextEdit::textChanged, [this, box] { store(box->toPlainText().replace("\n", "\r\n")); });
    setEditable(false);
}

Binding::Binding(BaseForm& form, QCheckBox* box, table::Cursor& table, const QString& field)
    : Binding(box, table, field) {
    show_ = [box](const text::Value& value) { box->setChecked(value.logical()); };
    lock_ = [box](bool locked) { box->setEnabled(!locked); };
    form.on(box, &QCheckBox::toggled, [this](bool checked) { store(checked); });
    setEditable(false);
}

Binding::Binding(BaseForm& form, QComboBox* box, table::Cursor& table, const QString& field)
    : Binding(box, table, field) {
    box->lineEdit()->setMaxLength(fieldOf(table, field).width);
    show_ = [box](const text::Value& value) {
        box->setEditText(value.toString());
        box->lineEdit()->setCursorPosition(0);
    };
    lock_ = [box](bool locked) { box->setEnabled(!locked); };
    form.on(box, &QComboBox::editTextChanged, [this](const QString& text) { store(text); });
    setEditable(false);
}

void Binding::setEditable(bool editable) {
    editable_ = editable;
    // An entry that was no value is given up here, so the next Refresh may overwrite it.
    valid_ = true;
    lock_(!editable);
    tint(*control_, !editable);
}

void Binding::Refresh() {
    // What is no value yet is not in the buffer, and must stay for the user to mend.
    if (valid_) {
        // show_ can set off the control's change signal. While this flag is up, store ignores it,
        // and the rollback lowers the flag even when an exception is thrown.
        const QScopedValueRollback showing(showing_, true);
        show_(table_.value(field_));
    }
}

void Binding::store(const std::optional<text::Value>& value) {
    if (!editable_ || showing_) {
        return;
    }
    valid_ = value && fieldOf(table_, field_).fits(*value);
    if (valid_) {
        table_.replace(field_, *value);
    }
}

} // namespace library
