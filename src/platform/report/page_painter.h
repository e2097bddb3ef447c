#pragma once

#include "platform/report/compact_page.h"
#include "platform/report/face_styles.h"
#include "platform/report/page.h"

#include <QGlyphRun>
#include <QPen>
#include <QTextLayout>
#include <QTransform>

class QFont;
class QPagedPaintDevice;
class QPainter;

namespace report {

/// Every text is set at this one pixel size and scaled by the painter. Qt knows whole pixel sizes only, and from 64 on
/// it loads each letter anew whenever it is drawn.
constexpr int nominalPixelSize = 60;

/// The face and style of `font` at `nominalPixelSize`.
[[nodiscard]] QFont nominalFont(const Font& font);
/// How many of the layout's units one pixel of the nominal font stands for.
[[nodiscard]] inline double fontScale(const Font& font) {
    return font.size * unitsPerPoint / nominalPixelSize;
}

/// Lays `layout`'s text out as the page sets a text: on one line, left to right, never wrapped. The line's ascent is
/// what lies above its baseline.
QTextLine layOutAsOneLine(QTextLayout& layout);

/// The glyphs of `text` in `font` as Qt's text layout sets them on one line, each face's apart, from the start of the
/// baseline.
[[nodiscard]] QList<QGlyphRun> glyphRunsOf(const QString& text, const QFont& font);

/// Draws one page band by band, with its corner at the painter's origin. `dotsPerInch` is the size that the paper is to
/// have there. The painter is as it was again once this is gone.
class PagePainter {
public:
    PagePainter(QPainter& painter, double dotsPerInch);
    ~PagePainter();
    PagePainter(const PagePainter&) = delete;
    PagePainter& operator=(const PagePainter&) = delete;

    void paint(const PlacedBand& band);
    void paint(const DrawnItem& item);

private:
    void setFont(const Font& font);
    void drawText(const QString& text, QPointF start);
    /// Draws the text's glyphs run by run of one face: each face's as its glyphs are drawn in a PDF document, with the
    /// bold that Qt or this program makes.
    void drawRuns(const QString& text, QPointF start);

    QPainter& painter_;
    QTransform paper_;
    QPen boldening_;
    std::optional<Font> font_;              ///< That the painter is set to.
    QRawFont face_;                         ///< That Qt takes first for it.
    BoldMaker boldMaker_ = BoldMaker::None; ///< Of its bold, if bold.
    bool bitmap_ = false;                   ///< Whether its face is one of bitmaps.
};

/// Draws a whole page with a `PagePainter`.
void paintPage(QPainter& painter, const Page& page, double dotsPerInch);
/// The same for a page that was kept compact: the same pixels.
void paintPage(QPainter& painter, const CompactPage& page, double dotsPerInch);

/// Sets a printer or a PDF writer to A4 with the origin in the very corner, as pages bring their own margins.
void setUpPaper(QPagedPaintDevice& device, Orientation orientation);

} // namespace report
