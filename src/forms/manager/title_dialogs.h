#pragma once

#include "forms/manager/definitions.h"
#include "platform/ui/main_window.h"

namespace forms {

/// A definition that has its id and title but is not stored yet.
struct NewTitle {
    sestavy::QueryId cQuery_id;
    QString cQueryTitle;
};

/// Asks for the title of a new definition, or of a copy of `source`, and issues its id. Nothing when the user cancels
/// or leaves the title blank.
[[nodiscard]] std::optional<NewTitle> VX_ADD_T(ui::MainWindow& window, Definitions& definitions,
                                               const sestavy::QueryRow* source = nullptr);

/// Asks for another title and stores it.
void VX_RENAM(ui::MainWindow& window, Definitions& definitions, const sestavy::QueryRow& definition);

} // namespace forms
