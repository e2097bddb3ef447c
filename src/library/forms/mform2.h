#pragma once

#include "library/forms/base_form.h"

#include <QStringList>

#include <optional>

namespace library {

/// The base of the modal dialogs. While one is open the toolbar is frozen but for Help and the configuration button.
/// It opens where its user last left it. A subclass that overrides `Init` or `Destroy` without calling these gets
/// neither.
class mform2 : public BaseForm {
public:
    /// Works in the default data session.
    mform2(Desktop& desktop, const QString& name, const QString& caption = {});
    /// Works in the data session of the form that opens it.
    mform2(Desktop& desktop, const QString& name, const QString& caption, table::DataSession& session);

    void ZrusVetu() override;

    /// The names of the installed printers.
    [[nodiscard]] static QStringList aPrinterList();

    bool lRetVal = true; ///< The dialog's result.

protected:
    void Init() override;
    void Activate() override;
    void Destroy() override;

private:
    std::optional<SavedToolbar> savedToolbar_;
    bool archiveSwitchWasOn_ = false; ///< The toolbar's saved state does not cover it.
};

/// Leaves only Help and the configuration button of the toolbar on.
void freezeToolbar(Toolbar& toolbar);

} // namespace library
