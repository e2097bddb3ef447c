#pragma once

// The one way in which several files are changed together.
//
// The old files are copied into a folder, and a mark is written there last. While the mark stands, the copy is the
// only whole state: whoever finds it puts it back. Removing the mark is what makes the change final. A copy without
// the mark is never used, because the files that it was taken from are whole then, old or new.

#include "host/context.h"
#include "platform/base/progress.h"

namespace library {

/// The caller sees to it that only one station works with a copy at a time. Failures go to the error hook.
class SafetyCopy {
public:
    /// The name of the mark. Each line of it is the number of an origin, a blank and a mask that the copy covers; or
    /// `copiedMark`, the number of an origin, the size of a file that the copy holds of it and its name.
    static constexpr const char* markName = "KOPIE.OK";
    static constexpr const char* copiedMark = "=";

    /// The files of the first origin lie in `folder` itself, those of the others in numbered subfolders.
    SafetyCopy(host::Context& context, QString folder, QStringList origins);

    [[nodiscard]] const QString& folder() const { return folder_; }
    /// Where the copy keeps the files of an origin.
    [[nodiscard]] QString folderFor(int origin) const;
    [[nodiscard]] bool isComplete() const;
    /// Whether the copy is complete and stands for this file of the first origin.
    [[nodiscard]] bool covers(const QString& name) const;

    /// Copies the files that match each origin's masks and marks the copy complete. It discards what the folder held.
    [[nodiscard]] bool take(const std::vector<QStringList>& masks, const platform::Progress& progress = {});
    /// Runs `change` and makes it final. When it fails, the copy stays in force.
    [[nodiscard]] bool commitAfter(const QString& method, const std::function<void()>& change);
    /// Gives the origins their old files again and removes those that have been added under the masks. Does nothing
    /// with an incomplete copy. A copy that has lost a file that it took is refused before anything is put back. When
    /// it fails, the copy stays in force.
    [[nodiscard]] bool putBack();
    /// Leaves the folder empty, the mark going first. Only for a copy that nothing depends on. Throws when it fails.
    void discard() const;

    /// A memory-variable file of the first origin that other stations save into while the change runs, and that a mask
    /// of its own names. A put-back gives back only these variables of it, merged into what the file holds then under
    /// its lock: replacing the whole file would undo what another station saved in between.
    void mergeOnPutBack(const QString& name, const QStringList& variables);

    /// `commitAfter`, then `putBack` if that failed, and then the folder goes. True when the change is final.
    [[nodiscard]] bool changeOrUndo(const QString& method, const std::function<void()>& change);

private:
    [[nodiscard]] QString markPath() const;
    [[nodiscard]] QStringList markedMasks(int origin) const;
    /// Throws when a file that the copy took is missing or has another size.
    void checkWhole() const;
    void putBack(int origin) const;
    void putBackMerged() const;

    host::Context& context_;
    QString folder_;
    QStringList origins_;
    QString mergedFile_;
    QStringList mergedVariables_;
};

// Tidying up after work that is over. What cannot be removed does no harm, so these never fail.

void discardFile(const QString& path) noexcept;
/// Removes a folder with the working files in it.
void discardFolder(const QString& folder) noexcept;
/// Leaves the folder itself.
void clearFolder(const QString& folder) noexcept;

} // namespace library
