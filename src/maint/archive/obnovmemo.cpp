/*
 * Lists a folder's subfolders and files, lets the user walk through the tree, and restores missing
 * configuration files from the folder on show. showFolder sets folder_, the path label and the
 * list together, so the restore button takes the folder that the user sees. The outcome waits in
 * lRetVal until Destroy hands it to the host.
 */
#include "maint/archive/obnovmemo.h"

#include "library/controls/controls.h"
#include "maint/archive/data_restore.h"
#include "platform/files/disk.h"
#include "platform/files/path.h"

#include <QBoxLayout>
#include <QListWidget>
#include <QStyle>

namespace maint {
namespace {

/// Of an entry that leads to a folder: that folder's path.
constexpr int folderRole = Qt::UserRole;

} // namespace

obnovmemo::obnovmemo(library::Desktop& desktop, host::RegisterData& data)
    : mform2(desktop, "obnovmemo", "Obnova konfiguračních souborů"), target_{desktop.context, data}, path_(new QLabel),
      LstFiles_(new QListWidget) {
    // Cancelling leaves this as it is, so the host learns that nothing was restored.
    lRetVal = false;
    path_->setTextFormat(Qt::PlainText);
    // The label's own width is ignored, so a long path cannot widen the window.
    path_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    LstFiles_->setObjectName("LstFiles");
    LstFiles_->setMinimumWidth(fontMetrics().averageCharWidth() * 60);
    on(LstFiles_, &QListWidget::itemActivated, [this](QListWidgetItem* item) {
        // File entries carry an empty path, so activating one does nothing. The path is copied out
        // first, because showFolder clears the list and thereby deletes the item.
        if (const QString folder = item->data(folderRole).toString(); !folder.isEmpty()) {
            showFolder(folder);
        }
    });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(button("\\<Obnovit", [this] {
        lRetVal = restoreMissingConfiguration(target_, folder_);
        // After a failure the window stays open, so that another folder can be tried.
        if (lRetVal) {
            release();
        }
    }));
    QPushButton* cancel = button("\\<Zrušit", [this] { release(); });
    setCancelButton(cancel);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new library::mlblnapis("Odkud soubory obnovit", LstFiles_));
    layout->addWidget(path_);
    layout->addWidget(LstFiles_);
    layout->addLayout(buttons);

    const host::Globals& globals = context().globals;
    const QString backup = globals.absolute("Zaloha");
    showFolder(files::isFolder(backup) ? backup : globals.prg);
}

void obnovmemo::Destroy() {
    mform2::Destroy();
    context().globals.lObnova = lRetVal;
}

void obnovmemo::showFolder(const QString& folder) {
    folder_ = files::canonical(folder);
    path_->setText(folder_);
    LstFiles_->clear();
    const auto add = [this](QStyle::StandardPixmap picture, const QString& name, const QString& leadsTo) {
        (new QListWidgetItem(style()->standardIcon(picture), name, LstFiles_))->setData(folderRole, leadsTo);
    };
    add(QStyle::SP_FileDialogToParent, "..", files::join(folder_, ".."));
    for (const QString& name : files::listFolders(folder_)) {
        add(QStyle::SP_DirIcon, name, files::join(folder_, name));
    }
    for (const QString& name : files::listFiles(folder_)) {
        add(QStyle::SP_FileIcon, name, {});
    }
    LstFiles_->setCurrentRow(0);
}

} // namespace maint
