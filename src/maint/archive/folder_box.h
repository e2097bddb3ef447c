#pragma once

#include "library/controls/controls.h"

namespace maint {

/// The archive picture, and a labelled box for the archive folder with a button that opens the folder dialog.
class FolderBox : public QWidget {
public:
    FolderBox(ui::Form& form, host::Context& context, const QString& label);

    /// From now on the user cannot leave the box while it names a folder that does not exist.
    void checkOnLeaving(ui::Form& form);
    /// The folder, if it may serve (see `checkedArchiveFolder`). Otherwise the user is told, and is back in the box.
    [[nodiscard]] std::optional<QString> checkedFolder(bool plain = false);

private:
    void browse();

    host::Context& context_;
    library::mtextbox* txtDir_;
};

} // namespace maint
