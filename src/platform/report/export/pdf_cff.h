#pragma once

// What a PDF document must know of a face's CFF outlines: whether its glyphs are known by CIDs, and which. Readers take
// a glyph of such a face by its CID alone, through the font's own charset.

#include <QByteArray>

#include <vector>

namespace report {

/// The CID of each glyph of the CFF table `cff`, by glyph number: empty where its glyphs are known by names, or where
/// the table cannot be read.
[[nodiscard]] std::vector<quint32> cidsOf(const QByteArray& cff);

} // namespace report
