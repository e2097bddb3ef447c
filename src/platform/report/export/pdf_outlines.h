#pragma once

#include <QRawFont>

#include <optional>
#include <string>

namespace report {

/// How a font of outlines draws `glyph`, which stands for `letters`, in thousandths of the size from its origin, with
/// the bounds that it takes as its first line. Nothing when the glyph is one to be seen but has no outline.
[[nodiscard]] std::optional<std::string> outlineOf(const QRawFont& face, quint32 glyph, const QString& letters);

} // namespace report
