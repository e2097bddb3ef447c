/*
 * Holds two tables and answers the wizard's questions about operators by looking them up. The
 * first says which field types are offered which operator, in which group and under which caption;
 * the second says how a code is written in an expression and worded above the value boxes. A code
 * may stand in the second without being offered, as EqualField does. No state is kept between
 * calls.
 */
#include "forms/conditions/wizard/operators.h"

#include "sestavy/conditions/value_rule.h"

#include <algorithm>
#include <string_view>

namespace forms {
namespace {

using sestavy::FieldKind;
using sestavy::OperatorCode;
using enum OperatorCode;

// One code can have several rows, so that its caption suits the field type.
struct OptionRow {
    int group;
    OperatorCode code;
    std::string_view types; ///< The letters of the field types that see it.
    const char* caption;
    const char* statusTip = "";
};

// Rows of one group must stand together, because operatorGroups() starts a new group whenever the
// number changes. No type letter may meet the same code twice, since the operator page uses the
// code as the button's id.
constexpr OptionRow options[]{
    {1, Equal, "CM", "Začína"},
    {1, NotEqual, "CM", "Nezačíná", "Field does not match the comparison value"},
    {1, EndsWith, "CM", "Končí", "Field ends with the comparison value"},
    {1, Equal, "N", "Rovno číslu"},
    {1, NotEqual, "N", "Různé číslu"},
    {1, Equal, "DT", "Rovno datu"},
    {1, NotEqual, "DT", "Různé datu"},
    {1, Equal, "L", "Je true"},
    {1, NotEqual, "L", "Je false"},
    {2, Exact, "C", "Přesně odpovídá"},
    {2, SoundsLike, "C", "Zní podobně"},
    {3, Greater, "CNDT", "Větší"},
    {3, GreaterOrEqual, "CNDT", "Větší nebo rovno"},
    {3, Less, "CNDT", "Menší"},
    {3, LessOrEqual, "CNDT", "Menší nebo rovno"},
    {4, Between, "C", "Mezi dvěmi hodnotami"},
    {4, InList, "C", "V seznamu"},
    {4, Between, "N", "Mezi dvěmi čísly"},
    {4, Between, "DT", "Mezi dvěmi daty"},
    {4, InList, "NDT", "V sezmamu"},
    {5, Contains, "CM", "Obsahuje text"},
    {5, NotContains, "CM", "Neobsahuje text"},
    {5, ContainedIn, "C", "Je obsažen v textu"},
    {5, NotContainedIn, "C", "Není obsažen v textu"},
    {6, Empty, "CM", "Je prázdná"},
    {6, NotEmpty, "CM", "Není prázdná"},
    {6, EmptyDate, "DT", "Je prázdný datum"},
    {6, NotEmptyDate, "DT", "Není prázdný datum"},
};

/// These groups make no sense of one code out of a list.
bool needsTypedValue(const OptionRow& option, FieldKind type) {
    // Group 4 holds the ranges and lists, group 5 the searches within text. Other types that see
    // group 5 keep it even with a code list.
    return option.group == 4 || (option.group == 5 && type == FieldKind::Text);
}

// The value of a FieldKind is itself the letter looked for in the row's types.
bool isShown(const OptionRow& option, const sestavy::DictionaryField& field) {
    return option.types.find(static_cast<char>(field.type)) != std::string_view::npos &&
           !(sestavy::codeListOf(field.rule) && needsTypedValue(option, field.type));
}

// A null phrase for a special case falls back on the general one, and a null general phrase on a
// placeholder.
struct OperatorRow {
    OperatorCode code;
    const char* text;
    const char* phrase = nullptr;
    const char* phraseForField = nullptr;
    const char* phraseForExpression = nullptr;
    const char* phraseForText = nullptr; ///< Where a character field reads differently.
};

// The text doesn't identify the code: Equal, Exact and EndsWith share "= ", and Contains and
// NotContains share "$ ". The code has to be kept beside it.
constexpr OperatorRow operators[]{
    {Equal, "= ", "je rovno:", "začíná nebo odpovída položce:", "odpovídá výrazu:", "začíná:"},
    {NotEqual, "<> ", "není rovno:", "neodpovídá položce:", "neodpovídá výrazu:", "nezačíná:"},
    {Greater, "> ", "je větší než:", "je větší než položka:", "je větší než výraz:"},
    {GreaterOrEqual, ">= ", "je větší nebo rovno:", "je větší nebo rovno položce:", "je větší nebo rovno výrazu:"},
    {Less, "< ", "je menší než:", "je menší než položka:", "je menší než výraz:"},
    {LessOrEqual, "<= ", "je menší nebo rovno:", "je menší nebo rovno položce:", "je menší nebo rovno výrazu:"},
    {Contains, "$ ", "obsahuje:"},
    {NotContains, "$ ", "neobsahuje:"},
    {ContainedIn, "$ ", "je obsažen v:"},
    {NotContainedIn, "$ ", "není obsažen v:"},
    {Empty, "= "},
    {NotEmpty, "= "},
    {EmptyDate, "= "},
    {NotEmptyDate, "<> "},
    {Between, ">=", "je v rozmezí:"},
    {Exact, "= ", "přesně odpovídá:"},
    {InList, "", "obsahuje jednu z hodnot:"},
    {SoundsLike, "= ", "zní podobně:"},
    {EqualField, "= ", "je rovno:"},
    {EndsWith, "= ", "končí:"},
};

const OperatorRow* rowOf(OperatorCode code) {
    // The result points into the constant table, so it stays valid for the whole run.
    const auto* row = std::ranges::find(operators, code, &OperatorRow::code);
    return row == std::end(operators) ? nullptr : row;
}

} // namespace

std::vector<std::vector<OperatorOption>> operatorGroups(const sestavy::DictionaryField& field) {
    std::vector<std::vector<OperatorOption>> groups;
    // No row has group 0, so the first option shown always opens a group and back() has something
    // to return. Hidden rows leave the number alone, so a group without a shown option adds no
    // empty entry. The letter L, for example, occurs in two rows of group 1 and yields a single
    // group of two.
    for (int group = 0; const OptionRow& option : options) {
        if (isShown(option, field)) {
            if (std::exchange(group, option.group) != option.group) {
                groups.emplace_back();
            }
            groups.back().push_back({option.code, option.caption, option.statusTip});
        }
    }
    return groups;
}

bool offersOperator(const sestavy::DictionaryField& field, OperatorCode code) {
    return std::ranges::any_of(options,
                               [&](const OptionRow& option) { return option.code == code && isShown(option, field); });
}

bool needsValue(OperatorCode code, FieldKind type) {
    // With a logical field the operator alone says true or false. The comparison relies on the
    // codes from Empty to NotEmptyDate forming one unbroken run of operators without a value.
    return type != FieldKind::Logical && (code < Empty || code > NotEmptyDate);
}

bool isPlainComparison(OperatorCode code) {
    // Relies on the six comparisons being numbered in one run from Equal to LessOrEqual.
    return code >= Equal && code <= LessOrEqual;
}

std::optional<QString> operatorTextOf(OperatorCode code) {
    const OperatorRow* row = rowOf(code);
    // InList has an empty text, which is an answer; only a code without a row gives nullopt.
    return row ? std::optional<QString>(row->text) : std::nullopt;
}

QString operatorPhrase(OperatorCode code, FieldKind type, sestavy::ValueSource source) {
    const OperatorRow* row = rowOf(code);
    // Empty and its kin have a row but no phrase, so they get the placeholder as an unknown code
    // does.
    if (!row || !row->phrase) {
        return "{porovnávací operator}:";
    }
    // The source is asked before the type. For Equal on a text field, a typed value gives
    // "začíná:" and an expression "odpovídá výrazu:"; on a number, a typed value gives "je
    // rovno:".
    const char* special = source == sestavy::ValueSource::Field        ? row->phraseForField
                          : source == sestavy::ValueSource::Expression ? row->phraseForExpression
                          : type == FieldKind::Text                    ? row->phraseForText
                                                                       : nullptr;
    return special ? special : row->phrase;
}

} // namespace forms
