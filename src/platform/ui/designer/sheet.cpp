/*
 * Draws the layout held by a shared `LayoutEditor` and turns mouse and key input into calls on
 * that editor. The widget keeps no layout of its own apart from the copy a drag starts from, so
 * painting reads the editor afresh each time. The input handlers change the editor and emit
 * `edited`; the new size and the repaint come from `refresh`. Places are held in layout units:
 * `pixelsOf` turns them into pixels, and mouse positions are divided by `pixelsPerUnit` on the way
 * in.
 */
#include "platform/ui/designer/sheet.h"

#include "platform/report/page_painter.h"
#include "platform/report/paginator.h"

#include <QKeyEvent>
#include <QPainter>

#include <cmath>

namespace ui {
namespace {

using report::BandKind;
using report::ObjectType;

constexpr double pixelsPerUnit = 115 / report::unitsPerInch;
/// Things move by whole steps, so a caption and its column that are moved alike stay in line.
constexpr double gridStep = report::barHeight / 10;
constexpr int handleSize = 7;
constexpr int spareWidth = 40;

QString kindCaption(BandKind kind) {
    switch (kind) {
    case BandKind::Title: return "Titulek";
    case BandKind::PageHeader: return "Záhlaví stránky";
    case BandKind::GroupHeader: return "Záhlaví skupiny";
    case BandKind::Detail: return "Řádek sestavy";
    case BandKind::GroupFooter: return "Zápatí skupiny";
    case BandKind::PageFooter: return "Zápatí stránky";
    case BandKind::Summary: return "Souhrn";
    }
    return "Pásmo, které se netiskne";
}

// A label's expression is a quoted text, so it is shown without the quotes; anything else that is
// totalled gets a sigma in front.
QString shownText(const report::Object& object) {
    if (object.type == ObjectType::Label) {
        return report::unquoted(object.expr);
    }
    return object.total == report::TotalType::None ? object.expr : "Σ " + object.expr;
}

// Rounds a distance, not a position, so an object that stands off the grid keeps its offset. A
// move of 2.4 steps right and 0.6 up becomes 2 right and 1 up.
QPointF snapped(QPointF distance) {
    return QPointF(std::round(distance.x() / gridStep), std::round(distance.y() / gridStep)) * gridStep;
}

} // namespace

QString bandCaption(const report::Layout& layout, const report::Band& band) {
    QString caption = kindCaption(band.kind);
    if (band.level > 0) {
        caption += QString(" %1").arg(band.level);
    }
    return band.kind == BandKind::GroupHeader ? caption + ": " + layout.objects[band.record].expr : caption;
}

Sheet::Sheet(report::LayoutEditor& editor, const table::Cursor& rows, QWidget* parent)
    : QWidget(parent), editor_(editor), rows_(rows) {
    setObjectName("sheet");
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    refresh();
}

void Sheet::refresh() {
    const report::Layout& layout = editor_.layout();
    double right = report::printableWidth(layout.orientation());
    for (const report::Object& object : layout.objects) {
        // Printed objects beyond the printable width widen the sheet, so they stay in reach.
        right = object.isPrinted() ? std::max(right, object.hpos + object.width) : right;
    }
    // The last band's bar hangs below its bottom edge and needs room too. `back()` relies on the
    // layout having at least one band.
    const double bottom = layout.bands().back().bottom() + report::barHeight;
    setMinimumSize(pixelsOf({0, 0, right, bottom}).size() + QSize(spareWidth, spareWidth));
    update();
}

QRect Sheet::pixelsOf(const QRectF& onSheet) const {
    return QRectF(onSheet.topLeft() * pixelsPerUnit, onSheet.size() * pixelsPerUnit).toRect();
}

// Empty while a band is selected, so no point can hit it. Otherwise it is centred on the frame's
// corner and sticks out of the object.
QRect Sheet::handle() const {
    if (editor_.hasBandSelected()) {
        return {};
    }
    QRect square(0, 0, handleSize, handleSize);
    square.moveCenter(pixelsOf(editor_.frameOf(editor_.selection())).bottomRight());
    return square;
}

void Sheet::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const auto bands = editor_.layout().bands();
    for (const report::Band& band : bands) {
        paintBand(painter, band);
    }
    // Objects come after all the bands, since the background of the next band would cover one that
    // reaches below its own.
    for (const report::Band& band : bands) {
        std::ranges::for_each(band.members, [&](std::size_t member) { paintObject(painter, member); });
    }
    if (!editor_.hasBandSelected()) {
        painter.setPen(QPen(palette().highlight(), 2));
        painter.drawRect(pixelsOf(editor_.frameOf(editor_.selection())));
        painter.fillRect(handle(), palette().highlight());
    }
}

void Sheet::paintBand(QPainter& painter, const report::Band& band) const {
    const double sheetWidth = width() / pixelsPerUnit;
    // What lies beyond the white is not lost: the whole page is then printed smaller.
    const double paperWidth = report::printableWidth(editor_.layout().orientation());
    painter.fillRect(pixelsOf({0, band.top, sheetWidth, band.height}), QColor(0xec, 0xec, 0xec));
    painter.fillRect(pixelsOf({0, band.top, paperWidth, band.height}), Qt::white);

    const bool isSelected = band.record == editor_.selection();
    const QRect bar = pixelsOf({0, band.bottom(), sheetWidth, report::barHeight});
    painter.fillRect(bar, isSelected ? palette().highlight() : palette().midlight());
    painter.setPen(palette().color(QPalette::Mid));
    // `drawRect` draws one pixel beyond the right and bottom of a rectangle. Shifted like this,
    // the side lines fall outside the sheet and the bottom line on the bar's last row.
    painter.drawRect(bar.adjusted(-1, 0, 0, -1));
    painter.setPen(palette().color(isSelected ? QPalette::HighlightedText : QPalette::ButtonText));
    painter.drawText(bar.adjusted(6, 0, 0, 0), Qt::AlignVCenter, "▲ " + bandCaption(editor_.layout(), band));
}

void Sheet::paintObject(QPainter& painter, std::size_t record) const {
    const report::Object& object = editor_.layout().objects[record];
    const QRectF frame = editor_.frameOf(record);
    painter.save();
    painter.scale(pixelsPerUnit, pixelsPerUnit);
    // A pen of width 0 stays one pixel wide at any scale of the painter.
    painter.setPen(QPen(object.type == ObjectType::Field ? Qt::gray : Qt::black, 0));
    if (object.type == ObjectType::Line) {
        painter.drawLine(frame.topLeft(), frame.topRight());
    } else {
        if (object.type == ObjectType::Field) {
            painter.drawRect(frame);
        }
        painter.setPen(Qt::black);
        const double scale = report::fontScale(object.font);
        painter.scale(scale, scale);
        painter.setFont(report::nominalFont(object.font));
        painter.setRenderHint(QPainter::Antialiasing);
        const int clipping = object.type == ObjectType::Label ? Qt::TextDontClip : 0;
        // The painter is now scaled for the font as well, so the frame is divided by the same
        // factor to stay in place: at 0.5, an edge at 10 is given as 20 and lands on 10 again.
        const QRectF box(frame.topLeft() / scale, frame.size() / scale);
        const QString shown = shownText(object);
        // An expression that is wider than its field shows its beginning, wherever its value would stand.
        const bool right =
            report::printsAlignedRight(object, rows_) && painter.fontMetrics().horizontalAdvance(shown) <= box.width();
        painter.drawText(box, Qt::TextSingleLine | clipping | (right ? Qt::AlignRight : Qt::AlignLeft), shown);
    }
    painter.restore();
}

void Sheet::mousePressEvent(QMouseEvent* event) {
    const QPointF point = event->position() / pixelsPerUnit;
    const bool onHandle = handle().contains(event->pos());
    // The handle reaches beyond the frame, so a press on its outer part must not select what lies
    // there.
    if (!onHandle) {
        editor_.selectAt(point);
    }
    // Asked after `selectAt`, so it concerns the band that has just been selected.
    const bool onBar =
        editor_.hasBandSelected() && point.y() >= editor_.layout().bands()[editor_.currentBand()].bottom();
    // A band is dragged by its bar alone, which resizes it, an object from anywhere. The copy
    // already holds the new selection.
    if (event->button() == Qt::LeftButton && (onBar || !editor_.hasBandSelected())) {
        drag_ = Drag{editor_, point, onHandle || onBar};
    }
    emit edited();
}

void Sheet::mouseMoveEvent(QMouseEvent* event) {
    if (!drag_) {
        setCursor(handle().contains(event->pos()) ? Qt::SizeFDiagCursor : Qt::ArrowCursor);
        return;
    }
    const QPointF distance = snapped(event->position() / pixelsPerUnit - drag_->start);
    // The distance counts from the press, so the editor first goes back to its state at that
    // moment. Moving by 3 steps and then on to 5 gives 5, not 8, and a return to the start
    // restores the layout.
    editor_ = drag_->before;
    if (drag_->resizes) {
        editor_.resizeBy({distance.x(), distance.y()});
    } else if (!distance.isNull()) {
        editor_.drag(distance);
    }
    emit edited();
}

void Sheet::mouseReleaseEvent(QMouseEvent*) {
    drag_.reset();
}

void Sheet::nudge(QPointF direction, bool resizes) {
    const QPointF step = direction * gridStep;
    // A band is not moved by the arrows, so they resize it even without Shift.
    if (resizes || editor_.hasBandSelected()) {
        editor_.resizeBy({step.x(), step.y()});
    } else {
        editor_.place(editor_.currentBand(), editor_.frameInBand().translated(step));
    }
}

void Sheet::keyPressEvent(QKeyEvent* event) {
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    switch (event->key()) {
    case Qt::Key_Left: nudge({-1, 0}, shift); break;
    case Qt::Key_Right: nudge({1, 0}, shift); break;
    case Qt::Key_Up: nudge({0, -1}, shift); break;
    case Qt::Key_Down: nudge({0, 1}, shift); break;
    case Qt::Key_PageDown: editor_.selectNext(); break;
    case Qt::Key_PageUp: editor_.selectNext(true); break;
    case Qt::Key_Delete: editor_.remove(); break;
    // Other keys are left to the parent widget, and no edit is reported for them.
    default: event->ignore(); return;
    }
    emit edited();
}

} // namespace ui
