/*
 * Gives Qt's widgets the captions, looks and small rules that the application's forms expect.
 * Captions pass through the hot-key conversion on their way to Qt. Most of the classes are
 * finished once constructed; only the option group and the refillable combo box keep a rule
 * afterwards, about which choice is in force.
 */
#include "library/controls/controls.h"

#include <QBoxLayout>
#include <QPageSetupDialog>
#include <QRadioButton>

namespace library {

mcmdbutton::mcmdbutton(const QString& caption, const QString& toolTip, QWidget* parent)
    : QPushButton(ui::hotKey(caption), parent) {
    setToolTip(toolTip);
}

mcmdbutton* mcmdbutton::withPicture(const QString& name, const QString& picture, const QString& toolTip) {
    auto* button = new mcmdbutton;
    button->setObjectName(name);
    button->setPicture(picture, toolTip);
    return button;
}

void mcmdbutton::setPicture(const QString& picture, const QString& toolTip) {
    setIcon(ui::icon(picture));
    setIconSize({22, 22});
    setMinimumWidth(40);
    setToolTip(toolTip);
    // The button has no caption, so without this name a screen reader would have nothing to read
    // out.
    setAccessibleName(toolTip);
}

cmdok::cmdok(QWidget* parent) : mcmdbutton("\\<OK", "Potvrzení operace", parent) {}

// The button keeps a reference to the printer and uses it at each click, so the printer must
// outlive the button.
tiskarna::tiskarna(QPrinter& printer, QWidget* parent) : mcmdbutton("\\<Nastavení tiskárny", {}, parent) {
    setEnabled(false);
    connect(this, &QPushButton::clicked, [this, &printer] { QPageSetupDialog(&printer, window()).exec(); });
}

mlabel::mlabel(const QString& caption, QWidget* buddy) {
    setTextFormat(Qt::PlainText);
    // Only a label with a buddy takes "&" as a mark.
    setText(buddy ? ui::hotKey(caption) : QString(caption).remove("\\<"));
    setBuddy(buddy);
}

mlblnapis::mlblnapis(const QString& caption, QWidget* buddy) : mlabel(caption, buddy) {
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
}

txtvypis::txtvypis(QWidget* parent) : mtextbox({}, {}, parent) {
    setEnabled(false);
    // It is there to be read, so its text is not greyed.
    QPalette colours = palette();
    colours.setColor(QPalette::Disabled, QPalette::Text, colours.color(QPalette::Active, QPalette::Text));
    setPalette(colours);
}

chkbox::chkbox(const QString& caption, QWidget* parent) : QCheckBox(ui::hotKey(caption), parent) {}

optgr::optgr(const QStringList& captions, Qt::Orientation orientation, QWidget* parent) : QWidget(parent) {
    auto* layout =
        new QBoxLayout(orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
    layout->setContentsMargins({});
    for (int value = 1; const QString& caption : captions) {
        auto* button = new QRadioButton(ui::hotKey(caption));
        // The id is given explicitly, counting from 1, because value() returns the checked id: the
        // second caption answers 2.
        buttons_.addButton(button, value++);
        layout->addWidget(button);
    }
    setValue(1);
}

void optgr::setValue(int value) {
    // A value without a button changes nothing, so the earlier choice stays. With no captions at
    // all, value() is -1.
    if (QAbstractButton* button = buttons_.button(value)) {
        button->setChecked(true);
    }
}

cmbbox::cmbbox(QWidget* parent) : QComboBox(parent) {}

void cmbbox::setRows(const QStringList& rows) {
    // Emptying and filling the list changes the current text for a moment. Unblocked, those
    // signals would reach listeners such as a Binding, which would store the passing text in its
    // field.
    const QSignalBlocker blocker(this);
    const QString shown = currentText();
    clear();
    addItems(rows);
    // In an editable box a text that is not among the rows gives index -1, which empties the box,
    // and setEditText then puts the text back. A box that is not editable cannot show such a text
    // and stays on the first row, which Qt selects when it fills an empty list.
    if (isEditable() || rows.contains(shown)) {
        setCurrentIndex(static_cast<int>(rows.indexOf(shown)));
        setEditText(shown);
    }
}

mcombosezn::mcombosezn(const QStringList& values, QWidget* parent) : cmbbox(parent) {
    addItems(values);
}

} // namespace library
