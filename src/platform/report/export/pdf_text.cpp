#include "platform/report/export/pdf_text.h"

#include "platform/report/page_painter.h"

#include <algorithm>
#include <cmath>

namespace report {
namespace {

/// A text's glyphs of each face that it is set in.
using Pieces = std::vector<std::pair<QRawFont, GlyphLine>>;

QString letterOf(uint code) {
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
}

/// Letters that Qt sets each with the glyph that its face's table gives for it, and no other way: the letters of
/// Western and Central European languages, and no letter that marks the one before it or breaks a line.
bool isPlain(QStringView text) {
    return std::ranges::all_of(text, [](QChar letter) {
        const char16_t code = letter.unicode();
        return (code >= 0x20 && code < 0x7f) || (code >= 0xa0 && code < 0x250 && code != 0xad);
    });
}

/// The letters that each glyph of `run` stands for, each matched with the letter that the face gives it for.
QList<QString> lettersOf(const QGlyphRun& run, const QString& text) {
    std::map<quint32, QString> byGlyph;
    for (const uint code : text.toUcs4()) {
        const QList<quint32> glyph = run.rawFont().glyphIndexesForString(letterOf(code));
        if (glyph.size() == 1 && glyph[0] != 0) {
            byGlyph.try_emplace(glyph[0], letterOf(code));
        }
    }
    QList<QString> letters;
    std::ranges::transform(run.glyphIndexes(), std::back_inserter(letters),
                           [&](quint32 glyph) { return byGlyph[glyph]; });
    return letters;
}

/// As Qt's painter draws them: under each stretch of glyphs of one face, in its own place and thickness, from whole
/// pixel to whole pixel, and a little further down than the face says, so that it keeps clear of the letters.
std::string underlinesOf(const Pieces& pieces, double size, QPointF origin) {
    std::vector<std::tuple<double, double, std::size_t>> glyphs; // Where each begins and ends, and of which piece.
    for (std::size_t at = 0; at < pieces.size(); ++at) {
        const auto& [face, line] = pieces[at];
        const QList<QPointF> advances = face.advancesForGlyphIndexes(line.glyphs);
        for (qsizetype i = 0; i < line.positions.size(); ++i) {
            glyphs.emplace_back(line.positions[i].x(), line.positions[i].x() + advances.value(i).x(), at);
        }
    }
    std::ranges::sort(glyphs);
    std::string text;
    for (std::size_t first = 0, end = 0; first < glyphs.size(); first = end) {
        const std::size_t piece = std::get<2>(glyphs[first]);
        for (end = first + 1; end < glyphs.size() && std::get<2>(glyphs[end]) == piece;) {
            ++end;
        }
        const QRawFont& face = pieces[piece].first;
        const double perPixel = size / face.pixelSize();
        const double left = std::floor(std::get<0>(glyphs[first]));
        const double right = std::floor(std::get<1>(glyphs[end - 1]));
        const double middle = std::ceil(face.underlinePosition()) + 0.5;
        const double thickness = face.lineThickness() * perPixel;
        text += pdfNumber(origin.x() + left * perPixel) + ' ' +
                pdfNumber(origin.y() - middle * perPixel - thickness / 2) + ' ' + pdfNumber((right - left) * perPixel) +
                ' ' + pdfNumber(thickness) + " re f\n";
    }
    return text;
}

/// The glyphs of a text that Qt takes from one face alone, letter by letter, with their advances: as its text
/// layout sets them, only sooner. Nothing when a letter is not plain or the face lacks one.
std::optional<GlyphLine> inOneFace(const QString& text, const QRawFont& face) {
    if (!isPlain(text)) {
        return std::nullopt;
    }
    GlyphLine line{face.glyphIndexesForString(text), {}, text, {}};
    if (line.glyphs.size() != text.size() || line.glyphs.contains(0)) {
        return std::nullopt;
    }
    double x = 0;
    for (const QPointF advance : face.advancesForGlyphIndexes(line.glyphs)) {
        line.positions.append({x, 0});
        x += advance.x();
    }
    return line;
}

/// The glyphs of a text as Qt's text layout sets them, of each face that it takes for its letters.
Pieces laidOut(const QString& text, const QFont& font) {
    Pieces pieces;
    const QList<QGlyphRun> runs = glyphRunsOf(text, font);
    for (const QGlyphRun& run : runs) {
        const bool whole = runs.size() == 1 && run.glyphIndexes().size() == text.size() && isPlain(text);
        pieces.emplace_back(run.rawFont(),
                            GlyphLine{run.glyphIndexes(), run.positions(), whole ? QStringView(text) : QStringView(),
                                      whole ? QList<QString>() : lettersOf(run, text)});
    }
    return pieces;
}

} // namespace

const PdfText::Setting& PdfText::settingOf(const Font& font) {
    auto found = settings_.find({font.face, font.style});
    if (found == settings_.end()) {
        const QFont nominal = nominalFont(font);
        found =
            settings_.emplace(std::pair(font.face, font.style), Setting{nominal, QRawFont::fromFont(nominal)}).first;
    }
    return found->second;
}

PdfFace& PdfText::faceOf(const QRawFont& face) {
    const auto found = std::ranges::find_if(faces_, [&](const auto& known) { return known->face() == face; });
    return found != faces_.end() ? **found : *faces_.emplace_back(std::make_unique<PdfFace>(pdf_, face));
}

std::string PdfText::of(const Item& item, QPointF origin) {
    const Setting& setting = settingOf(item.font);
    Pieces pieces;
    if (std::optional<GlyphLine> line = inOneFace(item.text, setting.face)) {
        pieces.emplace_back(setting.face, std::move(*line));
    } else {
        pieces = laidOut(item.text, setting.font);
    }
    std::string text;
    for (const auto& [face, line] : pieces) {
        text += faceOf(face).show(line, item.font.size, origin);
    }
    return (item.font.style & Font::Underlined) == 0 ? text : text + underlinesOf(pieces, item.font.size, origin);
}

std::string PdfText::writeFaces() {
    std::string resources;
    for (const std::unique_ptr<PdfFace>& face : faces_) {
        face->write(pdf_);
        resources += face->resources();
    }
    return resources;
}

} // namespace report
