/*
 * Builds a ready layout from a list of columns, either as a table with captions in the page header
 * or as a form with a line for each column. The bands are made first, then the captions and fields
 * are placed, and the footer follows because its right edge depends on the width that the columns
 * took. Widths are estimated from character counts, not measured from a font. A table that is too
 * wide turns the paper and does not shrink its columns.
 */
#include "platform/report/quick_report.h"

#include <algorithm>
#include <cmath>

namespace report {
namespace {

using table::FieldType;

/// A little more than a digit of the default font, so that most texts in capitals fit as well.
constexpr double characterWidth = 666.667;
/// Short fields hold codes. Long ones hold names and sentences, whose letters are narrower, and they can wrap.
constexpr int codeLength = 12;
constexpr double proseCharacterWidth = 520.833;
constexpr double columnGap = 1250;
constexpr double widestGap = 7500;
constexpr double ruleTop = 1333.333;
constexpr double titleHeight = 3750;
// Callers that add group bands place their objects by these three heights.
constexpr double headerHeight = 1666.667;
constexpr double rowHeight = 1875;
constexpr double footerHeight = 1666.667;
constexpr double formLineHeight = 1666.667;

int leastCharacters(FieldType type) {
    switch (type) {
    case FieldType::Logical: return 3;
    case FieldType::Date: return 10;
    case FieldType::DateTime: return 17;
    case FieldType::Memo: return 30;
    default: return 1;
    }
}

QString captionOf(const QuickColumn& column) {
    return column.caption.isEmpty() ? column.name : column.caption;
}

double captionWidth(const QuickColumn& column) {
    return static_cast<double>(captionOf(column).size()) * characterWidth;
}

double columnWidth(const QuickColumn& column) {
    const int characters = std::max(column.width, leastCharacters(column.type));
    const int prose = column.type == FieldType::Character ? std::max(0, characters - codeLength) : 0;
    // A text column of 30 characters gets 12 times 666.667 and 18 times 520.833, about 17375,
    // unless its caption is wider.
    return std::max(captionWidth(column), (characters - prose) * characterWidth + prose * proseCharacterWidth);
}

Object labelOf(const QuickColumn& column, double hpos, double vpos) {
    Object label = Object::label(captionOf(column), hpos, vpos, captionWidth(column));
    label.font.style = Font::Bold;
    return label;
}

Object fieldOf(const QuickColumn& column, double hpos, double vpos) {
    // Any other character marks an expression, which stays as written, since lower case would
    // change quoted text in it.
    const bool isName = std::ranges::all_of(column.name, [](QChar c) { return c.isLetterOrNumber() || c == u'_'; });
    Object field = Object::field(isName ? column.name.toLower() : column.name, hpos, vpos, columnWidth(column));
    if (!column.picture.isEmpty()) {
        field.picture = quoted(column.picture);
    }
    return field;
}

/// Returns the width that the columns take. Those that leave some of the page free move apart to fill it.
double addColumns(Layout& layout, const std::vector<QuickColumn>& columns) {
    double spare = printableWidth(layout.orientation());
    for (const auto& column : columns) {
        spare -= columnWidth(column);
    }
    // The size becomes a double before 1 is taken off, so an empty list gives -1 and not a huge
    // number. The least of 1 avoids a division by 0 for a single column.
    const double gaps = std::max(1.0, static_cast<double>(columns.size()) - 1);
    // With 10000 to spare and 5 columns, each of the 4 gaps is 2500. Columns that are too wide
    // leave a negative rest and still get the least gap.
    const double gap = std::clamp(std::floor(spare / gaps), columnGap, widestGap);
    double left = 0;
    for (const auto& column : columns) {
        layout.add(BandKind::PageHeader, labelOf(column, left, 0));
        layout.add(BandKind::Detail, fieldOf(column, left, 0));
        left += columnWidth(column) + gap;
    }
    // The gap after the last column comes off again. Without columns that would give a negative
    // width, hence the 0.
    return std::max(0.0, left - gap);
}

void addFormLines(Layout& layout, const std::vector<QuickColumn>& columns) {
    double valuesLeft = 0;
    for (const auto& column : columns) {
        // The values share one left edge beyond the widest caption, so all captions have to be
        // seen before the first field is placed.
        valuesLeft = std::max(valuesLeft, captionWidth(column) + columnGap);
    }
    double top = 0;
    for (const auto& column : columns) {
        Object field = fieldOf(column, valuesLeft, top);
        field.fillChar = "C";
        layout.add(BandKind::Detail, labelOf(column, 0, top));
        layout.add(BandKind::Detail, field);
        top += formLineHeight;
    }
}

void addPageFooter(Layout& layout, double right) {
    constexpr double numberWidth = 4 * characterWidth;
    constexpr double wordWidth = 7 * characterWidth;
    layout.add(BandKind::PageFooter, Object::field(dateExpression, 0, 0, 10 * characterWidth));
    layout.add(BandKind::PageFooter, Object::label("Stránka ", right - numberWidth - wordWidth, 0, wordWidth));
    layout.add(BandKind::PageFooter, Object::field(pageNumberExpression, right - numberWidth, 0, numberWidth));
}

void addTitle(Layout& layout, const QString& title) {
    Object label = Object::label(title, 0, 0, printableWidth(Orientation::Portrait));
    label.font = {.size = 12, .style = Font::Bold};
    label.height = 1.5 * lineHeight;
    layout.add(BandKind::Title, label);
}

} // namespace

std::vector<QuickColumn> quickColumns(const table::Schema& schema) {
    std::vector<QuickColumn> columns;
    for (const auto& field : schema) {
        // The width is that of the field's printed shape. Caption and picture stay empty, so the
        // name serves as the caption.
        columns.push_back({field.name, field.type, field.shape().width});
    }
    return columns;
}

Layout quickReport(const std::vector<QuickColumn>& columns, QuickKind kind, const QString& title, Orientation paper) {
    const bool isForm = kind == QuickKind::Form;
    std::vector bands{
        Object::band(BandKind::PageHeader, isForm ? 0 : headerHeight),
        Object::band(BandKind::Detail, isForm ? static_cast<double>(columns.size()) * formLineHeight : rowHeight),
        Object::band(BandKind::PageFooter, footerHeight)};
    if (!title.isEmpty()) {
        bands.insert(bands.begin(), Object::band(BandKind::Title, titleHeight));
    }
    Layout layout = Layout::withBands(bands, paper);
    double width = printableWidth(paper);
    if (isForm) {
        addFormLines(layout, columns);
    } else if (const double taken = addColumns(layout, columns); taken > width) {
        // Only columns at the least gap can overrun the page, so their spacing need not be worked
        // out again for the turned paper. The footer and the rule then reach as far as the columns
        // do.
        width = taken;
        layout.setOrientation(Orientation::Landscape);
    }
    addPageFooter(layout, width);
    if (!isForm) {
        layout.add(BandKind::PageHeader, Object::line(0, ruleTop, width));
    }
    if (!title.isEmpty()) {
        addTitle(layout, title);
    }
    return layout;
}

} // namespace report
