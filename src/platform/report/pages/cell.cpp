/*
 * Turns a layout object into a bound cell and then, row by row, into placed lines of text. The
 * constructor settles once whether the cell wraps, totals or aligns right; `print` fetches the
 * current text through `currentText` and places its lines with `itemOf`. Both steps measure
 * against `room`, which starts at 0 and must be set before printing, or the texts shrink to
 * nothing.
 */
#include "platform/report/pages/cell.h"

#include "platform/base/error.h"

namespace report {
namespace {

/// A text that is only a little too wide uses the gap beside it, where there is one, and stays on one line.
constexpr double toleratedOverhang = 1.3;

/// Leaves "\n" as the only control character, and nothing blank at the end.
QString printable(QString text) {
    while (!text.isEmpty() && text.back() <= u' ') {
        text.chop(1);
    }
    const auto isControl = [](QChar letter) { return letter < u' ' && letter != u'\n'; };
    if (std::any_of(text.cbegin(), text.cend(), isControl)) {
        // Pairs go first, so that "\r\n" gives one line break and not two.
        text.replace("\r\n", "\n").replace(u'\r', u'\n');
        std::replace_if(text.begin(), text.end(), isControl, u' ');
    }
    return text;
}

} // namespace

bool alignsRight(const Object& object, const text::Shape& shape) {
    if (object.total != TotalType::None) {
        return Total::accepts(object.total, shape) && Total(object.total, shape).resultType() == text::Type::Number;
    }
    return shape.type == text::Type::Number && object.fillChar != "C";
}

Cell::Cell(const Object& object, double offset, const expr::Scope& scope, Typefaces& typefaces)
    : type(object.type), left(std::max(object.hpos, 0.0)), top(offset), width(object.width), height(object.height),
      font(object.font), typeface(&typefaces.of(object.font)),
      source(type == ObjectType::Label ? printable(unquoted(object.expr)) : object.expr.trimmed()),
      picture(unquoted(object.picture)), reset(object.reset) {
    if (type != ObjectType::Field) {
        return;
    }
    const text::Shape& shape = expression.emplace(source, scope).shape();
    if (object.total != TotalType::None) {
        if (!Total::accepts(object.total, shape)) {
            throw platform::Error(platform::TypeMismatch, source.toUpper());
        }
        total.emplace(object.total, shape);
    }
    // A total counts by its result: one that gives a number does not wrap, even over a text.
    wraps = (total ? total->resultType() : shape.type) == text::Type::Text;
    alignedRight = alignsRight(object, shape);
}

// `room` is left out, so it has to be worked out after scaling.
void Cell::scale(double factor) {
    for (double* length : {&left, &top, &width, &height, &font.size}) {
        *length *= factor;
    }
}

QString Cell::currentText(QChar point) const {
    if (!expression) {
        return source;
    }
    const text::Value value = total ? total->value() : expression->value();
    QString shown = text::formatValue(value, picture, point);
    if (value.type() != text::Type::Number) {
        return printable(std::move(shown));
    }
    // A sum outgrows the picture of the field that it sums; asterisks would tell the reader nothing.
    return (shown.contains(u'*') ? text::formatValue(value, {}, point) : shown).trimmed();
}

Item Cell::itemOf(const QString& line, double lineTop, double textWidth) const {
    Item item{type, left, lineTop, textWidth, lineHeight(), typeface->ascent() * font.size, alignedRight, font, line};
    // A text 4000 wide in a room of 3000 goes from size 10 to 7.5. Height and ascent keep the full
    // size, so the baseline stays where it was.
    if (textWidth > room) {
        item.font.size *= room / textWidth;
        item.width = room;
    }
    if (alignedRight) {
        item.left += std::max(0.0, width - item.width);
    }
    return item;
}

void Cell::print(std::vector<Item>& items, double shift, QChar point) const {
    if (type == ObjectType::Line) {
        items.push_back({type, left, top + shift, width});
        return;
    }
    const QString shown = currentText(point);
    if (shown.isEmpty()) {
        return;
    }
    const std::size_t first = items.size();
    const double needed = widthOf(shown);
    // With a width of 1000 and a room of 1200, a text of 1150 stays on one line, while one of 1250
    // wraps at 1000.
    if (!shown.contains(u'\n') && (!wraps || needed <= std::min(room, width * toleratedOverhang))) {
        items.push_back(itemOf(shown, top + shift, needed));
    } else {
        // The typeface measures for a font size of 1, hence the division.
        for (const QString& line : typeface->wrap(shown, (wraps ? width : room) / font.size)) {
            if (!line.isEmpty()) {
                items.push_back(itemOf(line, top + shift, widthOf(line)));
            }
            // Blank lines add no item but still take their height.
            shift += lineHeight();
        }
    }
    if (first < items.size()) {
        items[first].name = expression ? source : QString();
        items[first].value = shown;
    }
}

} // namespace report
