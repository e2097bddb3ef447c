/*
 * Paints one report page as a sheet that is scaled to the view or to a fixed percentage and can be
 * scrolled. The zoom and the page's orientation give the dots per inch, and from these follow the
 * sheet's size, the scroll ranges and the painting. So a new page, zoom or window size ends in
 * `adjustScrollBars`, which also asks for the repaint.
 */
#include "platform/ui/preview/page_view.h"

#include "platform/report/page_painter.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

namespace ui {
namespace {

constexpr int border = 12;
constexpr int scrollStep = 30;

} // namespace

PageView::PageView(QWidget* parent) : QAbstractScrollArea(parent) {
    // A bar that came and went would change the width that the page is fitted to, and so come and go again.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    horizontalScrollBar()->setSingleStep(scrollStep);
    verticalScrollBar()->setSingleStep(scrollStep);
}

void PageView::setPage(std::shared_ptr<const report::CompactPage> page) {
    page_ = std::move(page);
    // A new page starts at its top; the sideways position stays as far as the new range allows.
    verticalScrollBar()->setValue(0);
    adjustScrollBars();
}

void PageView::setZoom(int zoom) {
    zoom_ = zoom;
    adjustScrollBars();
}

double PageView::percent() const {
    return dotsPerInch() / logicalDpiX() * 100;
}

double PageView::dotsPerInch() const {
    if (zoom_ > 0) {
        // With 96 logical dots per inch a zoom of 150 gives 144, which `percent` turns back into
        // 150.
        return logicalDpiX() * zoom_ / 100.0;
    }
    const QSizeF inches = report::paperSize(page_->orientation()) / report::unitsPerInch;
    // At least one pixel each way, or a view smaller than its borders would give a scale of zero
    // or less.
    const QSize room = (viewport()->size() - QSize(2 * border, 2 * border)).expandedTo({1, 1});
    const double byWidth = room.width() / inches.width();
    // The smaller of the two scales keeps both sides of a whole page in sight.
    return zoom_ == PageWidth ? byWidth : std::min(byWidth, room.height() / inches.height());
}

QSize PageView::sheetSize() const {
    return (report::paperSize(page_->orientation()) / report::unitsPerInch * dotsPerInch()).toSize();
}

void PageView::adjustScrollBars() {
    // What does not fit, borders included: a sheet 1000 high in a view of 600 leaves 1000 + 24 -
    // 600 = 424 to scroll. A negative rest means that it fits, and the range becomes 0.
    const QSize hidden = sheetSize() + QSize(2 * border, 2 * border) - viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, hidden.width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setRange(0, std::max(0, hidden.height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    viewport()->update();
}

void PageView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().dark());
    const QRect sheet({}, sheetSize());
    // Centres a narrow sheet but keeps the border: in a view 1000 wide a sheet of 800 starts at
    // 100, while one of 990 starts at 12 instead of 5.
    painter.translate(std::max(border, (viewport()->width() - sheet.width()) / 2) - horizontalScrollBar()->value(),
                      border - verticalScrollBar()->value());
    painter.fillRect(sheet.translated(3, 3), palette().shadow());
    painter.fillRect(sheet, Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    report::paintPage(painter, *page_, dotsPerInch());
}

void PageView::resizeEvent(QResizeEvent*) {
    adjustScrollBars();
}

void PageView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        event->ignore(); // These turn pages, which is the window's business.
    } else {
        QAbstractScrollArea::keyPressEvent(event);
    }
}

} // namespace ui
