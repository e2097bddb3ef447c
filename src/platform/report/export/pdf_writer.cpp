// The pages are written as the preview draws them, with the faces that it draws with. A page goes out band by band into
// its compressed stream: a layout scaled down to fit the paper puts thousands of rows on one page, and no part of the
// document is held whole.

#include "platform/report/export/document_writer.h"
#include "platform/report/export/pdf_font.h"
#include "platform/report/page_painter.h"

#include <QDateTime>
#include <QPageSize>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <map>

namespace report {
namespace {

constexpr double ruleThickness = 0.5; // In points, as the preview draws it.

/// The paper as Qt's printer and preview know it, whose size is rounded to whole points.
QSize pointsOf(Orientation orientation) {
    const QSize portrait = QPageSize(QPageSize::A4).sizePoints();
    return orientation == Orientation::Portrait ? portrait : portrait.transposed();
}

std::string reference(int number) {
    return std::to_string(number) + " 0 R";
}

/// A text of the document's information, in UTF-16 as readers expect.
std::string infoText(const QString& text) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string hex = "<FEFF";
    for (const QChar unit : text) {
        for (int shift = 12; shift >= 0; shift -= 4) {
            hex += digits[(unit.unicode() >> shift) & 0xf];
        }
    }
    return hex + '>';
}

/// The letters that each glyph of `run` stands for. When a text is set in one face, each of its letters has a glyph
/// of its own, in order. Otherwise each glyph is matched with the letter that the face gives it for.
QList<QString> lettersOf(const QGlyphRun& run, const QString& text, bool whole) {
    const QList<uint> letters = text.toUcs4();
    const QList<quint32> glyphs = run.glyphIndexes();
    const auto letter = [](uint code) { return QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1); };
    QList<QString> result;
    if (whole && glyphs.size() == letters.size()) {
        std::ranges::transform(letters, std::back_inserter(result), letter);
        return result;
    }
    std::map<quint32, QString> byGlyph;
    for (const uint code : letters) {
        const QList<quint32> glyph = run.rawFont().glyphIndexesForString(letter(code));
        if (glyph.size() == 1 && glyph[0] != 0) {
            byGlyph.try_emplace(glyph[0], letter(code));
        }
    }
    std::ranges::transform(glyphs, std::back_inserter(result), [&](quint32 glyph) { return byGlyph[glyph]; });
    return result;
}

/// A line under a text's glyphs of one face, in pixels of the nominal size.
struct Underline {
    double left;
    double right;
    double position; ///< Of its middle, below the baseline.
    double thickness;
};

/// As Qt's painter draws them: under each stretch of glyphs of one face, in its own place and thickness, from whole
/// pixel to whole pixel, and a little further down than the face says, so that it keeps clear of the letters.
std::vector<Underline> underlinesOf(const QList<QGlyphRun>& runs) {
    std::vector<std::tuple<double, double, qsizetype>> glyphs; // Where each begins and ends, and in which run.
    for (qsizetype at = 0; at < runs.size(); ++at) {
        const QList<QPointF> positions = runs[at].positions();
        const QList<QPointF> advances = runs[at].rawFont().advancesForGlyphIndexes(runs[at].glyphIndexes());
        for (qsizetype i = 0; i < positions.size(); ++i) {
            glyphs.emplace_back(positions[i].x(), positions[i].x() + advances.value(i).x(), at);
        }
    }
    std::ranges::sort(glyphs);
    std::vector<Underline> lines;
    for (std::size_t first = 0, end = 0; first < glyphs.size(); first = end) {
        const qsizetype run = std::get<2>(glyphs[first]);
        for (end = first + 1; end < glyphs.size() && std::get<2>(glyphs[end]) == run;) {
            ++end;
        }
        const QRawFont face = runs[run].rawFont();
        lines.push_back({std::floor(std::get<0>(glyphs[first])), std::floor(std::get<1>(glyphs[end - 1])),
                         std::ceil(face.underlinePosition()) + 0.5, face.lineThickness()});
    }
    return lines;
}

class PdfWriter : public DocumentWriter {
public:
    explicit PdfWriter(const Document& document)
        : pdf_(document.file), title_(document.title), paper_(pointsOf(document.layout.orientation())),
          catalog_(pdf_.reserve()), pageTree_(pdf_.reserve()), resources_(pdf_.reserve()), info_(pdf_.reserve()) {}

    void beginPage(int /*number*/, Orientation /*orientation*/) override {
        const int page = pages_.emplace_back(pdf_.reserve());
        const int content = pdf_.reserve();
        pdf_.write(page, "<< /Type /Page /Parent " + reference(pageTree_) + " /MediaBox [0 0 " +
                             std::to_string(paper_.width()) + ' ' + std::to_string(paper_.height()) + "] /Resources " +
                             reference(resources_) + " /Contents " + reference(content) + " >>");
        pdf_.beginStream(content);
    }

    void add(PlacedBand band) override {
        std::string content;
        for (const Item& item : band.items) {
            if (fontScale(item.font) > 0) {
                content += item.type == ObjectType::Line ? ruleOf(item) : textOf(item);
            }
        }
        pdf_.addToStream(content);
    }

    void endPage() override { pdf_.endStream(); }

    void close() override {
        std::string fonts;
        for (const std::unique_ptr<PdfFace>& face : faces_) {
            face->write(pdf_);
            fonts += face->resources();
        }
        pdf_.write(resources_, "<< /ProcSet [/PDF /Text] /Font << " + fonts + ">> >>");
        std::string kids;
        for (const int page : pages_) {
            kids += reference(page) + ' ';
        }
        pdf_.write(pageTree_, "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages_.size()) + " >>");
        pdf_.write(catalog_, "<< /Type /Catalog /Pages " + reference(pageTree_) + " >>");
        const QString now = QDateTime::currentDateTimeUtc().toString("yyyyMMddHHmmss");
        pdf_.write(info_, "<< /Title " + infoText(title_) + " /CreationDate (D:" + now.toStdString() + "Z) >>");
        pdf_.close(catalog_, info_);
    }

private:
    [[nodiscard]] static double points(double length) { return length / unitsPerPoint; }
    /// From the bottom of the paper, as PDF counts.
    [[nodiscard]] double fromBottom(double top) const { return paper_.height() - points(top); }

    [[nodiscard]] std::string box(double left, double top, double width, double height) const {
        return pdfNumber(points(left)) + ' ' + pdfNumber(fromBottom(top) - height) + ' ' + pdfNumber(points(width)) +
               ' ' + pdfNumber(height) + " re f\n";
    }

    [[nodiscard]] std::string ruleOf(const Item& rule) const {
        return box(rule.left, rule.top + rule.ascent, rule.width, ruleThickness);
    }

    const QFont& fontOf(const Font& font) {
        auto found = fonts_.find({font.face, font.style});
        if (found == fonts_.end()) {
            found = fonts_.emplace(std::pair(font.face, font.style), nominalFont(font)).first;
        }
        return found->second;
    }

    PdfFace& faceOf(const QRawFont& raw) {
        const auto found = std::ranges::find_if(faces_, [&](const auto& face) { return face->face() == raw; });
        return found != faces_.end() ? **found : *faces_.emplace_back(std::make_unique<PdfFace>(pdf_, raw));
    }

    std::string textOf(const Item& item) {
        if (item.text.isEmpty()) {
            return {};
        }
        QTextLayout layout(item.text, fontOf(item.font));
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        option.setTextDirection(Qt::LeftToRight);
        layout.setTextOption(option);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        const double baseline = item.top + item.ascent;
        const double perPixel = fontScale(item.font);
        const QPointF origin(points(item.left), fromBottom(baseline) + points(line.ascent() * perPixel));
        std::string text;
        const QList<QGlyphRun> runs = layout.glyphRuns();
        for (const QGlyphRun& run : runs) {
            text +=
                faceOf(run.rawFont()).show({run, lettersOf(run, item.text, runs.size() == 1), item.font.size, origin});
        }
        if ((item.font.style & Font::Underlined) != 0) {
            for (const Underline& underline : underlinesOf(runs)) {
                const double thickness = underline.thickness * perPixel;
                const double middle = baseline + underline.position * perPixel;
                text += box(item.left + underline.left * perPixel, middle - thickness / 2,
                            (underline.right - underline.left) * perPixel, points(thickness));
            }
        }
        return text;
    }

    PdfFile pdf_;
    QString title_;
    QSize paper_; ///< In whole points.
    int catalog_;
    int pageTree_;
    int resources_;
    int info_;
    std::vector<int> pages_;
    /// By face and style: the size is set for each text.
    std::map<std::pair<QString, int>, QFont> fonts_;
    std::vector<std::unique_ptr<PdfFace>> faces_;
};

} // namespace

std::unique_ptr<DocumentWriter> pdfWriter(const Document& document) {
    return std::make_unique<PdfWriter>(document);
}

} // namespace report
