// A PDF document's text must read back as it was written, in the file's order, whichever faces its letters come
// from and however many glyphs stand for them; each face is in the file once and only the glyphs that it uses.

#include "pdf_tools.h"
#include "platform/base/error.h"
#include "platform/report/export/pdf_file.h"
#include "support/testing.h"

#include <QFileInfo>

#include <cmath>
#include <limits>

namespace report {
namespace {

using pdf_tools::Line;

// One row of the table: its lines go into one document, and their texts, in this order, are what
// the readers must give back. A zero in the last two fields leaves that check out, as the test
// looks at them only when they are above 0.
struct TextCase {
    const char* name;
    std::vector<Line> lines;
    qint64 largest = 0; ///< The most bytes that the document may take, where it matters.
    int fonts = 0;      ///< How many fonts the document holds, where it matters.
};

// Plain ints, so that a braced list of styles, with combinations such as bold | italic, has the
// one element type that a range-for over it needs.
constexpr int plain = 0;
constexpr int italic = Font::Italic;
constexpr int bold = Font::Bold;

TEST(PdfText, EveryLineReadsBackInItsOrderWithEachFaceOnce) {
    const std::vector<TextCase> cases{
        {"letters from a fallback face, within the line", {{"Noto Sans CJK SC", plain, "Příliš žluťoučký kůň úpěl"}}},
        {"a capital that one face lacks", {{"Caladea", plain, "ŢARA Ţepeş"}}},
        {"letters and a dash that a face of symbols lacks", {{"OpenSymbol", plain, "šíře – žár"}}},
        {"combining marks from a fallback face", {{"Liberation Sans", plain, "Zc\u030Cde\u0301n"}}},
        {"a glyph that two letters share", {{"Noto Sans CJK SC", plain, "a•b·c"}}},
        {"a digit and a tick of one glyph", {{"D050000L", plain, "3✓3"}}},
        {"letters that no face has", {{"DejaVu Sans", plain, "a\U0002B740\U0002B741b\U0002B742"}}},
        {"a face used itself, as a fallback and slanted",
         {{"DejaVu Sans", plain, "Když"},
          {"OpenSymbol", plain, "→ š"},
          {"Cantarell", plain, "Řeka"},
          {"Cantarell", italic, "Řeka"}},
         0,
         3},
        {"a dozen glyphs of a face of 65,000", {{"Noto Sans CJK SC", plain, "我们的报告在每一种字体里"}}, 40'000},
        {"a bitmap face", {{"Helvetica", plain, "Helvetica 75"}, {"Helvetica", italic, "kůň"}}},
        {"a soft hyphen and a no-break space", {{"DejaVu Sans", plain, "b\u00ADc 1\u00A0234"}}},
        {"a bitmap face, beginning with a wide letter", {{"Helvetica", bold, "MĚSÍČNÍ VÝKAZ ZA ÚNOR 2026"}}},
        {"faces of Type 1 files, each beginning with a wide letter",
         {{"Nimbus Roman", plain, "MĚSÍČNÍ VÝKAZ ZA ÚNOR 2026"},
          {"Nimbus Sans", bold, "WŮŽ A ŠÍŘE: 12 × 40 mm"},
          {"Nimbus Mono PS", italic, "MĚSÍC ÚNOR, ROK 2026"},
          {"URW Bookman", plain, "Ω ŽÁDOST Č. 7 A 8"},
          {"Nimbus Sans Narrow", bold | italic, "MÁ DÁTI – DAL"}}},
    };
    // The first run only starts this test again in a process of its own and expects no failure
    // text back. In that process inOwnProcess() holds and the rows below run; without the return
    // they would run here as well.
    if (!pdf_tools::inOwnProcess()) {
        const support::TempFolder folder;
        const QString failed = pdf_tools::runInOwnProcess(folder);
        EXPECT_EQ(failed.toStdString(), "");
        return;
    }
    for (const TextCase& row : cases) {
        SCOPED_TRACE(row.name);
        const support::TempFolder folder;
        const QString pdf = folder.path("OUT.PDF");
        // A refused document ends the whole test here, later rows included, since nothing below
        // has a file to read. The checks after it let the other rows go on.
        ASSERT_EQ(pdf_tools::exportLines(pdf, row.lines).toStdString(), "");
        QStringList expected;
        std::ranges::transform(row.lines, std::back_inserter(expected), &Line::text);
        // One reading serves all the checks of the row: complaints, the text by each of the two
        // readers, and the list of fonts.
        const pdf_tools::Reading reading = pdf_tools::read(pdf);
        EXPECT_EQ(reading.complaints.toStdString(), "");
        EXPECT_EQ(pdf_tools::differences(reading.poppler, expected), "") << "pdftotext";
        EXPECT_EQ(pdf_tools::differences(reading.mupdf, expected), "") << "mutool";
        EXPECT_EQ(pdf_tools::repeated(reading.fonts).join(' ').toStdString(), "");
        // The row that asks for 3 has four lines: DejaVu Sans serves its own line and the "š" that
        // OpenSymbol lacks, and Cantarell serves both its plain line and its slanted one.
        if (row.fonts > 0) {
            EXPECT_EQ(reading.fonts.size(), row.fonts) << reading.fonts.join(' ').toStdString();
        }
        // The row with a limit uses twelve glyphs of a face of 65,000. At 40,000 bytes there is
        // less than a byte for each glyph of the face, so a document that held them all would
        // fail.
        if (row.largest > 0) {
            EXPECT_LT(QFileInfo(pdf).size(), row.largest);
        }
    }
}

/// The lines of a short report in a family, in each style.
std::vector<Line> reportIn(const QString& family) {
    // Four styles of four texts give sixteen lines, style by style. Two families thus get the same
    // text, which makes the sizes of their documents comparable.
    std::vector<Line> lines;
    for (const int style : {plain, bold, italic, bold | italic}) {
        for (const char* text :
             {"MĚSÍČNÍ VÝKAZ ZA ÚNOR 2026", "Středisko 12: Údržba a opravy výpočetní techniky",
              "Číslo Název Množství Cena Kč: 40 ks", "Příliš žluťoučký kůň úpěl ďábelské ódy: 1 234,56"}) {
            lines.push_back({family, style, QString::fromUtf8(text)});
        }
    }
    return lines;
}

// The faces of the desktop's printing package come from Type 1 files; those of the same measures from TrueType ones.
TEST(PdfText, FacesOfTypeOneFilesWeighAsTheirLikenesses) {
    const support::TempFolder folder;
    // The type of the list comes from its first element alone, so that one names std::pair and the
    // others may be bare braces.
    for (const auto& [family, likeness] :
         {std::pair("Times", "Liberation Serif"), {"Helvetica", "Liberation Sans"}, {"Courier", "Liberation Mono"}}) {
        SCOPED_TRACE(family);
        // The rows share the folder and both file names, so sizes and readings must be taken
        // before the next row writes its own.
        ASSERT_EQ(pdf_tools::exportLines(folder.path("OURS.PDF"), reportIn(family)).toStdString(), "");
        ASSERT_EQ(pdf_tools::exportLines(folder.path("PEER.PDF"), reportIn(likeness)).toStdString(), "");
        // The limit is relative to the likeness: where that takes 100,000 bytes, this one may take
        // 150,000.
        EXPECT_LE(QFileInfo(folder.path("OURS.PDF")).size(), 1.5 * QFileInfo(folder.path("PEER.PDF")).size());
        QStringList expected;
        std::ranges::transform(reportIn(family), std::back_inserter(expected), &Line::text);
        const pdf_tools::Reading reading = pdf_tools::read(folder.path("OURS.PDF"));
        EXPECT_EQ(reading.complaints.toStdString(), "");
        EXPECT_EQ(pdf_tools::differences(reading.poppler, expected), "") << "pdftotext";
        EXPECT_EQ(pdf_tools::differences(reading.mupdf, expected), "") << "mutool";
    }
}

/// How much black there is on the page, in pixels of full black.
double inkOf(const QImage& image) {
    // White (255) adds 0, black (0) adds 1 and a grey of 127 about a half. An image that failed to
    // load has no rows and gives 0.
    double ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        // Each byte is taken as one pixel, so the image must be in an 8-bit grey format. Going by
        // scan line leaves out the padding that Qt may put at a row's end.
        const uchar* row = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            ink += (255 - row[x]) / 255.0;
        }
    }
    return ink;
}

// The preview draws a text at the size of the paper at any resolution, and a PDF reader draws it the same.
TEST(PdfText, PrintsAsThePreviewDrawsAtEveryResolution) {
    const struct {
        const char* name;
        Line line;
        double dotsPerInch;
    } cases[]{
        {"a soft hyphen, which takes no room",
         {"DejaVu Sans", plain, "Ab\u00ADcd ef\u00ADgh ij\u00ADkl mn\u00ADop"},
         150},
        {"a bold that Qt makes, at 75 dpi", {"DejaVu Math TeX Gyre", bold, "Tučné písmo, které Qt dělá samo"}, 75},
        {"a bold that Qt makes, at 150 dpi", {"DejaVu Math TeX Gyre", bold, "Tučné písmo, které Qt dělá samo"}, 150},
        {"a bitmap face at 75 dpi", {"Helvetica", plain, "Bitmapové písmo: 1 234,56 Kč"}, 75},
        {"a bitmap face at 100 dpi", {"Helvetica", plain, "Bitmapové písmo: 1 234,56 Kč"}, 100},
        {"a bitmap face at 150 dpi", {"Helvetica", bold, "Bitmapové písmo: 1 234,56 Kč"}, 150},
    };
    if (!pdf_tools::inOwnProcess()) {
        const support::TempFolder folder;
        EXPECT_EQ(pdf_tools::runInOwnProcess(folder).toStdString(), "");
        return;
    }
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const support::TempFolder folder;
        // The row's resolution serves the layout, the preview, the rendering and the comparison
        // alike; with another in one of them the pixels would not line up.
        const Page page = pdf_tools::pageOf({row.line, row.line}, row.dotsPerInch);
        ASSERT_EQ(pdf_tools::writeDocument(folder.path("OUT.PDF"), page).toStdString(), "");
        const QImage preview = pdf_tools::previewOf(page, row.dotsPerInch);
        pdf_tools::run("pdftoppm", {"-r", QString::number(row.dotsPerInch), "-gray", "-png", "-singlefile",
                                    folder.path("OUT.PDF"), folder.path("OUT")});
        // pdftoppm adds the ending to the name it is given. Had it drawn nothing, the image would
        // be null and the ratio of ink below 0, far from 1.
        const QImage printed = QImage(folder.path("OUT.png")).convertToFormat(QImage::Format_Grayscale8);
        EXPECT_NEAR(inkOf(printed) / inkOf(preview), 1, 0.15);
        const std::vector<int> squares = pdf_tools::differingSquaresByLine(page, preview, printed, row.dotsPerInch);
        // One count for each of the page's two lines, both zero. The ink above tells a wrong
        // weight overall, this a difference in place or shape.
        EXPECT_EQ(squares, std::vector<int>(2, 0));
    }
}

TEST(PdfText, NumbersThatReadersCannotTakeAreRefused) {
    // 1e44 fits a double but not a single-precision real, which ends near 3.4e38. Not-a-number has
    // its own row because it compares false with any bound.
    const struct {
        const char* name;
        double value;
    } refused[]{
        {"beyond the readers' reals", 1e44},
        {"negative, beyond them", -1e44},
        {"not a number", std::numeric_limits<double>::quiet_NaN()},
        {"infinite", std::numeric_limits<double>::infinity()},
    };
    for (const auto& row : refused) {
        SCOPED_TRACE(row.name);
        EXPECT_THROW(static_cast<void>(pdfNumber(row.value)), platform::Error);
    }
    // Rounded to the default decimals nothing is left, and the sign must go too: "0", not "-0".
    EXPECT_EQ(pdfNumber(-0.0001), "0");
    // The exact value of the double nearest to 1e30, in full digits, as PDF has no notation with
    // an exponent.
    EXPECT_EQ(pdfNumber(1e30, 0), "1000000000000000019884624838656");
}

} // namespace
} // namespace report
