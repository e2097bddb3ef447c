/*
 * Gives the generator its windows through an interface, so that it can ask for a choice without
 * knowing the forms. The overrides open their windows on the one main window passed at
 * construction.
 */
#pragma once

#include "platform/ui/main_window.h"
#include "sestavy/setup_windows.h"

namespace forms {

/// Opens the set-up and output windows for the generator.
class SetupForms : public sestavy::SetupWindows {
public:
    explicit SetupForms(ui::MainWindow& window) : window_(window) {}

    void showSetup(sestavy::RunContext& run) override;
    [[nodiscard]] bool pickFields(sestavy::RunContext& run, sestavy::Pick& pick) override;
    // `lSkup` chooses the dialog: true asks for a group, false for a summary.
    [[nodiscard]] std::optional<sestavy::Mark> chooseMark(const sestavy::SetEntry& entry, sestavy::Mark preset,
                                                          bool lSkup) override;
    [[nodiscard]] bool setUpDetailSummary(sestavy::RunContext& run,
                                          const std::vector<sestavy::DictionaryField>& aGroup_flds) override;
    void browse(const QString& title, table::Cursor& rows, const std::vector<sestavy::BrowseColumn>& columns) override;
    void showText(const QString& title, const QString& text) override;
    [[nodiscard]] bool confirmRegeneration(const QStringList& aSay_missed) override;
    void showPrintDialog(sestavy::RunContext& run, table::Cursor& result) override;
    // Handles the waiting events as a side effect and drops the input among them.
    [[nodiscard]] bool escapePressed() override;

private:
    // Not owned; it must outlive this object.
    ui::MainWindow& window_;
};

} // namespace forms
