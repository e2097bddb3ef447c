/*
 * Builds a small widget in which the user types an archive folder or browses to it, and checks the
 * choice at two moments. The box starts with the folder from the settings, or with globals.prg
 * when none is set. Leaving the box is checked only after the caller has asked for it through
 * checkOnLeaving. checkedFolder checks when the folder is about to be used, and puts the user back
 * in the box if it will not do.
 */
#include "maint/archive/folder_box.h"

#include "library/controls/validation.h"
#include "maint/archive/archive_folder.h"

#include <QFileDialog>
#include <QGridLayout>

namespace maint {
namespace {

QString startFolder(const host::Context& context) {
    const QString folder = context.settings.text("i_Archiv").trimmed();
    return folder.isEmpty() ? context.globals.prg : folder;
}

/// The folder with exactly one separator at its end.
QString UpravAdr(QString folder) {
    // Several separators of either kind may stand at the end: "/data/a//" becomes "/data/a/". The
    // root "/" is chopped to nothing and gets its one separator back.
    while (folder.endsWith('/') || folder.endsWith('\\')) {
        folder.chop(1);
    }
    return folder + '/';
}

} // namespace

FolderBox::FolderBox(ui::Form& form, host::Context& context, const QString& label)
    : context_(context), txtDir_(new library::mtextbox) {
    txtDir_->setObjectName("txtDir");
    txtDir_->setText(startFolder(context));
    txtDir_->setMinimumWidth(fontMetrics().averageCharWidth() * 48);

    auto* picker = new library::mcmdbutton("...", "Zvol adresář");
    picker->setFixedWidth(picker->sizeHint().height() * 3 / 2);
    form.onClick(picker, [this] { browse(); });

    auto* picture = new QLabel;
    picture->setPixmap(ui::icon("archive").pixmap(QSize(48, 48), devicePixelRatioF()));
    picture->setContentsMargins(0, 0, 8, 0);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(picture, 0, 0, 2, 1);
    layout->addWidget(new library::mlabel(label, txtDir_), 0, 1, 1, 2);
    layout->addWidget(txtDir_, 1, 1);
    layout->addWidget(picker, 1, 2);
    layout->setColumnStretch(1, 1);
}

void FolderBox::checkOnLeaving(ui::Form& form) {
    new library::Validation(form, txtDir_, [this] {
        const QString typed = txtDir_->text().trimmed();
        // An empty box may be left; checkedFolder still gets to judge the empty text.
        if (typed.isEmpty()) {
            return true;
        }
        txtDir_->setText(UpravAdr(typed));
        return KontAdrPrg(context_, typed);
    });
}

std::optional<QString> FolderBox::checkedFolder(bool plain) {
    auto folder = checkedArchiveFolder(context_, txtDir_->text(), plain);
    if (!folder) {
        txtDir_->setFocus();
    }
    return folder;
}

void FolderBox::browse() {
    txtDir_->setText(
        QFileDialog::getExistingDirectory(window(), "Zvol adresář", context_.globals.absolute(startFolder(context_))));
}

} // namespace maint
