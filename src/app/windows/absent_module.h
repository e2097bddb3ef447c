#pragma once

#include "library/application/scan_client.h"
#include "library/desktop.h"
#include "platform/ui/form_set.h"

namespace app {

/// Stands for an outside program or a module of a full register, and says that it is not part of this program.
class AbsentModule : public ui::Form {
public:
    /// `name` is the host's name of the form.
    AbsentModule(library::Desktop& desktop, const QString& name);
};

/// Shows that window and waits, with the toolbar frozen as for any dialog.
void showAbsent(library::Desktop& desktop, const QString& name);

/// The remote-scan client, which is an outside program: a form set with that one window.
class AbsentScanClient : public library::ScanClient {
public:
    explicit AbsentScanClient(library::Desktop& desktop) : desktop_(desktop) {}

    [[nodiscard]] bool isOpen() const override { return forms_ && forms_->isOpen(); }

protected:
    bool HxIni(const QString& settingsFile) override;
    void show() override;

private:
    library::Desktop& desktop_;
    std::unique_ptr<ui::FormSet> forms_;
};

} // namespace app
