#pragma once

#include "platform/report/layout.h"

#include <QRectF>

namespace report {

/// The rules of the designer: a layout with one record selected, which is a band or an object in one. Whatever is
/// done, every other object stays in its band.
class LayoutEditor {
public:
    /// The layout has a detail band, which starts out selected.
    explicit LayoutEditor(Layout layout);

    [[nodiscard]] const Layout& layout() const { return layout_; }

    [[nodiscard]] std::size_t selection() const { return selection_; }
    [[nodiscard]] const Object& selected() const { return layout_.objects[selection_]; }
    /// For its text, picture and font. Places and sizes change through the calls below.
    [[nodiscard]] Object& selected() { return layout_.objects[selection_]; }
    [[nodiscard]] bool hasBandSelected() const { return selected().type == ObjectType::Band; }
    /// The band that is selected or holds the selected object, counted from the top.
    [[nodiscard]] std::size_t currentBand() const;

    /// Selects the object under a point of the sheet, or else the band there. A band's bar is part of it.
    void selectAt(QPointF point);
    /// Walks round the bands, each followed by its objects.
    void selectNext(bool backwards = false);

    /// Where an object lies on the sheet.
    [[nodiscard]] QRectF frameOf(std::size_t record) const;
    /// Where the selected object lies in its band.
    [[nodiscard]] QRectF frameInBand() const;

    /// Puts the selected object into a band, which grows if it must.
    void place(std::size_t band, QRectF frame);
    /// Moves the selected object across the sheet, into whichever band it then starts in.
    void drag(QPointF distance);
    /// Changes the size of the selected object, or the height of the selected band.
    void resizeBy(QSizeF change);

    /// Adds a label or a field to the current band, at the right of what is there, and selects it.
    void add(Object object);
    /// Removes the selected object, and selects its band. Bands stay.
    void remove();

private:
    Layout layout_;
    std::size_t selection_ = 0;
};

} // namespace report
