// Every face that the designer offers prints every letter of the users' code page in each style, and the document
// reads back line by line in every reader, holds each face once and is the same when made again in another process.
// The faces are shared among cases by their names, so that the cases run side by side.

#include "pdf_tools.h"
#include "support/testing.h"

#include <QDir>
#include <QFontDatabase>
#include <QStringDecoder>

namespace report {
namespace {

using pdf_tools::Line;

/// Set in the process that exports the case's faces, to the folder that they go to.
constexpr const char* folderVariable = "DELMARO_PDF_SWEEP_FOLDER";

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

/// Every letter of code page 1250 that leaves a mark, in lines of a few dozen.
QStringList codePageLines() {
    QByteArray bytes;
    for (int code = 0x21; code <= 0xff; ++code) {
        bytes += static_cast<char>(code);
    }
    QString letters;
    for (const QChar letter : QString(QStringDecoder("windows-1250").decode(bytes))) {
        if (letter.isPrint() && !letter.isSpace() && letter.category() != QChar::Other_Format &&
            letter != QChar::ReplacementCharacter) {
            letters += letter;
        }
    }
    QStringList lines;
    for (qsizetype at = 0; at < letters.size(); at += 40) {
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

class PdfSweep : public testing::TestWithParam<std::string> {};

TEST_P(PdfSweep, EveryFaceReadsBackAlikeInEveryReader) {
    if (pdf_tools::inOwnProcess()) {
        const support::TempFolder folder(qEnvironmentVariable(folderVariable));
        QStringList families;
        for (const QString& family : designerFamilies()) {
            if (caseOf(family) == GetParam()) {
                const QString refused = pdf_tools::exportLines(folder.path(fileNameOf(family)), linesOf(family));
                if (refused.isEmpty()) {
                    families << family;
                } else {
                    // Only a face of coloured pictures, which a PDF's fonts cannot hold.
                    EXPECT_EQ(family, "Noto Color Emoji") << refused.toStdString();
                }
            }
        }
        folder.write("FAMILIES.TXT", families.join('\n').toUtf8());
        return;
    }
    const support::TempFolder folder;
    for (const QString run : {"ONE", "TWO"}) {
        QDir().mkpath(folder.path(run));
        QProcessEnvironment environment;
        environment.insert(folderVariable, folder.path(run));
        environment.insert("SOURCE_DATE_EPOCH", "1767225600");
        ASSERT_EQ(pdf_tools::runInOwnProcess(folder, environment).toStdString(), "");
    }
    QStringList expected;
    std::ranges::transform(linesOf({}), std::back_inserter(expected), &Line::text);
    const QString families = QString::fromUtf8(folder.read("ONE/FAMILIES.TXT"));
    for (const QString& family : families.split('\n', Qt::SkipEmptyParts)) {
        SCOPED_TRACE(family.toStdString());
        const QString pdf = folder.path("ONE/" + fileNameOf(family));
        EXPECT_EQ(folder.read("ONE/" + fileNameOf(family)), folder.read("TWO/" + fileNameOf(family)));
        const pdf_tools::Reading reading = pdf_tools::read(pdf);
        EXPECT_EQ(reading.complaints.toStdString(), "");
        EXPECT_EQ(pdf_tools::differences(reading.poppler, expected), "") << "pdftotext";
        EXPECT_EQ(pdf_tools::differences(reading.mupdf, expected), "") << "mutool";
        EXPECT_EQ(pdf_tools::repeated(reading.fonts).join(' ').toStdString(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(ByName, PdfSweep,
                         testing::Values("A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N",
                                         "NotoAtoF", "NotoGtoL", "NotoMtoR", "NotoStoZ", "O", "P", "Q", "R", "S", "T",
                                         "U", "V", "W", "X", "Y", "Z", "Other"),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
} // namespace report
