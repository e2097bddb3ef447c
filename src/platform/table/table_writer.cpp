/*
 * Builds a table in replacement files beside the final ones and puts them in place only on commit.
 * Rows are encoded one at a time into a reused record, while memo texts go to the memo file as
 * they come. Commit completes the headers, puts in the memo and index files, and the table last. A
 * new table is made under a lock on its name; an existing one is claimed and replaced, with its
 * old memo file set aside until that has succeeded.
 */
#include "platform/table/table_writer.h"

#include "platform/base/error.h"
#include "platform/base/tidy_up.h"
#include "platform/base/waiting.h"
#include "platform/files/disk.h"
#include "platform/files/name_lock.h"
#include "platform/table/format/field_codec.h"
#include "platform/table/format/index_file.h"
#include "platform/table/format/memo_file.h"
#include "platform/table/format/table_header.h"
#include "platform/table/order/tag_keys.h"
#include "platform/table/table_files.h"

#include <algorithm>
#include <optional>

namespace table {
namespace {

using platform::Error;

TableHeader headerFor(const TableDefinition& definition) {
    std::vector<Field> fields = definition.schema.fields();
    for (Field& field : fields) {
        if (field.type == FieldType::Memo) {
            // Whatever width the definition gives for a memo is overridden, because it depends on
            // the file format.
            field.width = definition.format == FileFormat::Current ? 0 : writtenMemoNumberWidth;
        }
    }
    return {definition.format, definition.codePage, Schema(std::move(fields)), definition.container,
            !definition.tags.empty()};
}

/// The generation of a table that is about to be replaced. What is no table has no memos worth keeping.
std::optional<std::uint32_t> generationOf(const files::File& old) {
    try {
        return TableHeader::read(old).generation;
    } catch (const Error&) {
        return std::nullopt;
    }
}

} // namespace

// What the writer gathers until commit. Members are initialised in the order of their declaration,
// which matters here: the header has to see the tags before they are moved out of the definition,
// and the blank record needs the header's schema.
struct TableWriter::State {
    State(const QString& tablePath, TableDefinition&& definition)
        : path(tablePath), header(headerFor(definition)), tags(std::move(definition.tags)),
          record(blankRecord(header.schema)), table(path) {}

    void store(const Field& field, text::Datum datum);
    void finishRow(bool deleted);
    void prepare();
    void commitCompanions();
    void replace(files::File& old);

    QString path;
    TableHeader header;
    std::vector<Tag> tags;
    // Reused for each row, so every field must be stored again or the value of the row before
    // would remain.
    std::string record;
    std::string encoded;
    std::string translated;
    // Reaches the header only in `prepare`.
    RowId rows = 0;
    files::Replacement table;
    std::optional<files::Replacement> memos;
};

void TableWriter::State::store(const Field& field, text::Datum datum) {
    if (header.codePage != text::CodePage::Windows1250) {
        // The text comes in code page 1250 and is mapped byte for byte, so its length stays the
        // same. The index is made unsigned first, as a byte from 0x80 up could otherwise be
        // negative.
        const text::ByteMap& map = text::translation(text::CodePage::Windows1250, header.codePage);
        translated.resize(datum.text.size());
        std::ranges::transform(datum.text, translated.begin(),
                               [&](char c) { return static_cast<char>(map[static_cast<unsigned char>(c)]); });
        datum.text = translated;
    }
    if (field.type != FieldType::Memo) {
        writeField(field, datum, record.data());
    } else if (datum.text.empty()) {
        // Clears the number that the previous row may have left in the record.
        writeMemoNumber(field, 0, record.data());
    } else {
        // The number is the block at which the text will start, so it is taken before the text is
        // appended: with ten blocks in the file, it is 10.
        writeMemoNumber(field, static_cast<std::uint32_t>(memos->size() / MemoFile::ownBlockSize), record.data());
        memos->append(MemoFile::blockBytes(datum.text));
    }
}

void TableWriter::State::finishRow(bool deleted) {
    record[0] = deleted ? '*' : ' ';
    table.append(record);
    ++rows;
}

void TableWriter::State::prepare() {
    table.append({&endOfFileMark, 1});
    table.patch(0, header.bytes());
    // Must follow the patch of the whole header, which would overwrite the count.
    table.patch(HeaderState::rowsOffset, HeaderState::rowsBytes(rows));
    table.prepare();
    if (memos) {
        // The memo file carries the same generation as its table, and its final size is known only
        // now.
        memos->patch(0, MemoFile::headerBytes(memos->size(), header.generation));
        memos->prepare();
    }
}

void TableWriter::State::commitCompanions() {
    if (memos) {
        memos->commit();
    }
    if (!tags.empty()) {
        files::writeAll(indexPath(path), IndexFile::bytesFor(tags));
    }
}

// A table and its memo file cannot be renamed in one step. So the old memo file is set aside until the table itself
// has been replaced, and whoever opens the old table meanwhile, or after a crash, puts it back.
void TableWriter::State::replace(files::File& old) {
    const auto generation = generationOf(old);
    // One more than the old table has, so 4 becomes 5. What is no table starts at 0, and its memo
    // file is not set aside.
    header.generation = generation ? *generation + 1 : 0;
    prepare();
    if (generation && memos) {
        // An earlier replacement may have been cut off, so the memo file of the old generation is
        // put back before it is set aside anew.
        recoverMemoFile(path, *generation);
        if (files::isFile(memoPath(path))) {
            files::rename(memoPath(path), setAsideMemoPath(path));
        }
    }
    try {
        commitCompanions();
        table.commitOver(old);
    } catch (const Error&) {
        // The old table stands, so it gets its memos back. Should that fail too, the caller still
        // sees the first error.
        platform::tidyUp([&] { recoverMemoFile(path, TableHeader::read(old).generation); });
        throw;
    }
    // The new table is in force by now, so a failure here must not make the commit fail.
    platform::tidyUp([&] { files::removeFile(setAsideMemoPath(path)); });
}

TableWriter::TableWriter(const QString& path, TableDefinition definition)
    : state_(std::make_unique<State>(path, std::move(definition))) {
    checkTags(state_->header.schema, state_->tags);
    // Holds the place of the header, which `prepare` writes again with the generation and the row
    // count.
    state_->table.append(state_->header.bytes());
    if (state_->header.schema.hasMemos()) {
        // Zeros reserve the space of the memo header, so that the texts start behind it.
        state_->memos.emplace(memoPath(path)).append(std::string(MemoFile::headerSize, '\0'));
    }
}

// Defined where `State` is complete, as the deletion by `unique_ptr` requires.
TableWriter::~TableWriter() = default;

void TableWriter::append(std::span<const text::Value> values, bool deleted) {
    const Schema& schema = state_->header.schema;
    Q_ASSERT(std::ssize(values) == schema.size());
    for (int i = 0; i < schema.size(); ++i) {
        // The buffer is shared by all fields, so each datum is stored before the next is made.
        state_->store(schema[i], datumFor(schema[i], values[i], state_->encoded));
    }
    state_->finishRow(deleted);
}

void TableWriter::append(std::span<const text::Datum> values, bool deleted) {
    const Schema& schema = state_->header.schema;
    Q_ASSERT(std::ssize(values) == schema.size());
    for (int i = 0; i < schema.size(); ++i) {
        state_->store(schema[i], values[i]);
    }
    state_->finishRow(deleted);
}

namespace {

/// The old table, claimed for its replacement. Another writer's replacement takes milliseconds, so it is waited for.
files::File claimForReplacing(const QString& path, std::chrono::milliseconds wait) {
    std::optional<files::File> claimed;
    const bool granted = platform::waitFor(platform::waits::folder, wait, [&] {
        try {
            claimed.emplace(path, files::Access::Write, files::Claim::Exclusive, files::AtShutGate::Refuse);
            return true;
        } catch (const Error& error) {
            // Only a refused access is worth another try; any other error ends the wait at once.
            if (error.number() != platform::AccessDenied) {
                throw;
            }
            return false;
        }
    });
    if (!granted) {
        throw Error(platform::AccessDenied, path);
    }
    return std::move(*claimed);
}

} // namespace

void TableWriter::commit(std::chrono::milliseconds wait) {
    State& state = *state_;
    if (!files::isFile(state.path)) {
        // A new table has no file yet to claim, and its memo file and the table go in one after the other: two
        // writers without a lock could each put in one of them. Whoever comes second finds the first one's table.
        const files::NameLock making = files::NameLock::hold(state.path, wait);
        // Asked again under the lock: a writer that had to wait may now find the table of the
        // first one, and goes on to replace it.
        if (!files::isFile(state.path)) {
            state.prepare();
            state.commitCompanions();
            state.table.commit();
            return;
        }
    }
    // The name lock is already released here, and this wait starts afresh with the full time.
    files::File old = claimForReplacing(state.path, wait);
    state.replace(old);
    // With tags, the commit has overwritten the old index file; without them it would stay beside
    // a table whose header names none.
    if (state.tags.empty() && files::isFile(indexPath(state.path))) {
        files::removeFile(indexPath(state.path));
    }
}

void createTable(const QString& path, TableDefinition definition) {
    // No row is appended, so this gives an empty table, or replaces an existing one by it.
    TableWriter(tablePath(path), std::move(definition)).commit();
}

} // namespace table
