/*
 * Exercises write at the edges of the formats: row, column and record limits, blank or overlong
 * values, and faults while the file is being written. The tests take their session and folder from
 * the Result fixture but mostly build cursors of their own. A refused or failed write must leave
 * no partial file behind, so the tests look at the folder as well as at the error number.
 */
#include "platform/files/disk.h"
#include "result.h"
#include "support/faults.h"
#include "support/processes.h"

namespace convert {
namespace {

// Makes a cursor whose N counts from 1 to rows and whose T is filled to its full width. The
// session owns the cursor, so the reference is good only while the session lives.
table::Cursor& numbered(table::DataSession& session, int rows, int textWidth = 1) {
    table::Cursor& cursor = session.createCursor(
        "NUMBERED", {{"N", table::FieldType::Integer}, {"T", table::FieldType::Character, textWidth}});
    const std::string text(textWidth, 't');
    for (int row = 1; row <= rows; ++row) {
        cursor.appendData(std::array{text::Datum{.number = static_cast<double>(row)}, text::Datum{.text = text}});
    }
    return cursor;
}

TEST(Formats, AreFoundByTheirStoredCodes) {
    EXPECT_EQ(formatOf("Excel5    "), Format::Excel5);
    EXPECT_EQ(formatOf("WORDPERFEC"), std::nullopt);
    EXPECT_EQ(formatOf(""), std::nullopt);
}

TEST_F(Result, FillsAWorksheetToItsLastRowAndIsRefusedBeyondIt) {
    // The heading takes a line too. A sheet of 16384 lines therefore holds 16383 rows, and this
    // cursor has one too many.
    table::Cursor& rows = numbered(session, 16384);
    const QString path = folder.path("OUT.XLS");
    for (const auto& [format, limit] : {std::pair(Format::Excel5, "16383"), {Format::Lotus1, "2047"}}) {
        const auto error = support::errorOf([&] { write(rows, format, path); });
        ASSERT_TRUE(error);
        EXPECT_EQ(error->number(), platform::FormatLimit);
        EXPECT_THAT(error->what(), testing::HasSubstr(limit));
        EXPECT_FALSE(files::isFile(path));
    }

    // A deleted row is not written, so removing one makes the rest fit exactly. N = 2 lands on
    // sheet row 1 counted from 0, which puts 16383 and 16384 on the last two, 16382 and 16383.
    rows.goTo(1);
    rows.remove();
    std::vector<qint64> reports;
    write(rows, Format::Excel5, path, text::CodePage::Windows1250,
          [&](qint64 done, qint64) { reports.push_back(done); });
    EXPECT_EQ(support::runPython("import xlrd, sys\n"
                                 "print(xlrd.open_workbook(sys.argv[1]).sheet_by_index(0).col_values(0, 16382))",
                                 {path}),
              "[16383.0, 16384.0]\n");
    EXPECT_GT(reports.size(), 2U);
}

TEST_F(Result, WithMoreColumnsOrLongerRecordsThanTheFormatHasIsRefused) {
    // The first case has too many columns. The second has few, but Dbase3 turns each memo into a
    // wide character field, and 16 of those overrun the record.
    for (const auto& [columns, type] : {std::pair(129, FieldType::Logical), {16, FieldType::Memo}}) {
        std::vector<table::Field> fields;
        for (int column = 0; column < columns; ++column) {
            fields.push_back({QString("F%1").arg(column), type});
        }
        const table::Cursor& wide = session.createCursor(QString("WIDE%1").arg(columns), fields);
        const QString path = folder.path("OUT.DBF");
        EXPECT_EQ(support::errorNumberOf([&] { write(wide, Format::Dbase3, path); }), platform::FormatLimit);
    }
}

TEST_F(Result, WithoutRowsOrWithOneBlankColumnLosesNothing) {
    table::Cursor& single = session.createCursor("SINGLE", {{"T", FieldType::Memo}});
    const auto excelCells = [&](Format format) {
        write(single, format, folder.path("OUT.XLS"));
        return support::runPython(
            "import xlrd, sys\n"
            "print([len(v) for v in xlrd.open_workbook(sys.argv[1]).sheet_by_index(0).col_values(0)])",
            {folder.path("OUT.XLS")});
    };
    EXPECT_EQ(excelCells(Format::Excel5), "[1]\n");

    single.append();
    write(single, Format::Csv, folder.path("OUT.CSV"));
    // The blank value is written as a pair of quotes, because a lone empty field would otherwise
    // leave an empty line.
    EXPECT_EQ(folder.read("OUT.CSV"), "T\r\n\"\"\r\n");

    single.append({{"T", QString(70'000, 'x')}});
    // The lengths are those of the heading, the blank row and the long text, which is cut from
    // 70,000 characters to 255.
    EXPECT_EQ(excelCells(Format::Excel5), "[1, 0, 255]\n");
    EXPECT_EQ(excelCells(Format::Excel2), "[1, 0, 255]\n");
}

TEST_F(Result, ReplacesTheOldFileOnlyWhenTheNewOneIsWhole) {
    // 1500 rows of 200 characters make at least 300,000 bytes, far more than the three of the old
    // file.
    const table::Cursor& rows = numbered(session, 1500, 200);
    for (const Format format : {Format::Csv, Format::Excel5, Format::Lotus2, Format::Dbase3}) {
        write(rows, format, folder.path("WHOLE"));
        const auto round = [&](support::Fault& fault) {
            // Put back in every round, since a round without an error replaces it.
            folder.write("OUT", "old");
            const auto error = fault.during([&] { write(rows, format, folder.path("OUT")); });
            EXPECT_EQ(error ? error->number() : 0, fault.struck() ? platform::DiskFull : 0);
            const qsizetype whole = folder.read("WHOLE").size();
            const qsizetype found = folder.read("OUT").size();
            // After an error the three bytes of "old" must still be there. Only a cut-off fault
            // may also leave the complete new file, and no length in between is accepted.
            EXPECT_TRUE(found == (error ? 3 : whole) || (fault.cutOff() && found == whole)) << found;
        };
        support::atEveryFault(round, platform::DiskFull);
    }
}

} // namespace
} // namespace convert
