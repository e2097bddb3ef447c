#pragma once

#include "platform/report/compact_page.h"

#include <QAbstractScrollArea>

namespace ui {

/// One page as a sheet of paper on a dark ground.
class PageView : public QAbstractScrollArea {
public:
    /// Values of `setZoom` that are no percentages.
    enum Fit { WholePage = -1, PageWidth = -2 };

    explicit PageView(QWidget* parent);

    void setPage(std::shared_ptr<const report::CompactPage> page);
    void setZoom(int zoom);
    /// The zoom in effect, also when it comes from a fit.
    [[nodiscard]] double percent() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    [[nodiscard]] double dotsPerInch() const;
    [[nodiscard]] QSize sheetSize() const;
    void adjustScrollBars();

    std::shared_ptr<const report::CompactPage> page_ = std::make_shared<const report::CompactPage>();
    int zoom_ = PageWidth;
};

} // namespace ui
