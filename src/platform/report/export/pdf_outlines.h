#pragma once

#include "platform/report/export/pdf_compact.h"

#include <QRawFont>

#include <optional>
#include <string>

namespace report {

/// Whether the face's glyphs are bitmaps of one colour, of no outlines.
[[nodiscard]] bool isBitmapFace(const QRawFont& face);

/// `glyph` as Qt draws it, in pixels of the face from its origin, downwards: its outline, or for a face of bitmaps its
/// pixels of ink as rectangles.
[[nodiscard]] QPainterPath inkOf(const QRawFont& face, quint32 glyph);

/// `glyph`, which stands for `letters`, as Qt draws it, in thousandths of the face's pixel size from its origin: its
/// outline, or for a face of bitmaps its pixels of ink. Nothing when the glyph is one to be seen but has neither, or
/// has colours of its own, which a font of one colour cannot print.
[[nodiscard]] std::optional<CompactGlyph> glyphOf(const QRawFont& face, quint32 glyph, const QString& letters);

/// How a Type 3 font draws `glyph`, with the bounds that it takes as its first line.
[[nodiscard]] std::string drawingOf(const CompactGlyph& glyph);

/// The name of a glyph that stands for `letters`, as readers know glyphs' names: for some of them, the font's size
/// is guessed from the widths of glyphs of the names of letters.
[[nodiscard]] std::string glyphNameOf(const QString& letters, std::size_t code);

} // namespace report
