/*
 * Two dialogs share one frame: a folder box above the buttons, whose OK handler hands a checked
 * folder to the virtual `use` and closes the dialog only when that returns true. `use` is where
 * they differ: one makes an archive, the other restores from it and stays open when the folder has
 * no cabinet.
 */
#include "maint/store/store_dialogs.h"

#include "library/controls/button_groups.h"
#include "maint/archive/archive_folder.h"
#include "maint/archive/folder_box.h"
#include "maint/store/store_archive.h"
#include "platform/files/disk.h"

#include <QVBoxLayout>

namespace maint {

StoreDialog::StoreDialog(library::Desktop& desktop, const QString& name, const QString& caption, const QString& label)
    : mform2(desktop, name, caption) {
    auto* box = new FolderBox(*this, context(), label);
    auto* buttons = new library::cmgok(*this);
    onClick(buttons->CmdOk, [this, box] {
        if (const auto folder = box->checkedFolder(); folder && use(*folder)) {
            release();
        }
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addStretch();
    layout->addWidget(buttons, 0, Qt::AlignRight);
}

Q_ARCHIV::Q_ARCHIV(library::Desktop& desktop)
    : StoreDialog(desktop, "FrmArchiv", "Archivace dat - generátoru sestav", "Kam archivovat") {}

bool Q_ARCHIV::use(const QString& folder) {
    // The dialog closes after a failed archive too; the result goes only into the message.
    showArchiveOutcome(context(), archiveStore(context(), folder));
    return true;
}

Q_OBNOVA::Q_OBNOVA(library::Desktop& desktop)
    : StoreDialog(desktop, "FrmObnova", "Obnova dat - generátoru sestav", "Odkud obnovit") {}

bool Q_OBNOVA::use(const QString& folder) {
    const QString archive = wholeArchiveIn(context(), folder, QString(storeCabinet) + ".CAB");
    if (!files::isFile(cabinetIn(archive, storeCabinet))) {
        context().warn("V archívu chybí záložní soubor ...");
        return false;
    }
    // `archive` serves just for the check above, while the restore gets the folder as chosen.
    const bool done = restoreStore(context(), folder);
    context().globals.lObnova = false;
    showRestoreOutcome(context(), done);
    return true;
}

} // namespace maint
