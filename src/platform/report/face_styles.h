#pragma once

// The bold and italic that a face lacks, and who makes them: Qt's font engine for most faces, and this program itself
// for a face of fixed width, which the engine leaves plain. The preview, the printer and a PDF document draw them
// alike.

#include <QRawFont>
#include <QtEndian>

namespace report {

/// Readers of a font file's tables: they are big-endian, and a table that is too short reads as zeros.
namespace tables {

inline int u16(const QByteArray& data, qsizetype at) {
    return at + 2 <= data.size() ? qFromBigEndian<quint16>(data.constData() + at) : 0;
}
inline int i16(const QByteArray& data, qsizetype at) {
    return at + 2 <= data.size() ? qFromBigEndian<qint16>(data.constData() + at) : 0;
}
inline qint64 u32(const QByteArray& data, qsizetype at) {
    return at + 4 <= data.size() ? qFromBigEndian<quint32>(data.constData() + at) : 0;
}

} // namespace tables

/// The slant of an italic that Qt makes: x grows by this much of y.
constexpr double fakeSlant = 0x366a / 65536.0;
/// How much wider and higher a bold that a face lacks is made, in parts of the size, as Qt's font engine makes it: by
/// the glyphs' outlines stroked with a pen as wide.
constexpr double fakeBoldening = 1.0 / 24;

/// Who makes a bold that the face was asked for and lacks.
enum class BoldMaker {
    None,   ///< Not asked for, the face's own, or not made at all.
    Engine, ///< Qt's font engine, when it loads the glyphs.
    Ours,   ///< This program, which strokes the glyphs' outlines where it draws them.
};

[[nodiscard]] BoldMaker boldMakerOf(const QRawFont& face);
/// Whether Qt's font engine slants the face's glyphs, as an italic was asked for that it lacks.
[[nodiscard]] bool fakesItalic(const QRawFont& face);

} // namespace report
