// A PDF document must print as the preview draws, in every face that the designer offers and in the locales of the
// users' machines. Each case runs the test program again with a font configuration of its own, which Qt reads once,
// as it starts, and in the locale of the case.

#include "pdf_tools.h"
#include "platform/report/export/document_writer.h"
#include "platform/report/page_painter.h"
#include "platform/report/pages/typeface.h"
#include "support/folder_features.h"
#include "support/processes.h"
#include "support/temp_folder.h"
#include "support/testing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QProcess>

#include <clocale>

namespace report {
namespace {

using pdf_tools::Outcome;
using pdf_tools::run;

/// Tells the program that it runs as a case, drawing "family|more text" into the folder that follows.
constexpr const char* caseVariable = "DELMARO_FACE_CASE";
/// Of the pages compared: at it the preview draws texts of `textSize` at the very pixel size that it loads faces at.
/// Qt thickens a bold that a face lacks by a part of the loaded size, not of the drawn one, so at any other resolution
/// its bold is heavier or lighter than the text's size calls for, which is what a PDF document draws.
constexpr double dotsPerInch = 240;
constexpr double textSize = nominalPixelSize * 72 / dotsPerInch;
constexpr double pixel = unitsPerInch / dotsPerInch;
const QString czech = "Ďábelský kůň úpěl: ěščřžýáíéůúťďň";

struct FaceCase {
    const char* name;
    QString family;
    QStringList patterns; ///< Of the font files to take, as the system's font configuration finds them.
    QString fileEnding;
    QString more; ///< Letters that this face has and the others may not.
    bool refused = false;
};

/// One page of `family` in each style, and a rule.
Page pageOf(const QString& family, const QString& more) {
    Page page{1, Orientation::Portrait, {PlacedBand{}}};
    Typefaces typefaces;
    double top = unitsPerInch / 2;
    for (const int style : {0, +Font::Bold, +Font::Italic, Font::Bold | Font::Italic, +Font::Underlined}) {
        const Font font{family, textSize, style};
        const Typeface& face = typefaces.of(font);
        const QString text = czech + more;
        // The baseline on a whole pixel: the preview rounds it there, a PDF reader draws it where it is.
        const double ascent = face.ascent() * font.size;
        const double baseline = std::round((top + ascent) / pixel) * pixel;
        page.bands[0].items.push_back({ObjectType::Field, unitsPerInch / 2, baseline - ascent,
                                       face.widthOf(text) * font.size, face.height() * font.size, ascent, false, font,
                                       text});
        top += face.height() * font.size * 1.2;
    }
    page.bands[0].items.push_back({ObjectType::Line, unitsPerInch / 2, top, unitsPerInch * 5});
    return page;
}

/// What the case's program does: the page as a PDF document and as the preview draws it.
void drawCase(const QStringList& parts) {
    const Page page = pageOf(parts[0], parts[1]);
    const support::TempFolder folder(parts[2]);
    folder.write("POINT.TXT", std::localeconv()->decimal_point); // That the C library writes numbers with.
    if (const QString refusal = pdf_tools::writeDocument(folder.path("OUT.PDF"), page); !refusal.isEmpty()) {
        folder.write("REFUSED.TXT", refusal.toUtf8());
    }
    const QSize paper = QPageSize(QPageSize::A4).sizePixels(static_cast<int>(dotsPerInch));
    QImage preview(paper, QImage::Format_Grayscale8);
    preview.fill(Qt::white);
    QPainter painter(&preview);
    painter.setRenderHint(QPainter::Antialiasing);
    paintPage(painter, page, dotsPerInch);
    painter.end();
    ASSERT_TRUE(preview.save(folder.path("PREVIEW.PNG")));
}

/// A folder of links to the case's font files, and a font configuration that knows only them.
QString fontConfigurationFor(const FaceCase& face, const support::TempFolder& folder) {
    QDir().mkpath(folder.path("fonts"));
    for (const QString& pattern : face.patterns) {
        const QString files = QString::fromUtf8(support::outputOf("fc-list", {pattern, "file"}));
        for (QString path : files.split('\n', Qt::SkipEmptyParts)) {
            path = path.trimmed().chopped(1); // After the colon that ends each.
            if (path.endsWith(face.fileEnding)) {
                QFile::link(path, folder.path("fonts/" + QFileInfo(path).fileName()));
            }
        }
    }
    EXPECT_FALSE(QDir(folder.path("fonts")).entryList(QDir::Files).isEmpty()) << face.name;
    folder.write("fonts.conf",
                 "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig><dir>" +
                     folder.path("fonts").toUtf8() + "</dir><cachedir>" + folder.path("cache").toUtf8() +
                     "</cachedir></fontconfig>\n");
    return folder.path("fonts.conf");
}

/// How many squares of six pixels differ by more than a quarter of black. The two draw a glyph's edges up to half a
/// pixel aside, which counts for little once a square is made of the mean of its pixels; a missing glyph does not.
int differingSquares(const QImage& one, const QImage& other) {
    const auto squares = [](const QImage& image) {
        return image.scaled(image.size() / 6, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const QImage a = squares(one);
    const QImage b = squares(other);
    int count = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            count += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 64 ? 1 : 0;
        }
    }
    return count;
}

/// How much black there is within `area`, in points of full black.
double inkOf(const QImage& image, const QRect& area) {
    double ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ink += (255 - qGray(image.pixel(x, y))) / 255.0;
        }
    }
    return ink;
}

/// The band of a page drawn at `dotsPerInch` that an item's line takes, and a little around it: no more, as the
/// faces that this program finds may be others than those of the case, with other widths.
QRect bandOf(const Item& item, const QImage& page) {
    const double scale = dotsPerInch / unitsPerInch;
    return QRect(0, qFloor(item.top * scale) - 3, page.width(), qCeil(item.height * scale) + 6);
}

TEST(PdfFaces, EveryFacePrintsAsThePreviewDrawsItInEveryLocale) {
    if (qEnvironmentVariableIsSet(caseVariable)) {
        drawCase(qEnvironmentVariable(caseVariable).split('|'));
        return;
    }
    SKIP_WITHOUT(support::Feature::SymbolicLinks);
    const std::vector<FaceCase> cases{
        {"Liberation", "Liberation Sans", {"Liberation Sans"}},
        {"DejaVu", "DejaVu Sans", {"DejaVu Sans"}},
        {"Cantarell, CFF without italic", "Cantarell", {"Cantarell"}},
        {"Nimbus Sans .otf", "Nimbus Sans", {"Nimbus Sans"}, ".otf"},
        {"Nimbus Sans .t1", "Nimbus Sans", {"Nimbus Sans"}, ".t1"},
        {"Nimbus Sans .pfb", "Nimbus Sans", {"Nimbus Sans"}, ".pfb"},
        {"OpenSymbol, DejaVu for the letters", "OpenSymbol", {"OpenSymbol", "DejaVu Sans:style=Book"}, {}, " → ∑ ∞"},
        {"Noto Mono, without bold or italic", "Noto Mono", {"Noto Mono"}},
        {"Noto Color Emoji, of pictures without outlines", "Noto Color Emoji", {"Noto Color Emoji"}, {}, "😀", true},
    };
    for (const FaceCase& face : cases) {
        for (const QString locale : {"C.UTF-8", "cs_CZ.UTF-8"}) {
            SCOPED_TRACE(std::string(face.name) + " in " + locale.toStdString());
            const support::TempFolder folder;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("FONTCONFIG_FILE", fontConfigurationFor(face, folder));
            environment.insert("LANG", locale);
            environment.insert("LC_ALL", locale);
            environment.insert(caseVariable, face.family + '|' + face.more + '|' + folder.path());
            const Outcome drawn =
                run(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=PdfFaces.EveryFacePrintsAsThePreviewDrawsItInEveryLocale"}, environment);
            ASSERT_EQ(drawn.exitCode, 0) << drawn.output.toStdString() << drawn.errors.toStdString();
            EXPECT_EQ(folder.read("POINT.TXT"), locale.startsWith("cs") ? "," : ".");
            const QString pdf = folder.path("OUT.PDF");
            if (face.refused) {
                EXPECT_FALSE(QFile::exists(pdf));
                EXPECT_EQ(QString::fromUtf8(folder.read("REFUSED.TXT")),
                          "1102 Písmo 'Noto Color Emoji' nemá obrysy znaků, proto je nelze vložit do dokumentu PDF.");
                continue;
            }
            EXPECT_FALSE(QFile::exists(folder.path("REFUSED.TXT")));
            const Outcome checked = run("qpdf", {"--check", pdf});
            EXPECT_EQ(checked.exitCode, 0) << checked.output.toStdString() << checked.errors.toStdString();
            const Outcome text = run("pdftotext", {pdf, "-"});
            EXPECT_EQ(text.errors.toStdString(), "");
            const QString line = czech + face.more;
            EXPECT_EQ(QString::fromUtf8(text.output).simplified(), QStringList(5, line).join(' ').simplified());
            const Outcome rendered = run("pdftoppm", {"-r", QString::number(dotsPerInch), "-gray", "-png",
                                                      "-singlefile", pdf, folder.path("PRINTED")});
            EXPECT_EQ(rendered.errors.toStdString(), "");
            const QImage printed = QImage(folder.path("PRINTED.png")).convertToFormat(QImage::Format_Grayscale8);
            const QImage preview = QImage(folder.path("PREVIEW.PNG")).convertToFormat(QImage::Format_Grayscale8);
            EXPECT_LT(differingSquares(printed, preview), 10);
            const Page page = pageOf(face.family, face.more);
            // A bold that is not made shows in the ink of its line. A rule does not count: readers draw it a pixel wide
            // at the least.
            for (const Item& item : page.bands[0].items) {
                const QRect area = bandOf(item, preview);
                if (item.type != ObjectType::Line) {
                    EXPECT_NEAR(inkOf(printed, area) / inkOf(preview, area), 1, 0.12) << item.font.style;
                }
            }
            // Nor when the preview leaves it out as well: Qt's engine makes no bold of a face of fixed width.
            const std::vector<Item>& lines = page.bands[0].items; // The plain line and the bold one first.
            for (const QImage* image : {&preview, &printed}) {
                EXPECT_GT(inkOf(*image, bandOf(lines[1], *image)) / inkOf(*image, bandOf(lines[0], *image)), 1.2)
                    << (image == &preview ? "preview" : "PDF");
            }
        }
    }
}

} // namespace
} // namespace report
