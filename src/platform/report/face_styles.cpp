#include "platform/report/face_styles.h"

namespace report {
namespace {

/// Qt makes no bold from this size on.
constexpr int mostBoldenedPixels = 64;

/// Whether the face's file calls it bold and italic, as the font engine reads it.
std::pair<bool, bool> ownStyleOf(const QRawFont& face) {
    const QByteArray os2 = face.fontTable("OS/2");
    if (!os2.isEmpty()) {
        const int selection = tables::u16(os2, 62);
        return {(selection & 0x20) != 0, (selection & 0x201) != 0};
    }
    const QByteArray head = face.fontTable("head");
    if (head.isEmpty()) {
        // A file of no such tables, as a Type 1 file, tells its style by its name, as the engine reads it.
        const QString style = face.styleName();
        return {style.contains("Bold") || style.contains("Demi") || style.contains("Black"),
                style.contains("Italic") || style.contains("Oblique")};
    }
    const int style = tables::u16(head, 44);
    return {(style & 1) != 0, (style & 2) != 0};
}

} // namespace

BoldMaker boldMakerOf(const QRawFont& face) {
    // The engine makes a bold only of a face whose file gives its weight, and that is not heavy already.
    const QByteArray os2 = face.fontTable("OS/2");
    if (face.weight() < QFont::Bold || ownStyleOf(face).first || os2.isEmpty() || tables::u16(os2, 4) >= QFont::Bold ||
        face.pixelSize() >= mostBoldenedPixels || qEnvironmentVariableIsSet("QT_NO_SYNTHESIZED_BOLD")) {
        return BoldMaker::None;
    }
    // Nor of one of fixed width, whose bold a user asks for all the same. A face that varies has its weights in it.
    if (tables::u32(face.fontTable("post"), 12) == 0) {
        return BoldMaker::Engine;
    }
    return face.fontTable("fvar").isEmpty() ? BoldMaker::Ours : BoldMaker::None;
}

bool fakesItalic(const QRawFont& face) {
    return face.style() != QFont::StyleNormal && !ownStyleOf(face).second &&
           !qEnvironmentVariableIsSet("QT_NO_SYNTHESIZED_ITALIC");
}

} // namespace report
