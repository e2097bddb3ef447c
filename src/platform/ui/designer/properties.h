#pragma once

#include "platform/report/layout_editor.h"
#include "platform/ui/form.h"

#include <QGroupBox>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace table {
class Cursor;
}

namespace ui {

class LengthBox;

/// The designer's panel for what is selected. Every change goes into the layout as it is typed.
class Properties : public QGroupBox {
    Q_OBJECT

public:
    /// Fields are offered from `rows`, and expressions checked against them.
    Properties(Form& form, report::LayoutEditor& editor, const table::Cursor& rows);

    /// Shows the selected record.
    void refresh();
    /// Why the expression in the box has not been taken; empty when it has.
    [[nodiscard]] QString problem() const;
    void focusText();

signals:
    void edited();
    /// A length box was left holding what it cannot take, and kept its length. `whatItTakes` says what it would.
    void lengthRefused(const QString& whatItTakes);

private:
    template <typename Control>
    Control* add(int row, int column, const QString& caption, int span = 1);
    /// Connects a control to a change of the layout, unless `refresh` is what changes the control.
    template <typename Control, typename Signal>
    void bind(Control* control, Signal signal, std::function<void()> apply);
    void buildText();
    void buildFont();
    void buildPlace();
    void showPlace();
    void applyText();
    void applySize();
    void applyStyle();
    void applyLength(const LengthBox* changed);

    Form& form_;
    report::LayoutEditor& editor_;
    const table::Cursor& rows_;
    bool showing_ = false;

    QGridLayout* grid_;
    QComboBox* text_ = nullptr;
    QLineEdit* picture_ = nullptr;
    QLabel* problem_ = nullptr;
    QComboBox* face_ = nullptr;
    QSpinBox* size_ = nullptr;
    std::array<QCheckBox*, 3> styles_{};
    QComboBox* band_ = nullptr;
    LengthBox* left_ = nullptr;
    LengthBox* top_ = nullptr;
    LengthBox* width_ = nullptr;
    LengthBox* height_ = nullptr;
};

} // namespace ui
