// Each page is a sheet of paper with its texts at fixed places, so a browser shows and prints what the preview shows.

#include "platform/report/export/document_writer.h"

#include <QRegularExpression>

namespace report {
namespace {

constexpr auto head = R"(<!DOCTYPE html>
<html lang="cs">
<head>
<meta charset="utf-8"/>
<title>%1</title>
<style>
@page { size: A4 %2; margin: 0 }
body { margin: 0 }
.page { position: relative; width: %3pt; height: %4pt; overflow: hidden; break-inside: avoid; background: #fff; color: #000 }
.page span, .page hr { position: absolute; margin: 0; white-space: pre }
.page hr { border: 0; border-top: 0.5pt solid }
@media screen { body { background: #888 } .page { margin: 12pt auto } }
</style>
</head>
<body>
)";

QString points(double length) {
    return QString::number(length / unitsPerPoint, 'f', 1);
}

QString cssOf(const Font& font) {
    // A face's name comes from the layout and ends up inside a style, where escaping for HTML is not enough.
    static const QRegularExpression unsafe("[^\\w -]", QRegularExpression::UseUnicodePropertiesOption);
    QString css = "font:";
    css += (font.style & Font::Italic) != 0 ? "italic " : "";
    css += (font.style & Font::Bold) != 0 ? "bold " : "";
    css += QString::number(font.size, 'g', 3) + "pt '" + QString(font.face).remove(unsafe) + "',sans-serif";
    return (font.style & Font::Underlined) != 0 ? css + ";text-decoration:underline" : css;
}

class HtmlWriter : public DocumentWriter {
public:
    explicit HtmlWriter(const Document& document)
        : file_(document.file), paper_(paperSize(document.layout.orientation())) {
        const QString turn = paper_.width() > paper_.height() ? "landscape" : "portrait";
        // A sheet as high as the paper would spill over onto a blank one when the browser rounds it up.
        const double height = paper_.height() - unitsPerPoint;
        append(file_, QString(head).arg(document.title.toHtmlEscaped(), turn, points(paper_.width()), points(height)));
    }

    void beginPage(int /*number*/, Orientation /*orientation*/) override { file_.append("<div class=\"page\">\n"); }

    void add(PlacedBand band) override {
        QString html = "<div>";
        for (const Item& item : band.items) {
            html += elementOf(item);
        }
        append(file_, html + "</div>\n");
    }

    void endPage() override { file_.append("</div>\n"); }

    void close() override { file_.append("</body>\n</html>\n"); }

private:
    QString elementOf(const Item& item) {
        const QString side =
            item.alignedRight ? "right:" + points(paper_.width() - item.right()) : "left:" + points(item.left);
        const QString place = side + "pt;top:" + points(item.top) + "pt;";
        if (item.type == ObjectType::Line) {
            return "<hr style=\"" + place + "width:" + points(item.width) + "pt\"/>";
        }
        if (item.font != font_) {
            font_ = item.font;
            fontCss_ = cssOf(item.font);
        }
        return "<span style=\"" + place + fontCss_ + "\">" + item.text.toHtmlEscaped() + "</span> ";
    }

    files::Replacement& file_;
    QSizeF paper_;
    std::optional<Font> font_;
    QString fontCss_;
};

} // namespace

std::unique_ptr<DocumentWriter> htmlWriter(const Document& document) {
    return std::make_unique<HtmlWriter>(document);
}

} // namespace report
