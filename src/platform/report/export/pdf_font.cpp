#include "platform/report/export/pdf_font.h"

#include "platform/base/error.h"
#include "platform/report/export/pdf_outlines.h"
#include "platform/report/face_styles.h"

#include <cmath>

namespace report {
namespace {

using tables::i16;
using tables::u16;
using tables::u32;

std::string hex(quint32 value, int digits) {
    constexpr std::string_view numerals = "0123456789ABCDEF";
    std::string text;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
        text += numerals[(value >> shift) & 0xf];
    }
    return text;
}

/// A subset is named by six capitals and a plus, which differ between the subsets of a file.
std::string subsetName(int number) {
    std::string name;
    for (int rest = number, i = 0; i < 6; ++i, rest /= 26) {
        name += static_cast<char>('A' + rest % 26);
    }
    return name + '+';
}

std::string letterName(const QRawFont& face) {
    std::string name;
    for (const QChar letter : face.familyName() + face.styleName()) {
        if (letter.isLetterOrNumber() && letter.unicode() < 0x80) {
            name += static_cast<char>(letter.unicode());
        }
    }
    return name.empty() ? "Font" : name;
}

} // namespace

PdfFace::PdfFace(PdfFile& pdf, const QRawFont& face) : pdf_(pdf), face_(face), file_(fileKindOf(face)) {
    if (!face_.isValid()) {
        throw platform::Error(platform::FormatLimit, face.familyName(),
                              "Písmo '" + face.familyName() + "' nelze vložit do dokumentu PDF.");
    }
    // Drawn from its outlines, a glyph is slanted and made bold already, and the fonts are made as glyphs come.
    if (file_ != FaceFile::None) {
        bold_ = boldMakerOf(face_);
        fakesItalic_ = fakesItalic(face_);
        numbers_.push_back(pdf_.reserve());
    }
}

std::string PdfFace::resources() const {
    std::string text;
    for (const int number : numbers_) {
        text += "/F" + std::to_string(number) + ' ' + std::to_string(number) + " 0 R ";
    }
    return text;
}

PdfFace::Code PdfFace::codeOf(quint32 glyph, const GlyphLine& line, qsizetype at) {
    auto found = used_.find(glyph);
    if (found == used_.end()) {
        const QList<QPointF> advance = face_.advancesForGlyphIndexes(QList<quint32>{glyph});
        const double width = advance.isEmpty() ? 0 : advance[0].x() * 1000 / face_.pixelSize();
        QString letters = line.lettersOf(at);
        const quint32 code = file_ == FaceFile::None ? addOutline(glyph, letters) : glyph;
        found = used_.emplace(glyph, Glyph{std::move(letters), width, code}).first;
    }
    const quint32 code = found->second.code;
    return file_ == FaceFile::None ? Code{code / 256, code % 256, found->second.width}
                                   : Code{0, code, found->second.width};
}

quint32 PdfFace::addOutline(quint32 glyph, const QString& letters) {
    std::optional<std::string> outline = outlineOf(face_, glyph, letters);
    if (!outline) {
        throw platform::Error(platform::FormatLimit, face_.familyName(),
                              "Písmo '" + face_.familyName() +
                                  "' nemá obrysy znaků, proto je nelze vložit do dokumentu PDF.");
    }
    glyphs_.push_back(glyph);
    outlines_.push_back(std::move(*outline));
    if (glyphs_.size() > numbers_.size() * 256) {
        numbers_.push_back(pdf_.reserve());
    }
    return static_cast<quint32>(glyphs_.size() - 1);
}

std::string PdfFace::codeText(quint32 code) const {
    return hex(code, file_ == FaceFile::None ? 2 : 4);
}

std::string PdfFace::show(const GlyphLine& line, double size, QPointF origin) {
    const QList<quint32>& glyphs = line.glyphs;
    const QList<QPointF>& positions = line.positions;
    const double perPixel = size / face_.pixelSize();
    const double bold = bold_ != BoldMaker::None ? fakeBoldening * size : 0;
    // Stroked as wide as Qt makes the glyphs wider, and moved by half of it, as Qt keeps their left and lower edges. A
    // bold of our own stays where the glyphs are, as the preview strokes them.
    const double shift = bold_ == BoldMaker::Engine ? bold / 2 : 0;
    std::string text = bold > 0 ? "q 2 Tr " + pdfNumber(bold) + " w BT " : "BT ";
    const std::string slant = fakesItalic_ ? " 0 " + pdfNumber(fakeSlant, 5) + " 1 " : " 0 0 1 ";
    std::optional<std::size_t> font;
    double lastY = 0;
    double expected = 0;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const Code code = codeOf(glyphs[i], line, i);
        const double x = origin.x() + positions[i].x() * perPixel + shift;
        const double y = origin.y() - positions[i].y() * perPixel + shift;
        if (font != code.font || std::abs(y - lastY) > 0.001) {
            text += font ? "> ] TJ " : "";
            if (font != code.font) {
                text += "/F" + std::to_string(numbers_[code.font]) + ' ' + pdfNumber(size, 6) + " Tf ";
            }
            text += '1' + slant + pdfNumber(x) + ' ' + pdfNumber(y) + " Tm [<";
            font = code.font;
            lastY = y;
        } else if (std::abs(x - expected) > 0.001) {
            text += "> " + pdfNumber((expected - x) * 1000 / size) + " <";
        }
        text += codeText(code.code);
        expected = x + code.width * size / 1000;
    }
    return text + (font ? "> ] TJ ET" : "ET") + (bold > 0 ? " Q\n" : "\n");
}

void PdfFace::write(PdfFile& pdf) const {
    if (file_ == FaceFile::None) {
        for (std::size_t font = 0; font < numbers_.size(); ++font) {
            writeOutlines(pdf, font);
        }
    } else {
        writeEmbedded(pdf);
    }
}

std::string PdfFace::descriptorOf(const std::string& baseName) const {
    const QByteArray head = face_.fontTable("head");
    const QByteArray hhea = face_.fontTable("hhea");
    const double scale = 1000.0 / std::max(1, u16(head, 18));
    const auto scaled = [&](int value) { return pdfNumber(value * scale); };
    const bool italic = face_.style() != QFont::StyleNormal;
    const int flags = 32 | (italic ? 64 : 0) | (u32(face_.fontTable("post"), 12) != 0 ? 1 : 0);
    return "<< /Type /FontDescriptor /FontName /" + baseName + " /Flags " + std::to_string(flags) + " /FontBBox [" +
           scaled(i16(head, 36)) + ' ' + scaled(i16(head, 38)) + ' ' + scaled(i16(head, 40)) + ' ' +
           scaled(i16(head, 42)) + "] /ItalicAngle " + (italic ? "-12" : "0") + " /Ascent " + scaled(i16(hhea, 4)) +
           " /Descent " + scaled(i16(hhea, 6)) + " /CapHeight " + scaled(i16(hhea, 4)) + " /StemV 80";
}

void PdfFace::writeEmbedded(PdfFile& pdf) const {
    std::set<quint32> glyphs;
    std::map<quint32, QString> letters;
    std::string widths = "[";
    for (const auto& [number, glyph] : used_) {
        glyphs.insert(number);
        letters.emplace(number, glyph.letters);
        widths += std::to_string(number) + " [" + pdfNumber(glyph.width) + "] ";
    }
    const QByteArray program = subsetOf(face_, glyphs);
    if (program.isEmpty()) {
        throw platform::Error(platform::FormatLimit, face_.familyName(),
                              "Písmo '" + face_.familyName() + "' nelze vložit do dokumentu PDF.");
    }
    const int number = numbers_[0];
    const std::string baseName = subsetName(number) + letterName(face_);
    const int descendant = pdf.reserve();
    const int descriptor = pdf.reserve();
    const int file = pdf.reserve();
    const int letterMap = pdf.reserve();
    const bool trueType = file_ == FaceFile::TrueType;
    pdf.write(number, "<< /Type /Font /Subtype /Type0 /BaseFont /" + baseName +
                          " /Encoding /Identity-H /DescendantFonts [" + std::to_string(descendant) +
                          " 0 R] /ToUnicode " + std::to_string(letterMap) + " 0 R >>");
    pdf.write(descendant, "<< /Type /Font /Subtype /" + std::string(trueType ? "CIDFontType2" : "CIDFontType0") +
                              " /BaseFont /" + baseName +
                              " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"
                              " /FontDescriptor " +
                              std::to_string(descriptor) + " 0 R" + (trueType ? " /CIDToGIDMap /Identity" : "") +
                              " /W " + widths + "] >>");
    pdf.write(descriptor,
              descriptorOf(baseName) + (trueType ? " /FontFile2 " : " /FontFile3 ") + std::to_string(file) + " 0 R >>");
    pdf.writeStream(file, trueType ? "/Length1 " + std::to_string(program.size()) : std::string("/Subtype /OpenType"),
                    {program.constData(), std::size_t(program.size())});
    pdf.writeStream(letterMap, {}, textMap(letters, 2));
}

} // namespace report
