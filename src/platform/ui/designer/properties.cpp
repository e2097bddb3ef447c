/*
 * Shows the selected object of a layout editor in a group of controls and writes what the user
 * changes back into it. `refresh` and `showPlace` fill the controls with `showing_` set, and the
 * handlers made by `bind` do nothing in that time, so that showing a value is never taken for an
 * edit. Otherwise a handler changes the object and then emits `edited`. An expression reaches the
 * object only if it passes its check; until then the error stays on view, where `problem` reads
 * it.
 */
#include "platform/ui/designer/properties.h"

#include "platform/report/paginator.h"
#include "platform/table/cursor.h"
#include "platform/ui/designer/length_box.h"
#include "platform/ui/designer/sheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace ui {
namespace {

using report::Font;
using report::ObjectType;

// Converts between the layout's units and the millimetres of the boxes: 25.4 mm make
// `unitsPerInch` units.
constexpr double unitsPerMillimetre = report::unitsPerInch / 25.4;

struct StyleBox {
    const char* caption;
    Font::Style style;
};
// Goes by the same index as `styles_`, so the two must agree in order and number. `refresh` also
// names the three check boxes one by one.
constexpr std::array styleBoxes{StyleBox{"Tuč\\<né", Font::Bold}, StyleBox{"\\<Kurzíva", Font::Italic},
                                StyleBox{"Po\\<dtržené", Font::Underlined}};

} // namespace

Properties::Properties(Form& form, report::LayoutEditor& editor, const table::Cursor& rows)
    : QGroupBox("Vlastnosti", &form), form_(form), editor_(editor), rows_(rows), grid_(new QGridLayout(this)) {
    buildText();
    buildFont();
    buildPlace();
    grid_->setColumnStretch(1, 1);
    refresh();
}

// Puts the label into the given cell and the control into the cells after it: column 0 with a span
// of 5 fills columns 1 to 5. As the label's buddy, the control gets the focus by the label's
// shortcut.
template <typename Control>
Control* Properties::add(int row, int column, const QString& caption, int span) {
    auto* control = new Control(this);
    auto* label = new QLabel(hotKey(caption), this);
    label->setBuddy(control);
    grid_->addWidget(label, row, column);
    grid_->addWidget(control, row, column + 1, 1, span);
    return control;
}

// `edited` comes after `apply`, so that whoever redraws on it finds the object already changed.
template <typename Control, typename Signal>
void Properties::bind(Control* control, Signal signal, std::function<void()> apply) {
    form_.on(control, signal, [this, apply = std::move(apply)] {
        if (!showing_) {
            apply();
            emit edited();
        }
    });
}

void Properties::buildText() {
    text_ = add<QComboBox>(0, 0, "\\<Text nebo výraz", 5);
    text_->setEditable(true);
    // An editable combo box completes from its list by default, which would turn the start of an
    // expression into a field name.
    text_->setCompleter(nullptr);
    text_->setInsertPolicy(QComboBox::NoInsert);
    picture_ = add<QLineEdit>(0, 6, "\\<Maska", 3);
    picture_->setToolTip("Například 999 999.99 nebo @!");
    problem_ = new QLabel(this);
    // Keeps Qt from reading a message with signs such as < and > as rich text.
    problem_->setTextFormat(Qt::PlainText);
    problem_->setStyleSheet("color: #b00020");
    grid_->addWidget(problem_, 3, 1, 1, 9);

    bind(text_, &QComboBox::editTextChanged, [this] { applyText(); });
    bind(picture_, &QLineEdit::textEdited, [this] {
        // An emptied box stores no picture at all, not a quoted empty one.
        editor_.selected().picture = picture_->text().isEmpty() ? QString() : report::quoted(picture_->text());
    });
}

void Properties::buildFont() {
    face_ = add<QComboBox>(1, 0, "Pí\\<smo");
    // Each family once: the desktop lists a family once for each foundry that has some of its faces.
    QStringList families{"Arial", "Courier New", "Times New Roman"};
    for (const QString& listed : QFontDatabase::families()) {
        if (const QString family = Font::familyOf(listed); !families.contains(family)) {
            families << family;
        }
    }
    face_->addItems(families);
    size_ = add<QSpinBox>(1, 2, "V\\<elikost");
    size_->setRange(4, 72);
    bind(face_, &QComboBox::currentIndexChanged, [this] { editor_.selected().font.face = face_->currentText(); });
    bind(size_, &QSpinBox::valueChanged, [this] { applySize(); });
    for (std::size_t i = 0; i < styles_.size(); ++i) {
        styles_[i] = new QCheckBox(hotKey(styleBoxes[i].caption), this);
        // The boxes take two columns each, from 4, 6 and 8.
        grid_->addWidget(styles_[i], 1, 4 + 2 * static_cast<int>(i), 1, 2);
        bind(styles_[i], &QCheckBox::toggled, [this] { applyStyle(); });
    }
}

void Properties::buildPlace() {
    band_ = add<QComboBox>(2, 0, "Pásm\\<o");
    // Filled once, in the order of the layout's bands: an index in this list is used as the band's
    // index, both here and in `showPlace`.
    for (const report::Band& band : editor_.layout().bands()) {
        band_->addItem(bandCaption(editor_.layout(), band));
    }
    bind(band_, &QComboBox::currentIndexChanged,
         [this] { editor_.place(static_cast<std::size_t>(band_->currentIndex()), editor_.frameInBand()); });
    left_ = add<LengthBox>(2, 2, "Z\\<leva");
    top_ = add<LengthBox>(2, 4, "S\\<hora");
    width_ = add<LengthBox>(2, 6, "Šířk\\<a");
    height_ = add<LengthBox>(2, 8, "\\<Výška");
    for (LengthBox* length : {left_, top_, width_, height_}) {
        // `LengthBox` turns keyboard tracking off, so this runs when a typed length is complete,
        // not at each key.
        bind(length, &QDoubleSpinBox::valueChanged, [this, length] { applyLength(length); });
        // Not through `bind`, since a refusal changes nothing and must not count as an edit.
        connect(length, &LengthBox::refused, this, [this, length] { emit lengthRefused(length->whatItTakes()); });
    }
}

void Properties::refresh() {
    const QScopedValueRollback showing(showing_, true);
    const report::Object& object = editor_.selected();
    const bool isField = object.type == ObjectType::Field;
    text_->clear();
    for (int i = 0; isField && i < rows_.schema().size(); ++i) {
        text_->addItem(rows_.schema()[i].name.toLower());
    }
    // Must follow the filling of the list, because the first item added to an empty combo box
    // becomes its current text.
    text_->setEditText(object.type == ObjectType::Label ? report::unquoted(object.expr) : object.expr);
    picture_->setText(report::unquoted(object.picture));
    picture_->setEnabled(isField);
    problem_->clear();

    // A list that cannot be edited ignores `setCurrentText` for a text it lacks, and would go on
    // showing the face of the object selected before.
    if (face_->findText(object.font.face) < 0) {
        face_->addItem(object.font.face);
    }
    face_->setCurrentText(object.font.face);
    // Only the display is rounded and limited: a size of 9.5 shows as 10 and stays 9.5 in the
    // object until the user changes it.
    size_->setValue(qRound(object.font.size));
    for (std::size_t i = 0; i < styles_.size(); ++i) {
        styles_[i]->setChecked((object.font.style & styleBoxes[i].style) != 0);
    }
    for (QWidget* control : std::initializer_list<QWidget*>{text_, face_, size_, styles_[0], styles_[1], styles_[2]}) {
        control->setEnabled(object.hasText());
    }
    showPlace();
}

void Properties::showPlace() {
    // Restores the former value instead of clearing it, so the call from within `refresh` leaves
    // the handlers silent until that is done too.
    const QScopedValueRollback showing(showing_, true);
    const bool isBand = editor_.hasBandSelected();
    // A band has only a height to set; its other boxes show 0 and are disabled below.
    const QRectF frame = isBand ? QRectF(0, 0, 0, editor_.selected().height) : editor_.frameInBand();
    band_->setCurrentIndex(static_cast<int>(editor_.currentBand()));
    left_->setValue(frame.left() / unitsPerMillimetre);
    top_->setValue(frame.top() / unitsPerMillimetre);
    width_->setValue(frame.width() / unitsPerMillimetre);
    height_->setValue(frame.height() / unitsPerMillimetre);
    for (QWidget* control : std::initializer_list<QWidget*>{band_, left_, top_, width_}) {
        control->setEnabled(!isBand);
    }
}

QString Properties::problem() const {
    return problem_->text();
}

void Properties::focusText() {
    text_->setFocus();
    text_->lineEdit()->selectAll();
}

void Properties::applyText() {
    report::Object& object = editor_.selected();
    const QString text = text_->currentText();
    if (object.type == ObjectType::Label) {
        // Example: 20 letters at 10 points need 20 * 0.6 * 10 = 120 points. A wider frame keeps
        // its width, and a shorter text does not narrow it.
        object.expr = report::quoted(text);
        // A label is printed whole however narrow its frame, so the frame keeps up with it.
        object.width =
            std::max(object.width, static_cast<double>(text.size()) * 0.6 * object.font.size * report::unitsPerPoint);
        // Not `refresh`, which would refill the box in which the user is typing.
        showPlace();
        return;
    }
    try {
        // Throws on a faulty expression before the next line is reached, so the object keeps the
        // last one that passed while the box shows what was typed.
        report::checkExpression(text, rows_);
        object.expr = text.trimmed();
        problem_->clear();
    } catch (const platform::Error& error) {
        problem_->setText(error.text());
    }
}

/// The frame grows and shrinks with the letters.
void Properties::applySize() {
    Font& font = editor_.selected().font;
    // The exchange stores the new size and yields the old one. From 10 to 12 points the growth is
    // 1.2, so a frame of 40 by 5 grows by 8 by 1.
    const double growth = size_->value() / std::exchange(font.size, size_->value());
    editor_.resizeBy(editor_.frameInBand().size() * (growth - 1));
    showPlace();
}

/// Leaves the size alone, which may lie beyond the range of its box.
void Properties::applyStyle() {
    Font& font = editor_.selected().font;
    // Built anew from the boxes: with the first and third ticked it becomes Bold | Underlined.
    font.style = Font::Plain;
    for (std::size_t i = 0; i < styles_.size(); ++i) {
        font.style |= styles_[i]->isChecked() ? styleBoxes[i].style : Font::Plain;
    }
}

/// Only the length that was changed is taken, as the boxes show the others rounded.
void Properties::applyLength(const LengthBox* changed) {
    const double length = changed->value() * unitsPerMillimetre;
    const report::Object& object = editor_.selected();
    if (changed == width_ || changed == height_) {
        // The editor takes a difference, reckoned from the exact length and not from the one
        // shown: 12.34 mm set to 12.5 grows by 0.16 mm. The height branch serves bands too.
        editor_.resizeBy(changed == width_ ? QSizeF(length - object.width, 0) : QSizeF(0, length - object.height));
    } else {
        QRectF frame = editor_.frameInBand();
        // Moves the frame without resizing it; the coordinate that was not changed keeps its exact
        // value.
        frame.moveTo(changed == left_ ? length : frame.left(), changed == top_ ? length : frame.top());
        editor_.place(editor_.currentBand(), frame);
    }
    showPlace();
}

} // namespace ui
