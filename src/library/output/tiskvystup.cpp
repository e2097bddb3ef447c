/*
 * Builds the group box in which the user picks where a report goes: an option for each entry of
 * `devices` and, beside each file device, a box for its name. A click on an option enables the box
 * or printer list that belongs to it and disables the others. The chosen name is normalised by
 * `completeName`, tested by `isComplete` and at last joined to the output folder by `tiskex`.
 */
#include "library/output/tiskvystup.h"

#include "library/controls/validation.h"
#include "library/forms/mform2.h"
#include "library/output/export_file.h"
#include "library/output/full_export.h"

#include <QGridLayout>
#include <QPrinterInfo>

namespace library {
namespace {

QStringList captions() {
    QStringList all;
    for (const DeviceDescription& device : devices) {
        all << device.caption;
    }
    return all;
}

} // namespace

tiskvystup::tiskvystup(BaseForm& form, QString cSestava)
    : QGroupBox(" Nastavení výstupu "), form_(form), cSestava_(std::move(cSestava)), OptGr_(new optgr(captions())),
      cmb1_(new mcombosezn(mform2::aPrinterList(), this)) {
    auto* grid = new QGridLayout(this);
    grid->addWidget(OptGr_, 0, 0, devices.size(), 1);
    grid->setColumnStretch(1, 1);
    // Each option is as high as a box, so that the two columns stay in line.
    const int lineHeight = mtextbox().sizeHint().height();
    OptGr_->layout()->setSpacing(grid->verticalSpacing());
    for (int row = 0; const DeviceDescription& device : devices) {
        // The button ids must equal the `Device` values, which start at 1, while the grid rows
        // start at 0.
        OptGr_->buttons()->button(static_cast<int>(device.device))->setMinimumHeight(lineHeight);
        grid->setRowMinimumHeight(row, lineHeight);
        if (device.box) {
            addBox(device);
            grid->addWidget(boxes_[device.device], row, 1);
        }
        ++row;
    }
    preselectPrinter();
    form.on(OptGr_->buttons(), &QButtonGroup::idClicked, [this] { InteractiveChange(); });
}

void tiskvystup::addBox(const DeviceDescription& file) {
    auto* box = boxes_[file.device] = new mtextbox({}, "@!");
    box->setObjectName(file.box);
    box->setEnabled(false);
    // The check keeps a reference to `file`, so it must be an entry of `devices`, which lives as
    // long as the program; a temporary would dangle.
    new Validation(form_, box, [this, box, &file] { return completeName(*box, file.extension); });
}

void tiskvystup::preselectPrinter() {
    cmb1_->setObjectName("cmb1");
    cmb1_->hide();
    cmb1_->setEnabled(false);
    // The match ignores case. Without a default printer in the list the index is -1, and nothing
    // is selected.
    cmb1_->setCurrentIndex(cmb1_->findText(QPrinterInfo::defaultPrinterName(), Qt::MatchFixedString));
}

void tiskvystup::InteractiveChange() {
    cmb1_->setEnabled(device() == Device::Printer);
    for (const auto& [file, box] : boxes_) {
        const bool chosen = file == device();
        // A click on the option that is already chosen must not wipe the name that was typed.
        if (chosen && !box->isEnabled()) {
            // For "faktura" and Pdf this gives "FAKTURA.PDF". Leaving a device disables its box,
            // so coming back to it restores this default over a typed name.
            box->setText(cSestava_.toUpper() + describe(file).extension);
        }
        box->setEnabled(chosen);
        if (chosen) {
            box->setFocus();
        }
    }
}

bool tiskvystup::completeName(mtextbox& box, const QString& extension) const {
    const host::Context& context = form_.context();
    if (!acceptFileName(context.messenger, box.text(), context.globals.cPrgNaz)) {
        return false;
    }
    // Everything from the first dot on is replaced: "A.B.TXT" becomes "A.PDF". A name such as
    // ".PDF" has no stem and leaves the box empty, which is accepted here.
    const QString stem = box.text().section('.', 0, 0).trimmed();
    box.setText(stem.isEmpty() ? stem : stem + extension);
    return true;
}

QString tiskvystup::fileName() const {
    return boxes_.contains(device()) ? boxes_.at(device())->text() : QString();
}

bool tiskvystup::isComplete() {
    if (!boxes_.contains(device())) {
        return true;
    }
    if (!Validation::firstRefused(*this)) {
        // Catches the empty name that `completeName` lets through.
        if (!fileName().isEmpty()) {
            return true;
        }
        form_.context().warn("Zadejte výstupní soubor ...");
    }
    boxes_.at(device())->setFocus();
    return false;
}

// Call it only for a file device: Screen and Printer have neither a file name nor an `exportType`.
void tiskvystup::tiskex(const Printout& printout) const {
    host::Context& context = form_.context();
    exportAndOpen(context, printout, outputPath(context.globals, fileName()), describe(device()).exportType);
}

} // namespace library
