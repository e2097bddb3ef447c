// Every format is read back by a program that we did not write.

#include "result.h"
#include "support/processes.h"

namespace convert {
namespace {

using support::runPython;
using text::CodePage;

// Recodes a file to UTF-8 with the recode program. The enum value of a page doubles as its number
// in the charset name, except for Kamenicky895, which recode knows as KEYBCS2. The slash after the
// charset asks for no surface, so CR LF line ends come through unchanged. The shell receives the
// path as $0, which spares quoting it inside the command.
QString decoded(const QString& path, CodePage page) {
    const QString charset = page == CodePage::Kamenicky895 ? "KEYBCS2" : QString("CP%1").arg(static_cast<int>(page));
    return support::outputOf("sh", {"-c", "recode " + charset + "/..UTF-8 <\"$0\"", path});
}

constexpr CodePage everyCodePage[] = {CodePage::Windows1250, CodePage::Latin852, CodePage::Kamenicky895};

TEST_F(Result, AsCsvIsAlwaysIn1250AndKeepsLineBreaks) {
    // Written with Latin852 but decoded as Windows1250: the text is readable only if the format
    // ignores the page it was given.
    EXPECT_EQ(decoded(written(Format::Csv, CodePage::Latin852), CodePage::Windows1250),
              "NAME,NOTE,PRICE,COUNT,PAID,BOUGHT,SEEN\r\n"
              "\"Kůň \"\"Ž\"\", a;b\",\"první\r\ndruhý\tsloupec\",-1234.50,70000,T,31.12.2026,28.02.2026 18:00:00\r\n"
              ",,0.00,0,F,,\r\n"
              "007,,0.10,0,F,06.05.1899,\r\n");
}

TEST_F(Result, AsSeparatedTextHasOneLineForEachRow) {
    // Splitting into lines comes before the CSV parsing, so a line break left inside a value would
    // tear its row apart. With strict set, bad quoting raises an error instead of being guessed
    // at.
    const QString script = R"(
import csv, sys
for line in sys.argv[1].splitlines():
    print('|'.join(next(csv.reader([line], delimiter=sys.argv[2], skipinitialspace=True, strict=True)))))";
    for (const auto& [format, separator] :
         {std::pair(Format::TextComma, ","), {Format::TextTab, "\t"}, {Format::TextBlank, " "}}) {
        for (const CodePage page : everyCodePage) {
            // CR, LF and tab each become one blank, which is why two blanks follow "první".
            EXPECT_EQ(runPython(script, {decoded(written(format, page), page), separator}),
                      "Kůň \"Ž\", a;b|první  druhý sloupec|-1234.50|70000|T|31.12.2026|28.02.2026 18:00:00\n"
                      "||0.00|0|F||\n"
                      "007||0.10|0|F|06.05.1899|\n");
        }
    }
    written(Format::TextComma);
    // The parser strips quotes, so the raw bytes are checked here: texts are quoted even when
    // empty, while numbers, logicals and dates stand bare.
    EXPECT_TRUE(folder.read("OUT.TXT").endsWith("\"007\",\"\",0.10,0,F,06.05.1899,\r\n"));
}

TEST_F(Result, AsFixedTextHasColumnsOfOneWidth) {
    // The fixture leaves the cursor on its last row, the one named 007. Its note of 300 characters
    // must come out cut to 254.
    result.replace("NOTE", QString(300, 'x'));
    const auto line = [](const QString& name, const QString& note, const QString& rest) {
        // The last 50 characters are PRICE 9, COUNT 11, PAID 1, BOUGHT 10 and SEEN 19. Padding
        // them fills up the blank dates.
        return name.leftJustified(14) + note.leftJustified(254) + rest.leftJustified(50) + "\r\n";
    };
    for (const CodePage page : everyCodePage) {
        EXPECT_EQ(decoded(written(Format::TextFixed, page), page),
                  line("Kůň \"Ž\", a;b", "první  druhý sloupec", " -1234.50      70000T31.12.202628.02.2026 18:00:00") +
                      line("", "", "     0.00          0F") +
                      line("007", QString(254, 'x'), "     0.10          0F06.05.1899"));
    }
}

TEST_F(Result, AsATableHasTheTypesOfItsFormat) {
    // Prints the version byte, the encoding, one type letter for each field and the row count,
    // then the values of the first row. The count is 3 because the deleted row is not among the
    // four.
    const QString script = R"(
import dbfread, sys
table = dbfread.DBF(sys.argv[1])
print(hex(table.header.dbversion), table.encoding, ''.join(field.type for field in table.fields), len(table))
print('|'.join(map(str, next(iter(table)).values()))))";
    const QString row = "Kůň \"Ž\", a;b|první\r\ndruhý\tsloupec|-1234.5|70000|True|2026-12-31|2026-02-28";
    // Dbf stays in cp1250 although Latin852 is asked for, and it alone keeps the integer, the date
    // with time and so the 18:00:00.
    EXPECT_EQ(runPython(script, {written(Format::Dbf, CodePage::Latin852)}),
              "0x30 cp1250 CMNILDT 3\n" + row + " 18:00:00\n");
    // Dbf2 honours the page, but COUNT becomes numeric and SEEN a plain date, which loses the
    // time. Dbase3 also turns the memo into a character field.
    EXPECT_EQ(runPython(script, {written(Format::Dbf2, CodePage::Latin852)}), "0xf5 cp852 CMNNLDD 3\n" + row + "\n");
    EXPECT_EQ(runPython(script, {written(Format::Dbase3)}), "0x3 cp1250 CCNNLDD 3\n" + row + "\n");
    EXPECT_THAT(decoded(written(Format::Dbase3, CodePage::Kamenicky895), CodePage::Kamenicky895).toStdString(),
                testing::HasSubstr("Kůň \"Ž\""));
}

TEST_F(Result, AsExcelHasTypedCells) {
    const QString script = R"(
import xlrd, sys
book = xlrd.open_workbook(sys.argv[1])
print(book.biff_version)
for row in book.sheet_by_index(0).get_rows():
    print('|'.join(str(xlrd.xldate_as_datetime(cell.value, book.datemode)) if cell.ctype == xlrd.XL_CELL_DATE else
                   str(bool(cell.value)) if cell.ctype == xlrd.XL_CELL_BOOLEAN else repr(cell.value) for cell in row)))";
    // Excel counts days from 1900, so the date in 1899 is stored as text and shows up in quotes,
    // unlike the real date cells.
    const QString cells = R"('NAME'|'NOTE'|'PRICE'|'COUNT'|'PAID'|'BOUGHT'|'SEEN'
'Kůň "Ž", a;b'|'první\r\ndruhý\tsloupec'|-1234.5|70000.0|True|2026-12-31 00:00:00|2026-02-28 18:00:00
''|''|0.0|0.0|False|''|''
'007'|''|0.1|0.0|False|'06.05.1899'|''
)";
    // xlrd reports the BIFF version times ten, 50 and 21, which tells the two formats apart while
    // their cells agree.
    EXPECT_EQ(runPython(script, {written(Format::Excel5)}), "50\n" + cells);
    EXPECT_EQ(runPython(script, {written(Format::Excel2)}), "21\n" + cells);
}

TEST_F(Result, AsLotusHasNumbersAndDates) {
    const QString cells = R"(Col1,Col2,Col3,Col4,Col5,Col6,Col7
"NAME","NOTE","PRICE","COUNT","PAID","BOUGHT","SEEN"
"Kůň ""Ž"", a;b","první  druhý sloupec","-1234.5","70000","1","2026-12-31","2026-02-28"
"","","0","0","0","",""
"007","","0.1","0","0","06.05.1899","")";
    for (const Format format : {Format::Lotus2, Format::Lotus1, Format::Symphony12, Format::Symphony10}) {
        // The -D pattern has no time part, so SEEN prints as a bare day. The Col1 to Col7 line
        // comes from the reader, and the field names are an ordinary first row.
        const QString read = support::outputOf("wks2csv", {"-e", "CP1250", "-D", "%Y-%m-%d", written(format)});
        EXPECT_EQ(read.trimmed(), cells);
    }
}

/// These formats do not name their code page, and Gnumeric takes them for Latin 1.
QString cellsByGnumeric(const QString& path, const QString& importer) {
    QString shown = support::outputOf("ssconvert", {"-I", importer, "-T", "Gnumeric_stf:stf_assistant", "-O",
                                                    "separator=| quoting-mode=never format=preserve locale=C eol=unix",
                                                    path, "fd://1"});
    // Gnumeric prints a typographic minus, which Latin 1 lacks, so it is replaced first. Going
    // back to Latin 1 then restores the bytes of the file, and decode reads them in their real
    // code page.
    return text::decode(shown.replace("−", "-").toLatin1().toStdString());
}

TEST_F(Result, AsSylkHasNumbersAndDates) {
    for (const Format format : {Format::Sylk, Format::Multiplan}) {
        EXPECT_EQ(cellsByGnumeric(written(format), "Gnumeric_sylk:sylk"),
                  "NAME|NOTE|PRICE|COUNT|PAID|BOUGHT|SEEN\n"
                  "Kůň \"Ž\", a;b|první  druhý sloupec|-1234.50|70000|TRUE|31.12.2026|28.02.2026 18:00:00\n"
                  "||0.00|0|FALSE||\n"
                  "007||0.10|0|FALSE|06.05.1899|\n");
    }
}

TEST_F(Result, AsDifHasNumbersAndDayNumbers) {
    result.remove(); // This reader would make numbers of that row's texts. It also leaves quotes doubled.
    // Dates arrive as day numbers: 46387 is 31.12.2026, and 46081.75 is 28.02.2026 with 18 of 24
    // hours as the fraction.
    EXPECT_EQ(cellsByGnumeric(written(Format::Dif), "Gnumeric_dif:dif").replace("\"\"", "\""),
              "NAME|NOTE|PRICE|COUNT|PAID|BOUGHT|SEEN\n"
              "Kůň \"Ž\", a;b|první  druhý sloupec|-1234.5|70000|1|46387|46081.75\n"
              "||0|0|0||\n");
}

} // namespace
} // namespace convert
