#pragma once

#include "forms/generator_form.h"
#include "forms/output/print_settings.h"
#include "library/controls/controls.h"

namespace forms {

/// The window of `VX_RTYPE`: it sends a result through the report's layout to the screen, the printer or a file, as
/// often as the user likes, and has the layout edited or generated anew.
class PrintDialog : public GeneratorForm {
public:
    PrintDialog(ui::MainWindow& window, sestavy::RunContext& run, table::Cursor& result);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    [[nodiscard]] QWidget* directionPanel();
    [[nodiscard]] QLayout* commandPanel();
    void showSettings();
    void noteActiveForm();

    void start();
    void print();
    void preview();
    void exportFile();
    void editLayout();
    void resetLayout();
    void viewFile();

    /// A failure of `work` is explained to the user, and the dialog stays.
    void attempt(const std::function<void()>& work) const;

    sestavy::RunContext& run_;
    table::Cursor& result_;
    PrintSettings settings_;
    bool wasActive_ = false;

    library::optgr* opg_direction = nullptr;
    QWidget* nameRow_ = nullptr; ///< Only the file directions have it.
    ui::ValueEdit* txt_qRept_name = nullptr;
    QPushButton* btn_reset = nullptr; ///< Off while the layout is as it was generated.
};

} // namespace forms
