/*
 * Measures text from cached letter widths and breaks it into lines that fit a given width.
 * Wrapping takes as many letters as fit, steps back to the last blank, and carries on with what is
 * left. A text's width is the plain sum of its letters, so kerning does not count.
 */
#include "platform/report/pages/typeface.h"

#include "platform/report/page_painter.h"
#include "platform/text/strings.h"

namespace report {
namespace {

/// From pixels of the nominal font to units per point of size.
constexpr double perPoint = unitsPerPoint / nominalPixelSize;

} // namespace

Typeface::Typeface(const Font& font)
    : metrics_(nominalFont(font)), ascent_(metrics_.ascent() * perPoint), height_(metrics_.lineSpacing() * perPoint) {}

double Typeface::widthOf(QChar letter) const {
    double& width = letter.unicode() < latin_.size() ? latin_[letter.unicode()] : others_[letter];
    if (width == 0) {
        width = metrics_.horizontalAdvance(letter) * perPoint;
    }
    return width;
}

double Typeface::widthOf(QStringView text) const {
    double width = 0;
    for (const QChar letter : text) {
        width += widthOf(letter);
    }
    return width;
}

/// At least one letter, or wrapping would never end.
qsizetype Typeface::fittingLength(QStringView text, double width) const {
    qsizetype length = 0;
    while (length < text.size() && (width -= widthOf(text[length])) >= 0) {
        ++length;
    }
    if (length == text.size()) {
        return length;
    }
    // The first letter that did not fit is searched too, so a blank just after a full line is a
    // good break: with room for 5 letters, "total price" breaks at 5.
    const qsizetype blank = text.first(length + 1).lastIndexOf(u' ');
    return blank > 0 ? blank : std::max<qsizetype>(length, 1);
}

QStringList Typeface::wrap(const QString& text, double width) const {
    QStringList lines;
    for (QStringView rest : QStringView(text).split(u'\n')) {
        // An empty line still passes through once, and so keeps its place in the result.
        do {
            const qsizetype length = fittingLength(rest, width);
            lines << text::rtrim(rest.first(length));
            rest = rest.sliced(length).trimmed();
        } while (!rest.isEmpty());
    }
    return lines;
}

} // namespace report
