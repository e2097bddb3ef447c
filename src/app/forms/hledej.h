#pragma once

#include "library/controls/controls.h"
#include "library/forms/mform2.h"
#include "library/grid/grid_column.h"

namespace app {

/// The find form: looks for a value in one column of a form's list, in the list's order and under its filter.
class FrmHledej : public library::mform2 {
public:
    FrmHledej(library::BaseForm& owner, const library::GridLayout& columns);

private:
    [[nodiscard]] QString source() const { return column_->currentData().toString(); }
    void formatValue();
    void find(bool onward);

    library::mcombosezn* column_ = new library::mcombosezn;
    library::mtextbox* value_ = new library::mtextbox;
    library::chkbox* anywhere_ = new library::chkbox("\\<Kdekoli v textu");
};

} // namespace app
