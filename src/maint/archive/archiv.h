#pragma once

#include "library/controls/button_groups.h"
#include "maint/archive/archive_folder.h"
#include "maint/rebuild/closed_data.h"

namespace maint {

class FolderBox;

/// The modal window that archives the data or the configuration, or restores them. It stays open for further runs.
class archiv : public ui::Form {
public:
    enum class Task {
        Archive,
        AutomaticArchive, ///< Only the data are offered, and the window closes after one run.
        Restore,          ///< In restore mode only the data are offered.
    };

    archiv(library::Desktop& desktop, host::RegisterData& data, Task lcUkol);

    /// True once the window has closed after a configuration restore, or in restore mode without a run.
    [[nodiscard]] bool endsProgram() const { return endsProgram_; }

protected:
    void Init() override;
    void Destroy() override;

private:
    [[nodiscard]] ArchiveType chosenType() const;
    void run();

    library::Desktop& desktop_;
    const Register target_;
    const Task lcUkol_;
    FolderBox* folder_;
    library::optgr* OptGr1_;
    library::chkbox* chkKomp_;
    library::cmgok* Cmgok1_;
    std::optional<library::SavedToolbar> savedToolbar_;
    bool lRetVal_ = false; ///< A run has been made.
    bool endsProgram_ = false;
};

} // namespace maint
