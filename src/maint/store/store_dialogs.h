#pragma once

#include "library/forms/mform2.h"

namespace maint {

/// Asks for an archive folder and does something with it.
class StoreDialog : public library::mform2 {
protected:
    StoreDialog(library::Desktop& desktop, const QString& name, const QString& caption, const QString& label);

    /// False keeps the dialog open for another folder.
    [[nodiscard]] virtual bool use(const QString& folder) = 0;
};

/// Archives the definition store.
class Q_ARCHIV : public StoreDialog {
public:
    explicit Q_ARCHIV(library::Desktop& desktop);

protected:
    bool use(const QString& folder) override;
};

/// Restores the definition store.
class Q_OBNOVA : public StoreDialog {
public:
    explicit Q_OBNOVA(library::Desktop& desktop);

protected:
    bool use(const QString& folder) override;
};

} // namespace maint
