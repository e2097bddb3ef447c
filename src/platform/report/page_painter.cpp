#include "platform/report/page_painter.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <ranges>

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

void paintPage(QPainter& painter, const Page& page, double dotsPerInch) {
    painter.save();
    painter.scale(dotsPerInch / unitsPerInch, dotsPerInch / unitsPerInch);
    painter.setPen(Qt::black);
    const QTransform paper = painter.transform();
    const Font* current = nullptr;
    for (const Item& item : page.bands | std::views::transform(&PlacedBand::items) | std::views::join) {
        const double scale = fontScale(item.font);
        if (scale <= 0) {
            continue; // Squeezed out altogether.
        }
        if (current == nullptr || *current != item.font) {
            current = &item.font;
            painter.setFont(nominalFont(item.font));
            painter.setTransform(QTransform(paper).scale(scale, scale));
        }
        const QPointF start = QPointF(item.left, item.top + item.ascent) / scale;
        if (item.type == ObjectType::Line) {
            painter.fillRect(QRectF(start, QSizeF(item.width, ruleThickness) / scale), Qt::black);
        } else {
            painter.drawText(start, item.text);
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
