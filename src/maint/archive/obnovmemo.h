#pragma once

#include "library/forms/mform2.h"
#include "maint/rebuild/closed_data.h"

class QLabel;
class QListWidget;

namespace maint {

/// Brings back missing configuration files from a folder that the user browses to. As it closes, it leaves in the
/// host's flag `lObnova` whether it did.
class obnovmemo : public library::mform2 {
public:
    obnovmemo(library::Desktop& desktop, host::RegisterData& data);

protected:
    void Destroy() override;

private:
    void showFolder(const QString& folder);

    const Register target_;
    QString folder_;
    QLabel* path_;
    QListWidget* LstFiles_;
};

} // namespace maint
