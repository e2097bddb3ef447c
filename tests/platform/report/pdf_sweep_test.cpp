// Every face that the designer offers prints every letter of the users' code page in each style, and the document
// reads back line by line in every reader, holds each face once and is the same when made again in another process.
// The faces are shared among cases by their names, so that the cases run side by side.

#include "pdf_tools.h"
#include "platform/report/page_painter.h"
#include "support/testing.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QRawFont>
#include <QStringDecoder>

namespace report {
namespace {

using pdf_tools::Line;

/// Set in the process that exports the case's faces, to the folder that they go to.
constexpr const char* folderVariable = "DELMARO_PDF_SWEEP_FOLDER";
/// Set where the process also compares each document's renderings with the preview.
constexpr const char* renderVariable = "DELMARO_PDF_SWEEP_RENDERS";
/// Of the renderings compared with the preview: at 150 dpi a glyph that differs from the preview's by an accent alone
/// is missed in some faces, at 200 in none of those tried.
constexpr double dotsPerInch = 200;
/// Of a line, that may differ by more than half of black in one reader's rendering: edges that are drawn aside differ
/// by less. A glyph of the document that is not the preview's, or not where it draws it, differs in both; one reader
/// draws the stems of some CFF faces a little heavier than the other and the preview.
constexpr int mostDifferingSquares = 48;

/// The case of the names that a desktop's font configuration gives to other families, among them those of the faces of
/// its printing package, which Qt loads from their Type 1 files.
constexpr const char* aliasCase = "Aliases";
const QStringList aliasFamilies{"Times",
                                "Helvetica",
                                "Courier",
                                "Palatino",
                                "Bookman",
                                "Avant Garde",
                                "New Century Schoolbook",
                                "Zapf Chancery",
                                "Zapf Dingbats",
                                "Symbol",
                                "Helvetica Narrow",
                                "Arial",
                                "Times New Roman",
                                "Courier New",
                                "Sans",
                                "Serif",
                                "Monospace"};

/// The families of the designer's list.
QStringList designerFamilies() {
    QStringList families{"Arial", "Courier New", "Times New Roman"};
    for (const QString& listed : QFontDatabase::families()) {
        if (const QString family = Font::familyOf(listed); !families.contains(family)) {
            families << family;
        }
    }
    return families;
}

/// Every letter of code page 1250, the no-break space and the soft hyphen among them, in lines of a few dozen. Lines
/// that begin with a wide letter come first: some readers guess a font's size from its first glyph.
QStringList codePageLines() {
    QByteArray bytes;
    for (int code = 0x21; code <= 0xff; ++code) {
        bytes += static_cast<char>(code);
    }
    QString letters;
    for (const QChar letter : QString(QStringDecoder("windows-1250").decode(bytes))) {
        if (letter == QChar::Nbsp || letter == QChar::SoftHyphen ||
            (letter.isPrint() && !letter.isSpace() && letter.category() != QChar::Other_Format &&
             letter != QChar::ReplacementCharacter)) {
            letters += letter;
        }
    }
    QStringList lines{"MĚSÍČNÍ VÝKAZ ZA ÚNOR 2026", "Wolfram – Ďábel & Šťastný, s. r. o."};
    for (qsizetype at = 0; at < letters.size(); at += 32) {
        lines << letters.mid(at, 32);
    }
    return lines;
}

std::vector<Line> linesOf(const QString& family) {
    std::vector<Line> lines;
    for (const int style : {0, +Font::Bold, +Font::Italic, Font::Bold | Font::Italic}) {
        for (const QString& text : codePageLines()) {
            lines.push_back({family, style, text});
        }
    }
    return lines;
}

/// A family's file name: its letters and numbers.
QString fileNameOf(const QString& family) {
    QString name;
    for (const QChar letter : family) {
        name += letter.isLetterOrNumber() && letter.unicode() < 0x80 ? letter : QChar('_');
    }
    return name + ".PDF";
}

/// The case that a family is swept in: that of its first letter, or for the many faces of one big family, of the
/// first letter of the word after its name and kind ("Noto Sans Tibetan" is of "Noto T"). Names begin "?".
std::string caseOf(const QString& family) {
    const QStringList words = family.split(' ', Qt::SkipEmptyParts);
    const auto initial = [](const QString& word) {
        const QChar letter = word.isEmpty() ? QChar('?') : word[0].toUpper();
        return letter >= 'A' && letter <= 'Z' ? std::string(1, char(letter.unicode())) : std::string("Other");
    };
    if (words.value(0) == "Noto") {
        const std::string next = initial(words.value(2).isEmpty() ? words.value(1) : words.value(2));
        return "Noto" + (next <= "F" ? std::string("AtoF") : next <= "L" ? "GtoL" : next <= "R" ? "MtoR" : "StoZ");
    }
    return initial(words.value(0));
}

/// Whether the blank of the family's own face is narrower than the least gap that poppler takes for a blank, 0.15 of
/// the size: there it reads the words as one, whoever wrote the document.
bool hasNarrowBlank(const QString& family) {
    const QRawFont face = QRawFont::fromFont(nominalFont({family, 1, 0}));
    const QList<quint32> blank = face.glyphIndexesForString(" ");
    return blank.value(0) != 0 && face.advancesForGlyphIndexes(blank).value(0).x() < 0.15 * face.pixelSize();
}

/// The lines of a family's document whose renderings by poppler and mupdf differ from the preview's, one a line.
QString renderFaults(const QString& family, const Page& page, const QString& pdf) {
    const QImage preview = pdf_tools::previewOf(page, dotsPerInch);
    const QString resolution = QString::number(dotsPerInch);
    // Written as PGM, which takes a tenth of the time of PNG.
    pdf_tools::run("pdftoppm", {"-r", resolution, "-gray", "-singlefile", pdf, pdf + "-poppler"});
    pdf_tools::run("mutool", {"draw", "-q", "-r", resolution, "-c", "gray", "-o", pdf + "-mupdf.pgm", pdf});
    std::vector<std::vector<int>> counts;
    for (const QString reader : {"poppler", "mupdf"}) {
        const QImage rendered(pdf + '-' + reader + ".pgm");
        if (rendered.isNull()) {
            return family + ": " + reader + " drew nothing\n";
        }
        counts.push_back(pdf_tools::differingSquaresByLine(page, preview, rendered, dotsPerInch));
        QFile::remove(pdf + '-' + reader + ".pgm");
    }
    QString faults;
    for (std::size_t line = 0; line < counts[0].size(); ++line) {
        const int poppler = counts[0][line];
        const int mupdf = counts[1].at(line);
        if ((poppler > 0 && mupdf > 0) || std::max(poppler, mupdf) > mostDifferingSquares) {
            faults += QString("%1, line %2: %3 squares differ in poppler, %4 in mupdf\n")
                          .arg(family)
                          .arg(line + 1)
                          .arg(poppler)
                          .arg(mupdf);
        }
    }
    return faults;
}

class PdfSweep : public testing::TestWithParam<std::string> {};

TEST_P(PdfSweep, EveryFaceReadsBackAlikeInEveryReader) {
    if (pdf_tools::inOwnProcess()) {
        const support::TempFolder folder(qEnvironmentVariable(folderVariable));
        QStringList families;
        QStringList narrow;
        QString renders;
        const bool aliases = GetParam() == aliasCase;
        for (const QString& family : aliases ? aliasFamilies : designerFamilies()) {
            if (aliases || caseOf(family) == GetParam()) {
                const Page page = pdf_tools::pageOf(linesOf(family), dotsPerInch);
                const QString pdf = folder.path(fileNameOf(family));
                const QString refused = pdf_tools::writeDocument(pdf, page);
                if (refused.isEmpty()) {
                    families << family;
                    if (hasNarrowBlank(family)) {
                        narrow << family;
                    }
                    if (qEnvironmentVariableIsSet(renderVariable)) {
                        renders += renderFaults(family, page, pdf);
                    }
                } else {
                    // Only a face of coloured pictures, which a PDF's fonts cannot hold.
                    EXPECT_EQ(family, "Noto Color Emoji") << refused.toStdString();
                }
            }
        }
        folder.write("FAMILIES.TXT", families.join('\n').toUtf8());
        folder.write("RENDERS.TXT", renders.toUtf8());
        folder.write("NARROW.TXT", narrow.join('\n').toUtf8());
        return;
    }
    const support::TempFolder folder;
    for (const QString run : {"ONE", "TWO"}) {
        QDir().mkpath(folder.path(run));
        QProcessEnvironment environment;
        environment.insert(folderVariable, folder.path(run));
        environment.insert("SOURCE_DATE_EPOCH", "1767225600");
        if (run == "ONE") {
            environment.insert(renderVariable, "1");
        }
        if (GetParam() == aliasCase) {
            // As the users' desktops have them, without bitmap faces, which some of the names would take.
            environment.insert("FONTCONFIG_FILE", "/etc/fonts/fonts.conf");
        }
        ASSERT_EQ(pdf_tools::runInOwnProcess(folder, environment).toStdString(), "");
    }
    QStringList expected;
    std::ranges::transform(linesOf({}), std::back_inserter(expected), &Line::text);
    EXPECT_EQ(QString::fromUtf8(folder.read("ONE/RENDERS.TXT")).toStdString(), "");
    const QString families = QString::fromUtf8(folder.read("ONE/FAMILIES.TXT"));
    const QStringList narrow = QString::fromUtf8(folder.read("ONE/NARROW.TXT")).split('\n');
    for (const QString& family : families.split('\n', Qt::SkipEmptyParts)) {
        SCOPED_TRACE(family.toStdString());
        const QString pdf = folder.path("ONE/" + fileNameOf(family));
        EXPECT_EQ(folder.read("ONE/" + fileNameOf(family)), folder.read("TWO/" + fileNameOf(family)));
        const pdf_tools::Reading reading = pdf_tools::read(pdf);
        EXPECT_EQ(reading.complaints.toStdString(), "");
        if (narrow.contains(family)) {
            const auto withoutBlanks = [](QStringList lines) {
                return lines.replaceInStrings(" ", "").replaceInStrings(QString(QChar::Nbsp), "");
            };
            EXPECT_EQ(pdf_tools::differences(withoutBlanks(reading.poppler), withoutBlanks(expected)), "")
                << "pdftotext";
        } else {
            EXPECT_EQ(pdf_tools::differences(reading.poppler, expected), "") << "pdftotext";
        }
        EXPECT_EQ(pdf_tools::differences(reading.mupdf, expected), "") << "mutool";
        EXPECT_EQ(pdf_tools::repeated(reading.fonts).join(' ').toStdString(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(ByName, PdfSweep,
                         testing::Values("A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N",
                                         "NotoAtoF", "NotoGtoL", "NotoMtoR", "NotoStoZ", "O", "P", "Q", "R", "S", "T",
                                         "U", "V", "W", "X", "Y", "Z", "Other", aliasCase),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
} // namespace report
