#include "platform/table/storage/journal.h"

#include "platform/base/error.h"
#include "platform/base/tidy_up.h"
#include "platform/files/disk.h"
#include "platform/files/path.h"
#include "platform/table/format/sealed.h"
#include "platform/table/format/table_header.h"

#include <QRandomGenerator>

namespace table {
namespace {

constexpr QByteArrayView signature = "DELMARO journal 1\x1A";
constexpr QLatin1String extension(".JRN");

} // namespace

static QDataStream& operator<<(QDataStream& out, const TableUndo& undo) {
    return out << undo.rowCount << undo.records;
}

static QDataStream& operator>>(QDataStream& in, TableUndo& undo) {
    return in >> undo.rowCount >> undo.records;
}

Journal::Journal(QString folder, std::uint64_t number)
    : folder_(std::move(folder)), number_(number),
      path_(files::join(folder_, QString::number(number, 16).toUpper() + extension)) {}

Journal Journal::write(const QString& folder, const Contents& contents) {
    clearAbandoned(folder);
    Journal journal(folder, QRandomGenerator::system()->generate64() | 1U);
    files::Replacement file(journal.path_);
    journal.bytes_ = seal(signature, contents);
    file.append({journal.bytes_.constData(), static_cast<std::size_t>(journal.bytes_.size())});
    journal.claim_ = file.commitClaimed();
    return journal;
}

void Journal::clearAbandoned(const QString& folder) {
    for (const QString& name : files::listFiles(folder, "*" + extension)) {
        bool isNumber = false;
        const std::uint64_t number = name.chopped(extension.size()).toULongLong(&isNumber, 16);
        // A live writer's claim refuses the removal, whatever was seen here a moment before.
        platform::tidyUp([&] {
            if (isNumber && !files::isInUse(files::join(folder, name))) {
                Journal(folder, number).removeIfDone();
            }
        });
    }
}

Journal::Contents Journal::read() const {
    const QByteArray bytes = files::isFile(path_) ? files::readAll(path_) : QByteArray();
    if (bytes.isEmpty()) {
        return {};
    }
    auto contents = unseal<Contents>(signature, bytes);
    if (!contents) {
        throw platform::Error(platform::DamagedTable, path_);
    }
    return std::move(*contents);
}

void Journal::empty() {
    files::File file(path_, files::Access::Write);
    file.truncate(0);
    try {
        file.sync();
    } catch (const platform::Error&) {
        // Whether the commit is on the disk is not known, so the old rows go back into the journal, in one step, and
        // the tables are taken back from it. Should even that fail, whoever latches a table next finds the journal old
        // or empty, and so the tables old or new.
        platform::tidyUp([&] { putBack(); });
        throw;
    }
}

void Journal::putBack() {
    files::Replacement file(path_);
    file.append({bytes_.constData(), static_cast<std::size_t>(bytes_.size())});
    file.commitOver(*claim_);
}

void Journal::removeIfDone() {
    claim_.reset();
    for (const QString& name : read().keys()) {
        const QString table = files::join(folder_, name);
        if (files::isFile(table) && HeaderState::read(files::File(table, files::Access::Read)).journal == number_) {
            return;
        }
    }
    // A journal that a crash brings back is empty, or no table names it any more: the next writer removes it.
    files::removeFile(path_, files::Durability::MayBeUndone);
}

} // namespace table
