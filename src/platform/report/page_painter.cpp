#include "platform/report/page_painter.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

namespace report {
namespace {

constexpr double ruleThickness = 0.5 * unitsPerPoint;

} // namespace

QFont nominalFont(const Font& font) {
    QFont result(font.face);
    result.setPixelSize(nominalPixelSize);
    result.setBold((font.style & Font::Bold) != 0);
    result.setItalic((font.style & Font::Italic) != 0);
    result.setUnderline((font.style & Font::Underlined) != 0);
    // Texts are measured letter by letter, so they must be set that way, and alike on every device.
    result.setKerning(false);
    result.setStyleStrategy(QFont::PreferNoShaping);
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

QTextLine layOutAsOneLine(QTextLayout& layout) {
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return line;
}

QList<QGlyphRun> glyphRunsOf(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    const QTextLine line = layOutAsOneLine(layout);
    QList<QGlyphRun> runs = layout.glyphRuns();
    for (QGlyphRun& run : runs) {
        QList<QPointF> positions = run.positions();
        std::ranges::for_each(positions, [&](QPointF& place) { place.ry() -= line.ascent(); });
        run.setPositions(positions);
    }
    return runs;
}

// The pen strokes a glyph's edges as wide as the engine widens a glyph that it makes bold, and its joins reach as far
// as those of a PDF reader.
PagePainter::PagePainter(QPainter& painter, double dotsPerInch)
    : painter_(painter),
      boldening_(Qt::black, fakeBoldening * nominalPixelSize, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin) {
    boldening_.setMiterLimit(5);
    painter_.save();
    painter_.scale(dotsPerInch / unitsPerInch, dotsPerInch / unitsPerInch);
    painter_.setPen(Qt::black);
    paper_ = painter_.transform();
}

PagePainter::~PagePainter() {
    painter_.restore();
}

void PagePainter::paint(const PlacedBand& band) {
    for (const Item& item : band.items) {
        paint({item.type, item.font, item.left, item.top + item.ascent, item.width, item.text});
    }
}

void PagePainter::paint(const DrawnItem& item) {
    const double scale = fontScale(item.font);
    if (scale <= 0) {
        return; // Squeezed out altogether.
    }
    if (font_ != item.font) {
        setFont(item.font);
        painter_.setTransform(QTransform(paper_).scale(scale, scale));
    }
    const QPointF start = QPointF(item.left, item.baseline) / scale;
    if (item.type == ObjectType::Line) {
        painter_.fillRect(QRectF(start, QSizeF(item.width, ruleThickness) / scale), Qt::black);
    } else {
        drawText(item.text, start);
    }
}

void PagePainter::setFont(const Font& font) {
    font_ = font;
    const QFont nominal = nominalFont(font);
    painter_.setFont(nominal);
    face_ = (font.style & Font::Bold) != 0 ? QRawFont::fromFont(nominal) : QRawFont();
    boldMaker_ = face_.isValid() ? boldMakerOf(face_) : BoldMaker::None;
}

void PagePainter::drawText(const QString& text, QPointF start) {
    painter_.drawText(start, text);
    // A letter that the face lacks comes from another, whose bold may be ours.
    if (face_.isValid() && (boldMaker_ == BoldMaker::Ours || face_.glyphIndexesForString(text).contains(0))) {
        bolden(text, start);
    }
}

void PagePainter::bolden(const QString& text, QPointF start) {
    QPainterPath outlines;
    for (const QGlyphRun& run : glyphRunsOf(text, painter_.font())) {
        const QRawFont face = run.rawFont();
        if (boldMakerOf(face) == BoldMaker::Ours) {
            const QList<quint32> glyphs = run.glyphIndexes();
            for (qsizetype i = 0; i < glyphs.size(); ++i) {
                outlines.addPath(face.pathForGlyph(glyphs[i]).translated(start + run.positions()[i]));
            }
        }
    }
    if (!outlines.isEmpty()) {
        painter_.strokePath(outlines, boldening_);
    }
}

void paintPage(QPainter& painter, const Page& page, double dotsPerInch) {
    PagePainter pagePainter(painter, dotsPerInch);
    for (const PlacedBand& band : page.bands) {
        pagePainter.paint(band);
    }
}

void paintPage(QPainter& painter, const CompactPage& page, double dotsPerInch) {
    PagePainter pagePainter(painter, dotsPerInch);
    page.forEachItem([&](BandKind, const DrawnItem& item) { pagePainter.paint(item); });
}

void setUpPaper(QPagedPaintDevice& device, Orientation orientation) {
    QPageLayout paper(QPageSize(QPageSize::A4),
                      orientation == Orientation::Portrait ? QPageLayout::Portrait : QPageLayout::Landscape, {});
    paper.setMode(QPageLayout::FullPageMode);
    device.setPageLayout(paper);
}

} // namespace report
