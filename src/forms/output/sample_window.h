#pragma once

#include "forms/generator_form.h"
#include "sestavy/store/output_type.h"

namespace forms {

/// `VX_VZOR`: a picture of one of the three kinds of report. The report writer draws it, so it is true to the real
/// ones.
class SampleWindow : public GeneratorForm {
public:
    SampleWindow(ui::MainWindow& window, sestavy::OutputType kind);
};

} // namespace forms
