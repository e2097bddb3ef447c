#pragma once

// Locks are the operating system's. They belong to one `File`, so two in one process exclude each other as two
// processes do, and they die with their process.

#include "platform/base/waiting.h"

#include <QString>

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace files {

enum class Access { Read, Write, Create /* `Write`, and an empty file is made where there is none */ };

/// What an open file means to others. A claimed file cannot be erased, renamed or replaced.
enum class Claim { None, Shared, Exclusive };

enum class LockKind { Shared, Exclusive };

/// What a claim does that finds the file's gate shut, as it is while somebody removes or replaces the file.
enum class AtShutGate {
    Wait,   ///< For as long as `File::lockWait`, shown as any wait for another station.
    Refuse, ///< `AccessDenied` at once, as for a file in use: for claims that are retried by a wait of their own, so
            ///< that the gate is waited for within that wait's bound.
};

/// Tells files apart whatever their names.
struct FileId {
    std::uint64_t device = 0;
    std::uint64_t node = 0;
    auto operator<=>(const FileId&) const = default;
};

/// An open file. Failures throw as described in disk.h; a claim that is refused is `AccessDenied`.
class File {
public:
    /// Callers may lock bytes below this offset, also far beyond the end of the file. Claims use those above.
    static constexpr qint64 lockLimit = qint64{1} << 60;
    /// For how long `lock`, and a claim at a shut gate, wait for another holder of bytes that nobody should hold for
    /// longer than one operation.
    static constexpr std::chrono::seconds lockWait{30};

    /// An exclusive claim or lock needs the right to write. A write-protected file can be read and claimed as shared.
    File(const QString& path, Access access, Claim claim = Claim::None, AtShutGate atShutGate = AtShutGate::Wait);
    ~File();
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;

    [[nodiscard]] const QString& path() const { return path_; } ///< Resolved.
    [[nodiscard]] FileId id() const;
    [[nodiscard]] qint64 size() const;

    /// Returns how many bytes were read, which is fewer than asked only at the end of the file.
    [[nodiscard]] std::size_t read(qint64 offset, std::span<char> buffer) const;
    void write(qint64 offset, std::string_view bytes);
    void truncate(qint64 size);
    void sync();
    /// Starts writing out what has been written so far, and returns at once. It promises nothing, but a later sync
    /// then has less to wait for.
    void startWritingOut() noexcept;

    /// False when another `File` holds any of these bytes.
    [[nodiscard]] bool tryLock(qint64 offset, qint64 length, LockKind kind);
    /// Waits for the bytes as for another station's work, telling the user that he waits for `reason`, and throws
    /// `AccessDenied` once `lockWait` has passed. Only for locks that nobody holds for longer than one operation.
    void lock(qint64 offset, qint64 length, LockKind kind, const QString& reason = platform::waits::folder);
    void unlock(qint64 offset, qint64 length) noexcept;
    /// True when another `File` holds any of these bytes. Takes no lock, so it disturbs nobody.
    [[nodiscard]] bool isLocked(qint64 offset, qint64 length) const;

private:
    friend class Aside;
    friend class FolderClaim;
    friend class Replacement;
    friend class Takeover;
    friend std::optional<File> createWhereFree(const QString& path, const QString& known);
    friend File copyBeside(const File& source, const QString& target);

    File() = default;
    void open(Access access, bool writable);
    void close() noexcept;
    /// False once the file has been removed or replaced: a claim on it then protects nothing.
    [[nodiscard]] bool isAtItsPath() const;

    QString path_;
    int descriptor_ = -1;
    bool created_ = false; ///< Its name is not on the disk for certain until the folder has been synced too.
};

/// A new version of a file, written beside it. Until `commit` the old file, if there is one, is untouched; without
/// `commit` the new one is removed again. What a killed process left is cleared by the next replacement in that folder,
/// or by `clearAbandonedReplacements`.
class Replacement {
public:
    explicit Replacement(const QString& path);
    ~Replacement();
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    [[nodiscard]] const QString& path() const { return path_; }

    /// Adds bytes at the end, through a buffer.
    void append(std::string_view bytes);
    /// Overwrites bytes that were appended before, such as a count in a header.
    void patch(qint64 offset, std::string_view bytes);
    [[nodiscard]] qint64 size() const;

    /// Writes everything out and syncs, so that of `commit` only the renaming is left to fail.
    void prepare();
    /// Puts the new file in the old one's place. Throws `AccessDenied` while the old one is in use.
    void commit();
    /// `commit` for the holder of an exclusive claim on the old file: `open` becomes the new file, claimed likewise,
    /// with no moment in between at which another user could open either.
    void commitOver(File& open);
    /// `commit`, and the new file stays claimed exclusively by what is returned. Nobody can open it claimed, remove or
    /// replace it before that is closed, not even at the moment at which it appears under its name.
    [[nodiscard]] File commitClaimed();

private:
    void flush();
    /// `old` holds the file that the new one replaces, if there is one.
    void moveIntoPlace(File* old);
    /// Leaves the new file at its path with the gate still shut.
    void replaceUnderGate();

    QString path_;
    QString temporary_; ///< Where the new file is written.
    File file_;
    std::string buffer_;
    qint64 written_ = 0;
    bool synced_ = false;
    bool committed_ = false;
};

/// Removes what replacements and the holders of names' locks in the folder left when their processes died. What is
/// still being written or held stays. False when some temporary could not be removed.
bool clearAbandonedReplacements(const QString& folder);

} // namespace files
