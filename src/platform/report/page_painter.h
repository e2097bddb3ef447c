#pragma once

#include "platform/report/page.h"

class QFont;
class QPagedPaintDevice;
class QPainter;

namespace report {

/// The font for a painter that works in the layout's units.
[[nodiscard]] QFont paintingFont(const Font& font);

/// Draws a page with its corner at the painter's origin. `dotsPerInch` is the size that the paper is to have there.
void paintPage(QPainter& painter, const Page& page, double dotsPerInch);

/// Sets a printer or a PDF writer to A4 with the origin in the very corner, as pages bring their own margins.
void setUpPaper(QPagedPaintDevice& device, Orientation orientation);

} // namespace report
