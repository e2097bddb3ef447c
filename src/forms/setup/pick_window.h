#pragma once

#include "forms/choice_list.h"
#include "forms/generator_form.h"
#include "forms/setup/field_choice.h"
#include "library/controls/controls.h"
#include "sestavy/run/run_context.h"

namespace forms {

/// The window of `VX_PICK`: the user chooses a report's output fields and marks its groups and summaries, or chooses
/// its sort fields and their directions.
class PickWindow : public GeneratorForm {
public:
    PickWindow(ui::MainWindow& window, sestavy::RunContext& run, sestavy::Pick& pick);

    [[nodiscard]] bool confirmed() const { return confirmed_; }

private:
    [[nodiscard]] QLayout* availablePanel();
    [[nodiscard]] QLayout* chosenPanel();
    [[nodiscard]] QLayout* chosenButtons(bool marksOffered);
    void allowReordering();

    void showAvailable(int row);
    void showCaption();
    void showChosen(int row);

    void choose();
    void remove();
    void removeAll();
    void shift(int rows);
    void toggleDirection();
    void mark(bool lSkup);
    void confirm();
    void cancel();

    [[nodiscard]] bool isSort() const { return pick_.cTo_alias == sestavy::SetKind::Sort; }
    [[nodiscard]] sestavy::SetEntry& highlighted();

    sestavy::Generator& generator_;
    sestavy::Pick& pick_;
    FieldChoice choice_;
    std::vector<sestavy::DictionaryField> offered_; ///< The rows of `List1`.
    bool lMadeChange = false;                       ///< Leaving without "Ok" needs a question.
    bool confirmed_ = false;

    library::mcombosezn* cmbSoub = nullptr; ///< The table whose fields are offered.
    ChoiceList* List1 = nullptr;            ///< Its available fields.
    library::txtvypis* Text1 = nullptr;     ///< The caption of the highlighted one.
    ChoiceList* list_to_row = nullptr;      ///< The chosen fields.
    std::vector<QWidget*> needChosen_;      ///< The controls that are off while nothing is chosen.
};

} // namespace forms
