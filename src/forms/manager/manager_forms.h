#pragma once

#include "library/desktop.h"
#include "sestavy/manager_windows.h"

namespace forms {

/// Opens the manager and the condition windows for the generator.
class ManagerForms : public sestavy::ManagerWindows {
public:
    explicit ManagerForms(library::Desktop& desktop) : desktop_(desktop) {}

    void minimal(const QString& formName, bool minimised) override;
    void showManager(sestavy::Generator& generator) override;
    void editConditions(sestavy::ConditionContext& conditions) override;
    [[nodiscard]] bool askValue(sestavy::ConditionContext& conditions, std::size_t row) override;

private:
    library::Desktop& desktop_;
};

} // namespace forms
