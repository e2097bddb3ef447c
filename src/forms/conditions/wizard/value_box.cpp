/*
 * Joins an edit box with a button that fetches a stored value into it. The format is only
 * remembered when it is set and takes effect with the next value, so setFormat() has to come
 * before setValue().
 */
#include "forms/conditions/wizard/value_box.h"

#include <QBoxLayout>

namespace forms {

ValueBox::ValueBox(ui::Form& form, const QString& name, const QString& buttonName, std::function<text::Value()> pick)
    : edit_(new ui::ValueEdit) {
    edit_->setObjectName(name);
    edit_->setPoint('.');
    const auto takePicked = [this, pick = std::move(pick)] {
        if (const text::Value picked = pick(); !picked.isEmpty()) {
            setValue(picked);
        }
        edit_->setFocus();
    };
    QPushButton* button = form.button("Načti", takePicked, "Načtení hodnot vybraného pole v souboru");
    button->setObjectName(buttonName);
    button->setFixedWidth(button->fontMetrics().horizontalAdvance(button->text()) + 16);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(3);
    layout->addWidget(edit_, 1);
    layout->addWidget(button);
}

void ValueBox::setFormat(const text::Shape& shape, const QString& picture) {
    shape_ = shape;
    picture_ = picture;
}

void ValueBox::setValue(const text::Value& value) {
    // Brings back the remembered format, which an earlier value may have displaced.
    edit_->setFormat(shape_, picture_);
    edit_->setValue(value);
    // Reading back shows whether the format lost anything: 1.234 in two decimals would not come
    // back equal, so it is shown with its own three.
    if (edit_->value() != value) {
        edit_->setFormat({.type = value.type(), .decimals = value.decimals()});
        edit_->setValue(value);
    }
}

void ValueBox::unquote() {
    const QString text = edit_->text().trimmed();
    // The length test spares a lone quote, which both starts and ends the text. One pair is
    // removed at most.
    if (text.size() >= 2 && text.startsWith('"') && text.endsWith('"')) {
        edit_->setText(text.mid(1).chopped(1));
    }
}

} // namespace forms
