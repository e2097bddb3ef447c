#pragma once

#include "forms/output/sample_window.h"
#include "sestavy/run/run_context.h"

#include <QButtonGroup>
#include <QGridLayout>

namespace forms {

/// `VX_OTYPE`: the choice of what a run makes. "Ok" puts the type into the run and stores it. The code page and a
/// Detail/Summary set-up count as soon as they are chosen.
class OutputTypeDialog : public GeneratorForm {
public:
    OutputTypeDialog(ui::MainWindow& window, sestavy::RunContext& run);

protected:
    void Init() override;

private:
    /// The options of these families, a row for each.
    [[nodiscard]] QGridLayout* optionsOf(std::initializer_list<sestavy::OutputFamily> families);
    [[nodiscard]] QWidget* reportPanel();
    [[nodiscard]] QWidget* filePanel(const QString& heading, sestavy::OutputFamily family, const QString& picture);
    [[nodiscard]] QWidget* codePagePanel();

    [[nodiscard]] QAbstractButton* option(sestavy::OutputType type) const;
    void showSample(sestavy::OutputType kind);
    void editDetailSummary();
    void confirm();

    sestavy::RunContext& run_;
    QButtonGroup types_; ///< The options of all panels, each with its type as its id.
    QButtonGroup codePages_;
    std::unique_ptr<SampleWindow> sample_;
};

} // namespace forms
