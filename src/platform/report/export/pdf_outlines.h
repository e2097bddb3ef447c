#pragma once

#include <QRawFont>

#include <optional>
#include <string>

namespace report {

/// How a font of outlines draws `glyph`, in thousandths of the size from its origin, with the bounds that it takes as
/// its first line. Nothing when the glyph has ink but no outline.
[[nodiscard]] std::optional<std::string> outlineOf(const QRawFont& face, quint32 glyph);

} // namespace report
