#include "platform/report/page_painter.h"

#include "platform/report/export/pdf_outlines.h"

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
    face_ = QRawFont::fromFont(nominal);
    boldMaker_ = (font.style & Font::Bold) != 0 ? boldMakerOf(face_) : BoldMaker::None;
    bitmap_ = isBitmapFace(face_);
}

void PagePainter::drawText(const QString& text, QPointF start) {
    // A letter that the face lacks comes from another, which may be made bold or be one of bitmaps.
    if (boldMaker_ != BoldMaker::None || bitmap_ || face_.glyphIndexesForString(text).contains(0)) {
        drawRuns(text, start);
    } else {
        painter_.drawText(start, text);
    }
}

void PagePainter::drawRuns(const QString& text, QPointF start) {
    // A soft hyphen within the line takes no room where the painter draws the text whole, but does in a text layout.
    const QList<QGlyphRun> runs = glyphRunsOf(QString(text).remove(QChar::SoftHyphen), painter_.font());
    const bool bold = (font_->style & Font::Bold) != 0;
    // Qt's engine thickens a bold that it makes by a part of the pixel size that it loads the face at, whatever size
    // it draws it at, and draws a bitmap face's pixels as they are at every resolution: the glyphs' own outlines hold
    // either as the nominal size calls for, as the PDF document draws them.
    const auto asOutlines = [&](const QRawFont& face) {
        return (bold && boldMakerOf(face) == BoldMaker::Engine) || (face == face_ ? bitmap_ : isBitmapFace(face));
    };
    const bool whole = std::ranges::none_of(runs, [&](const QGlyphRun& run) { return asOutlines(run.rawFont()); });
    if (whole) {
        painter_.drawText(start, text);
    }
    QPainterPath filled;
    QPainterPath stroked;
    for (const QGlyphRun& run : runs) {
        const QRawFont face = run.rawFont();
        const bool outlined = asOutlines(face);
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        if (!whole && !outlined) {
            painter_.drawGlyphRun(start, run);
        }
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const QPointF place = start + positions[i];
            if (outlined) {
                filled.addPath(inkOf(face, glyphs[i]).translated(place));
            }
            if (bold && boldMakerOf(face) == BoldMaker::Ours) {
                stroked.addPath(face.pathForGlyph(glyphs[i]).translated(place));
            }
        }
        if (outlined && run.underline() && !glyphs.isEmpty()) {
            // Where Qt's painter draws it, as the PDF document does: from whole pixel to whole pixel, a little further
            // down than the face says.
            const double left = std::floor(positions.front().x());
            const double right =
                std::floor(positions.back().x() + face.advancesForGlyphIndexes(QList{glyphs.back()}).value(0).x());
            const double middle = std::ceil(face.underlinePosition()) + 0.5;
            filled.addRect(QRectF(start + QPointF(left, middle - face.lineThickness() / 2),
                                  QSizeF(right - left, face.lineThickness())));
        }
    }
    if (!filled.isEmpty()) {
        filled.setFillRule(Qt::WindingFill);
        painter_.fillPath(filled, Qt::black);
    }
    if (!stroked.isEmpty()) {
        painter_.strokePath(stroked, boldening_);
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
