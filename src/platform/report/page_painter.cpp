#include "platform/report/page_painter.h"

#include <QPagedPaintDevice>
#include <QPainter>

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

PagePainter::PagePainter(QPainter& painter, double dotsPerInch) : painter_(painter) {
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
        const double scale = fontScale(item.font);
        if (scale <= 0) {
            continue; // Squeezed out altogether.
        }
        if (font_ != item.font) {
            font_ = item.font;
            painter_.setFont(nominalFont(item.font));
            painter_.setTransform(QTransform(paper_).scale(scale, scale));
        }
        const QPointF start = QPointF(item.left, item.top + item.ascent) / scale;
        if (item.type == ObjectType::Line) {
            painter_.fillRect(QRectF(start, QSizeF(item.width, ruleThickness) / scale), Qt::black);
        } else {
            painter_.drawText(start, item.text);
        }
    }
}

void paintPage(QPainter& painter, const Page& page, double dotsPerInch) {
    PagePainter pagePainter(painter, dotsPerInch);
    for (const PlacedBand& band : page.bands) {
        pagePainter.paint(band);
    }
}

void setUpPaper(QPagedPaintDevice& device, Orientation orientation) {
    QPageLayout paper(QPageSize(QPageSize::A4),
                      orientation == Orientation::Portrait ? QPageLayout::Portrait : QPageLayout::Landscape, {});
    paper.setMode(QPageLayout::FullPageMode);
    device.setPageLayout(paper);
}

} // namespace report
