/*
 * Puts the page number in front of the names of another scope, which answers everything else.
 */
#pragma once

#include "platform/expr/scope.h"
#include "platform/report/layout.h"

namespace report {

/// The names of the rows, and the page number.
class ReportScope : public expr::Scope {
public:
    explicit ReportScope(const expr::Scope& rows) : rows_(rows) {}

    int pageNumber = 1;

    [[nodiscard]] std::optional<expr::Input> input(const QString& qualifier, const QString& name) const override {
        if (name == pageNumberExpression && (qualifier.isEmpty() || qualifier == "M")) {
            // The number is read through `this` at each evaluation, so a changed `pageNumber`
            // shows without binding again, and the scope must outlive the expressions bound to it.
            return expr::Input{{text::Type::Number, 6}, [this] { return text::Datum{{}, 1.0 * pageNumber}; }};
        }
        return rows_.input(qualifier, name);
    }
    [[nodiscard]] std::optional<expr::Function> function(const QString& name) const override {
        return rows_.function(name);
    }
    [[nodiscard]] text::Comparison comparison() const override { return rows_.comparison(); }

private:
    const expr::Scope& rows_;
};

} // namespace report
