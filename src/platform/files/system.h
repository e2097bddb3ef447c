#pragma once

// What the sources of this folder share about the operating system. Nothing outside the folder includes it.

#include "platform/base/error.h"
#include "platform/files/file.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <string_view>
#include <sys/stat.h>

namespace files {

/// The byte whose lock is a file's claim.
constexpr qint64 claimByte = File::lockLimit;
/// Held by a keeper while it waits for a file's exclusive claim and holds it, and passed by users on their way to a
/// shared one: see `claimAsKeeper`.
constexpr qint64 turnByte = File::lockLimit + 1;
/// Held as shared by users who wait for a keeper, who go first before the next keeper's turn.
constexpr qint64 waitingByte = File::lockLimit + 3;
/// Held by a keeper, and only by one, from the moment that it asks for a file's exclusive claim until it lets go.
constexpr qint64 keeperByte = File::lockLimit + 4;
/// Held while a file is being removed or replaced. Whoever wants to claim the file waits here instead of being refused.
constexpr qint64 gateByte = File::lockLimit + 2;

/// Listings leave out the names that begin with this: those of unfinished replacements and of files kept aside, which
/// go on with a number, and that of a folder's claim.
constexpr QLatin1String temporaryPrefix(".~delmaro-");
/// A file or folder on its way to another spelling of its name, which follows.
constexpr QLatin1String respellingPrefix(".~delmaro-as-");

/// A resolved path as the system takes it.
[[nodiscard]] QByteArray native(const QString& path);

/// A resolved path, with its status where it names something.
struct Found {
    QString path;
    std::optional<struct stat> status;
};
/// `resolve`, with what it found there.
[[nodiscard]] Found find(const QString& path, const QString& base = {});
/// Tells `resolve` what a folder of a file system that ignores letter case holds, as listed just now, so that it need
/// not list it again while the folder stays as it is.
void keepListing(const struct stat& folder, const QStringList& names);
/// Tells `resolve` the spelling of a file that this process has just made, where no name stood in any spelling.
void keepMadeName(const QString& path, const struct stat& status);
/// Forgets the spellings that `resolve` keeps of paths on file systems that ignore letter case: to be called when a
/// folder of this process goes or changes its name, and when a name changes only its letter case.
void forgetSpellings();

enum class Links { Follow, Keep };
[[nodiscard]] std::optional<struct stat> statusOf(const QString& path, Links links = Links::Follow);
/// All that a folder holds, sorted. Nothing when it cannot be read.
[[nodiscard]] QStringList entriesOf(const QString& folder);

/// Throws the error that stands for `errno`, or `otherwise`.
[[noreturn]] void throwSystemError(const QString& path, platform::ErrorNumber otherwise);

/// Makes a change of names durable. A file system that cannot sync a folder at all is taken at its word; any other
/// failure throws `CannotWrite`, since the change may then be lost and must not be reported as done.
void syncFolder(const QString& folder);

void renameEntry(const QString& from, const QString& to);

/// Whether `path` itself, not a link on the way, names the file that `file` has open.
[[nodiscard]] bool names(const QString& path, const File& file);
/// Removes `path` where it still names the file that `held` has open; false where it does not. The caller holds that
/// file's claim and gate, so that nobody else can remove or replace the name in between, nor make it anew: a name is
/// never removed by one who no longer holds it, since that could be somebody else's by then.
bool removeHeldName(const QString& path, const File& held);

/// Makes a file at `path` where no name stands, claimed exclusively from the moment that it appears. Nothing where a
/// name stands, or where somebody took the new file for one left behind before it was claimed. Errors name `known`.
[[nodiscard]] std::optional<File> createWhereFree(const QString& path, const QString& known);
/// A new file under a temporary name of its own beside `target`, claimed from the moment that it appears. Its path is
/// the temporary's; errors name `target`.
[[nodiscard]] File createTemporary(const QString& target);

/// A copy of what `source` holds, under a temporary name of its own beside `target`, synced, claimed and behind its
/// gate. Should this fail, nothing of it stays.
[[nodiscard]] File copyBeside(const File& source, const QString& target);

/// Renames `from` to `to` unless a name stands there, which then stays as it is: false. A file system that cannot
/// rename without replacing gets a file or folder of this process's own at `to` first, made where no name stood and
/// held behind its gate, and the rename replaces only that.
bool renameWhereFree(const QString& from, const QString& to);

/// The old version of a file, kept so that it can be put back: under a second name where the file system gives one,
/// which is made only where no name stands (a link fails on one that does) and is claimed from the moment that it
/// appears, since its file is; it goes with this object, while the file is still held. Should the process die first,
/// the next clearing of the folder removes it. Where no second name can be made, as on FAT, the file that is held
/// open is what keeps the old version, and putting it back puts a copy of it under the name.
class Aside {
public:
    /// `held` has the file at `path` open, claimed, and behind its gate, for as long as this lives: whoever clears a
    /// folder takes a second name whose gate is free for one that a process left when it died. Nothing is kept where
    /// `path` names another file. Once a copy has been put back, `held` is that copy, claimed and behind its gate.
    Aside(File& held, const QString& path);
    ~Aside();
    Aside(const Aside&) = delete;
    Aside& operator=(const Aside&) = delete;

    [[nodiscard]] bool exists() const { return keeps_; }
    /// Puts the file back in one step over `to`, which the caller holds too. It has no second name then.
    void moveOver(const QString& to);
    /// Gives the file the name `to` again, unless somebody has made a file there since.
    void putBackAt(const QString& to);

private:
    enum class Placing { Over, WhereFree };
    void putCopyAt(const QString& to, Placing placing);

    File& held_;
    bool keeps_ = false;
    QString path_; ///< The second name, if there is one.
};

/// What becomes of a moved file when its move is taken back.
enum class Moved {
    Back, ///< It gets its old name again, where nobody has made another file there since.
    Away, ///< A new version, which nobody else knows of, loses its name.
};

/// Renames `from` over `to` durably. Should a sync fail, the names are put back as they were before it throws, so that
/// the failure leaves the old state in sight as any failing step does. `old` holds the file that `to` names, if any,
/// as `Aside` needs, and that file is kept aside meanwhile. The caller holds the moved file likewise.
void moveDurably(const QString& from, const QString& to, File* old, Moved whenTakenBack);

/// Tell the power-cut recorder in force, if there is one, of a change that has just been made.
namespace recorded {
void written(int descriptor, qint64 offset, std::string_view bytes);
void truncated(int descriptor, qint64 size);
void synced(int descriptor);
/// A file or folder made at `path`.
void created(const QString& path);
void renamed(const QString& from, const QString& to);
/// A second name for a file.
void linked(const QString& existing, const QString& path);
/// A file or an empty folder.
void removed(const QString& path);
void syncedFolder(const QString& folder);
} // namespace recorded

/// Keeps everybody away from a file, if there is one, for the moment that it takes to remove or replace it.
class Takeover {
public:
    /// `path` is resolved. Throws `AccessDenied` while the file is in use.
    explicit Takeover(const QString& path);

    /// False when there was no file by the time that it was looked at. Its name may stand for another file then, which
    /// must not be removed in its place.
    [[nodiscard]] bool holdsFile() const { return file_.descriptor_ >= 0; }
    /// Claimed and behind its gate, when there is one.
    [[nodiscard]] const File& file() const { return file_; }
    [[nodiscard]] File& file() { return file_; }

    /// Removes a temporary name whose maker is gone: one whose file nobody claims, or which is a second name of a file
    /// that others use under its first. False when there is no such name.
    static bool clearAbandoned(const QString& path);

private:
    enum class Found { Nothing, Held, InUse };

    Takeover() = default;
    /// Leaves `file_` open behind the gate unless nothing was found.
    Found seize(const QString& path);

    File file_;
};

} // namespace files
