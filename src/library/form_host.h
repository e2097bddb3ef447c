#pragma once

#include <QString>

#include <optional>

namespace library {

class BaseForm;
class DataForm;
class mgrid;

/// A data form's filter: its condition, and the name under which it is saved (empty when it has none).
struct NamedFilter {
    QString condition;
    QString name;
};

/// The host's own forms and the higher windows that the base forms call on.
class FormHost {
public:
    virtual ~FormHost() = default;

    /// Runs the host's find form on the form's main table.
    virtual void Hledej(DataForm& form) = 0;
    /// Runs the host's print-settings form.
    virtual void NastTisk(BaseForm& form) = 0;
    /// Runs the report generator for the form that `cLastForm` names.
    virtual void GenSes() = 0;

    /// Runs the filter builder. The answer is `current` when the user backs out, and empty when the filter is dropped.
    /// It sets the table's one-to-many skip to suit the answer, but not the filter itself.
    [[nodiscard]] virtual NamedFilter buildFilter(BaseForm& form, const NamedFilter& current) = 0;
    /// The filter saved under this name for the form, with the skip set; nothing when it is gone or no longer valid.
    [[nodiscard]] virtual std::optional<NamedFilter> NastavFiltr(BaseForm& form, const QString& name) = 0;
    /// Runs the column chooser, which applies what the user chose to the grid.
    virtual void GridZmena(mgrid& grid) = 0;
};

} // namespace library
