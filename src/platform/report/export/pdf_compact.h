#pragma once

// A compact font of glyphs drawn from their outlines, for the faces whose own files a PDF reader would not take: Type 1
// faces, those that vary and bitmap faces. Readers take it for a font like any other, with a glyph for each CID,
// rather than for the small drawings of a Type 3 font, whose size some of them guess from its glyphs' names.

#include <QByteArray>
#include <QPainterPath>
#include <QRectF>

#include <span>
#include <string>

namespace report {

/// A glyph of a compact font, in thousandths of the em, upwards.
struct CompactGlyph {
    QPainterPath outline; ///< Filled by the nonzero rule.
    double width;
};

/// A CID-keyed font of `glyphs`, whose CIDs are their places from 1; the CID 0 draws nothing.
[[nodiscard]] QByteArray compactFontOf(const std::string& name, std::span<const CompactGlyph> glyphs);

/// The box of all the glyphs' outlines, in whole thousandths of the em.
[[nodiscard]] QRect boundsOf(std::span<const CompactGlyph> glyphs);

} // namespace report
