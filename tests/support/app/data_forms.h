#pragma once

#include "library/forms/data_form.h"
#include "support/app/running_app.h"

namespace support {

/// Opens one of the register's forms by its name, as a menu does.
library::DataForm& openForm(SampleApp& app, const QString& name);

/// The fields of a grid's columns, in the order in which they are shown.
[[nodiscard]] QStringList shownFields(const library::mgrid& grid);
/// The model's column for a field.
[[nodiscard]] int columnOf(const library::mgrid& grid, const QString& field);
void doubleClickHeader(library::mgrid& grid, const QString& field);

} // namespace support
