#pragma once

#include "app/forms/described_form.h"
#include "library/forms/mformcis.h"

namespace app {

/// The form of a code list: the list, and below it the fields of the current record.
class CodeListForm : public DescribedForm<library::mformcis> {
public:
    CodeListForm(library::Desktop& desktop, const FormDescription& description);

protected:
    bool NajdiCis() override { return keeper().tablesInTheWay().isEmpty(); }
    [[nodiscard]] std::optional<int> CisloOrder() const override { return sortBox().current(); }
};

} // namespace app
