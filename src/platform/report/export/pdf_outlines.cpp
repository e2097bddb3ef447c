// Faces whose files a PDF reader would not take, Type 1 and bitmap faces, are drawn from the outlines that Qt gives
// of their glyphs: as Type 3 fonts, whose glyphs are small drawings, of 256 glyphs each.

#include "platform/report/export/pdf_outlines.h"
#include "platform/report/export/pdf_font.h"

#include <QImage>
#include <QPainterPath>

namespace report {
namespace {

std::string point(QPointF place, double scale) {
    return pdfNumber(place.x() * scale, 1) + ' ' + pdfNumber(-place.y() * scale, 1);
}

/// Whether the glyph leaves a mark where Qt draws it.
bool hasInk(const QRawFont& face, quint32 glyph) {
    const QImage image = face.alphaMapForGlyph(glyph);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool marked = image.format() == QImage::Format_Indexed8 ? image.pixelIndex(x, y) != 0
                                : image.hasAlphaChannel()                 ? qAlpha(image.pixel(x, y)) != 0
                                                                          : (image.pixel(x, y) & 0xffffff) != 0;
            if (marked) {
                return true;
            }
        }
    }
    return false;
}

/// Whether a glyph of no outline stands for letters that are seen: not a blank nor one that only joins others.
bool isSeen(const QString& letters) {
    return std::ranges::any_of(letters.toUcs4(), [](char32_t letter) {
        return QChar::isPrint(letter) && !QChar::isSpace(letter) && QChar::category(letter) != QChar::Other_Format &&
               QChar::category(letter) != QChar::Mark_NonSpacing;
    });
}

} // namespace

std::optional<std::string> outlineOf(const QRawFont& face, quint32 glyph, const QString& letters) {
    const QPainterPath path = face.pathForGlyph(glyph);
    const double scale = 1000 / face.pixelSize();
    const double width = face.advancesForGlyphIndexes(QList<quint32>{glyph}).value(0).x() * scale;
    if (path.isEmpty()) {
        // The glyph of a letter that no face has may well be empty: the preview shows nothing for it either. A glyph of
        // unknown letters is one to be seen if Qt draws something for it.
        if (glyph != 0 && (letters.isEmpty() ? hasInk(face, glyph) : isSeen(letters))) {
            return std::nullopt;
        }
        return pdfNumber(width) + " 0 0 0 0 0 d1\n";
    }
    const QRectF bounds = path.boundingRect();
    std::string text =
        pdfNumber(width) + " 0 " + point(bounds.bottomLeft(), scale) + ' ' + point(bounds.topRight(), scale) + " d1\n";
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (element.isMoveTo()) {
            text += point(element, scale) + " m\n";
        } else if (element.isLineTo()) {
            text += point(element, scale) + " l\n";
        } else {
            text += point(element, scale) + ' ' + point(path.elementAt(i + 1), scale) + ' ' +
                    point(path.elementAt(i + 2), scale) + " c\n";
            i += 2;
        }
    }
    return text + (path.fillRule() == Qt::OddEvenFill ? "f*\n" : "f\n");
}

void PdfFace::writeOutlines(PdfFile& pdf, std::size_t font) const {
    const std::size_t first = font * 256;
    const std::size_t end = std::min(glyphs_.size(), first + 256);
    std::string procedures;
    std::string names;
    std::string widths;
    std::map<quint32, QString> letters;
    for (std::size_t code = first; code < end; ++code) {
        const int number = pdf.reserve();
        pdf.writeStream(number, {}, outlines_[code]);
        const Glyph& glyph = used_.at(glyphs_[code]);
        const std::string name = "/g" + std::to_string(code - first);
        procedures += name + ' ' + std::to_string(number) + " 0 R ";
        names += name + ' ';
        widths += pdfNumber(glyph.width) + ' ';
        letters.emplace(code - first, glyph.letters);
    }
    const int letterMap = pdf.reserve();
    pdf.write(numbers_[font], "<< /Type /Font /Subtype /Type3 /FontBBox [0 0 0 0] /FontMatrix [0.001 0 0 0.001 0 0]"
                              " /CharProcs << " +
                                  procedures + ">> /Encoding << /Type /Encoding /Differences [0 " + names +
                                  "] >> /FirstChar 0 /LastChar " + std::to_string(end - first - 1) + " /Widths [" +
                                  widths + "] /Resources << >> /ToUnicode " + std::to_string(letterMap) + " 0 R >>");
    pdf.writeStream(letterMap, {}, textMap(letters, 1));
}

} // namespace report
