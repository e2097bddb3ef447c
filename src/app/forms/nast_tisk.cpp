#include "app/forms/nast_tisk.h"

#include "app/forms/list_layout.h"
#include "library/controls/button_groups.h"

#include <QBoxLayout>

namespace app {

NastTisk::NastTisk(library::BaseForm& owner, library::GridLayout columns)
    : mform2(owner.desktop(), "NastTisk", "Tisk - " + owner.NazSou, owner.session()), owner_(owner),
      columns_(std::move(columns)), Tiskvystup_(new library::tiskvystup(*this, owner.mainTable()->alias())) {
    TiskRamec = context().settings.flag("i_TiskRamec");
    chkRamec_->setChecked(TiskRamec);
    on(chkRamec_, &QCheckBox::toggled, [this](bool checked) { TiskRamec = checked; });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new library::mlblnapis(owner.windowTitle()));
    layout->addWidget(Tiskvystup_);
    layout->addWidget(chkRamec_);
    layout->addStretch();
    auto* Cmgok1 = new library::cmgok(*this);
    onClick(Cmgok1->CmdOk, [this] { print(); });
    layout->addWidget(Cmgok1, 0, Qt::AlignRight);
}

void NastTisk::Refresh() {
    chkRamec_->setChecked(TiskRamec);
}

void NastTisk::print() {
    if (!Tiskvystup_->isComplete()) {
        return;
    }
    table::Cursor& records = *owner_.mainTable();
    const QString title = owner_.windowTitle();
    const library::Printout printout{title, listLayout(records, columns_, title, TiskRamec), {records, u','}};
    if (!library::showOrPrint(mainWindow(), Tiskvystup_->device(), printout)) {
        Tiskvystup_->tiskex(printout);
    }
    release();
}

} // namespace app
