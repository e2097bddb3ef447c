#pragma once

// A face in one style as a PDF document embeds it: only the glyphs that its texts use, each numbered as in the font
// file, with their widths and the letters that they stand for, so that readers can take the text back out.

#include "platform/report/export/pdf_file.h"
#include "platform/report/layout.h"

#include <QRawFont>

#include <map>
#include <string>

namespace report {

class PdfFont {
public:
    /// The face that `nominalFont` chooses, and so the one that the preview and the printer draw with.
    explicit PdfFont(const Font& font);

    /// The glyphs of `text` as a string of the content stream, and takes note of them.
    [[nodiscard]] std::string glyphsOf(const QString& text);
    /// Where the underline is, below the baseline, and how thick, in parts of the size.
    [[nodiscard]] double underlinePosition() const { return underlinePosition_; }
    [[nodiscard]] double underlineThickness() const { return underlineThickness_; }

    /// Writes the font as the object `number`, with what it refers to.
    void write(PdfFile& pdf, int number) const;

private:
    [[nodiscard]] QByteArray table(const char* tag) const { return raw_.fontTable(tag); }
    [[nodiscard]] QByteArray subset() const;
    [[nodiscard]] std::string widths() const;
    [[nodiscard]] std::string letters() const;
    [[nodiscard]] std::string name() const;

    QRawFont raw_;
    double underlinePosition_ = 0;
    double underlineThickness_ = 0;
    std::map<quint32, QString> used_; ///< Glyph numbers, with the letters of the first text that used each.
};

} // namespace report
