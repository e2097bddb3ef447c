#include "platform/table/table_files.h"

#include "platform/files/disk.h"
#include "platform/files/path.h"
#include "platform/table/format/memo_file.h"
#include "platform/table/storage/file_storage.h"

#include <QHash>

namespace table {

QString tablePath(const QString& path) {
    return files::extensionOf(path).isEmpty() ? files::withExtension(path, "DBF") : path;
}

QString memoPath(const QString& path) {
    static const QHash<QString, QString> special{{"FRX", "FRT"}, {"LBX", "LBT"}, {"DBC", "DCT"}};
    return files::withExtension(path, special.value(files::extensionOf(path).toUpper(), "FPT"));
}

QString indexPath(const QString& path) {
    return files::withExtension(path, files::extensionOf(path).toUpper() == "DBC" ? "DCX" : "CDX");
}

void eraseTable(const QString& path) {
    const QString table = tablePath(path);
    // The table goes first: that fails while it is open, and no table is ever left without its memos.
    for (const QString& file : {table, memoPath(table), setAsideMemoPath(table), indexPath(table)}) {
        files::removeFile(file);
    }
}

void freeTable(const QString& path) {
    FileStorage(tablePath(path), {.exclusive = true, .bare = true}).forgetContainer();
}

} // namespace table
