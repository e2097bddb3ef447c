#pragma once

#include "forms/choice_list.h"
#include "forms/conditions/wizard/wizard.h"

class QComboBox;
class QLineEdit;

namespace forms {

/// The wizard's first step: the table and the field.
class FieldPage : public QWidget {
public:
    /// `changed` runs after the user has selected a field, or has chosen it with Enter or a double click.
    FieldPage(ui::Form& form, Wizard& wizard, const std::function<void()>& changed);

    void activate() { List1_->setFocus(); }

private:
    void listFields();
    void selectField();

    Wizard& wizard_;
    std::vector<sestavy::DictionaryField> polPoloz_; ///< The fields of the chosen table.
    QComboBox* cmbSoub_;
    ChoiceList* List1_;
    QLineEdit* Text1_; ///< The caption of the selected field.
};

} // namespace forms
