#pragma once

#include "library/filter/form_tables.h"
#include "library/form_host.h"
#include "platform/table/cursor.h"

namespace library {

/// The filter service of one data form. It works among the form's open tables.
class ofilter {
public:
    ofilter(FilteredForm form, table::Cursor& mainTable) : form_(std::move(form)), mainTable_(mainTable) {}
    explicit ofilter(const BaseForm& form);

    [[nodiscard]] const FilteredForm& form() const { return form_; }

    /// The filter that is saved under this name, with the skip set for it. Nothing when it is gone, or when its
    /// condition cannot be evaluated or has a field without its table's name.
    [[nodiscard]] std::optional<NamedFilter> NastavFiltr(const host::Globals& globals, const QString& name) const;
    /// Makes the main table one-to-many towards the child table that the condition names, so that it is tested
    /// against every child row. Of several the last in the form's list counts; with none the skip is cleared.
    void NastavSkip(const QString& condition) const;
    /// Whether the condition evaluates without an error, whatever it yields.
    [[nodiscard]] bool OverPodminku(const QString& condition) const;

private:
    FilteredForm form_;
    table::Cursor& mainTable_;
};

} // namespace library
