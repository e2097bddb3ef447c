#include "sestavy/layout/staleness.h"

#include "platform/base/error.h"
#include "platform/report/paginator.h"

namespace sestavy {
namespace {

bool isMissing(const QString& expression, const table::Cursor& result) {
    // A variable may come into being only when the report is printed.
    if (expression.trimmed().startsWith("m.", Qt::CaseInsensitive) || expression.contains("(m.", Qt::CaseInsensitive)) {
        return false;
    }
    try {
        report::checkExpression(expression, result);
        return false;
    } catch (const platform::Error&) {
        return true;
    }
}

/// The expressions of the fields that show data.
QStringList dataExpressions(const report::Layout& layout) {
    QStringList expressions;
    const report::Object* first = nullptr;
    for (const report::Object& object : layout.objects) {
        if (object.type != report::ObjectType::Field || object.isDateOrPageNumber()) {
            continue;
        }
        if (first == nullptr) {
            first = &object;
        } else if (object.platform != first->platform) {
            break; // The same layout once more, for another system.
        }
        expressions << object.expr;
    }
    return expressions;
}

} // namespace

bool isStale(const report::Layout& layout, const table::Cursor& result) {
    return dataExpressions(layout).isEmpty() || !missingExpressions(layout, result).isEmpty();
}

QStringList missingExpressions(const report::Layout& layout, const table::Cursor& result) {
    QStringList expressions = dataExpressions(layout);
    expressions.removeIf([&](const QString& expression) { return !isMissing(expression, result); });
    expressions.removeDuplicates();
    return expressions;
}

} // namespace sestavy
