#pragma once

#include "library/forms/mform2.h"
#include "library/grid/grid_column.h"
#include "library/output/print_switches.h"
#include "library/output/tiskvystup.h"

namespace app {

/// The print form: sends a form's list, in its columns and order and under its filter, to the chosen device.
class NastTisk : public library::mform2, public library::PrintSwitches {
public:
    NastTisk(library::BaseForm& owner, library::GridLayout columns);

    void Refresh() override;

private:
    void print();

    library::BaseForm& owner_;
    library::GridLayout columns_;
    library::tiskvystup* Tiskvystup_;
    library::chkbox* chkRamec_ = new library::chkbox("\\<Linky mezi větami");
};

} // namespace app
