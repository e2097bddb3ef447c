/*
 * Keeps one record selected and turns clicks, drags and size changes into new values in the
 * layout's records. `selection_` is a record number, while `place` and `setBandHeight` take a
 * band's number from the top, and `bandOf` leads from the first to the second. Changes to an
 * object's place or size end in `place`, which makes room in the band before it sets the object
 * down.
 */
#include "platform/report/layout_editor.h"

#include <algorithm>

namespace report {
namespace {

constexpr double smallestSide = 400;
/// How far beside a thin object a click still hits it.
constexpr double reach = 150;

// A band record is looked up by its number, since its place follows from the heights above it and
// not from its `vpos`.
std::size_t bandOf(const std::vector<Band>& bands, const Layout& layout, std::size_t record) {
    const auto itself = std::ranges::find(bands, record, &Band::record);
    return itself != bands.end() ? static_cast<std::size_t>(itself - bands.begin())
                                 : bandAt(bands, layout.objects[record].vpos);
}

} // namespace

LayoutEditor::LayoutEditor(Layout layout) : layout_(std::move(layout)) {
    const auto bands = layout_.bands();
    selection_ = std::ranges::find(bands, BandKind::Detail, &Band::kind)->record;
}

std::size_t LayoutEditor::currentBand() const {
    return bandOf(layout_.bands(), layout_, selection_);
}

void LayoutEditor::selectAt(QPointF point) {
    const auto bands = layout_.bands();
    // `bandAt` gives a bar to the band below, but a click on it means the band above, hence the
    // shift by one bar. With a first band of 1,000, a click at 2,000 becomes -83.333 and selects
    // that band.
    selection_ = bands[bandAt(bands, point.y() - barHeight)].record;
    // Of objects that overlap, the one that starts further right is the one that shows.
    double left = -1;
    // A line's frame has a width but no height, so it is not null, and `reach` makes it 300 high
    // for the click. Where two objects start equally far right, the later record wins.
    for (std::size_t record = 0; record < layout_.objects.size(); ++record) {
        const QRectF frame = layout_.objects[record].isPrinted() ? frameOf(record) : QRectF();
        if (!frame.isNull() && frame.left() >= left && frame.adjusted(0, -reach, 0, reach).contains(point)) {
            selection_ = record;
            left = frame.left();
        }
    }
}

void LayoutEditor::selectNext(bool backwards) {
    std::vector<std::size_t> order;
    for (const Band& band : layout_.bands()) {
        order.push_back(band.record);
        order.insert(order.end(), band.members.begin(), band.members.end());
    }
    const auto current = static_cast<std::size_t>(std::ranges::find(order, selection_) - order.begin());
    // A step back is a step of size - 1 forward, which keeps the unsigned sum from going below
    // zero: from 0 of 5 it leads to 4.
    selection_ = order[(current + (backwards ? order.size() - 1 : 1)) % order.size()];
}

QRectF LayoutEditor::frameOf(std::size_t record) const {
    const Object& object = layout_.objects[record];
    const auto bands = layout_.bands();
    const Band& band = bands[bandAt(bands, object.vpos)];
    return {std::max(object.hpos, 0.0), band.top + band.offsetOf(object), object.width, object.height};
}

QRectF LayoutEditor::frameInBand() const {
    return frameOf(selection_).translated(0, -layout_.bands()[currentBand()].top);
}

void LayoutEditor::place(std::size_t band, QRectF frame) {
    const double height = selected().type == ObjectType::Line ? 0 : std::max(frame.height(), smallestSide);
    const double offset = std::max(frame.top(), 0.0);
    const Band target = layout_.bands().at(band);
    // The band grows before `vpos` is set, because growing moves the objects of the bands below,
    // and the selected one may still be among them. The band's own top does not change, so
    // `target.top` still holds.
    layout_.setBandHeight(band, std::max(target.height, offset + std::max(height, 1.0)));
    Object& object = selected();
    object.hpos = std::max(frame.left(), 0.0);
    object.vpos = target.top + offset;
    object.width = std::max(frame.width(), smallestSide);
    object.height = height;
}

void LayoutEditor::drag(QPointF distance) {
    QRectF frame = frameOf(selection_).translated(distance);
    const auto bands = layout_.bands();
    const std::size_t band = bandAt(bands, frame.top());
    // Pulls the object up so that it ends within the band: 1,458.333 high in a band of 2,000, it
    // starts at 541.667 at most. If it is taller than the band or was dropped on the bar above,
    // the offset is negative, and `place` makes it 0.
    frame.moveTop(std::min(frame.top() - bands[band].top, bands[band].height - frame.height()));
    place(band, frame);
}

void LayoutEditor::resizeBy(QSizeF change) {
    if (hasBandSelected()) {
        layout_.setBandHeight(currentBand(), selected().height + change.height());
    } else {
        place(currentBand(), frameInBand().adjusted(0, 0, change.width(), change.height()));
    }
}

void LayoutEditor::add(Object object) {
    const std::size_t index = currentBand();
    const Band band = layout_.bands()[index];
    QRectF frame(0, 0, object.width, object.height);
    for (const std::size_t member : band.members) {
        // Only texts that start higher than the new object's bottom edge stand in its way; lines
        // do not.
        if (layout_.objects[member].hasText() && band.offsetOf(layout_.objects[member]) < frame.height()) {
            frame.moveLeft(std::max(frame.left(), frameOf(member).right() + smallestSide));
        }
    }
    if (frame.right() > printableWidth(layout_.orientation())) {
        // With no room left in the row, the object starts a new one at the band's old end, and
        // `place` makes the band higher.
        frame.moveTo(0, band.height);
    }
    layout_.objects.push_back(std::move(object));
    // `place` works on the selected object, so it must be in the list and selected by then.
    selection_ = layout_.objects.size() - 1;
    place(index, frame);
}

void LayoutEditor::remove() {
    if (!hasBandSelected()) {
        // Erasing shifts the numbers of the records behind, but not the order of the bands, so the
        // band is remembered by its place.
        const std::size_t band = currentBand();
        layout_.objects.erase(layout_.objects.begin() + static_cast<std::ptrdiff_t>(selection_));
        selection_ = layout_.bands()[band].record;
    }
}

} // namespace report
