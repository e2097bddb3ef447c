/*
 * Lets the user pick a folder and a kind of archive, then hands both to Archivace() or Obnova(),
 * depending on the task given at construction. Init() saves and freezes the toolbar, and Destroy()
 * gives its state back. OK goes through run(), which notes whether the program must end, but
 * endsProgram() has its final value only after Destroy().
 */
#include "maint/archive/archiv.h"

#include "library/forms/mform2.h"
#include "maint/archive/data_archive.h"
#include "maint/archive/data_restore.h"
#include "maint/archive/folder_box.h"

#include <QVBoxLayout>

namespace maint {
namespace {

constexpr int dataOption = 1;
constexpr int configurationOption = 2;

} // namespace

archiv::archiv(library::Desktop& desktop, host::RegisterData& data, Task lcUkol)
    : Form(desktop.window, "archiv", lcUkol == Task::Restore ? "Obnova dat" : "Archivace dat"),
      desktop_(desktop), target_{desktop.context, data}, lcUkol_(lcUkol),
      folder_(new FolderBox(*this, desktop.context, "Archivní adresář")),
      OptGr1_(new library::optgr({"\\<Datové soubory a generátor sestav", "\\<Konfigurační soubory"})),
      chkKomp_(new library::chkbox("Komprimovat data")), Cmgok1_(new library::cmgok(*this)) {
    folder_->checkOnLeaving(*this);
    const bool dataOnly =
        lcUkol == Task::AutomaticArchive || (lcUkol == Task::Restore && desktop.context.globals.lObnova);
    OptGr1_->buttons()->button(configurationOption)->setEnabled(!dataOnly);
    on(OptGr1_->buttons(), &QButtonGroup::idClicked, [this](int option) {
        chkKomp_->setEnabled(option == dataOption);
        // Packing applies to the data only, so choosing the configuration also clears the tick.
        // Going back to the data enables the box but does not tick it again.
        chkKomp_->setChecked(chkKomp_->isChecked() && option == dataOption);
    });
    onClick(Cmgok1_->CmdOk, [this] { run(); });

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(12);
    layout->addWidget(folder_);
    layout->addWidget(OptGr1_);
    layout->addWidget(chkKomp_);
    layout->addStretch();
    layout->addWidget(Cmgok1_, 0, Qt::AlignRight);
}

void archiv::Init() {
    // The state must be saved before the freeze, or Destroy() would bring back the frozen buttons.
    savedToolbar_.emplace(desktop_.toolbar);
    if (desktop_.toolbar != nullptr) {
        library::freezeToolbar(*desktop_.toolbar);
    }
}

void archiv::Destroy() {
    // A run counts whatever its result, as run() sets lRetVal_ after a failure too. Only leaving
    // without a run ends the program here.
    endsProgram_ = endsProgram_ || (!lRetVal_ && desktop_.context.globals.lObnova);
    savedToolbar_.reset();
}

ArchiveType archiv::chosenType() const {
    if (OptGr1_->value() == configurationOption) {
        return ArchiveType::Configuration;
    }
    return chkKomp_->isChecked() ? ArchiveType::PackedData : ArchiveType::PlainData;
}

void archiv::run() {
    const ArchiveType type = chosenType();
    // Plain data and the configuration pass true, packed data passes false.
    const auto folder = folder_->checkedFolder(type != ArchiveType::PackedData);
    if (!folder) {
        return;
    }
    const auto setIdle = [this](bool idle) {
        Cmgok1_->setEnabled(idle);
        setClosable(idle);
    };
    setIdle(false);
    // Works on every way out of run(), so a failure cannot leave the window locked.
    const auto idleAgain = qScopeGuard([&] { setIdle(true); });
    if (lcUkol_ == Task::Restore) {
        endsProgram_ = Obnova(target_, type, *folder) && type == ArchiveType::Configuration;
    } else {
        Archivace(target_, type, *folder);
    }
    lRetVal_ = true;
    if (endsProgram_ || lcUkol_ == Task::AutomaticArchive) {
        release();
    }
}

} // namespace maint
