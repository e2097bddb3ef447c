#pragma once

// A face as a PDF document embeds it: only the glyphs that its texts use, with their widths and the letters that they
// stand for, so that readers can take the text back out. A face that Qt makes bold or slanted, having no such style of
// its own, is made so here in the same way, and so is a bold that this program makes of its own.

#include "platform/report/export/pdf_file.h"
#include "platform/report/export/pdf_subset.h"
#include "platform/report/face_styles.h"

#include <QList>
#include <QRawFont>

#include <map>
#include <set>

namespace report {

/// A text's glyphs of one face, as Qt's text layout sets them.
struct GlyphLine {
    QList<quint32> glyphs;
    QList<QPointF> positions; ///< In pixels of the face, from the start of the baseline, downwards.
    QStringView text;         ///< Of a letter for each glyph, or empty when `letters` holds them.
    QList<QString> letters;   ///< Of each glyph; empty where none is known.

    [[nodiscard]] QString lettersOf(qsizetype glyph) const {
        return text.isEmpty() ? letters.value(glyph) : QString(text[glyph]);
    }
};

class PdfFace {
public:
    /// `face` is one that a text layout of the nominal size took its glyphs from.
    PdfFace(PdfFile& pdf, const QRawFont& face);

    [[nodiscard]] const QRawFont& face() const { return face_; }
    /// The content that draws `line` at `size` points, from `origin`, in points from the bottom left corner of the
    /// paper, and takes note of its glyphs.
    [[nodiscard]] std::string show(const GlyphLine& line, double size, QPointF origin);
    /// The fonts' names and numbers, as the resources of the pages list them.
    [[nodiscard]] std::string resources() const;

    /// Writes the fonts and what they refer to.
    void write(PdfFile& pdf) const;

private:
    /// A font of the document and a glyph's code in it.
    struct Code {
        std::size_t font;
        quint32 code;
        double width; ///< In thousandths of the size.
    };
    struct Glyph {
        QString letters; ///< Of the first text that used it.
        double width;
        quint32 code; ///< Its own number unless drawn from outlines.
    };

    /// Of the glyph `at` of `line`.
    [[nodiscard]] Code codeOf(quint32 glyph, const GlyphLine& line, qsizetype at);
    /// The glyph's code in the fonts of outlines.
    [[nodiscard]] quint32 addOutline(quint32 glyph, const QString& letters);
    [[nodiscard]] std::string codeText(quint32 code) const;
    /// The description of the face, but for its file.
    [[nodiscard]] std::string descriptorOf(const std::string& baseName) const;
    void writeEmbedded(PdfFile& pdf) const;
    void writeOutlines(PdfFile& pdf, std::size_t font) const;

    PdfFile& pdf_;
    QRawFont face_;
    FaceFile file_;
    BoldMaker bold_ = BoldMaker::None;
    bool fakesItalic_ = false;
    std::vector<int> numbers_;          ///< Of its fonts in the document: one, or for outlines one for each 256 glyphs.
    std::map<quint32, Glyph> used_;     ///< By number.
    std::vector<quint32> glyphs_;       ///< Drawn from outlines, by code.
    std::vector<std::string> outlines_; ///< By code: how each glyph is drawn.
};

} // namespace report
