#pragma once

#include <QByteArray>
#include <QRawFont>

#include <set>

namespace report {

/// The kinds of font file that a PDF document can embed a face's glyphs in.
enum class FaceFile {
    TrueType, ///< Outlines of quadratic curves.
    Cff,      ///< An OpenType file with outlines of cubic curves.
    None,     ///< No outlines that a PDF reader would take: Type 1 or bitmap faces, drawn from their paths instead.
};

[[nodiscard]] FaceFile fileKindOf(const QRawFont& face);

/// A font file of `face` that holds only `glyphs` and the glyph 0, each with its number of the whole file, without the
/// face's hints, which the preview does not use either. Empty when the face's tables cannot be read.
[[nodiscard]] QByteArray subsetOf(const QRawFont& face, const std::set<quint32>& glyphs);

} // namespace report
