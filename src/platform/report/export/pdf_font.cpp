#include "platform/report/export/pdf_font.h"

#include "platform/base/error.h"
#include "platform/report/export/pdf_cff.h"
#include "platform/report/export/pdf_outlines.h"
#include "platform/report/face_styles.h"
#include "platform/report/page_painter.h"

#include <QCryptographicHash>

#include <cmath>

namespace report {
namespace {

using tables::i16;
using tables::u16;
using tables::u32;

/// A subset is named by six capitals and a plus, which differ between the subsets of a file.
std::string subsetName(int number) {
    std::string name;
    for (int rest = number, i = 0; i < 6; ++i, rest /= 26) {
        name += static_cast<char>('A' + rest % 26);
    }
    return name + '+';
}

constexpr std::string_view systemInfo = " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>";

/// A map from codes of two bytes to CIDs.
std::string codeMap(const std::map<quint32, quint32>& cids, const std::string& name) {
    std::string text = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n/CIDSystemInfo << /Registry "
                       "(Adobe) /Ordering (Identity) /Supplement 0 >> def\n/CMapName /" +
                       name + " def\n/CMapType 1 def\n1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    std::vector<std::string> entries;
    for (const auto& [code, cid] : cids) {
        entries.push_back('<' + pdfHex(code, 4) + "> " + std::to_string(cid) + '\n');
    }
    constexpr std::size_t perBlock = 100; // The most that one block may hold.
    for (std::size_t first = 0; first < entries.size(); first += perBlock) {
        const std::size_t end = std::min(entries.size(), first + perBlock);
        text += std::to_string(end - first) + " begincidchar\n";
        std::for_each(entries.begin() + std::ptrdiff_t(first), entries.begin() + std::ptrdiff_t(end),
                      [&](const std::string& entry) { text += entry; });
        text += "endcidchar\n";
    }
    return text + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

/// As `known == letters`, but at once for the single letters of most glyphs.
bool sameLetters(const QString& known, QStringView letters) {
    return known.size() == letters.size() && (letters.size() == 1 ? known[0] == letters[0] : known == letters);
}

/// The face's name, without blanks, and its bold or slant where Qt makes them, which the glyphs of a font of our own
/// hold: the same face without them is another font.
std::string letterName(const QRawFont& face, FaceFile file) {
    QString full = face.familyName() + face.styleName();
    if (file == FaceFile::Compact) {
        full += boldMakerOf(face) == BoldMaker::Engine ? "Bold" : "";
        full += fakesItalic(face) ? "Italic" : "";
    }
    std::string name;
    for (const QChar letter : full) {
        if (letter.isLetterOrNumber() && letter.unicode() < 0x80) {
            name += static_cast<char>(letter.unicode());
        }
    }
    return name.empty() ? "Font" : name;
}

} // namespace

PdfFace::PdfFace(PdfFile& pdf, const QRawFont& face)
    : pdf_(pdf), face_(face), file_(fileKindOf(face) == FaceFile::None ? FaceFile::Compact : fileKindOf(face)) {
    if (!face_.isValid()) {
        throw platform::Error(platform::FormatLimit, face.familyName(),
                              "Písmo '" + face.familyName() + "' nelze vložit do dokumentu PDF.");
    }
    // The embedded font first; the Type 3 fonts of a CFF face's other letters are made as those come.
    numbers_.push_back(pdf_.reserve());
}

QByteArray PdfFace::identityOf(const QRawFont& face) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const auto add = [&](const QByteArray& data) {
        hash.addData(QByteArray::number(data.size()) + ':');
        hash.addData(data);
    };
    // Together these tell the file and the face within it: "head" holds the file's own sum and dates, "name" the face's
    // names. A face's variation is drawn from outlines, and told by its style below.
    for (const char* table : {"head", "name", "OS/2", "hhea", "maxp", "fvar"}) {
        add(face.fontTable(table));
    }
    if (fileKindOf(face) == FaceFile::None) {
        add((face.familyName() + '|' + face.styleName()).toUtf8());
        // Not the weight and style that Qt was asked for: a face that has no bold, asked for one, is the same face
        // unless Qt makes it bold.
        add(QByteArray::number(static_cast<int>(boldMakerOf(face))) + ' ' + QByteArray::number(fakesItalic(face)) +
            ' ' + QByteArray::number(face.pixelSize()));
    }
    return hash.result();
}

std::string PdfFace::resources() const {
    std::string text;
    for (const int number : numbers_) {
        text += "/F" + std::to_string(number) + ' ' + std::to_string(number) + " 0 R ";
    }
    return text;
}

PdfFace::Code PdfFace::codeFor(const Coded& coded) const {
    return coded.drawn ? Code{firstOutlineFont() + coded.code / 256, coded.code % 256, coded.width}
                       : Code{0, coded.code, coded.width};
}

PdfFace::Code PdfFace::codeOf(quint32 glyph, QStringView letters, double advance) {
    if (glyph >= firstCodes_.size()) {
        firstCodes_.resize(glyph + 1, 0);
    }
    const quint32 first = firstCodes_[glyph];
    if (first != 0 && sameLetters(codes_[first - 1].letters, letters)) {
        return codeFor(codes_[first - 1]);
    }
    QString text = letters.toString();
    if (first != 0) {
        if (const auto found = otherCodes_.find({glyph, text}); found != otherCodes_.end()) {
            return codeFor(codes_[found->second]);
        }
    }
    const double pixels = advance >= 0 ? advance : face_.advancesForGlyphIndexes(QList<quint32>{glyph}).value(0).x();
    const double width = pixels * 1000 / face_.pixelSize();
    const bool drawn = file_ == FaceFile::Cff && first != 0;
    // The code 0 of an embedded face stays its glyph 0, which readers draw for codes that they do not know.
    const quint32 code = drawn ? addOutline(glyph, text) : static_cast<quint32>(codes_.size() - drawn_.size() + 1);
    if (first == 0) {
        firstCodes_[glyph] = static_cast<quint32>(codes_.size() + 1);
    } else {
        otherCodes_.emplace(std::pair(glyph, text), codes_.size());
    }
    if (drawn) {
        drawn_.push_back(codes_.size());
    } else if (file_ == FaceFile::Compact) {
        compact_.push_back(compactGlyphOf(glyph, text));
    }
    codes_.push_back({glyph, code, std::move(text), width, drawn});
    return codeFor(codes_.back());
}

CompactGlyph PdfFace::compactGlyphOf(quint32 glyph, const QString& letters) const {
    std::optional<CompactGlyph> drawn = glyphOf(face_, glyph, letters);
    if (!drawn) {
        throw platform::Error(platform::FormatLimit, face_.familyName(),
                              "Písmo '" + face_.familyName() +
                                  "' nemá obrysy znaků, proto je nelze vložit do dokumentu PDF.");
    }
    return std::move(*drawn);
}

quint32 PdfFace::addOutline(quint32 glyph, const QString& letters) {
    outlines_.push_back(drawingOf(compactGlyphOf(glyph, letters)));
    if (outlines_.size() > (numbers_.size() - firstOutlineFont()) * 256) {
        numbers_.push_back(pdf_.reserve());
    }
    return static_cast<quint32>(outlines_.size() - 1);
}

FaceStyle styleOf(const QRawFont& face) {
    return {boldMakerOf(face), fakesItalic(face), face.pixelSize()};
}

std::string PdfFace::show(std::span<const SetGlyph> glyphs, const FaceStyle& style, double size, QPointF origin,
                          bool hidden) {
    // Texts are laid out at the nominal pixel size. A bitmap face has pixel sizes of its own, and Qt sets and draws
    // its glyphs at the nearest one: so many pixels of the nominal size, and an em of so much less.
    const double perPixel = size / nominalPixelSize;
    size = perPixel * style.pixelSize;
    // Drawn as Qt draws it, a glyph is slanted already, and made bold where Qt's engine makes it so.
    const bool asDrawn = file_ == FaceFile::Compact;
    const BoldMaker boldMaker =
        hidden || (asDrawn && style.boldMaker == BoldMaker::Engine) ? BoldMaker::None : style.boldMaker;
    const bool slanted = !asDrawn && style.slanted;
    const double bold = boldMaker != BoldMaker::None ? fakeBoldening * size : 0;
    // Stroked as wide as Qt makes the glyphs wider, and moved by half of it, as Qt keeps their left and lower edges. A
    // bold of our own stays where the glyphs are, as the preview strokes them.
    const double shift = boldMaker == BoldMaker::Engine ? bold / 2 : 0;
    std::string text = hidden ? "q 0 0 0 0 re W n BT " : bold > 0 ? "q 2 Tr " + pdfNumber(bold) + " w BT " : "BT ";
    const std::string slant = slanted ? " 0 " + pdfNumber(fakeSlant, 5) + " 1 " : " 0 0 1 ";
    std::optional<std::size_t> font;
    double lastY = 0;
    double expected = 0;
    for (const SetGlyph& glyph : glyphs) {
        const Code code = codeOf(glyph.glyph, glyph.letters, glyph.advance);
        const double x = origin.x() + glyph.position.x() * perPixel + shift;
        const double y = origin.y() - glyph.position.y() * perPixel + shift;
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
        text += pdfHex(code.code, code.font < firstOutlineFont() ? 4 : 2);
        expected = x + code.width * size / 1000;
    }
    return text + (font ? "> ] TJ ET" : "ET") + (bold > 0 || hidden ? " Q\n" : "\n");
}

void PdfFace::write(PdfFile& pdf) const {
    if (file_ == FaceFile::Compact) {
        writeCompact(pdf);
    } else {
        writeEmbedded(pdf);
    }
    for (std::size_t font = firstOutlineFont(); font < numbers_.size(); ++font) {
        writeOutlines(pdf, font);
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
    std::map<quint32, double> widths;
    std::vector<const Coded*> embedded;
    for (const Coded& coded : codes_) {
        if (!coded.drawn) {
            embedded.push_back(&coded);
            glyphs.insert(coded.glyph);
            letters.emplace(coded.code, coded.letters);
        }
    }
    const bool trueType = file_ == FaceFile::TrueType;
    // The codes are CIDs of a face of TrueType outlines, mapped to the glyphs' new numbers. Those of a face of CFF
    // outlines are mapped to CIDs: those that its glyphs are known by, which its subset keeps, and for a face of glyph
    // names the glyphs' numbers, which must then stay. Readers take the CIDs of CFF outlines only from the CFF table
    // itself, as some look past the charset of an OpenType file.
    const bool cidKeyed = !trueType && !cidsOf(face_.fontTable("CFF ")).empty();
    const Subset subset = subsetOf(face_, glyphs, trueType || cidKeyed);
    const std::vector<quint32> cids = cidKeyed ? cidsOf(subset.cff) : std::vector<quint32>();
    if (subset.file.isEmpty() || (cidKeyed && cids.empty())) {
        throw platform::Error(platform::FormatLimit, face_.familyName(),
                              "Písmo '" + face_.familyName() + "' nelze vložit do dokumentu PDF.");
    }
    const auto numberOf = [&](quint32 glyph) {
        return subset.numbers.count(glyph) != 0 ? subset.numbers.at(glyph) : 0;
    };
    const auto cidOf = [&](quint32 glyph) {
        return cidKeyed ? cids.at(std::min<std::size_t>(numberOf(glyph), cids.size() - 1)) : glyph;
    };
    for (const Coded* coded : embedded) {
        widths.emplace(trueType ? coded->code : cidOf(coded->glyph), coded->width);
    }
    std::string widthList = "[";
    for (const auto& [code, width] : widths) {
        widthList += std::to_string(code) + " [" + pdfNumber(width) + "] ";
    }
    const int number = numbers_[0];
    const std::string baseName = subsetName(number) + letterName(face_, file_);
    const int descendant = pdf.reserve();
    const int descriptor = pdf.reserve();
    const int file = pdf.reserve();
    const int letterMap = pdf.reserve();
    const int glyphMap = trueType ? pdf.reserve() : 0;
    const int encoding = trueType ? 0 : pdf.reserve();
    pdf.write(number, "<< /Type /Font /Subtype /Type0 /BaseFont /" + baseName + " /Encoding " +
                          (trueType ? std::string("/Identity-H") : std::to_string(encoding) + " 0 R") +
                          " /DescendantFonts [" + std::to_string(descendant) + " 0 R] /ToUnicode " +
                          std::to_string(letterMap) + " 0 R >>");
    pdf.write(descendant, "<< /Type /Font /Subtype /" + std::string(trueType ? "CIDFontType2" : "CIDFontType0") +
                              " /BaseFont /" + baseName + std::string(systemInfo) + " /FontDescriptor " +
                              std::to_string(descriptor) + " 0 R" +
                              (trueType ? " /CIDToGIDMap " + std::to_string(glyphMap) + " 0 R" : std::string()) +
                              " /W " + widthList + "] >>");
    pdf.write(descriptor,
              descriptorOf(baseName) + (trueType ? " /FontFile2 " : " /FontFile3 ") + std::to_string(file) + " 0 R >>");
    const QByteArray& program = cidKeyed ? subset.cff : subset.file;
    pdf.writeStream(file,
                    trueType   ? "/Length1 " + std::to_string(program.size())
                    : cidKeyed ? std::string("/Subtype /CIDFontType0C")
                               : std::string("/Subtype /OpenType"),
                    {program.constData(), std::size_t(program.size())});
    pdf.writeStream(letterMap, {}, textMap(letters, 2));
    if (trueType) {
        // Two bytes for each code from 0, of its glyph's number in the subset.
        std::string map(2 * (embedded.size() + 1), '\0');
        for (const Coded* coded : embedded) {
            const quint32 glyph = numberOf(coded->glyph);
            map[2 * coded->code] = static_cast<char>(glyph >> 8);
            map[2 * coded->code + 1] = static_cast<char>(glyph & 0xff);
        }
        pdf.writeStream(glyphMap, {}, map);
    } else {
        std::map<quint32, quint32> codes;
        for (const Coded* coded : embedded) {
            codes.emplace(coded->code, cidOf(coded->glyph));
        }
        pdf.writeStream(encoding, "/Type /CMap /CMapName /" + baseName + "Codes" + std::string(systemInfo),
                        codeMap(codes, baseName + "Codes"));
    }
}

void PdfFace::writeCompact(PdfFile& pdf) const {
    std::map<quint32, QString> letters;
    std::string widths;
    for (const Coded& coded : codes_) {
        letters.emplace(coded.code, coded.letters);
        widths += pdfNumber(coded.width) + ' ';
    }
    const int number = numbers_[0];
    const std::string baseName = subsetName(number) + letterName(face_, file_);
    const int descendant = pdf.reserve();
    const int descriptor = pdf.reserve();
    const int file = pdf.reserve();
    const int letterMap = pdf.reserve();
    pdf.write(number, "<< /Type /Font /Subtype /Type0 /BaseFont /" + baseName +
                          " /Encoding /Identity-H /DescendantFonts [" + std::to_string(descendant) +
                          " 0 R] /ToUnicode " + std::to_string(letterMap) + " 0 R >>");
    pdf.write(descendant, "<< /Type /Font /Subtype /CIDFontType0 /BaseFont /" + baseName + std::string(systemInfo) +
                              " /FontDescriptor " + std::to_string(descriptor) + " 0 R /W [1 [" + widths + "]] >>");
    // The face's own measures, as Qt reads them from a file that has no tables of them.
    const double scale = 1000 / face_.pixelSize();
    const QRect box = boundsOf(compact_);
    const bool italic = face_.style() != QFont::StyleNormal;
    const QList<quint32> narrowAndWide = face_.glyphIndexesForString("iW");
    const QList<QPointF> advances = face_.advancesForGlyphIndexes(narrowAndWide);
    const bool fixedPitch = !narrowAndWide.contains(0) && advances.size() == 2 && advances[0] == advances[1];
    const int flags = 32 | (italic ? 64 : 0) | (fixedPitch ? 1 : 0);
    pdf.write(descriptor, "<< /Type /FontDescriptor /FontName /" + baseName + " /Flags " + std::to_string(flags) +
                              " /FontBBox [" + std::to_string(box.left()) + ' ' + std::to_string(box.top()) + ' ' +
                              std::to_string(box.right()) + ' ' + std::to_string(box.bottom()) + "] /ItalicAngle " +
                              (italic ? "-12" : "0") + " /Ascent " + pdfNumber(face_.ascent() * scale) + " /Descent " +
                              pdfNumber(-face_.descent() * scale) + " /CapHeight " + pdfNumber(face_.ascent() * scale) +
                              " /StemV 80 /FontFile3 " + std::to_string(file) + " 0 R >>");
    const QByteArray program = compactFontOf(baseName, compact_);
    pdf.writeStream(file, "/Subtype /CIDFontType0C", {program.constData(), std::size_t(program.size())});
    pdf.writeStream(letterMap, {}, textMap(letters, 2));
}

} // namespace report
