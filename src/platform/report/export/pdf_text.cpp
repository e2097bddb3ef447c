#include "platform/report/export/pdf_text.h"

#include "platform/report/page_painter.h"

#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace report {
namespace {

/// A text's glyphs as Qt sets them, in the order of its letters: each cluster of letters with the glyphs that stand
/// for it, which are one or more, of one face or of several.
struct SetLine {
    struct Glyph {
        std::size_t face; ///< In `faces`.
        quint32 glyph;
        QPointF position;    ///< In pixels of the face, from the start of the baseline, downwards.
        bool hidden = false; ///< Not drawn: it only carries letters that Qt draws nothing for.
        double advance = -1; ///< Of a hidden glyph, in pixels: the room that Qt leaves for its letters.
    };
    struct Cluster {
        qsizetype from; ///< Of its letters in the text.
        qsizetype length;
        std::size_t firstGlyph;
        std::size_t glyphCount;
    };
    std::vector<QRawFont> faces;
    std::vector<Glyph> glyphs;
    std::vector<Cluster> clusters;
};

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

/// The glyphs of a text that Qt takes from one face alone, letter by letter, with their advances: as its text
/// layout sets them, only sooner. Nothing when a letter is not plain or the face lacks one.
std::optional<std::vector<SetGlyph>> inOneFace(const QString& text, const QRawFont& face) {
    if (!isPlain(text)) {
        return std::nullopt;
    }
    const QList<quint32> glyphs = face.glyphIndexesForString(text);
    if (glyphs.size() != text.size() || glyphs.contains(0)) {
        return std::nullopt;
    }
    std::vector<SetGlyph> line;
    line.reserve(std::size_t(glyphs.size()));
    double x = 0;
    const QList<QPointF> advances = face.advancesForGlyphIndexes(glyphs);
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        line.push_back({glyphs[i], {x, 0}, QStringView(text).mid(i, 1)});
        x += advances[i].x();
    }
    return line;
}

/// The glyphs of one face as a line, to be underlined.
SetLine lineOf(std::span<const SetGlyph> glyphs, const QRawFont& face) {
    SetLine line{{face}, {}, {}};
    for (const SetGlyph& glyph : glyphs) {
        line.glyphs.push_back({0, glyph.glyph, glyph.position});
    }
    return line;
}

std::size_t faceIndex(SetLine& line, const QRawFont& face) {
    const auto found = std::ranges::find(line.faces, face);
    if (found != line.faces.end()) {
        return static_cast<std::size_t>(found - line.faces.begin());
    }
    line.faces.push_back(face);
    return line.faces.size() - 1;
}

double advanceOf(const SetLine& line, const SetLine::Glyph& glyph) {
    return line.faces[glyph.face].advancesForGlyphIndexes(QList<quint32>{glyph.glyph}).value(0).x();
}

/// Shares the room between the glyphs that are drawn among the hidden glyphs between them: from the end of the glyph
/// before to the start of the one after, or as wide as the face's glyph for a missing letter at the end of the line.
void placeHidden(SetLine& line, const QRawFont& ownFace) {
    const double missing = ownFace.advancesForGlyphIndexes(QList<quint32>{0}).value(0).x();
    for (std::size_t first = 0; first < line.glyphs.size(); ++first) {
        if (!line.glyphs[first].hidden) {
            continue;
        }
        std::size_t end = first;
        while (end < line.glyphs.size() && line.glyphs[end].hidden) {
            ++end;
        }
        const SetLine::Glyph* before = first == 0 ? nullptr : &line.glyphs[first - 1];
        const double start = before == nullptr ? 0 : before->position.x() + advanceOf(line, *before);
        const auto count = static_cast<double>(end - first);
        const double room =
            end < line.glyphs.size() ? std::max(0.0, line.glyphs[end].position.x() - start) : missing * count;
        for (std::size_t at = first; at < end; ++at) {
            line.glyphs[at].position = {start + room * static_cast<double>(at - first) / count, 0};
            line.glyphs[at].advance = room / count;
        }
        first = end;
    }
}

bool isSoftHyphen(QStringView letters) {
    return !letters.isEmpty() && std::ranges::all_of(letters, [](QChar letter) { return letter == QChar::SoftHyphen; });
}

/// Takes out the room that Qt's text layout leaves for a soft hyphen within the line, which the preview's painter does
/// not: the letters after it move back by as much.
void closeSoftHyphens(SetLine& line, const QString& text) {
    double shift = 0;
    for (const SetLine::Cluster& cluster : line.clusters) {
        const bool soft = isSoftHyphen(QStringView(text).mid(cluster.from, cluster.length));
        for (std::size_t at = cluster.firstGlyph; at < cluster.firstGlyph + cluster.glyphCount; ++at) {
            SetLine::Glyph& glyph = line.glyphs[at];
            glyph.position.rx() -= shift;
            if (soft) {
                shift += std::max(0.0, glyph.advance);
                glyph.advance = 0;
            }
        }
    }
}

/// The glyphs of a text as Qt's text layout sets them, as `glyphRunsOf` lays it out, taken cluster by cluster of
/// letters that a reader keeps together. Qt gives the glyphs of a part of the text, and a glyph that stands for the
/// letters of two clusters, as a ligature, joins them into one. Letters that Qt draws nothing for, as those that no
/// face has, get a hidden glyph where they are, or readers would take the gap that they leave for a blank.
SetLine laidOut(const QString& text, const QFont& font, const QRawFont& ownFace) {
    QTextLayout layout(text, font);
    const QTextLine textLine = layOutAsOneLine(layout);
    SetLine line;
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype from = 0, to = 0; from < text.size(); from = to) {
        to = boundaries.toNextBoundary();
        to = to < 0 ? text.size() : to;
        std::vector<SetLine::Glyph> glyphs;
        for (const QGlyphRun& run : layout.glyphRuns(static_cast<int>(from), static_cast<int>(to - from))) {
            const std::size_t face = faceIndex(line, run.rawFont());
            const QList<quint32> indexes = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype i = 0; i < indexes.size(); ++i) {
                glyphs.push_back({face, indexes[i], positions[i] - QPointF(0, textLine.ascent())});
            }
        }
        // Left to right, as a reader that sorts them would take them.
        std::ranges::stable_sort(glyphs, {}, [](const SetLine::Glyph& glyph) { return glyph.position.x(); });
        const auto shared = [&](const SetLine::Glyph& glyph) {
            const SetLine::Cluster& last = line.clusters.back();
            return std::any_of(line.glyphs.begin() + std::ptrdiff_t(last.firstGlyph), line.glyphs.end(),
                               [&](const SetLine::Glyph& known) {
                                   return !glyph.hidden && known.face == glyph.face && known.glyph == glyph.glyph &&
                                          known.position == glyph.position;
                               });
        };
        // A soft hyphen within the line is not drawn, though Qt may give it a glyph.
        if (isSoftHyphen(QStringView(text).mid(from, to - from))) {
            glyphs.clear();
        }
        if (glyphs.empty()) {
            // A blank of the face, which draws nothing: readers leave out text that is not drawn.
            glyphs.push_back({faceIndex(line, ownFace), ownFace.glyphIndexesForString(" ").value(0), {}, true});
        }
        if (!line.clusters.empty() && std::ranges::any_of(glyphs, shared)) {
            SetLine::Cluster& last = line.clusters.back();
            last.length = to - last.from;
            for (const SetLine::Glyph& glyph : glyphs) {
                if (!shared(glyph)) {
                    line.glyphs.push_back(glyph);
                    ++last.glyphCount;
                }
            }
        } else {
            line.clusters.push_back({from, to - from, line.glyphs.size(), glyphs.size()});
            line.glyphs.insert(line.glyphs.end(), glyphs.begin(), glyphs.end());
        }
    }
    placeHidden(line, ownFace);
    closeSoftHyphens(line, text);
    return line;
}

/// The letters of `cluster` that Qt's face gives `glyph` for, where it is one of several: readers that do not take a
/// span's letters take these.
QString guessedLetters(const SetLine& line, const SetLine::Glyph& glyph, QStringView letters) {
    for (const uint code : letters.toUcs4()) {
        const QList<quint32> glyphs = line.faces[glyph.face].glyphIndexesForString(letterOf(code));
        if (glyphs.size() == 1 && glyphs[0] == glyph.glyph) {
            return letterOf(code);
        }
    }
    return {};
}

/// As Qt's painter draws them: under each stretch of glyphs of one face, in its own place and thickness, from whole
/// pixel to whole pixel, and a little further down than the face says, so that it keeps clear of the letters.
std::string underlinesOf(const SetLine& line, double size, QPointF origin) {
    std::vector<std::tuple<double, double, std::size_t>> glyphs; // Where each begins and ends, and of which face.
    for (const SetLine::Glyph& glyph : line.glyphs) {
        if (!glyph.hidden) {
            glyphs.emplace_back(glyph.position.x(), glyph.position.x() + advanceOf(line, glyph), glyph.face);
        }
    }
    std::ranges::sort(glyphs);
    std::string text;
    for (std::size_t first = 0, end = 0; first < glyphs.size(); first = end) {
        const std::size_t face = std::get<2>(glyphs[first]);
        for (end = first + 1; end < glyphs.size() && std::get<2>(glyphs[end]) == face;) {
            ++end;
        }
        const QRawFont& raw = line.faces[face];
        const double perPixel = size / nominalPixelSize;
        const double left = std::floor(std::get<0>(glyphs[first]));
        const double right = std::floor(std::get<1>(glyphs[end - 1]));
        const double middle = std::ceil(raw.underlinePosition()) + 0.5;
        const double thickness = raw.lineThickness() * perPixel;
        text += pdfNumber(origin.x() + left * perPixel) + ' ' +
                pdfNumber(origin.y() - middle * perPixel - thickness / 2) + ' ' + pdfNumber((right - left) * perPixel) +
                ' ' + pdfNumber(thickness) + " re f\n";
    }
    return text;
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

const PdfText::KnownFace& PdfText::faceOf(const QRawFont& face) {
    const auto found = std::ranges::find_if(known_, [&](const KnownFace& known) { return known.raw == face; });
    if (found != known_.end()) {
        return *found;
    }
    PdfFace*& same = byIdentity_[PdfFace::identityOf(face)];
    if (same == nullptr) {
        same = faces_.emplace_back(std::make_unique<PdfFace>(pdf_, face)).get();
    }
    return known_.emplace_back(KnownFace{face, same, styleOf(face)});
}

std::string PdfText::of(const Item& item, QPointF origin) {
    const Setting& setting = settingOf(item.font);
    const bool underlined = (item.font.style & Font::Underlined) != 0;
    // Most texts: one face, a glyph for each letter.
    if (const std::optional<std::vector<SetGlyph>> plain = inOneFace(item.text, setting.face)) {
        const KnownFace& known = faceOf(setting.face);
        const std::string text = known.face->show(*plain, known.style, item.font.size, origin);
        return underlined ? text + underlinesOf(lineOf(*plain, setting.face), item.font.size, origin) : text;
    }
    const SetLine line = laidOut(item.text, setting.font, setting.face);
    std::vector<const KnownFace*> faces;
    faces.reserve(line.faces.size());
    std::ranges::transform(line.faces, std::back_inserter(faces), [&](const QRawFont& face) { return &faceOf(face); });
    std::string text;
    std::vector<SetGlyph> stretch; // Of glyphs of one face, shown together.
    stretch.reserve(line.glyphs.size());
    std::size_t stretchFace = 0;
    const auto showStretch = [&] {
        if (!stretch.empty()) {
            text += faces[stretchFace]->face->show(stretch, faces[stretchFace]->style, item.font.size, origin);
            stretch.clear();
        }
    };
    const auto add = [&](const SetLine::Glyph& glyph, QStringView letters) {
        if (glyph.hidden) {
            showStretch();
            const SetGlyph hidden{glyph.glyph, glyph.position, letters, glyph.advance};
            text += faces[glyph.face]->face->show({&hidden, 1}, faces[glyph.face]->style, item.font.size, origin, true);
            return;
        }
        if (!stretch.empty() && stretchFace != glyph.face) {
            text += faces[stretchFace]->face->show(stretch, faces[stretchFace]->style, item.font.size, origin);
            stretch.clear();
        }
        stretchFace = glyph.face;
        stretch.push_back({glyph.glyph, glyph.position, letters});
    };
    std::vector<QString> guesses;
    for (const SetLine::Cluster& cluster : line.clusters) {
        const QStringView letters = QStringView(item.text).mid(cluster.from, cluster.length);
        const auto glyphs = std::span(line.glyphs).subspan(cluster.firstGlyph, cluster.glyphCount);
        if (glyphs.size() == 1) {
            add(glyphs[0], letters);
            continue;
        }
        // Its glyphs are not one for the letters: a span carries them.
        showStretch();
        text += "/Span << /ActualText " + pdfText(letters) + " >> BDC\n";
        guesses.clear();
        guesses.reserve(glyphs.size());
        for (const SetLine::Glyph& glyph : glyphs) {
            add(glyph, guesses.emplace_back(guessedLetters(line, glyph, letters)));
        }
        showStretch();
        text += "EMC\n";
    }
    showStretch();
    return underlined ? text + underlinesOf(line, item.font.size, origin) : text;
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
