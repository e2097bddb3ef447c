/*
 * Lays lines of text out as a one-page document, hands it to outside readers and compares what
 * comes back with what was written. A page from pageOf() can go both to writeDocument() for the
 * PDF and to previewOf() for a picture, so text and pixels are checked against one source. read()
 * gathers its results through run(), which runInOwnProcess() also uses to start the test program
 * again. writeDocument() and runInOwnProcess() report failure as text, empty on success.
 */
#include "pdf_tools.h"

#include "platform/base/error.h"
#include "platform/report/export/document_writer.h"
#include "platform/report/page_painter.h"
#include "platform/report/pages/typeface.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPageSize>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>

namespace report::pdf_tools {
namespace {

/// Set in the test's own process.
constexpr const char* ownProcessVariable = "DELMARO_PDF_OWN_PROCESS";

} // namespace

Outcome run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment) {
    QProcess process;
    // An empty environment is not set, so the process inherits this one's. One that is given
    // replaces it whole, which is why runInOwnProcess() starts from a copy of the system's.
    if (!environment.isEmpty()) {
        process.setProcessEnvironment(environment);
    }
    process.start(program, arguments);
    process.waitForFinished(600'000);
    // A crash gives -1, as exitCode() means nothing then, so whoever tests for zero sees it as a
    // failure.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

QString writeDocument(const QString& path, const Page& page) {
    // The document is closed before its file is prepared and committed, and a platform error at
    // any step skips those after it.
    try {
        files::Replacement file(path);
        const Layout layout;
        const auto document = pdfWriter({file, layout, "Písma"});
        writePage(*document, page);
        document->close();
        file.prepare();
        file.commit();
    } catch (const platform::Error& error) {
        return QString::number(error.number()) + ' ' + error.text();
    }
    return {};
}

Page pageOf(const std::vector<Line>& lines, double dotsPerInch) {
    Page page{1, Orientation::Portrait, {PlacedBand{}}};
    Typefaces typefaces;
    // Small enough that the lines fit the paper, however high the faces.
    double height = 0;
    for (const Line& line : lines) {
        height += typefaces.of({line.family, 1, line.style}).height() * 1.2;
    }
    // `height` is that of all lines at size 1, with a fifth added for spacing, so the quotient
    // makes them fill ten inches. At 72 units to the inch, 40 lines of faces 1.25 high sum to 60,
    // and 720 / 60 = 12 is cut to 11; 100 lines sum to 150 and get 4.8.
    const double size = std::min(11.0, 10 * unitsPerInch / height);
    const double pixel = dotsPerInch > 0 ? unitsPerInch / dotsPerInch : 0;
    double top = unitsPerInch / 2;
    for (const Line& line : lines) {
        const Font font{line.family, size, line.style};
        const Typeface& face = typefaces.of(font);
        const double ascent = face.ascent() * font.size;
        // `top` itself runs on unrounded, so the shifts do not add up from line to line. With 72
        // units and 144 dots to the inch, a pixel is 0.5 units, and a baseline at 46.3 moves to
        // round(92.6) * 0.5 = 46.5.
        const double baseline = pixel > 0 ? std::round((top + ascent) / pixel) * pixel : top + ascent;
        page.bands[0].items.push_back({ObjectType::Field, unitsPerInch / 4, baseline - ascent,
                                       face.widthOf(line.text) * font.size, face.height() * font.size, ascent, false,
                                       font, line.text});
        top += face.height() * font.size * 1.2;
    }
    return page;
}

QString exportLines(const QString& path, const std::vector<Line>& lines) {
    return writeDocument(path, pageOf(lines));
}

QImage previewOf(const Page& page, double dotsPerInch) {
    QImage preview(QPageSize(QPageSize::A4).sizePixels(static_cast<int>(dotsPerInch)), QImage::Format_Grayscale8);
    preview.fill(Qt::white);
    QPainter painter(&preview);
    painter.setRenderHint(QPainter::Antialiasing);
    paintPage(painter, page, dotsPerInch);
    return preview;
}

std::vector<int> differingSquaresByLine(const Page& page, const QImage& preview, const QImage& rendered,
                                        double dotsPerInch) {
    // Squares of the mean of their pixels, which the two draw up to half a pixel aside at a glyph's edges.
    constexpr int side = 3;
    const auto squares = [](const QImage& image) {
        return image.convertToFormat(QImage::Format_Grayscale8)
            .scaled(image.size() / side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const QImage a = squares(preview);
    const QImage b = squares(rendered);
    // Turns page units into squares. With 72 units and 144 dots to the inch it is 2/3: a line at
    // 37 that is 15 high starts in row 24, and `bottom`, which is exclusive, is ceil(34.67) + 1 =
    // 36.
    const double scale = dotsPerInch / unitsPerInch / side;
    std::vector<int> counts;
    for (const Item& item : page.bands[0].items) {
        int count = 0;
        const int top = std::max(0, qFloor(item.top * scale));
        const int bottom = std::min({a.height(), b.height(), qCeil((item.top + item.height) * scale) + 1});
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
                // Where one side is white, four black pixels of a square's nine make a difference
                // of 113, which passes; five make 142, which counts.
                count += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 128 ? 1 : 0;
            }
        }
        counts.push_back(count);
    }
    return counts;
}

Reading read(const QString& pdf) {
    Reading reading;
    const auto complain = [&](const QString& program, Outcome outcome) {
        // Said of every document by a reader built without colour management.
        outcome.errors.replace("warning: ICC support is not available\n", "");
        if (outcome.exitCode != 0 || !outcome.errors.isEmpty()) {
            reading.complaints += program + ": " + QString::fromUtf8(outcome.errors);
        }
    };
    const auto linesOf = [](const QByteArray& text) {
        QStringList lines = QString::fromUtf8(text).split('\n', Qt::SkipEmptyParts);
        lines.removeAll("\f");
        for (QString& line : lines) {
            line = line.remove('\f').trimmed();
        }
        // Trimming may have emptied lines that SkipEmptyParts let through. In Qt a null text
        // equals an empty one.
        lines.removeAll(QString());
        return lines;
    };
    complain("qpdf", run("qpdf", {"--check", pdf}));
    const Outcome poppler = run("pdftotext", {"-raw", "-enc", "UTF-8", pdf, "-"});
    complain("pdftotext", poppler);
    reading.poppler = linesOf(poppler.output);
    const Outcome mupdf = run("mutool", {"draw", "-q", "-F", "txt", "-o", "-", pdf});
    complain("mutool", mupdf);
    reading.mupdf = linesOf(mupdf.output);
    // Drawn too, as a reader that takes the text need not load the glyphs.
    complain("mutool", run("mutool", {"draw", "-q", "-r", "24", "-o", pdf + ".pgm", pdf}));
    complain("gs", run("gs", {"-q", "-dNOPAUSE", "-dBATCH", "-sDEVICE=nullpage", pdf}));
    const Outcome fonts = run("pdffonts", {pdf});
    complain("pdffonts", fonts);
    for (const QString& line : QString::fromUtf8(fonts.output).split('\n').mid(2)) {
        if (!line.isEmpty() && !line.startsWith("[none]")) {
            reading.fonts << line.section(' ', 0, 0);
        }
    }
    return reading;
}

std::string differences(const QStringList& read, const QStringList& written) {
    // Readers give a no-break space as a blank, and some leave out a soft hyphen within a word, as it is not drawn.
    const auto asRead = [](QString line) { return line.replace(QChar::Nbsp, ' ').remove(QChar::SoftHyphen); };
    std::string text;
    // value() gives an empty text beyond the end, so a line that is missing from the shorter list
    // is reported as well, unless its counterpart is empty too.
    for (qsizetype i = 0; i < std::max(read.size(), written.size()); ++i) {
        if (asRead(read.value(i)) != asRead(written.value(i))) {
            text += "line " + std::to_string(i + 1) + ": read \"" + read.value(i).toStdString() + "\" of \"" +
                    written.value(i).toStdString() + "\"\n";
        }
    }
    return text;
}

QStringList repeated(const QStringList& names) {
    // Each font of a file has a subset name of its own: six capitals and a plus before the face's name.
    const QRegularExpression subset("^[A-Z]{6}\\+");
    QStringList faces;
    // "ABCDEF+Sans" and "GHIJKL+Sans" both become "Sans", so a face embedded twice is found
    // although its full names differ.
    std::ranges::transform(names, std::back_inserter(faces), [&](QString name) { return name.remove(subset); });
    QStringList twice;
    for (const QString& face : faces) {
        if (faces.count(face) > 1 && !twice.contains(face)) {
            twice << face;
        }
    }
    return twice;
}

bool inOwnProcess() {
    return qEnvironmentVariableIsSet(ownProcessVariable);
}

// A test has to ask inOwnProcess() before it calls this, as the child runs the same test and would
// otherwise start itself again without end. It needs a running test, whose name becomes the
// filter.
QString runInOwnProcess(const support::TempFolder& folder, const QProcessEnvironment& more) {
    // The system's configuration, less its refusal of bitmap faces: a face that is let through is never refused.
    folder.write("fonts.conf", "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>"
                               "<include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>"
                               "<selectfont><acceptfont><pattern><patelt name=\"scalable\"><bool>false</bool>"
                               "</patelt></pattern></acceptfont></selectfont></fontconfig>\n");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("FONTCONFIG_FILE", folder.path("fonts.conf"));
    environment.insert(ownProcessVariable, "1");
    // Inserted last, so `more` wins over the variables set above.
    environment.insert(more);
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const QString name = QString(test->test_suite_name()) + '.' + test->name();
    const Outcome outcome = run(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + name}, environment);
    return outcome.exitCode == 0 ? QString()
                                 : QString::fromUtf8(outcome.output.right(20000) + outcome.errors.right(4000));
}

} // namespace report::pdf_tools
