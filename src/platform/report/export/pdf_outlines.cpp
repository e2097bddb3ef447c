// Glyphs as Qt draws them, from their outlines or, of a bitmap face, the pixels of ink at the face's pixel size. Those
// of the faces whose files a PDF reader would not take, Type 1 and bitmap faces and those that vary, go into a compact
// font of our own; the other letters of a glyph of a CFF face into Type 3 fonts of 256 glyphs each, whose glyphs are
// small drawings named after their letters.

#include "platform/report/export/pdf_outlines.h"
#include "platform/report/export/pdf_font.h"

#include <QImage>
#include <QPainterPath>

#include <array>
#include <map>
#include <set>

namespace report {
namespace {

std::string point(QPointF place) {
    return pdfNumber(place.x(), 1) + ' ' + pdfNumber(place.y(), 1);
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

/// The pixels of ink of the glyph's bitmap, where the glyph's box is, as rectangles: a run of a row's pixels and the
/// same runs of the rows under it are one.
QPainterPath pixelsOf(const QRawFont& face, quint32 glyph, const QImage& bitmap) {
    const QRectF box = face.boundingRect(glyph);
    const QPointF corner(std::round(box.left()), std::round(box.top()));
    QPainterPath path;
    std::map<std::pair<int, int>, int> open; // Runs of the row before, by their first and end column: their first row.
    for (int y = 0; y <= bitmap.height(); ++y) {
        std::map<std::pair<int, int>, int> next;
        for (int x = 0; y < bitmap.height() && x < bitmap.width();) {
            if (!isInk(bitmap, x, y)) {
                ++x;
                continue;
            }
            const int first = x;
            while (x < bitmap.width() && isInk(bitmap, x, y)) {
                ++x;
            }
            const auto found = open.find({first, x});
            next.emplace(std::pair(first, x), found != open.end() ? found->second : y);
            if (found != open.end()) {
                open.erase(found);
            }
        }
        for (const auto& [run, top] : open) {
            path.addRect(QRectF(corner + QPointF(run.first, top), QSizeF(run.second - run.first, y - top)));
        }
        open = std::move(next);
    }
    return path;
}

/// Whether a glyph of no outline stands for letters that are seen: not a blank nor one that only joins others.
bool isSeen(const QString& letters) {
    return std::ranges::any_of(letters.toUcs4(), [](char32_t letter) {
        return QChar::isPrint(letter) && !QChar::isSpace(letter) && QChar::category(letter) != QChar::Other_Format &&
               QChar::category(letter) != QChar::Mark_NonSpacing;
    });
}

} // namespace

bool isBitmapFace(const QRawFont& face) {
    const QList<quint32> glyphs = face.glyphIndexesForString("H0x");
    return !hasColours(face) && std::ranges::any_of(glyphs, [](quint32 glyph) { return glyph != 0; }) &&
           std::ranges::all_of(glyphs, [&](quint32 glyph) { return face.pathForGlyph(glyph).isEmpty(); });
}

QPainterPath inkOf(const QRawFont& face, quint32 glyph) {
    QPainterPath path = face.pathForGlyph(glyph);
    if (path.isEmpty()) {
        const QImage bitmap = bitmapOf(face, glyph);
        if (hasInk(bitmap)) {
            path = pixelsOf(face, glyph, bitmap);
        }
    }
    return path;
}

std::optional<CompactGlyph> glyphOf(const QRawFont& face, quint32 glyph, const QString& letters) {
    QPainterPath path = face.pathForGlyph(glyph);
    const double scale = 1000 / face.pixelSize();
    const double width = face.advancesForGlyphIndexes(QList<quint32>{glyph}).value(0).x() * scale;
    if (path.isEmpty()) {
        // The glyph of a letter that no face has may well be empty: the preview shows nothing for it either. A glyph of
        // unknown letters is one to be seen if Qt draws something for it.
        const QImage bitmap = bitmapOf(face, glyph);
        if (hasInk(bitmap)) {
            if (hasColours(face)) {
                return std::nullopt;
            }
            path = pixelsOf(face, glyph, bitmap);
        } else if (glyph != 0 && !letters.isEmpty() && isSeen(letters) && hasColours(face)) {
            return std::nullopt;
        }
    }
    path.setFillRule(Qt::WindingFill);
    return CompactGlyph{QTransform::fromScale(scale, -scale).map(path), width};
}

std::string drawingOf(const CompactGlyph& glyph) {
    const QPainterPath& path = glyph.outline;
    if (path.isEmpty()) {
        return pdfNumber(glyph.width) + " 0 0 0 0 0 d1\n";
    }
    const QRectF bounds = path.boundingRect();
    std::string text =
        pdfNumber(glyph.width) + " 0 " + point(bounds.topLeft()) + ' ' + point(bounds.bottomRight()) + " d1\n";
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (element.isMoveTo()) {
            text += point(element) + " m\n";
        } else if (element.isLineTo()) {
            text += point(element) + " l\n";
        } else {
            text += point(element) + ' ' + point(path.elementAt(i + 1)) + ' ' + point(path.elementAt(i + 2)) + " c\n";
            i += 2;
        }
    }
    return text + "f\n";
}

std::string glyphNameOf(const QString& letters, std::size_t code) {
    static constexpr std::array digits{"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
    if (letters.size() == 1) {
        const char16_t letter = letters[0].unicode();
        if ((letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z')) {
            return std::string(1, static_cast<char>(letter));
        }
        if (letter >= '0' && letter <= '9') {
            return digits[letter - '0'];
        }
    }
    std::string name = "uni";
    for (const char16_t letter : letters.toStdU16String()) {
        if (letter < 0x20 || QChar::isSurrogate(letter)) {
            return "g" + std::to_string(code);
        }
        name += pdfHex(letter, 4);
    }
    return letters.isEmpty() ? "g" + std::to_string(code) : name;
}

void PdfFace::writeOutlines(PdfFile& pdf, std::size_t font) const {
    const std::size_t first = (font - firstOutlineFont()) * 256;
    const std::size_t end = std::min(outlines_.size(), first + 256);
    std::string procedures;
    std::string names;
    std::string widths;
    std::map<quint32, QString> letters;
    std::set<std::string> known; // Names, which must differ.
    for (std::size_t code = first; code < end; ++code) {
        const int number = pdf.reserve();
        pdf.writeStream(number, {}, outlines_[code]);
        const Coded& coded = codes_[drawn_[code]];
        std::string name = '/' + glyphNameOf(coded.letters, code - first);
        if (!known.insert(name).second) {
            name += '.' + std::to_string(code - first);
            known.insert(name);
        }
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
