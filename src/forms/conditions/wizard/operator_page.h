#pragma once

#include "forms/conditions/wizard/wizard.h"
#include "platform/ui/form.h"

#include <QButtonGroup>

class QLabel;

namespace forms {

/// The wizard's second step: the operators that suit the field. The arrow keys select one; a click, Space or Enter
/// chooses it.
class OperatorPage : public QWidget {
public:
    /// `changed` runs after the user has selected or chosen an operator.
    OperatorPage(ui::Form& form, Wizard& wizard, const std::function<void()>& changed);

    /// Lists the operators of the wizard's present field.
    void activate();
    /// The selected option, or else the first.
    [[nodiscard]] QAbstractButton* option() const;
    /// Moves the selection as an arrow key does. False for any other key.
    bool followArrow(int key);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void moveSelection(int direction, bool toOtherGroup);

    Wizard& wizard_;
    QLabel* cSayFldDesc_;
    QWidget* groups_ = nullptr;
    QButtonGroup options_; ///< Their ids are the operator codes.
};

} // namespace forms
