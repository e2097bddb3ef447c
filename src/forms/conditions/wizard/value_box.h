#pragma once

#include "platform/ui/form.h"
#include "platform/ui/value_edit.h"

namespace forms {

/// A box for one comparison value, with its button "Načti".
class ValueBox : public QWidget {
public:
    /// `pick` lets the user choose from the stored values, and gives the empty value when none was chosen.
    ValueBox(ui::Form& form, const QString& name, const QString& buttonName, std::function<text::Value()> pick);

    [[nodiscard]] ui::ValueEdit& edit() const { return *edit_; }
    void setFormat(const text::Shape& shape, const QString& picture);
    /// A value that the format would cut or round is shown whole, without it.
    void setValue(const text::Value& value);
    /// Takes off the double quotes in which the user has put a whole text.
    void unquote();

private:
    ui::ValueEdit* edit_;
    text::Shape shape_;
    QString picture_;
};

} // namespace forms
