/*
 * Derives the names of the files that belong to a table from its path, and copies, removes or
 * checks them together. The order in which the files are handled matters, because a table must not
 * be found without its memos.
 */
#include "platform/table/table_files.h"

#include "platform/base/error.h"
#include "platform/files/disk.h"
#include "platform/files/path.h"
#include "platform/table/data_session.h"
#include "platform/table/format/field_codec.h"
#include "platform/table/format/memo_file.h"
#include "platform/table/storage/file_storage.h"

#include <QHash>

namespace table {

QString tablePath(const QString& path) {
    return files::extensionOf(path).isEmpty() ? files::withExtension(path, "DBF") : path;
}

QString memoPath(const QString& path) {
    // Looked up in capitals, so "frx" gives FRT as well; an extension that is not listed gives
    // FPT.
    static const QHash<QString, QString> special{{"FRX", "FRT"}, {"LBX", "LBT"}, {"DBC", "DCT"}};
    return files::withExtension(path, special.value(files::extensionOf(path).toUpper(), "FPT"));
}

QString indexPath(const QString& path) {
    return files::withExtension(path, files::extensionOf(path).toUpper() == "DBC" ? "DCX" : "CDX");
}

QString asideName(const QString& path) {
    const QString base = files::join(files::folderOf(path), files::stemOf(path).toUpper() + "_POSKOZENA_");
    for (int number = 1;; ++number) {
        const QString name = base + QString::number(number) + '.' + files::extensionOf(path);
        // All three names have to be free: if only PEOPLE_POSKOZENA_1.FPT is there, the answer is
        // number 2, since the damaged table would otherwise be paired with a stranger's memos.
        if (!files::isFile(name) && !files::isFile(memoPath(name)) && !files::isFile(indexPath(name))) {
            return name;
        }
    }
}

void copyTable(const QString& from, const QString& to) {
    // The memos first: a table whose copy stands has its memos beside it.
    for (const auto& name : {memoPath, indexPath}) {
        if (files::isFile(name(from))) {
            files::copyFile(name(from), name(to));
        }
    }
    files::copyFile(from, to);
}

void eraseTable(const QString& path) {
    // The set-aside memo file is one that an interrupted replacement can leave behind.
    const QString table = tablePath(path);
    // The table goes first: that fails while it is open, and no table is ever left without its memos.
    for (const QString& file : {table, memoPath(table), setAsideMemoPath(table), indexPath(table)}) {
        files::removeFile(file);
    }
}

bool memosFitRows(const QString& path) {
    try {
        DataSession session;
        const Cursor& table = session.open(path, {.readOnly = true, .bare = true});
        if (!table.schema().hasMemos()) {
            return true;
        }
        std::vector<std::uint32_t> blocks;
        table.scan([&](RowId, const RecordView& record) {
            for (const Field& field : table.schema()) {
                if (field.type == FieldType::Memo) {
                    // Block 0 means that the row has no memo, so it is not checked.
                    if (const std::uint32_t block = memoNumber(field, record.bytes); block != 0) {
                        blocks.push_back(block);
                    }
                }
            }
        });
        return MemoFile(memoPath(table.path()), files::Access::Read).holdsSeparateTexts(blocks);
    } catch (const platform::Error&) {
        // A table or memo file that cannot be opened or read counts as one that does not fit.
        return false;
    }
}

void requireFields(const QString& path, const Schema& found, const Schema& expected) {
    for (const Field& field : expected) {
        const auto index = found.find(field.name);
        // Widths are not compared, and fields that only `found` has are ignored. The second test
        // is needed besides the shape, so that a memo is matched by nothing but a memo.
        const bool sameKind = index && found[*index].shape().type == field.shape().type &&
                              (found[*index].type == FieldType::Memo) == (field.type == FieldType::Memo);
        if (!sameKind) {
            throw platform::Error(platform::NotATable, path,
                                  QString("Tabulka '%1' je poškozena: chybí jí položka %2 typu %3.")
                                      .arg(path, field.name, QChar(static_cast<char>(field.type))));
        }
    }
}

void freeTable(const QString& path) {
    // A bare table is writable only when it is open exclusively, hence both options. The storage
    // is a temporary, which closes the table at the end of the statement.
    FileStorage(tablePath(path), {.exclusive = true, .bare = true}).forgetContainer();
}

} // namespace table
