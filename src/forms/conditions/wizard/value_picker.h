#pragma once

#include "forms/generator_form.h"
#include "host/context.h"
#include "platform/ui/cursor_view.h"
#include "sestavy/store/rows.h"

namespace forms {

/// `VX_NACT`, the window that lists the different values that the register holds in one field, in order and without
/// the empty one. Of a memo it lists how the texts begin.
class ValuePicker : public GeneratorForm {
public:
    /// Throws when the field's table cannot be read.
    ValuePicker(ui::MainWindow& window, const host::Context& context, const sestavy::DictionaryField& field);
    ~ValuePicker() override;

    /// The chosen value, of the field's type. It is empty when none was chosen.
    [[nodiscard]] const text::Value& VybHod() const { return VybHod_; }

private:
    void choose();

    table::DataSession session_;
    table::Cursor& aHodnota_; ///< The values.
    ui::CursorView* List1_;
    text::Value VybHod_;
};

} // namespace forms
