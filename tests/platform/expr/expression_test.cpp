/*
 * Evaluates expression sources against a SampleScope and compares values, promised shapes and
 * error numbers. Most tests are tables of sources run through expectAll for conditions or
 * expectValues for typed results. Others bind an Expression and then change the scope beneath it,
 * to show which changes a bound expression still sees. The sample fields are shared by all tests,
 * so a new value for one of them would alter many expectations.
 */
#include "sample_scope.h"

namespace expr {
namespace {

using text::Type;
using text::Value;

class Expressions : public testing::Test {
protected:
    // Each condition must give a logical value equal to expected. The source is printed on
    // failure, since the loop hides which one it was.
    void expectAll(bool expected, std::initializer_list<const char*> conditions) const {
        for (const char* condition : conditions) {
            EXPECT_EQ(scope.valueOf(condition), Value(expected)) << condition;
        }
    }

    /// Also checks that each result fits the shape that was promised for it.
    void expectValues(std::initializer_list<std::pair<const char*, Value>> cases) const {
        for (const auto& [source, expected] : cases) {
            const Expression expression(QString(source), scope);
            const Value value = expression.value();
            EXPECT_EQ(value, expected) << source;
            // A memo text has no promised width, so it is left out, as are dates and logicals.
            if ((value.type() == Type::Text && !expression.shape().memo) || value.type() == Type::Number) {
                EXPECT_LE(value.shape().width, expression.shape().width) << source;
            }
        }
    }

    // The expectations below rest on its fields: NAZEV is "Chladič" padded to 10, T is 1, CENA
    // 999.99, DLUH -99, DOCAS false, DATUM 31.12.2026 and CAS the same day at 08:30.
    SampleScope scope;
};

TEST_F(Expressions, ConditionsAsTheyAreStored) {
    // In "1.AND." the point belongs to the operator and not to the number. ".T. OR .T. AND .F." is
    // true only because AND binds tighter than OR.
    expectAll(true, {R"(.NOT. "x" $ RTRIM(HW.NAZEV) )", "( HW.T >= 1 .AND. HW.T <= 2 ) ", "!Docas", "!(Docas)",
                     "HW.T=1.AND.DLUH=-99", "HW.DOCAS=.F..or..t.", "DOCAS.OR.HW.T=1", "EMPTY(HW.PRAZDNY) = .T. ",
                     "HW.DATUM <> CTOD('  /  /  ') ", "HW.CAS <> CTOT('  /  /    :  :  ') ", "HW.DATUM={31.12.2026}",
                     R"(INLIST(UPPER(HW.NAZEV),"A","CHLADIČ") )", "INLIST(HW.DATUM,{1.1.2000},{31.12.2026}) ",
                     R"(RIGHT(RTRIM(UPPER(HW.POZN)), 3) = "UHÝ" )", R"(SOUNDEX(HW.NAZEV) = SOUNDEX("chladyc") )",
                     ".T. OR .T. AND .F.", "NOT 1 = 2", "T # 2 AND T != 3"});
}

TEST_F(Expressions, TextsCompareOverTheLengthOfTheRightOne) {
    // NAZEV = 'chl' looks at three characters and ignores case; with the sides swapped, the longer
    // right side makes it false. Czech order puts Ch between H and I, hence greater than 'D' and
    // less than 'I'. CASEEXACT reaches only what stands inside its parentheses.
    expectAll(true, {"NAZEV = 'chl'", "NAZEV = 'C'", "NAZEV = ''", "'ab' = 'ab  '", "NAZEV == 'CHLADIČ'",
                     "NAZEV <= 'Chl'", "NAZEV > 'D'", "NAZEV < 'I'", "BETWEEN(NAZEV, 'A', 'Ch')", "'ŘÁD' $ POZN",
                     "INLIST(NAZEV, 'x', 'ch')", "CASEEXACT(NAZEV = 'Chl') AND NAZEV = 'CHL'"});
    // NAZEV > 'Chl' fails because the two are equal over three characters. An empty text is
    // contained in nothing, and accents count even where case does not.
    expectAll(false, {"'Chl' = NAZEV", "PRAZDNY = 'a'", "NAZEV == 'Chl'", "NAZEV <> 'Chl'", "NAZEV > 'Chl'",
                      "NAZEV = 'Chladic'", "'' $ NAZEV", "'rad' $ POZN", "CASEEXACT(NAZEV = 'chl')",
                      "CASEEXACT('ŘÁD' $ POZN)", "CASEEXACT(BETWEEN('a', 'A', 'A'))"});
}

TEST_F(Expressions, TheScopeChoosesHowTextsCompare) {
    // With exact set the whole text counts, though trailing blanks still do not. Machine order
    // compares plain characters, so Ch falls before D here, and case matters.
    scope.settings = {.collation = text::Collation::Machine, .exact = true};
    expectAll(true, {"NAZEV = 'Chladič'", "NAZEV > 'Chl'", "NAZEV < 'D'"});
    expectAll(false, {"NAZEV = 'Chl'", "NAZEV = 'CHLADIČ'", "'LAD' $ NAZEV"});
}

TEST_F(Expressions, Numbers) {
    // Decimal results must come out without binary noise, as in .1 + 0.2. Division by zero gives
    // 0, and halves round away from zero: ROUND(1250, -2) is 1300. The IIF case returns the wider
    // branch, so its shape must cover both.
    expectValues({{"1 + 2 * 3 - -4 / 2", 9},
                  {"10 - 3 - 2", 5},
                  {".1 + 0.2", 0.3},
                  {"CENA - 999.9", 0.09},
                  {"1.1 * 1.1", 1.21},
                  {"0.3 / 0.1", 3},
                  {"1 / 3", 1.0 / 3},
                  {"CENA / 0", 0},
                  {"-CENA - CENA", -1999.98},
                  {"CENA * DLUH", -98999.01},
                  {"CENA / .001", 999990},
                  {"ROUND(CENA, 1)", 1000},
                  {"ROUND(1250, -2)", 1300},
                  {"ROUND(1.5, 99999999999)", 1.5},
                  {"INT(-2.7)", -2},
                  {"ABS(DLUH)", 99},
                  {"VAL(' -12.5 Kč')", -12.5},
                  {"VAL('nan')", 0},
                  {"IIF(DOCAS, 0.125, CENA)", 999.99},
                  {"EMPTY(T - 1)", true}});
    // Two decimals times one decimal show three.
    EXPECT_EQ(scope.valueOf("CENA * 1.5").toString(), "1499.985");
}

TEST_F(Expressions, Texts) {
    // Minus joins texts by moving the trailing blanks of the left one to the end. STR is 10 wide
    // without decimals by default and gives asterisks when the number does not fit, here a single
    // one for width T = 1. Positions count from 1, so SUBSTR from 0 is empty.
    expectValues({{"NAZEV + 'x'", "Chladič   x"},
                  {"NAZEV - 'x'", "Chladičx   "},
                  {"LOWER('ŽLUŤ ')", "žluť "},
                  {"ALLTRIM('  a b ') + LTRIM(' c ') + TRIM(' d ')", "a bc  d"},
                  {"LEFT(POZN, 5)", "První"},
                  {"LEFT(NAZEV, -1)", ""},
                  {"RIGHT('abc', 99999999999)", "abc"},
                  {"SUBSTR(NAZEV, 6)", "ič   "},
                  {"SUBSTR(NAZEV, T + 1, T)", "h"},
                  {"SUBSTR('abc', 0)", ""},
                  {"SUBSTR('abc', 9, 2)", ""},
                  {"LEN(NAZEV)", 10},
                  {"AT('a', 'banana', 2)", 4},
                  {"AT('A', 'banana')", 0},
                  {"AT('', 'a')", 0},
                  {"PADR('ab', 4) + PADL('7', 3, '0') + PADL('xyz', T)", "ab  007x"},
                  {"STR(CENA)", "      1000"},
                  {"STR(CENA, 8, 1)", "  1000.0"},
                  {"STR(CENA, T)", "*"},
                  {"SOUNDEX('Ashcraft')", "A261"},
                  {"SOUNDEX(' Šťastný Jan')", "S323"},
                  {"SOUNDEX('')", "0000"},
                  {"IIF(DOCAS, 'a', 'bcd')", "bcd"}});
    // The widths add up as 5 + 10 + 8. The 5 is known only if the constant 2 + 3 is worked out for
    // the shape.
    EXPECT_EQ(Expression(u"LEFT(POZN, 2 + 3) + UPPER(NAZEV) + DTOS(DATUM)", scope).shape().width, 23);
    // One memo operand makes the whole sum a memo.
    EXPECT_TRUE(Expression(u"NAZEV + POZN", scope).shape().memo);
}

TEST_F(Expressions, Dates) {
    // A date with time counts in seconds, so CAS - DATUM is 8.5 hours or 30600, while plain dates
    // count in days. An empty date stays empty whatever is added, a difference with one is 0, and
    // a sum beyond the calendar is empty as well.
    expectValues({{"1 + DATUM", QDate(2027, 1, 1)},
                  {"DATUM - {1.12.2026}", 30},
                  {"CAS - DATUM", 30600},
                  {"CAS + 90", QDateTime({2026, 12, 31}, {8, 31, 30})},
                  {"{} + 2460000", QDate()},
                  {"DATUM - {}", 0},
                  {"DATUM + 99999999999999999999", QDate()},
                  {"CAS - 99999999999999999999", QDateTime()},
                  {"CTOD('31.02.2026')", QDate()},
                  {"CTOD('5.3.2004 10:00')", QDate(2004, 3, 5)},
                  {"DTOC(CAS) + DTOS(DATUM)", "31.12.202620261231"},
                  {"DTOS({})", "        "},
                  {"YEAR(DATUM) + MONTH(CAS) + DAY(DATUM)", 2069},
                  {"YEAR({})", 0}});
    // Against a date with time, a plain date stands for its midnight. The empty date sorts before
    // every real one tested here.
    expectAll(true,
              {"CAS > DATUM", "DATUM = {31.12.2026 00:00}", "BETWEEN(CAS, DATUM, DATUM + 1)", "{} < DATUM",
               "CAS = CTOT('31.12.2026 08:30:00')", "EMPTY({ . . : })", "DATE() <= DATETIME()", "YEAR(DATE()) > 2000"});
}

TEST_F(Expressions, ErrorsHaveNumbers) {
    using namespace platform;
    // The last case multiplies 111 factors of 999.99, about 10 to the power 333, which is beyond
    // the range of a double.
    const std::pair<QString, ErrorNumber> cases[] = {
        {"NAZEV = 1", TypeMismatch},       {"DATUM + DATUM", TypeMismatch},
        {"1 - DATUM", TypeMismatch},       {"T AND .T.", TypeMismatch},
        {"-NAZEV", TypeMismatch},          {"1 $ 2", TypeMismatch},
        {"LEFT(NAZEV)", BadArgument},      {"LEN('a', 1)", BadArgument},
        {"UPPER(1)", BadArgument},         {"INLIST(T)", BadArgument},
        {"IIF(.T., 1, 'a')", BadArgument}, {"STR(1, 9999999999)", BadArgument},
        {"CASEEXACT()", BadArgument},      {"PADR('', 9999999999)", TextTooLong},
        {"FILE('a')", UnknownName},        {"CENA" + QString("*CENA").repeated(110), NumericOverflow}};
    for (const auto& [source, number] : cases) {
        EXPECT_EQ(scope.errorIn(source), number) << source.toStdString();
    }
    // The message names the field in capitals although the source has it in small letters.
    EXPECT_THAT(support::errorOf([&] { (void)scope.valueOf("hw.neni"); })->what(), testing::HasSubstr("'HW.NENI'"));
    // CENA is a valid expression, but a condition has to be logical.
    EXPECT_EQ(support::errorNumberOf([&] { (void)bindCondition(parse(u"CENA"), scope); }), TypeMismatch);
    EXPECT_EQ(typeOf(u"DATUM + 1", scope), Type::Date);
    // An unfinished source gives no type here instead of an error.
    EXPECT_EQ(typeOf(u"DATUM +", scope), std::nullopt);
}

TEST_F(Expressions, WhatDoesNotDecideIsNotEvaluated) {
    // The STR call always sits in the part that cannot change the result: T = 1 is already true,
    // DOCAS already false, and IIF has picked its other branch.
    expectAll(true, {"T = 1 OR STR(1, 999) = ''", "!(DOCAS AND STR(1, 999) = '')", "IIF(.T., .T., STR(1, 999) = '')"});
}

TEST_F(Expressions, BoundOnesFollowTheirVariables) {
    scope.set("cName", "a");
    scope.set("cena", 1);
    // The m. prefix names the variable, while plain cena is the field. That is why the text ends
    // in " 1" and then " 1000".
    const Expression expression(u"UPPER(m.cName) + STR(m.cena, 2) + STR(cena, 5)", scope);
    // Names ignore case, so this changes cName, and the bound expression sees the new text even
    // though it is longer than at binding.
    scope.set("CNAME", "a text that is much longer");
    EXPECT_EQ(expression.value(), Value("A TEXT THAT IS MUCH LONGER 1 1000"));

    // A value of another type, or the removal of a variable, does not reach an expression already
    // bound: it keeps the last fitting values. Only a new binding reports the missing name.
    scope.set("cName", 5);
    scope.remove("cena");
    EXPECT_EQ(expression.value(), Value("A TEXT THAT IS MUCH LONGER 1 1000"));
    EXPECT_EQ(scope.errorIn("m.cena"), platform::UnknownName);
}

TEST_F(Expressions, HostFunctionsMustGiveWhatTheyPromise) {
    // The promise is a text of width 10, but the function returns whatever it is given. NAZEV fits
    // the promise; the number 1 breaks it and raises TypeMismatch.
    scope.define("Same", {{Type::Text, 10}, [](std::span<const Value> arguments) { return arguments.front(); }});
    EXPECT_EQ(scope.valueOf("same(NAZEV) + '.'"), Value("Chladič   ."));
    EXPECT_EQ(scope.errorIn("same(1)"), platform::TypeMismatch);
}

} // namespace
} // namespace expr
