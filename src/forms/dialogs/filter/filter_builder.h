#pragma once

#include "library/form_host.h"

namespace forms {

/// Runs the filter builder for a data form, among that form's tables. The answer is `current` when the user backs out
/// and empty when the filter is dropped. The one-to-many skip is set to suit it; the filter is left to the form.
[[nodiscard]] library::NamedFilter Filter(library::BaseForm& dataForm, const library::NamedFilter& current);

} // namespace forms
