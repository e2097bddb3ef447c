/*
 * Shows the missing fields in a modal window and returns true only when the user presses the
 * button to generate again; leaving by the back button keeps the answer false.
 */
#include "forms/output/regeneration_dialog.h"

#include "forms/arrangement.h"
#include "forms/generator_form.h"

#include <QListWidget>

namespace forms {

bool VX_REDO(ui::MainWindow& window, const QStringList& aSay_missed) {
    bool agreed = false;
    GeneratorForm form(window, "VX_REDO", "Obnovit sestavu?");
    form.setClosable(false);
    auto* missed = new QListWidget;
    missed->addItems(aSay_missed);
    // The lambda captures by reference, which works because `agreed` and `form` both outlive
    // `showModal`.
    QPushButton* regenerate = form.button("\\<Vygenerovat znovu", [&] {
        agreed = true;
        form.release();
    });

    QVBoxLayout* layout =
        columnOf({new QLabel("Tato sestava obsahovala naposledy více položek než je nyní ve výstupní tabulce"),
                  framed("Chybějící výstupní položky tabulky", columnOf({missed}))});
    layout->addLayout(rowOf({}, {regenerate, form.backButton()}));
    form.setLayout(layout);
    regenerate->setFocus();
    form.showModal();
    return agreed;
}

} // namespace forms
