/*
 * Turns a list's columns into a report layout, keeping them side by side if they can be made to
 * fit the page. Each column gets its type and width from its expression, then `fitted` narrows the
 * text until the right edge is within the printable width, or falls back to a form.
 */
#include "app/forms/list_layout.h"

#include "platform/report/quick_report.h"

namespace app {
namespace {

using report::QuickColumn;

double rightEdgeOf(const report::Layout& layout) {
    double edge = 0;
    for (const report::Object& object : layout.objects) {
        edge = object.type == report::ObjectType::Field ? std::max(edge, object.hpos + object.width) : edge;
    }
    return edge;
}

report::Layout fitted(std::vector<QuickColumn> columns, const QString& title) {
    constexpr int widestText = 40;
    constexpr int narrowestText = 10;
    // The loop narrows `columns` in place; the form needs the full widths.
    const std::vector<QuickColumn> whole = columns;
    for (int limit = widestText; limit >= narrowestText; --limit) {
        for (QuickColumn& column : columns) {
            // Texts of 60 and 12 start as 40 and 12; the second shrinks only from limit 11 on.
            // Other types keep their width.
            column.width = column.type == table::FieldType::Character ? std::min(column.width, limit) : column.width;
        }
        report::Layout layout = report::quickReport(columns, report::QuickKind::Columns, title);
        if (rightEdgeOf(layout) <= report::printableWidth(layout.orientation())) {
            return layout;
        }
    }
    return report::quickReport(whole, report::QuickKind::Form, title);
}

} // namespace

report::Layout listLayout(const table::Cursor& records, const library::GridLayout& columns, const QString& title,
                          bool ruled) {
    std::vector<QuickColumn> printed;
    for (const library::GridColumn& column : columns) {
        const text::Shape shape = expr::Expression(column.source, records.scope()).shape();
        printed.push_back({column.source, table::Field::forShape("X", shape).type, shape.width, column.caption});
    }
    report::Layout layout = fitted(printed, title);
    if (ruled) {
        layout.add(report::BandKind::Detail, report::Object::line(0, 0, rightEdgeOf(layout)));
    }
    return layout;
}

} // namespace app
