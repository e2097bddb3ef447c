#include "platform/report/page_painter.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace report {
namespace {

constexpr double ruleThickness = 0.5 * unitsPerPoint;

} // namespace

QFont paintingFont(const Font& font) {
    QFont result(font.face);
    result.setPixelSize(std::max(1, qRound(font.size * unitsPerPoint)));
    result.setBold((font.style & Font::Bold) != 0);
    result.setItalic((font.style & Font::Italic) != 0);
    result.setUnderline((font.style & Font::Underlined) != 0);
    // Texts are measured letter by letter, so they must be set that way, and alike on every device.
    result.setKerning(false);
    result.setStyleStrategy(QFont::PreferNoShaping);
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

void paintPage(QPainter& painter, const Page& page, double dotsPerInch) {
    painter.save();
    painter.scale(dotsPerInch / unitsPerInch, dotsPerInch / unitsPerInch);
    painter.setPen(Qt::black);
    const Font* current = nullptr;
    for (const PlacedBand& band : page.bands) {
        for (const Item& item : band.items) {
            if (item.type == ObjectType::Line) {
                painter.fillRect(QRectF(item.left, item.top, item.width, ruleThickness), Qt::black);
                continue;
            }
            if (current == nullptr || *current != item.font) {
                current = &item.font;
                painter.setFont(paintingFont(item.font));
            }
            painter.drawText(QPointF(item.left, item.top + item.ascent), item.text);
        }
    }
    painter.restore();
}

void setUpPaper(QPagedPaintDevice& device, Orientation orientation) {
    QPageLayout paper(QPageSize(QPageSize::A4),
                      orientation == Orientation::Portrait ? QPageLayout::Portrait : QPageLayout::Landscape, {});
    paper.setMode(QPageLayout::FullPageMode);
    device.setPageLayout(paper);
}

} // namespace report
