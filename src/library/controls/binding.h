#pragma once

#include "library/controls/controls.h"

class QPlainTextEdit;

namespace library {

/// Ties a control to a field of a buffered table. Each refresh of the form shows the current record's value, and what
/// the user enters goes into the buffer at once. The control owns its binding, and starts as not editable.
class Binding : public QObject, public Refreshable {
public:
    /// The box is given the field's format.
    Binding(BaseForm& form, mtextbox* box, table::Cursor& table, const QString& field, const QString& picture = {});
    Binding(BaseForm& form, QPlainTextEdit* box, table::Cursor& table, const QString& field);
    Binding(BaseForm& form, QCheckBox* box, table::Cursor& table, const QString& field);
    /// For a combo box that takes typed text.
    Binding(BaseForm& form, QComboBox* box, table::Cursor& table, const QString& field);

    [[nodiscard]] QWidget& control() const { return *control_; }
    [[nodiscard]] const QString& field() const { return field_; }
    /// False while the control holds what is no value, such as an impossible date.
    [[nodiscard]] bool isValid() const { return valid_; }

    void setEditable(bool editable);
    void Refresh() override;

private:
    Binding(QWidget* control, table::Cursor& table, QString field);

    void store(const std::optional<text::Value>& value);

    QWidget* control_;
    table::Cursor& table_;
    QString field_;
    std::function<void(const text::Value&)> show_;
    std::function<void(bool)> lock_;
    bool editable_ = false;
    bool showing_ = false;
    bool valid_ = true;
};

} // namespace library
