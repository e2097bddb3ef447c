#include "platform/report/export/pdf_font.h"

#include "platform/report/page_painter.h"

#include <QtEndian>

#include <array>
#include <bit>
#include <cmath>
#include <set>

namespace report {
namespace {

// Readers of a font file's tables: they are big-endian, and a table that is too short reads as zeros.
int u16(const QByteArray& data, qsizetype at) {
    return at + 2 <= data.size() ? qFromBigEndian<quint16>(data.constData() + at) : 0;
}
int i16(const QByteArray& data, qsizetype at) {
    return at + 2 <= data.size() ? qFromBigEndian<qint16>(data.constData() + at) : 0;
}
qint64 u32(const QByteArray& data, qsizetype at) {
    return at + 4 <= data.size() ? qFromBigEndian<quint32>(data.constData() + at) : 0;
}
void appendU16(QByteArray& data, quint16 value) {
    const quint16 big = qToBigEndian(value);
    data.append(reinterpret_cast<const char*>(&big), 2);
}
void appendU32(QByteArray& data, quint32 value) {
    const quint32 big = qToBigEndian(value);
    data.append(reinterpret_cast<const char*>(&big), 4);
}

/// Of a table whose length has been made a multiple of four.
quint32 checksumOf(const QByteArray& padded) {
    quint32 sum = 0;
    for (qsizetype at = 0; at < padded.size(); at += 4) {
        sum += static_cast<quint32>(u32(padded, at));
    }
    return sum;
}

std::string hex(quint32 value) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string text;
    for (int shift = 12; shift >= 0; shift -= 4) {
        text += digits[(value >> shift) & 0xf];
    }
    return text;
}

/// The glyphs that a composite glyph is made of.
std::vector<quint32> componentsOf(const QByteArray& glyph) {
    constexpr int wordArguments = 0x1;
    constexpr int oneScale = 0x8;
    constexpr int moreComponents = 0x20;
    constexpr int twoScales = 0x40;
    constexpr int matrix = 0x80;
    std::vector<quint32> components;
    if (i16(glyph, 0) >= 0) {
        return components;
    }
    for (qsizetype at = 10; at + 4 <= glyph.size();) {
        const int flags = u16(glyph, at);
        components.push_back(static_cast<quint32>(u16(glyph, at + 2)));
        at += 4 + ((flags & wordArguments) != 0 ? 4 : 2);
        at += (flags & oneScale) != 0 ? 2 : (flags & twoScales) != 0 ? 4 : (flags & matrix) != 0 ? 8 : 0;
        if ((flags & moreComponents) == 0) {
            break;
        }
    }
    return components;
}

/// A font file of the tables that a PDF reader needs to draw glyphs that it finds by their numbers.
QByteArray fontFileOf(const std::map<QByteArray, QByteArray>& tables) {
    const auto count = static_cast<quint16>(tables.size());
    const auto power = static_cast<quint16>(std::bit_floor(count));
    QByteArray file;
    appendU32(file, 0x00010000);
    appendU16(file, count);
    appendU16(file, power * 16);
    appendU16(file, static_cast<quint16>(std::countr_zero(power)));
    appendU16(file, (count - power) * 16);
    quint32 offset = 12 + 16 * count;
    QByteArray data;
    for (const auto& [tag, table] : tables) {
        QByteArray padded = table;
        padded.append((4 - padded.size() % 4) % 4, '\0');
        file.append(tag);
        appendU32(file, checksumOf(padded));
        appendU32(file, offset + static_cast<quint32>(data.size()));
        appendU32(file, static_cast<quint32>(table.size()));
        data.append(padded);
    }
    return file + data;
}

} // namespace

PdfFont::PdfFont(const Font& font) : raw_(QRawFont::fromFont(nominalFont(font))) {
    const double size = raw_.pixelSize() > 0 ? raw_.pixelSize() : 1;
    // As Qt's painter sets it: a little further down than the font says, so that it keeps clear of the letters.
    underlinePosition_ = (std::ceil(raw_.underlinePosition()) + 0.5) / size;
    underlineThickness_ = raw_.lineThickness() / size;
}

std::string PdfFont::glyphsOf(const QString& text) {
    const QList<quint32> glyphs = raw_.glyphIndexesForString(text);
    const QList<uint> letters = text.toUcs4();
    std::string result = "<";
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const uint letter = i < letters.size() ? letters[i] : 0xfffd;
        used_.try_emplace(glyphs[i], QString::fromUcs4(reinterpret_cast<const char32_t*>(&letter), 1));
        result += hex(glyphs[i]);
    }
    return result + ">";
}

QByteArray PdfFont::subset() const {
    const QByteArray head = table("head");
    const QByteArray loca = table("loca");
    const QByteArray glyf = table("glyf");
    const int glyphCount = u16(table("maxp"), 4);
    const bool longPlaces = i16(head, 50) == 1;
    const auto placeOf = [&](quint32 glyph) { return longPlaces ? u32(loca, glyph * 4) : u16(loca, glyph * 2) * 2; };
    const auto glyphOf = [&](quint32 glyph) {
        return glyf.mid(placeOf(glyph), std::max<qint64>(0, placeOf(glyph + 1) - placeOf(glyph)));
    };
    std::set<quint32> kept{0};
    std::vector<quint32> pending{0};
    for (const auto& [glyph, letters] : used_) {
        if (kept.insert(glyph).second) {
            pending.push_back(glyph);
        }
    }
    while (!pending.empty()) {
        const quint32 glyph = pending.back();
        pending.pop_back();
        for (const quint32 component :
             glyph < static_cast<quint32>(glyphCount) ? componentsOf(glyphOf(glyph)) : std::vector<quint32>()) {
            if (kept.insert(component).second) {
                pending.push_back(component);
            }
        }
    }
    QByteArray keptGlyphs;
    QByteArray places;
    for (quint32 glyph = 0; glyph < static_cast<quint32>(glyphCount); ++glyph) {
        appendU32(places, static_cast<quint32>(keptGlyphs.size()));
        if (kept.contains(glyph)) {
            keptGlyphs += glyphOf(glyph);
            keptGlyphs.append((4 - keptGlyphs.size() % 4) % 4, '\0');
        }
    }
    appendU32(places, static_cast<quint32>(keptGlyphs.size()));
    QByteArray newHead = head;
    if (newHead.size() >= 52) {
        newHead.replace(8, 4, QByteArray(4, '\0')); // The sum of the whole file, which readers do not check.
        newHead[50] = 0;
        newHead[51] = 1; // The places are now of four bytes.
    }
    std::map<QByteArray, QByteArray> tables{{"glyf", keptGlyphs}, {"head", newHead}, {"loca", places}};
    for (const char* tag : {"cvt ", "fpgm", "hhea", "hmtx", "maxp", "prep"}) {
        if (const QByteArray data = table(tag); !data.isEmpty()) {
            tables.emplace(tag, data);
        }
    }
    return fontFileOf(tables);
}

std::string PdfFont::widths() const {
    const QByteArray hmtx = table("hmtx");
    const int metrics = std::max(1, u16(table("hhea"), 34));
    const double perEm = std::max(1, u16(table("head"), 18));
    std::string text = "[";
    for (const auto& [glyph, letters] : used_) {
        const int advance = u16(hmtx, 4 * std::min<qsizetype>(glyph, metrics - 1));
        text += std::to_string(glyph) + " [" + pdfNumber(advance * 1000 / perEm) + "] ";
    }
    return text + "]";
}

std::string PdfFont::letters() const {
    std::string text = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                       "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                       "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                       "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    constexpr std::size_t perBlock = 100; // The most that one block may hold.
    std::size_t inBlock = 0;
    for (auto entry = used_.begin(); entry != used_.end(); ++entry) {
        if (inBlock == 0) {
            text += std::to_string(std::min(perBlock, static_cast<std::size_t>(std::distance(entry, used_.end())))) +
                    " beginbfchar\n";
        }
        text += '<' + hex(entry->first) + "> <";
        for (const QChar unit : entry->second) {
            text += hex(unit.unicode());
        }
        text += ">\n";
        if (++inBlock == perBlock || std::next(entry) == used_.end()) {
            text += "endbfchar\n";
            inBlock = 0;
        }
    }
    return text + "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
}

std::string PdfFont::name() const {
    std::string name;
    for (const QChar letter : raw_.familyName() + raw_.styleName()) {
        if (letter.isLetterOrNumber() && letter.unicode() < 0x80) {
            name += static_cast<char>(letter.unicode());
        }
    }
    return name.empty() ? "Font" : name;
}

void PdfFont::write(PdfFile& pdf, int number) const {
    const QByteArray head = table("head");
    const QByteArray hhea = table("hhea");
    const double scale = 1000.0 / std::max(1, u16(head, 18));
    const auto scaled = [&](int value) { return pdfNumber(value * scale); };
    // A subset is named by six capitals and a plus, which differ between the subsets of a file.
    std::string baseName;
    for (int rest = number, i = 0; i < 6; ++i, rest /= 26) {
        baseName += static_cast<char>('A' + rest % 26);
    }
    baseName += '+' + name();
    const int descendant = pdf.reserve();
    const int descriptor = pdf.reserve();
    const int file = pdf.reserve();
    const int letterMap = pdf.reserve();
    pdf.write(number, "<< /Type /Font /Subtype /Type0 /BaseFont /" + baseName +
                          " /Encoding /Identity-H /DescendantFonts [" + std::to_string(descendant) +
                          " 0 R] /ToUnicode " + std::to_string(letterMap) + " 0 R >>");
    pdf.write(descendant, "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + baseName +
                              " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"
                              " /FontDescriptor " +
                              std::to_string(descriptor) + " 0 R /CIDToGIDMap /Identity /W " + widths() + " >>");
    const bool italic = raw_.style() != QFont::StyleNormal;
    const int flags = 32 | (italic ? 64 : 0) | (u32(table("post"), 12) != 0 ? 1 : 0);
    pdf.write(descriptor, "<< /Type /FontDescriptor /FontName /" + baseName + " /Flags " + std::to_string(flags) +
                              " /FontBBox [" + scaled(i16(head, 36)) + ' ' + scaled(i16(head, 38)) + ' ' +
                              scaled(i16(head, 40)) + ' ' + scaled(i16(head, 42)) + "] /ItalicAngle " +
                              (italic ? "-12" : "0") + " /Ascent " + scaled(i16(hhea, 4)) + " /Descent " +
                              scaled(i16(hhea, 6)) + " /CapHeight " + scaled(i16(hhea, 4)) + " /StemV 80 /FontFile2 " +
                              std::to_string(file) + " 0 R >>");
    const QByteArray program = subset();
    pdf.writeStream(file, "/Length1 " + std::to_string(program.size()),
                    {program.constData(), std::size_t(program.size())});
    pdf.writeStream(letterMap, {}, letters());
}

} // namespace report
