#pragma once

#include "platform/report/layout_editor.h"

#include <QWidget>

namespace table {
class Cursor;
}

namespace ui {

/// "Záhlaví skupiny 1: OSOBA"
[[nodiscard]] QString bandCaption(const report::Layout& layout, const report::Band& band);

/// The designer's drawing of a layout. The mouse drags objects, the handle of the selected one, and the bars of bands.
/// Page Up and Page Down select, the arrows move, with Shift they resize, and Delete removes.
class Sheet : public QWidget {
    Q_OBJECT

public:
    /// Fields are drawn where the report over `rows` prints them: numbers against the right edge.
    Sheet(report::LayoutEditor& editor, const table::Cursor& rows, QWidget* parent);

    /// After the layout or the selection has changed.
    void refresh();
    [[nodiscard]] QRect pixelsOf(const QRectF& onSheet) const;

signals:
    void edited();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Drag {
        /// Each move starts from here again, so bands that an object only passes through stay as they were.
        report::LayoutEditor before;
        QPointF start;
        bool resizes = false;
    };

    [[nodiscard]] QRect handle() const;
    void paintBand(QPainter& painter, const report::Band& band) const;
    void paintObject(QPainter& painter, std::size_t record) const;
    void nudge(QPointF direction, bool resizes);

    report::LayoutEditor& editor_;
    const table::Cursor& rows_;
    std::optional<Drag> drag_;
};

} // namespace ui
