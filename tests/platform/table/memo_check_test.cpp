// Which memo files `memosFitRows` takes for those of a table's rows, shown on a small table whose bytes each case
// bends as a foreign or damaged memo file would.

#include "platform/files/faults.h"
#include "platform/files/path.h"
#include "platform/table/table_files.h"
#include "platform/table/table_writer.h"
#include "support/temp_folder.h"
#include "support/testing.h"

#include <QtEndian>

#include <functional>

namespace table {
namespace {

constexpr int firstBlock = 512 / 64;

/// A table of three rows whose texts take one, two and one blocks of 64 bytes: blocks 8, 9-10 and 11.
class MemoTable : public support::TempFolder {
public:
    MemoTable() {
        TableWriter writer(path("T.DBF"), {{{"ID", FieldType::Numeric, 2}, {"M", FieldType::Memo}}});
        for (const auto& [id, text] :
             std::vector<std::pair<int, QString>>{{1, "krátký"}, {2, QString(100, 'x')}, {3, "také krátký"}}) {
            const std::vector<text::Value> row{id, text};
            writer.append(row);
        }
        writer.commit();
    }

    /// Makes a row point to another block.
    void point(int row, quint32 block) const {
        QByteArray table = read("T.DBF");
        const int first = qFromLittleEndian<quint16>(support::bytesAt(table, 8, 2));
        const int size = qFromLittleEndian<quint16>(support::bytesAt(table, 10, 2));
        qToLittleEndian(block, support::bytesAt(table, first + (row - 1) * size + 1 + 2, 4));
        write("T.DBF", table);
    }
    /// Overwrites bytes of the memo file.
    void patchMemos(int offset, const QByteArray& bytes) const {
        QByteArray memos = read("T.FPT");
        memos.replace(offset, bytes.size(), bytes);
        write("T.FPT", memos);
    }
    void setFreeBlock(quint32 block) const {
        QByteArray free(4, '\0');
        qToBigEndian(block, free.data());
        patchMemos(0, free);
    }
};

/// The eight bytes with which a text block begins.
QByteArray textHeader(quint32 length) {
    QByteArray header(8, '\0');
    qToBigEndian<quint32>(1, header.data());
    qToBigEndian(length, header.data() + 4);
    return header;
}

struct MemoCase {
    const char* name;
    std::function<void(const MemoTable&)> bend;
    bool fits;
};

TEST(MemoCheck, RefusesWhatRowsCannotShareAndTakesWhatOurWritersLeave) {
    const std::vector<MemoCase> cases{
        {"its own memo file", [](const MemoTable&) {}, true},
        // After a power cut the header may lag behind texts that were synced before their rows.
        {"a header that lags behind the last text", [](const MemoTable& table) { table.setFreeBlock(firstBlock + 3); },
         true},
        {"two rows that point to one text", [](const MemoTable& table) { table.point(3, firstBlock); }, false},
        // A foreign text whose bytes in its second block look like a text of their own.
        {"a text that runs into the next row's block",
         [](const MemoTable& table) {
             table.patchMemos(64 * (firstBlock + 2), textHeader(4));
             table.point(3, firstBlock + 2);
         },
         false},
        {"a text that runs past the header's free block",
         [](const MemoTable& table) { table.setFreeBlock(firstBlock + 2); }, false},
    };
    for (const MemoCase& memoCase : cases) {
        SCOPED_TRACE(memoCase.name);
        const MemoTable table;
        memoCase.bend(table);
        EXPECT_EQ(memosFitRows(table.path("T.DBF")), memoCase.fits);
    }
}

struct Looks {
    int reads = 0;
    int statusQueries = 0;
};

/// The looks that the check takes at the memo file of a table of so many rows, three in four of them with a text.
Looks looksAtMemosOf(int rows) {
    const support::TempFolder folder;
    TableWriter writer(folder.path("T.DBF"), {{{"ID", FieldType::Numeric, 5}, {"M", FieldType::Memo}}});
    for (int id = 1; id <= rows; ++id) {
        const std::vector<text::Value> row{id, id % 4 == 0 ? QString() : QString("poznámka %1").arg(id)};
        writer.append(row);
    }
    writer.commit();
    const QString memos = files::canonical(folder.path("T.FPT"));
    Looks looks;
    const files::ReadWatch watch([&](files::ReadWatch::Look look, const QString& path) {
        if (path == memos) {
            ++(look == files::ReadWatch::Look::Read ? looks.reads : looks.statusQueries);
        }
    });
    EXPECT_TRUE(memosFitRows(folder.path("T.DBF")));
    return looks;
}

TEST(MemoCheck, ReadsTheBlockHeadersOfAMemoFileInAFewLargeReads) {
    // On a share each look is a round trip: the memo file's size is asked for as often for many rows as for few, and
    // the 7,500 texts of the larger table, 480 KB of blocks, come in windows of a quarter of a megabyte.
    const Looks few = looksAtMemosOf(20);
    const Looks many = looksAtMemosOf(10000);
    EXPECT_EQ(many.statusQueries, few.statusQueries);
    EXPECT_LE(many.reads, few.reads + 2);
}

} // namespace
} // namespace table
