/*
 * Lets the user choose a table and then one of its fields, and passes the selection on to the
 * wizard at once. A new table refills the list and selects a row in it; a new row hands over its
 * field and shows the caption. Row numbers serve as indexes into polPoloz_, so the list and that
 * vector have to be filled together.
 */
#include "forms/conditions/wizard/field_page.h"

#include "forms/field_catalogue.h"
#include "library/controls/controls.h"

#include <QGridLayout>

#include <algorithm>

namespace forms {

FieldPage::FieldPage(ui::Form& form, Wizard& wizard, const std::function<void()>& changed)
    : wizard_(wizard), cmbSoub_(new library::mcombosezn(wizard.polSoub())),
      List1_(new ChoiceList(form, "List1",
                            [&wizard, changed] {
                                // The wizard moves on before changed() runs, so the listener finds
                                // the new step.
                                wizard.goTo(Wizard::Step::Operator);
                                changed();
                            })),
      Text1_(new library::txtvypis) {
    cmbSoub_->setObjectName("cmbSoub");
    cmbSoub_->setMaxVisibleItems(20);
    Text1_->setObjectName("Text1");
    auto* layout = new QGridLayout(this);
    layout->addWidget(new library::mlblnapis("Výběr položky k porovnání  proti jiné hodnotě"), 0, 0, 1, 2);
    layout->addWidget(new library::mlabel("Přístupné soubory", cmbSoub_), 1, 0);
    layout->addWidget(cmbSoub_, 2, 0, Qt::AlignTop);
    layout->addWidget(new library::mlabel("Přístupné položky", List1_), 1, 1);
    layout->addWidget(List1_, 2, 1);
    layout->addWidget(Text1_, 3, 1);
    layout->setHorizontalSpacing(16);
    layout->setColumnStretch(0, 2);
    layout->setColumnStretch(1, 3);

    cmbSoub_->setCurrentText(describedName(wizard.preview().field).table);
    listFields();
    form.on(cmbSoub_, &QComboBox::currentIndexChanged, [this, changed] {
        listFields();
        changed();
    });
    form.on(List1_, &QListWidget::currentRowChanged, [this, changed] {
        selectField();
        changed();
    });
}

void FieldPage::listFields() {
    polPoloz_ = fieldsOfTable(wizard_.conditions().aQuery_fld, cmbSoub_->currentText());
    // The draft's field keeps its row if the table has it; otherwise the first row is taken.
    const auto own = std::ranges::find(polPoloz_, wizard_.draft().field.name, &sestavy::DictionaryField::name);
    List1_->setEntries(namesOf(polPoloz_), own == polPoloz_.end() ? 0 : static_cast<int>(own - polPoloz_.begin()));
    for (int index = 0; const sestavy::DictionaryField& field : polPoloz_) {
        List1_->item(index++)->setToolTip(field.caption);
    }
    // The constructor lists the fields before it connects List1_, so this call is what gives the
    // wizard its field then.
    selectField();
}

void FieldPage::selectField() {
    // Needs a current row: the cast turns -1 into a huge index, at which at() throws.
    const sestavy::DictionaryField& field = polPoloz_.at(static_cast<std::size_t>(List1_->currentRow()));
    wizard_.selectField(field);
    Text1_->setText(field.caption);
}

} // namespace forms
