#pragma once

#include "platform/expr/expression.h"
#include "platform/report/page.h"
#include "platform/report/pages/total.h"
#include "platform/report/pages/typeface.h"

namespace report {

/// Whether a field whose value has `shape` is set against its right edge: a number is, unless the field is running
/// text, and so is a total that gives a number.
[[nodiscard]] bool alignsRight(const Object& object, const text::Shape& shape);

/// A label, field or line that is ready to print: bound, and placed within its band.
struct Cell {
    /// Throws what binding throws, and `TypeMismatch` for a total that the value's type does not have.
    Cell(const Object& object, double offset, const expr::Scope& scope, Typefaces& typefaces);

    ObjectType type;
    double left;
    double top;
    double width;
    double height;
    double room = 0; ///< From `left` up to the next cell of the line, or to the margin.
    bool alignedRight = false;
    bool wraps = false; ///< A text field. Anything else is set smaller when it has no room.
    Font font;
    const Typeface* typeface;
    QString source; ///< A label's text, or a field's expression.
    QString picture;
    std::optional<expr::Expression> expression;
    std::optional<Total> total;
    Reset reset;

    [[nodiscard]] double lineHeight() const { return type == ObjectType::Line ? 0 : typeface->height() * font.size; }
    [[nodiscard]] double widthOf(QStringView text) const { return typeface->widthOf(text) * font.size; }
    void scale(double factor);

    /// Adds the lines that the cell shows for the current row, moved down by `shift`.
    void print(std::vector<Item>& items, double shift, QChar point) const;

private:
    [[nodiscard]] QString currentText(QChar point) const;
    [[nodiscard]] Item itemOf(const QString& line, double lineTop, double textWidth) const;
};

} // namespace report
