#include "app/forms/nast_tisk.h"

#include "app/forms/list_layout.h"
#include "library/controls/button_groups.h"
#include "platform/text/strings.h"
#include "platform/ui/preview/report_output.h"

#include <QBoxLayout>

namespace app {

NastTisk::NastTisk(library::BaseForm& owner, library::GridLayout columns)
    : mform2(owner.desktop(), "NastTisk", "Tisk - " + owner.NazSou, owner.session()), owner_(owner),
      columns_(std::move(columns)), Tiskvystup_(new library::tiskvystup(*this, owner.mainTable()->alias())) {
    TiskRamec = context().settings.flag("i_TiskRamec");
    chkRamec_->setChecked(TiskRamec);
    on(chkRamec_, &QCheckBox::toggled, [this](bool checked) { TiskRamec = checked; });

    offerColumns();
    auto* Tiskarna1 = new library::tiskarna(printer_);
    Tiskarna1->setEnabled(ui::isPrinterReady());
    auto* Cmgok1 = new library::cmgok(*this);
    onClick(Cmgok1->CmdOk, [this] { print(); });

    auto* choice = new QGroupBox(" Položky k dispozici a tištěné sloupce ");
    (new QVBoxLayout(choice))->addWidget(mover_);
    auto* panels = new QHBoxLayout;
    panels->addWidget(Tiskvystup_);
    panels->addWidget(choice, 1);
    auto* commands = new QHBoxLayout;
    commands->addWidget(Tiskarna1);
    commands->addWidget(chkRamec_, 1);
    commands->addWidget(Cmgok1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new library::mlblnapis(owner.windowTitle()));
    layout->addLayout(panels, 1);
    layout->addLayout(commands);
}

void NastTisk::offerColumns() {
    std::erase_if(columns_, std::not_fn(&library::GridColumn::readOnly));
    const auto listed = std::ssize(columns_);
    if (const auto* form = dynamic_cast<const PrintableForm*>(&owner_)) {
        for (const library::GridColumn& column : form->printable) {
            if (std::ranges::none_of(columns_,
                                     [&](const auto& known) { return text::sameName(known.source, column.source); })) {
                columns_.push_back(column);
            }
        }
    }
    for (int place = 0; const library::GridColumn& column : columns_) {
        auto* item = new QListWidgetItem(column.caption, place < listed ? mover_->Lst2 : mover_->Lst1);
        item->setData(Qt::UserRole, place++);
    }
}

library::GridLayout NastTisk::chosenColumns() const {
    library::GridLayout chosen;
    for (int row = 0; row < mover_->Lst2->count(); ++row) {
        chosen.push_back(columns_.at(mover_->Lst2->item(row)->data(Qt::UserRole).toInt()));
    }
    return chosen;
}

void NastTisk::Refresh() {
    chkRamec_->setChecked(TiskRamec);
}

void NastTisk::print() {
    const library::GridLayout columns = chosenColumns();
    if (columns.empty()) {
        context().warn("Vyberte alespoň jeden sloupec ...");
        return;
    }
    if (!Tiskvystup_->isComplete()) {
        return;
    }
    table::Cursor& records = *owner_.mainTable();
    const QString title = owner_.windowTitle();
    const library::Printout printout{title, listLayout(records, columns, title, TiskRamec), {records, u','}};
    if (!library::showOrPrint(mainWindow(), Tiskvystup_->device(), printout, &printer_)) {
        Tiskvystup_->tiskex(printout);
    }
    release();
}

} // namespace app
