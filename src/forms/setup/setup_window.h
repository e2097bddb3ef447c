#pragma once

#include "forms/generator_form.h"
#include "forms/setup/name_box.h"
#include "sestavy/run/run_context.h"

#include <QLabel>
#include <QListWidget>

namespace forms {

/// `VX_SETUP`: where a report gets its fields, its order and its output, and is run as often as the user likes. The
/// close button stores the output settings; Esc does not.
class SetupWindow : public GeneratorForm {
public:
    SetupWindow(ui::MainWindow& window, sestavy::RunContext& run);

protected:
    void Init() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    [[nodiscard]] QWidget* conditionPanel() const;
    [[nodiscard]] QLayout* listPanel();
    [[nodiscard]] QWidget* outputPanel();
    [[nodiscard]] QWidget* checkBox(bool& value, const QString& caption, const QString& toolTip);

    void showFields();
    void showSort();
    void showOutput();

    void editFields();
    void editSort();
    void pickOutput();
    void takeName();
    void chooseFolder();
    void runQuery();
    void storeAndClose();

    [[nodiscard]] bool isDetailSummary() const { return run_.cOutput_type == sestavy::OutputType::DetailSummary; }

    sestavy::RunContext& run_;
    QListWidget* list_output_fields = nullptr;
    QPushButton* btn_edit_fields = nullptr;
    QListWidget* list_sort_fields = nullptr; ///< For a Detail/Summary report it shows the groups instead.
    QPushButton* btn_edit_sort = nullptr;
    QLabel* Label_say_output = nullptr;
    QWidget* nameRow_ = nullptr; ///< Only the types that write a file have it.
    NameBox* text_file_name = nullptr;
};

} // namespace forms
