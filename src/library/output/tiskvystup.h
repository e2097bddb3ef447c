#pragma once

#include "library/controls/controls.h"
#include "library/output/device.h"

#include <QGroupBox>

#include <map>

namespace library {

/// The panel in which the user says where a report goes: an option for each device, and a box for each file's name.
class tiskvystup : public QGroupBox {
public:
    /// `cSestava` is the report's name, which is proposed for the files.
    explicit tiskvystup(BaseForm& form, QString cSestava = "XXX");

    [[nodiscard]] Device device() const { return static_cast<Device>(OptGr_->value()); }
    /// The chosen file's name, without a folder. Empty for the screen and the printer.
    [[nodiscard]] QString fileName() const;
    /// Checks and completes that name. When it will not do, the user is told and is back in its box.
    [[nodiscard]] bool isComplete();

    /// The full export: writes the report into the chosen file of the output folder, and opens it.
    void tiskex(const Printout& printout) const;

private:
    void addBox(const DeviceDescription& file);
    void preselectPrinter();
    void InteractiveChange();
    [[nodiscard]] bool completeName(mtextbox& box, const QString& extension) const;

    BaseForm& form_;
    QString cSestava_;
    optgr* OptGr_;
    mcombosezn* cmb1_; ///< The printers. It stays hidden: reports go to the current one.
    std::map<Device, mtextbox*> boxes_;
};

} // namespace library
