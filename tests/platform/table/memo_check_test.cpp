// Which memo files `memosFitRows` takes for those of a table's rows, shown on a small table whose bytes each case
// bends as a foreign or damaged memo file would.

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
        const int first = qFromLittleEndian<quint16>(table.constData() + 8);
        const int size = qFromLittleEndian<quint16>(table.constData() + 10);
        qToLittleEndian(block, table.data() + first + (row - 1) * size + 1 + 2);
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

} // namespace
} // namespace table
