#pragma once

#include "library/controls/panels.h"
#include "library/forms/mform2.h"
#include "library/grid/grid_column.h"
#include "library/output/print_switches.h"
#include "library/output/tiskvystup.h"

#include <QPrinter>

namespace app {

/// A form that has more to print than its list shows.
struct PrintableForm {
    library::GridLayout printable;
};

/// The print form: sends a form's list, in its order and under its filter, to the chosen device. The user picks the
/// columns, starting from those of the list.
class NastTisk : public library::mform2, public library::PrintSwitches {
public:
    NastTisk(library::BaseForm& owner, library::GridLayout columns);

    void Refresh() override;

private:
    void offerColumns();
    [[nodiscard]] library::GridLayout chosenColumns() const;
    void print();

    library::BaseForm& owner_;
    library::GridLayout columns_;
    QPrinter printer_{QPrinter::HighResolution};
    library::movelist* mover_ = new library::movelist; ///< Each item's data is its place in `columns_`.
    library::tiskvystup* Tiskvystup_;
    library::chkbox* chkRamec_ = new library::chkbox("\\<Linky mezi větami");
};

} // namespace app
