/*
 * Gives tests an environment that already holds sample fields, such as texts, a memo, numbers and
 * dates. Each value goes into an inner environment and its shape into a map, and a lookup joins
 * the two again. The helpers evaluate a source against this scope and give back its value or its
 * error number.
 */
#pragma once

#include "platform/expr/expression.h"
#include "support/testing.h"

namespace expr {

/// One row of a table "HW", whose fields can also be named bare.
class SampleScope : public Environment {
public:
    SampleScope() {
        add("NAZEV", "Chladič   ", {text::Type::Text, 10});
        add("PRAZDNY", "     ", {text::Type::Text, 5});
        add("POZN", "První řádek\r\ndruhý", {.memo = true});
        add("CENA", 999.99, {text::Type::Number, 6, 2});
        add("DLUH", -99, {text::Type::Number, 3});
        add("T", 1, {text::Type::Number, 1});
        add("DOCAS", false, {text::Type::Logical, 1});
        add("DATUM", QDate(2026, 12, 31), {text::Type::Date});
        add("CAS", QDateTime({2026, 12, 31}, {8, 30}), {text::Type::DateTime});
    }

    [[nodiscard]] std::optional<Input> input(const QString& qualifier, const QString& name) const override {
        // T and HW.T reach the same field, while X.T is left to the base class. Past this check
        // at() finds its shape, since add() fills both containers under one name.
        if (!shapes_.contains(name) || !(qualifier.isEmpty() || qualifier == "HW")) {
            return Environment::input(qualifier, name);
        }
        return Input{shapes_.at(name), fields_.input({}, name)->read};
    }
    [[nodiscard]] text::Comparison comparison() const override { return settings; }

    [[nodiscard]] text::Value valueOf(const QString& source) const { return Expression(source, *this).value(); }
    [[nodiscard]] int errorIn(const QString& source) const {
        return support::errorNumberOf([&] { (void)valueOf(source); });
    }

    text::Comparison settings;

private:
    void add(const QString& name, const text::Value& value, const text::Shape& shape) {
        fields_.set(name, value);
        shapes_[name] = shape;
    }

    Environment fields_;
    std::map<QString, text::Shape> shapes_;
};

} // namespace expr
