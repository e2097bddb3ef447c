#pragma once

// What the tests of PDF documents share: lines of text as a document, the programs that read documents, and a test
// that runs again in a process of its own, with a font configuration that Qt reads once as it starts.

#include "platform/report/page.h"
#include "support/temp_folder.h"

#include <QImage>
#include <QProcessEnvironment>
#include <QStringList>

#include <vector>

namespace report::pdf_tools {

struct Outcome {
    int exitCode;
    QByteArray output;
    QByteArray errors;
};

Outcome run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment = {});

/// A line of a document: its text in a face and style.
struct Line {
    QString family;
    int style;
    QString text;
};

/// Writes `page` as a PDF document. Returns the error's number and text where the document is refused, and an empty
/// text otherwise.
QString writeDocument(const QString& path, const Page& page);

/// `lines` on one page, one under the other, at the size of the preview's faces. With `dotsPerInch`, each baseline is
/// on a whole pixel of that resolution, where the preview draws it.
Page pageOf(const std::vector<Line>& lines, double dotsPerInch = 0);

/// Writes `pageOf(lines)` as a PDF document. Returns the error's number and text where the document is refused, and
/// an empty text otherwise.
QString exportLines(const QString& path, const std::vector<Line>& lines);

/// The page as the preview draws it at `dotsPerInch`, in grey.
QImage previewOf(const Page& page, double dotsPerInch);

/// For each text of `page`, how many squares of its line differ between the preview and a reader's rendering, both at
/// `dotsPerInch`: as many as a glyph that is not the preview's, or not where it draws it, makes differ.
std::vector<int> differingSquaresByLine(const Page& page, const QImage& preview, const QImage& rendered,
                                        double dotsPerInch);

/// What readers make of a document: the lines that each reader takes out of it in the file's order, the names of its
/// fonts, and all that any of them complains of.
struct Reading {
    QStringList poppler;
    QStringList mupdf;
    QStringList fonts;
    QString complaints;
};
Reading read(const QString& pdf);

/// The lines that were read otherwise than they were written, or an empty text.
std::string differences(const QStringList& read, const QStringList& written);

/// The names that are listed more than once.
QStringList repeated(const QStringList& names);

/// Whether this process is the test's own run in a process of its own.
bool inOwnProcess();
/// Runs the current test again in a process of its own, with the system's font configuration that also lets bitmap
/// faces through, and `more` in its environment. Returns what it printed when it failed, and an empty text otherwise.
QString runInOwnProcess(const support::TempFolder& folder, const QProcessEnvironment& more = {});

} // namespace report::pdf_tools
