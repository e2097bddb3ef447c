#pragma once

// A face as a PDF document embeds it: only the glyphs that its texts use, with their widths and the letters that they
// stand for, so that readers can take the text back out. A face that Qt makes bold or slanted, having no such style of
// its own, is made so here in the same way, and so is a bold that this program makes of its own.

#include "platform/report/export/pdf_compact.h"
#include "platform/report/export/pdf_file.h"
#include "platform/report/export/pdf_subset.h"
#include "platform/report/face_styles.h"

#include <QRawFont>

#include <map>
#include <span>
#include <vector>

namespace report {

/// A glyph as a line sets it, and the letters that it stands for.
struct SetGlyph {
    quint32 glyph;
    QPointF position;    ///< In pixels of the face, from the start of the baseline, downwards.
    QStringView letters; ///< Empty where none are known.
    double advance = -1; ///< In pixels of the face, where it is not the glyph's own.
};

/// How Qt makes one of its faces bold or slanted, where the faces that stand for one face of the document differ.
struct FaceStyle {
    BoldMaker boldMaker = BoldMaker::None;
    bool slanted = false;
    double pixelSize = 0; ///< That Qt sets the face's glyphs at.
};

/// Of `face`, once: it takes reading the face's tables.
[[nodiscard]] FaceStyle styleOf(const QRawFont& face);

/// One face of the document, embedded once however many of Qt's faces stand for it: the face itself, its fallback for
/// another face, its bold or slant that Qt makes.
class PdfFace {
public:
    /// `face` is one that a text layout of the nominal size took its glyphs from.
    PdfFace(PdfFile& pdf, const QRawFont& face);

    /// What tells a face from others, whichever `QRawFont` stands for it: its font file, its place in that file and its
    /// variation. A face drawn from outlines differs by its made bold and slant too, as its outlines hold them.
    [[nodiscard]] static QByteArray identityOf(const QRawFont& face);

    /// A font of the document and a glyph's code in it.
    struct Code {
        std::size_t font;
        quint32 code;
        double width; ///< In thousandths of the size.
    };
    /// The code of `glyph` standing for `letters`: a glyph has a code for each of the texts that it stands for, as one
    /// glyph may draw several letters, and readers take a code's letters from one map. Readers take the letters of a
    /// CFF face's code by the glyph that it stands for, so there a glyph's other letters get a code in a font that
    /// draws the glyph from its outline.
    [[nodiscard]] Code codeOf(quint32 glyph, QStringView letters, double advance = -1);

    /// The content that draws `glyphs` of a face of `style` that stands for this one, at `size` points, from `origin`,
    /// in points from the bottom left corner of the paper, and takes note of the glyphs. Hidden, the glyphs are not
    /// drawn, and only tell readers their letters.
    [[nodiscard]] std::string show(std::span<const SetGlyph> glyphs, const FaceStyle& style, double size,
                                   QPointF origin, bool hidden = false);
    /// The fonts' names and numbers, as the resources of the pages list them.
    [[nodiscard]] std::string resources() const;

    /// Writes the fonts and what they refer to.
    void write(PdfFile& pdf) const;

private:
    /// A code of the face's fonts.
    struct Coded {
        quint32 glyph;
        quint32 code; ///< In the embedded font, or of the fonts of outlines when drawn.
        QString letters;
        double width;
        bool drawn; ///< In a font of outlines.
    };

    [[nodiscard]] Code codeFor(const Coded& coded) const;
    /// Of the face's fonts, the first of outlines: after the embedded one.
    [[nodiscard]] static std::size_t firstOutlineFont() { return 1; }
    /// How the glyph is drawn from its outline, as the next code of the fonts of outlines. Returns that code.
    [[nodiscard]] quint32 addOutline(quint32 glyph, const QString& letters);
    /// The description of the face, but for its file.
    [[nodiscard]] std::string descriptorOf(const std::string& baseName) const;
    void writeEmbedded(PdfFile& pdf) const;
    /// Writes the font of our own of a face that has no file to embed, and what it refers to.
    void writeCompact(PdfFile& pdf) const;
    /// The glyph as Qt draws it; an error where it cannot be drawn with one colour.
    [[nodiscard]] CompactGlyph compactGlyphOf(quint32 glyph, const QString& letters) const;
    void writeOutlines(PdfFile& pdf, std::size_t font) const;

    PdfFile& pdf_;
    QRawFont face_;
    FaceFile file_;
    /// Of its fonts in the document: the embedded one, then one for each 256 codes drawn from outlines.
    std::vector<int> numbers_;
    std::vector<Coded> codes_; ///< In the order that they were given.
    /// By glyph number, of the code of the letters that the glyph first stood for: its place in `codes_` and 1, or 0.
    /// A table, as each glyph of every text is looked up here.
    std::vector<quint32> firstCodes_;
    std::map<std::pair<quint32, QString>, std::size_t> otherCodes_; ///< Of a glyph's other letters, in `codes_`.
    std::vector<std::string> outlines_; ///< By code of the fonts of outlines: how each glyph is drawn.
    std::vector<std::size_t> drawn_;    ///< By code of the fonts of outlines, in `codes_`.
    std::vector<CompactGlyph> compact_; ///< Of a font of our own, by its code from 1.
};

} // namespace report
