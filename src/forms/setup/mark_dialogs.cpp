/*
 * Asks in a modal window which group or summary mark a field should carry. `askGroupMark` and
 * `askSummaryMark` put together the options, titles and help, and `ask` builds the window, runs it
 * and returns the answer. The numeric value of a `Mark` serves as button id, so the preset finds
 * its button and the checked button gives back its mark. Leaving without Ok returns no value,
 * whereas `Mark::None` is an answer that removes the mark.
 */
#include "forms/setup/mark_dialogs.h"

#include "forms/arrangement.h"
#include "forms/generator_form.h"
#include "forms/setup/setup_help.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace forms {
namespace {

using sestavy::Mark;

struct MarkOption {
    Mark mark;
    QString caption;
    bool enabled = true;
};

struct MarkDialog {
    QString name;
    QString caption;
    std::vector<MarkOption> options;
    Help help;
};

QWidget* optionPanel(QButtonGroup& opg_group, const std::vector<MarkOption>& options) {
    auto* rows = new QGridLayout;
    rows->setColumnStretch(0, 1);
    rows->setHorizontalSpacing(24);
    for (int row = 0; const MarkOption& option : options) {
        auto* button = new QRadioButton(option.caption);
        auto* label = new QLabel(markText(option.mark).remove(' '));
        button->setEnabled(option.enabled);
        label->setEnabled(option.enabled);
        opg_group.addButton(button, static_cast<int>(option.mark));
        rows->addWidget(button, row, 0);
        rows->addWidget(label, row++, 1);
    }
    return framed({}, rows);
}

// `preset` must be among the options, and each list must offer `Mark::None` enabled, since
// `QButtonGroup::button` gives null for an unknown id.
std::optional<Mark> ask(ui::MainWindow& window, const MarkDialog& dialog, const sestavy::SetEntry& entry, Mark preset) {
    std::optional<Mark> chosen;
    GeneratorForm form(window, dialog.name, dialog.caption);
    form.setClosable(false);
    QLabel* label_say_field = plainLabel("label_say_field", entry.text(sestavy::SetKind::Fields));
    useFixedPitch(*label_say_field);
    auto* layout = new QVBoxLayout(&form);
    layout->addLayout(rowOf({new QLabel("Položka:"), label_say_field}));

    // The group only ties the buttons together and does not own them; they belong to the widgets
    // of the form.
    QButtonGroup opg_group;
    layout->addWidget(optionPanel(opg_group, dialog.options), 1);
    QAbstractButton* selected = opg_group.button(static_cast<int>(preset));
    // "Ok" must never write a mark that the user could not have chosen.
    if (!selected->isEnabled()) {
        // For a text field with the preset Sum, the Sum button is disabled, so None is selected
        // instead.
        selected = opg_group.button(static_cast<int>(Mark::None));
    }
    selected->setChecked(true);
    selected->setFocus();

    QPushButton* btn_exit = form.okButton([&] {
        // One button is checked from the start and an exclusive group keeps it that way, so
        // `checkedId` is not -1 here.
        chosen = static_cast<Mark>(opg_group.checkedId());
        form.release();
    });
    form.setDefaultButton(btn_exit);
    layout->addLayout(rowOf({}, {btn_exit, form.backButton(), helpButton(form, dialog.help)}));
    form.showModal();
    return chosen;
}

} // namespace

std::optional<Mark> askGroupMark(ui::MainWindow& window, const sestavy::SetEntry& entry, Mark preset) {
    const std::vector<MarkOption> options{{Mark::Group1, "1. Skupina podle položky"},
                                          {Mark::Group2, "2. Skupina podle položky"},
                                          {Mark::Group3, "3. Skupina podle položky"},
                                          {Mark::None, "Odstranit skupinu"}};
    return ask(window, {"VX_GROUP", "Výběr skupiny", options, VX_G_HLP()}, entry, preset);
}

std::optional<Mark> askSummaryMark(ui::MainWindow& window, const sestavy::SetEntry& entry, Mark preset) {
    // A field with an expression can take no summary at all, and one that is no number only Count.
    // None stays open in each case, so that an earlier mark can still be removed.
    const bool counts = entry.field.expression.isEmpty();
    const bool computes = counts && entry.field.type == sestavy::FieldKind::Number;
    const std::vector<MarkOption> options{{Mark::Sum, "Suma položky pro každou skupinu", computes},
                                          {Mark::Average, "Průměr položky pro každou skupinu", computes},
                                          {Mark::Count, "Počet záznamů pro každou skupinu", counts},
                                          {Mark::Max, "Největší hodnota položky pro každou skupinu", computes},
                                          {Mark::Min, "Nejmenší hodnota položky pro každou skupinu", computes},
                                          {Mark::None, "Odstranit shrnující položku"}};
    return ask(window, {"VX_GROU2", "Výběr shrnující položky", options, VX_G2_HL()}, entry, preset);
}

} // namespace forms
