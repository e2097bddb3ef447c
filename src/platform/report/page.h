#pragma once

// Finished pages: what every output is made of. Positions count from the corner of the paper.

#include "platform/report/layout.h"

namespace report {

/// One line of text, or a rule.
struct Item {
    ObjectType type = ObjectType::Label;
    double left = 0;
    double top = 0;
    double width = 0; ///< That the text really takes.
    double height = 0;
    double ascent = 0;         ///< From `top` down to the baseline.
    bool alignedRight = false; ///< For outputs whose reader sets the text itself: the right end is the one to keep.
    Font font;
    QString text;
    QString name;  ///< A field's expression.
    QString value; ///< The whole text before it was wrapped, on its first line only.

    [[nodiscard]] double right() const { return left + width; }
    [[nodiscard]] double bottom() const { return top + height; }
};

/// One printing of a band, or as much of it as the page holds. Texts that are empty have no item.
struct PlacedBand {
    BandKind kind = BandKind::Detail;
    int level = 0;
    std::vector<Item> items;
};

struct Page {
    int number = 0; ///< From 1.
    Orientation orientation = Orientation::Portrait;
    std::vector<PlacedBand> bands;
};

/// Takes pages band by band, in the order in which they print. A page of a layout that was scaled down to fit the paper
/// can hold thousands of rows, so what writes or draws pages should hold no more of one than it must.
class PageSink {
public:
    virtual ~PageSink() = default;

    virtual void beginPage(int number, Orientation orientation) = 0;
    /// Its items stand where they print, and none is added later.
    virtual void add(PlacedBand band) = 0;
    virtual void endPage() = 0;
};

/// Hands a whole page to `sink`.
void writePage(PageSink& sink, const Page& page);

} // namespace report
