#pragma once

// A memo is never overwritten: a changed text goes to new blocks at the end. So a row that is taken back, or that
// another user is reading, still finds its text.

#include "platform/files/file.h"

#include <cstdint>
#include <string>
#include <vector>

namespace table {

class MemoFile {
public:
    static constexpr int headerSize = 512;
    static constexpr int ownBlockSize = 64;

    /// Throws `DamagedMemoFile`, also for a missing one.
    MemoFile(const QString& path, files::Access access);

    /// Throws `DamagedMemoFile`.
    void read(std::uint32_t block, std::string& text) const;
    /// Whether a whole text of its own begins at each of these blocks: a text block that ends within the file, before
    /// the next of them and, where it begins below the header's free block, before that, since a text is written whole
    /// before the free block moves past it. A row that points elsewhere belongs to another memo file, or its texts were
    /// lost; two rows never share a block, since a text is never overwritten and a copied row gets a text of its own.
    /// The blocks' headers come in large reads in the order of the file, which a network share takes as few round
    /// trips. `blocks` comes back sorted.
    [[nodiscard]] bool holdsSeparateTexts(std::vector<std::uint32_t>& blocks) const;
    /// Returns the number of the text's first block. The caller keeps other writers out, and syncs before a row points
    /// to the text.
    [[nodiscard]] std::uint32_t add(std::string_view text);
    /// Syncs the texts added since the last sync, if any, and then notes them in the header, which thus never counts
    /// blocks that a crash may lose: a file whose header counts more blocks than it holds looks cut short. Until the
    /// next sync the count may lag, which costs our writers nothing, since they take new blocks at the end of the file.
    void sync();
    /// See `files::File::startWritingOut`.
    void startWritingOut() noexcept { file_.startWritingOut(); }
    /// As in the header of its table.
    [[nodiscard]] std::uint32_t generation() const { return generation_; }

    // For writing a new file in one stream.
    [[nodiscard]] static std::string headerBytes(qint64 fileSize, std::uint32_t generation);
    [[nodiscard]] static std::string blockBytes(std::string_view text, int blockSize = ownBlockSize);

private:
    [[nodiscard]] qint64 blockCount() const;

    files::File file_;
    int blockSize_ = 0;
    std::uint32_t nextFree_ = 0; ///< As the header had it on opening.
    std::uint32_t generation_ = 0;
    bool unsynced_ = false;
};

/// Where the old memo file waits while its table is being replaced.
[[nodiscard]] QString setAsideMemoPath(const QString& tablePath);

/// Puts that file back if the table, whose generation is given, was not replaced after all.
void recoverMemoFile(const QString& tablePath, std::uint32_t generation);

} // namespace table
