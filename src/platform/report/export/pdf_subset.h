#pragma once

#include <QByteArray>
#include <QRawFont>

#include <map>
#include <set>

namespace report {

/// The kinds of font file that a PDF document can embed a face's glyphs in.
enum class FaceFile {
    TrueType, ///< Outlines of quadratic curves.
    Cff,      ///< An OpenType file with outlines of cubic curves.
    None,     ///< No outlines that a PDF reader would take: Type 1 or bitmap faces, and faces that vary.
    Compact,  ///< A compact font of our own, of the glyphs as Qt draws them, for a face of none of the others.
};

[[nodiscard]] FaceFile fileKindOf(const QRawFont& face);

/// A font file of some of a face's glyphs.
struct Subset {
    QByteArray file;                    ///< Empty when the face's tables cannot be read.
    QByteArray cff;                     ///< Its table of CFF outlines, if any.
    std::map<quint32, quint32> numbers; ///< The number in `file` of each glyph of the face that it holds.
};

/// A font file of `face` that holds only `glyphs`, the glyph 0 and what they are made of, without the face's hints,
/// which the preview does not use either. Renumbered, the glyphs are numbered anew from 0 in their order; otherwise
/// each keeps its number of the whole file and the others are left empty.
[[nodiscard]] Subset subsetOf(const QRawFont& face, const std::set<quint32>& glyphs, bool renumbered);

} // namespace report
