#pragma once

#include "forms/conditions/wizard/value_box.h"
#include "forms/conditions/wizard/wizard.h"

#include <span>

class QComboBox;
class QLabel;
class QLayout;

namespace forms {

/// The wizard's third step: boxes for one value, a range or a list, or a drop-down of codes or of fields.
class ValuePage : public QWidget {
public:
    /// `changed` runs after the user has switched the source of the value, or picked from the drop-down.
    ValuePage(ui::Form& form, Wizard& wizard, std::function<void()> changed);

    /// Lays the step out for the wizard's operator and source, and fills it.
    void activate();
    void focusValue();
    /// Hands the contents of the boxes to the wizard. False when one holds an impossible date, which counts as empty.
    bool commit();

private:
    [[nodiscard]] QLayout* buildBoxes();
    [[nodiscard]] QLayout* buildListBoxes();
    [[nodiscard]] QLayout* buildButtons();
    [[nodiscard]] ValueBox* addBox(const QString& name);
    /// Those that the present operator and source use.
    [[nodiscard]] std::span<ValueBox* const> usedBoxes() const;
    [[nodiscard]] bool takesPlainText() const;
    [[nodiscard]] text::Value pickStored() const;

    void fillBoxes();
    void fillChoices();
    void showButtons();
    void showTint();
    void toggle(sestavy::ValueSource source);

    ui::Form& form_;
    Wizard& wizard_;
    std::function<void()> changed_;
    QLabel* cSayFldDesc_;
    QLabel* label_from_ = nullptr;
    QLabel* label_to_ = nullptr;
    std::vector<ValueBox*> boxes_; ///< The two of a value or a range, then those of a list.
    QComboBox* Combo_compare2fld_ = nullptr;
    QPushButton* btn_compare2fld_ = nullptr;
    QPushButton* btn_expression_ = nullptr;
    QPushButton* btn_test_ = nullptr;
};

} // namespace forms
