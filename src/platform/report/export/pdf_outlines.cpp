// Faces whose files a PDF reader would not take, Type 1 and bitmap faces, are drawn as Qt draws their glyphs: as Type 3
// fonts, whose glyphs are small drawings, of 256 glyphs each. A glyph of outlines is drawn from them; one of a bitmap
// is its bitmap, as a mask at the face's pixel size.

#include "platform/report/export/pdf_outlines.h"
#include "platform/report/export/pdf_font.h"

#include <QImage>
#include <QPainterPath>

namespace report {
namespace {

std::string point(QPointF place, double scale) {
    return pdfNumber(place.x() * scale, 1) + ' ' + pdfNumber(-place.y() * scale, 1);
}

/// The glyph as Qt draws it, a pixel for each pixel of the face.
QImage bitmapOf(const QRawFont& face, quint32 glyph) {
    return face.alphaMapForGlyph(glyph, QRawFont::PixelAntialiasing).convertToFormat(QImage::Format_Grayscale8);
}

/// Whether a pixel of `bitmapOf` is black enough to be ink, as a mask of one bit takes it.
bool isInk(const QImage& bitmap, int x, int y) {
    return qGray(bitmap.pixel(x, y)) >= 128;
}

bool hasInk(const QImage& bitmap) {
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            if (isInk(bitmap, x, y)) {
                return true;
            }
        }
    }
    return false;
}

/// Whether Qt draws the face's glyphs in colours of their own, which a mask of one colour cannot print.
bool hasColours(const QRawFont& face) {
    return !face.fontTable("CBDT").isEmpty() || !face.fontTable("sbix").isEmpty() || !face.fontTable("COLR").isEmpty();
}

/// The glyph's bitmap as an image mask where the glyph's box is, in thousandths of the size.
std::string maskOf(const QRawFont& face, quint32 glyph, const QImage& bitmap, double width) {
    const double scale = 1000 / face.pixelSize();
    const QRectF box = face.boundingRect(glyph);
    const double left = std::round(box.left());
    const double top = std::round(box.top());
    std::string bits;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); x += 8) {
            int byte = 0;
            for (int bit = 0; bit < 8; ++bit) {
                byte |= x + bit < bitmap.width() && isInk(bitmap, x + bit, y) ? 0x80 >> bit : 0;
            }
            bits += pdfHex(static_cast<quint32>(byte), 2);
        }
    }
    const QPointF bottomLeft(left, top + bitmap.height());
    const QPointF topRight(left + bitmap.width(), top);
    return pdfNumber(width) + " 0 " + point(bottomLeft, scale) + ' ' + point(topRight, scale) + " d1\nq " +
           pdfNumber(bitmap.width() * scale, 1) + " 0 0 " + pdfNumber(bitmap.height() * scale, 1) + ' ' +
           point(bottomLeft, scale) + " cm\nBI /IM true /W " + std::to_string(bitmap.width()) + " /H " +
           std::to_string(bitmap.height()) + " /BPC 1 /D [1 0] /F /AHx ID\n" + bits + ">\nEI Q\n";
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
        const QImage bitmap = bitmapOf(face, glyph);
        if (hasInk(bitmap)) {
            return hasColours(face) ? std::nullopt : std::optional(maskOf(face, glyph, bitmap, width));
        }
        if (glyph != 0 && !letters.isEmpty() && isSeen(letters) && hasColours(face)) {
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
    const std::size_t first = (font - firstOutlineFont()) * 256;
    const std::size_t end = std::min(outlines_.size(), first + 256);
    std::string procedures;
    std::string names;
    std::string widths;
    std::map<quint32, QString> letters;
    for (std::size_t code = first; code < end; ++code) {
        const int number = pdf.reserve();
        pdf.writeStream(number, {}, outlines_[code]);
        const Coded& coded = codes_[drawn_[code]];
        const std::string name = "/g" + std::to_string(code - first);
        procedures += name + ' ' + std::to_string(number) + " 0 R ";
        names += name + ' ';
        widths += pdfNumber(coded.width) + ' ';
        letters.emplace(code - first, coded.letters);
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
