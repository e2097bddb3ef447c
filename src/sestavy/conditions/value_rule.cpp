/*
 * Tells the kinds of dictionary rule apart by their leading keyword, in upper or lower case.
 */
#include "sestavy/conditions/value_rule.h"

namespace sestavy {
namespace {

bool begins(const QString& rule, const char* keyword) {
    return rule.startsWith(keyword, Qt::CaseInsensitive);
}

} // namespace

std::optional<QString> codeListOf(const QString& rule) {
    // The added blank lets a bare "/CODE" match, giving "", but keeps "/CODES" out; "/CODE SW"
    // gives "SW".
    return begins(rule + ' ', "/CODE ") ? std::optional(rule.section(' ', 1).trimmed()) : std::nullopt;
}

bool allowsExpression(const QString& rule) {
    return begins(rule, "/EXPR") || begins(rule, "/F VX_EXPR");
}

bool isValidation(const QString& rule) {
    return !rule.isEmpty() && !begins(rule, "/EXPR") && !begins(rule, "/F") && !begins(rule, "/CODE");
}

} // namespace sestavy
