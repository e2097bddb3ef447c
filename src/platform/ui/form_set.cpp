/*
 * Owns the forms handed to `add`, points each back to the set, and shows them in the order they
 * were added.
 */
#include "platform/ui/form_set.h"

#include <algorithm>

namespace ui {

FormSet::~FormSet() = default;

Form& FormSet::add(std::unique_ptr<Form> form) {
    form->formSet_ = this;
    return *forms_.emplace_back(std::move(form));
}

void FormSet::show() {
    for (const auto& form : forms_) {
        form->showModeless();
    }
}

bool FormSet::isOpen() const {
    return std::ranges::any_of(forms_, &Form::isOpen);
}

} // namespace ui
