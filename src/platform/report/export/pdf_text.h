#pragma once

#include "platform/report/export/pdf_font.h"
#include "platform/report/page.h"

#include <deque>
#include <map>
#include <memory>

namespace report {

/// Sets texts as the preview draws them, with the glyphs of the faces that Qt takes for them, and keeps those faces.
/// A text's glyphs go out in the order of its letters, whichever face each is of, so that readers that take the text
/// in the file's order read it as it was written.
class PdfText {
public:
    explicit PdfText(PdfFile& pdf) : pdf_(pdf) {}

    /// The content that draws `item`'s text, whose baseline begins at `origin`, in points from the bottom left corner.
    [[nodiscard]] std::string of(const Item& item, QPointF origin);

    /// Writes the faces, and returns their names and numbers for the resources of the pages.
    [[nodiscard]] std::string writeFaces();

private:
    /// The nominal font of a face and style, and its own face, that Qt takes first.
    struct Setting {
        QFont font;
        QRawFont face;
    };

    [[nodiscard]] const Setting& settingOf(const Font& font);
    /// One of Qt's faces, the face of the document that it stands for, and its style.
    struct KnownFace {
        QRawFont raw;
        PdfFace* face;
        FaceStyle style;
    };

    [[nodiscard]] const KnownFace& faceOf(const QRawFont& face);

    PdfFile& pdf_;
    std::map<std::pair<QString, int>, Setting> settings_; ///< By face and style: the size is set for each text.
    std::deque<KnownFace> known_;                         ///< Each of Qt's faces met so far, where it stays.
    std::map<QByteArray, PdfFace*> byIdentity_;
    std::vector<std::unique_ptr<PdfFace>> faces_; ///< In the order of their first use, which the file follows.
};

} // namespace report
