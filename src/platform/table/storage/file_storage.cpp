#include "platform/table/storage/file_storage.h"

#include "platform/base/error.h"
#include "platform/base/tidy_up.h"
#include "platform/files/disk.h"
#include "platform/files/path.h"
#include "platform/table/container.h"
#include "platform/table/order/tag_keys.h"
#include "platform/table/table_files.h"

#include <QScopeGuard>

#include <algorithm>
#include <ranges>

namespace table {
namespace {

using files::LockKind;
using platform::Error;

constexpr auto ownCodePage = text::CodePage::Windows1250;

/// Falls back on reading, and then says so in `access`, for a file that we have no right to write.
files::File openTable(const QString& path, const OpenOptions& options, files::Access& access) {
    try {
        return {path, access, options.exclusive ? files::Claim::Exclusive : files::Claim::Shared};
    } catch (const Error& error) {
        if (options.exclusive || error.number() != platform::AccessDenied) {
            throw;
        }
    }
    access = files::Access::Read;
    return {path, access, files::Claim::Shared};
}

/// Building an order is the costly part of opening a form, so sessions share them. An entry lives only while the table
/// is open, that is while nobody can replace, pack or reindex it.
std::shared_ptr<SharedState> sharedStateOf(const files::FileId& file) {
    static std::map<files::FileId, std::weak_ptr<SharedState>> states;
    std::erase_if(states, [](const auto& entry) { return entry.second.expired(); });
    auto state = states[file].lock();
    if (!state) {
        state = std::make_shared<SharedState>();
        states[file] = state;
    }
    return state;
}

std::optional<Container> readableContainer(const QString& path) {
    try {
        return Container::openTableList(path);
    } catch (const Error&) {
        return std::nullopt;
    }
}

} // namespace

FileStorage::FileStorage(const QString& path, const OpenOptions& options)
    : exclusive_(options.exclusive), bare_(options.bare), file_(openTable(path, options, access_)),
      header_(TableHeader::read(file_)), locks_(std::make_shared<RowLocks>(file_)) {
    shared_ = sharedStateOf(file_.id());
    const Lock latched = latch(LockKind::Shared);
    if (header_.schema.hasMemos()) {
        recoverMemoFile(path, header_.generation);
        memos_.emplace(memoPath(path), access_);
    }
    if (!bare_) {
        openIndexAndContainer();
    }
}

void FileStorage::openIndex() {
    tags_ = index_.emplace(indexPath(path()), access_).tags();
    try {
        checkTags(header_.schema, tags_);
    } catch (const Error&) {
        throw Error(platform::DamagedIndex, indexPath(path()));
    }
}

void FileStorage::openIndexAndContainer() {
    const QString name = files::stemOf(path());
    // Only the name of the link counts: a table cannot send us to another folder.
    const auto container =
        header_.container.isEmpty()
            ? std::nullopt
            : readableContainer(files::join(files::folderOf(path()), files::nameOf(header_.container)));
    if (files::isFile(indexPath(path()))) {
        openIndex();
    } else if (header_.hasIndex) {
        const bool keyed = container && container->hasPrimaryKey(name);
        throw Error(keyed ? platform::PrimaryIndexMissing : platform::IndexMissing, indexPath(path()));
    }
    if (!header_.container.isEmpty() && !(container && container->contains(name))) {
        throw Error(platform::NotInContainer, path());
    }
}

Lock FileStorage::latch(LockKind kind) {
    return locks_->latch(kind, [&] { catchUp(kind); });
}

void FileStorage::catchUp(LockKind kind) {
    HeaderState state = HeaderState::read(file_);
    if (state.journal != 0 && access_ == files::Access::Write) {
        if (kind == LockKind::Shared) {
            // Two readers that both kept their latch would wait for each other for ever.
            file_.unlock(RowLocks::latchOffset, 1);
            file_.lock(RowLocks::latchOffset, 1, LockKind::Exclusive, platform::waits::record);
        }
        recover();
        state = HeaderState::read(file_);
    } else if (state.journal != 0 && !Journal(files::folderOf(path()), state.journal).read().isEmpty()) {
        throw Error(platform::AccessDenied, path());
    }
    if (state.rows == count_) {
        return;
    }
    if (file_.size() < header_.offsetOf(state.rows + 1)) {
        throw Error(platform::DamagedTable, path());
    }
    if (std::exchange(count_, state.rows) >= 0) {
        ++shared_->revision;
    }
}

void FileStorage::recover() {
    const std::uint64_t number = HeaderState::read(file_).journal;
    if (number == 0) {
        return;
    }
    Journal journal(files::folderOf(path()), number);
    const Journal::Contents contents = journal.read();
    if (const auto undo = contents.find(journalKey()); undo != contents.end()) {
        restore(*undo);
    }
    markJournal(0);
    platform::tidyUp([&] { journal.removeIfDone(); });
}

// Nobody has seen the rows that are taken back, so the orders in memory need not hear of it.
void FileStorage::restore(const TableUndo& undo) {
    for (const auto& [row, record] : undo.records.toStdMap()) {
        writeRecords(row, record.toStdString());
    }
    file_.write(header_.offsetOf(undo.rowCount + 1), {&endOfFileMark, 1});
    setCount(undo.rowCount);
    file_.sync();
}

// Sectors whose bytes stay as they were are the same whether a cut leaves them old or new.
bool FileStorage::writesWhole(RowId row, std::string_view record) const {
    std::string old(record.size(), '\0');
    read(row, old);
    const auto first = std::ranges::mismatch(old, record).in1 - old.begin();
    if (first == std::ssize(old)) {
        return true;
    }
    const auto unchangedEnd = std::ranges::mismatch(old | std::views::reverse, record | std::views::reverse).in1;
    const auto last = old.rend() - unchangedEnd - 1;
    const qint64 start = header_.offsetOf(row);
    return (start + first) / sectorSize == (start + last) / sectorSize;
}

QString FileStorage::journalKey() const {
    return files::nameOf(path()).toUpper();
}

void FileStorage::markJournal(std::uint64_t number) {
    file_.write(HeaderState::journalOffset, HeaderState::journalBytes(number));
}

void FileStorage::read(RowId first, std::span<char> records) const {
    if (file_.read(header_.offsetOf(first), records) != records.size()) {
        throw Error(platform::DamagedTable, path());
    }
    translateRecords(header_.schema, records, header_.codePage, ownCodePage);
}

void FileStorage::readMemo(std::uint32_t number, std::string& text) const {
    memos_->read(number, text);
    translateText(text, header_.codePage, ownCodePage);
}

std::uint64_t FileStorage::changeCount() const {
    return index_ ? index_->changeCount() : 0;
}

std::optional<std::vector<RowId>> FileStorage::changesSince(std::uint64_t changeCount) const {
    return index_ ? index_->changesSince(changeCount) : std::nullopt;
}

void FileStorage::writeRecords(RowId first, std::string records) {
    translateRecords(header_.schema, records, ownCodePage, header_.codePage);
    ++shared_->revision;
    file_.write(header_.offsetOf(first), records);
}

void FileStorage::setCount(RowId count) {
    file_.write(HeaderState::rowsOffset, HeaderState::rowsBytes(count));
    count_ = count;
}

void FileStorage::write(RowId row, std::string_view record) {
    // A row that reached the disk before its texts would point at blocks that a crash may lose.
    if (memos_) {
        memos_->sync();
    }
    if (index_) {
        index_->logChange(row);
    }
    writeRecords(row, std::string(record));
}

RowId FileStorage::writeAppended(std::string_view records) {
    const RowId count = count_ + static_cast<RowId>(records.size() / header_.schema.recordSize());
    if (count > mostRows) {
        throw Error(platform::CannotWrite, path());
    }
    file_.write(header_.offsetOf(count + 1), {&endOfFileMark, 1});
    writeRecords(count_ + 1, std::string(records));
    return count;
}

void FileStorage::append(std::string_view records) {
    // The count goes last, and only once the rows and their texts are on the disk: a count that a crash left ahead of
    // them would show blank rows, or a file too short to open.
    const RowId count = writeAppended(records);
    sync();
    setCount(count);
}

void FileStorage::appendUnsynced(std::string_view records) {
    setCount(writeAppended(records));
    // The disk goes on writing while the next rows are made, so that the one sync at the end has little left to do.
    file_.startWritingOut();
    if (memos_) {
        memos_->startWritingOut();
    }
}

void FileStorage::append(std::string_view records, std::uint64_t journal) {
    const RowId count = writeAppended(records);
    // The count and the journal's number share the header's first bytes, which the disk writes whole.
    const std::string journalBytes = HeaderState::journalBytes(journal);
    std::string state(HeaderState::journalOffset + journalBytes.size() - HeaderState::rowsOffset, '\0');
    if (file_.read(HeaderState::rowsOffset, state) != state.size()) {
        throw Error(platform::DamagedTable, path());
    }
    state.replace(0, HeaderState::rowsBytes(count).size(), HeaderState::rowsBytes(count));
    state.replace(HeaderState::journalOffset - HeaderState::rowsOffset, journalBytes.size(), journalBytes);
    file_.write(HeaderState::rowsOffset, state);
    count_ = count;
}

std::uint32_t FileStorage::addMemo(std::string_view text) {
    std::string stored(text);
    translateText(stored, ownCodePage, header_.codePage);
    return memos_->add(stored);
}

void FileStorage::sync() {
    if (memos_) {
        memos_->sync();
    }
    file_.sync();
}

void FileStorage::setTags(std::vector<Tag> tags) {
    shared_->orders.clear();
    index_.reset();
    tags_.clear();
    // In both directions the header never promises an index file that is not there.
    if (tags.empty()) {
        header_.writeHasIndex(file_, false);
        // Else the file could be gone after a crash while the header still promised it.
        file_.sync();
        files::removeFile(indexPath(path()));
        return;
    }
    files::writeAll(indexPath(path()), IndexFile::bytesFor(tags));
    openIndex();
    header_.writeHasIndex(file_, true);
}

// The memo file stays as it is, so that replacing one file does it all. A rebuild frees the blocks of dropped rows.
void FileStorage::compact(bool keepRows) {
    latch(LockKind::Shared).release();
    std::string bytes(static_cast<std::size_t>(header_.size), '\0');
    if (file_.read(0, bytes) != bytes.size()) {
        throw Error(platform::DamagedTable, path());
    }
    files::Replacement packed(path());
    packed.append(bytes);
    RowId kept = 0;
    if (keepRows) {
        forEachRecord(*this, 1, [&](RowId, const RecordView& record) {
            if (!record.deleted()) {
                bytes.assign(record.bytes, header_.schema.recordSize());
                translateRecords(header_.schema, bytes, ownCodePage, header_.codePage);
                packed.append(bytes);
                ++kept;
            }
        });
    }
    packed.append({&endOfFileMark, 1});
    packed.patch(HeaderState::rowsOffset, HeaderState::rowsBytes(kept));
    const auto followFile = qScopeGuard([this] {
        const std::uint64_t revision = shared_->revision;
        shared_ = sharedStateOf(file_.id());
        shared_->revision = revision + 1;
    });
    packed.commitOver(file_);
    count_ = kept;
}

void FileStorage::forgetContainer() {
    header_.forgetContainer(file_);
    file_.sync();
}

} // namespace table
