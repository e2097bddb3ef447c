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

} // namespace

static QDataStream& operator<<(QDataStream& out, const TableUndo& undo) {
    return out << undo.rowCount << undo.records;
}

static QDataStream& operator>>(QDataStream& in, TableUndo& undo) {
    return in >> undo.rowCount >> undo.records;
}

Journal::Journal(QString folder, std::uint64_t number)
    : folder_(std::move(folder)), number_(number),
      path_(files::join(folder_, QString::number(number, 16).toUpper() + ".JRN")) {}

Journal Journal::write(const QString& folder, const Contents& contents) {
    Journal journal(folder, QRandomGenerator::system()->generate64() | 1U);
    files::writeAll(journal.path_, seal(signature, contents));
    return journal;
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

void Journal::empty() const {
    files::File file(path_, files::Access::Write);
    file.truncate(0);
    platform::tidyUp([&] { file.sync(); });
}

void Journal::removeIfDone() const {
    for (const QString& name : read().keys()) {
        const QString table = files::join(folder_, name);
        if (files::isFile(table) && HeaderState::read(files::File(table, files::Access::Read)).journal == number_) {
            return;
        }
    }
    files::removeFile(path_);
}

} // namespace table
