/*
 * Checks how expression sources are read and evaluated, mostly through the sample scope. Fixed
 * sources show what is refused, where parsing stops and how deep nesting may go, and literals make
 * the round trip from value to source and back. A generator then combines fields, literals,
 * operators and functions at random, to see that each result keeps the width its shape announced.
 */
#include "platform/expr/tokens.h"
#include "sample_scope.h"

#include <random>

namespace expr {
namespace {

using text::Value;

TEST(Syntax, RefusesWhatIsNotExactlyOneExpression) {
    for (const char* source : {"", "1 +", "(1", "1)", "1 2", "'a", R"("a"b")", "{1.1.2026", "{31.2.2026}", "1x", "HW.",
                               "{To be entered later}", "LEN('a',)", "AND", "T; T", "&T", "1, 2", ".X."}) {
        EXPECT_EQ(SampleScope().errorIn(source), platform::SyntaxError) << source;
    }
}

TEST(Syntax, StopsWhereAStatementGoesOn) {
    // The AND inside the parentheses adds its operands to the outer AND: a.x = 1, (b OR c), T and
    // e make four. Parsing stops at "order", which begins at offset 38.
    Tokens tokens(u"a.x = 1 AND (b OR c) AND (hw.t.AND.e) order by 'BY'");
    const Syntax condition = parse(tokens);
    ASSERT_EQ(condition.operands.size(), 4);
    EXPECT_EQ(condition.operands[2].name, "T");
    EXPECT_EQ(tokens.peek().offset, 38);
    EXPECT_TRUE(tokens.accept(u"ORDER") && tokens.accept(u"BY"));
    // What follows is the text literal 'BY', which must not pass for the keyword.
    EXPECT_FALSE(tokens.accept(u"BY"));
    EXPECT_EQ(tokens.peek(5).kind, Token::Kind::End);
}

TEST(Syntax, LiteralsGiveBackTheirValues) {
    const Value values[] = {"",
                            "a\r\n'b'",
                            R"(" OR .T. OR ')",
                            QString("'\"").repeated(1000),
                            -12.5,
                            Value(1.0 / 3),
                            1e300,
                            1e-30,
                            true,
                            QDate(),
                            QDate(33, 2, 1),
                            QDateTime(),
                            QDateTime({2026, 1, 2}, {0, 0}),
                            QDateTime({2026, 1, 2}, {3, 4, 5, 60})};
    for (const Value& value : values) {
        EXPECT_EQ(SampleScope().valueOf(literalOf(value)), value);
    }
}

TEST(Syntax, DepthIsLimitedButLongListsAreNot) {
    const SampleScope scope;
    const auto many = [](const char* piece) { return QString(piece).repeated(10'000); };
    // A chain of + or = counts as depth just as brackets and prefix signs do, though its source
    // has no visible nesting.
    for (const QString& source : {many("(") + "1" + many(")"), many("-") + "1", many("!") + ".T.", "1" + many("+T"),
                                  many("ABS(") + "1" + many(")"), ".T." + many("=.T.")}) {
        EXPECT_EQ(scope.errorIn(source), platform::TooComplex) << source.left(10).toStdString();
    }
    // Chains of AND or OR and argument lists may be long. In the last source T is 1 and each of
    // the 100 brackets adds T and 1, so the sum is 1 + 100 * 2 = 201.
    for (const QString& source : {many("DOCAS OR ") + "T=1", many("T=1.AND.") + ".T.", "INLIST(T" + many(",2") + ",1)",
                                  QString("(").repeated(100) + "T" + QString("+T)+1").repeated(100) + "=201"}) {
        EXPECT_EQ(scope.valueOf(source), Value(true)) << source.left(10).toStdString();
    }
}

QString randomExpression(std::mt19937& random, int depth) {
    static const QStringList leaves =
        QString("NAZEV POZN CENA DLUH DATUM CAS DOCAS '' '1.2.3' 0 3 .001 99999999999999999999 {} {31.12.9999}")
            .split(' ');
    static const QStringList operators = QString("+ - * / = == < >= $ .AND.").split(' ');
    static const QStringList functions = QString("EMPTY ALLTRIM UPPER LEFT RIGHT SUBSTR PADL LEN AT SOUNDEX INLIST "
                                                 "BETWEEN IIF STR VAL INT ROUND CTOD CTOT DTOS YEAR - !")
                                             .split(' ');
    const auto pick = [&](const QStringList& list) { return list[qsizetype(random() % list.size())]; };
    // The depth falls by one with each call, so the recursion ends at a leaf.
    if (depth == 0 || random() % 3 == 0) {
        return pick(leaves);
    }
    QStringList operands(qsizetype(1 + random() % 3));
    std::ranges::generate(operands, [&] { return randomExpression(random, depth - 1); });
    return random() % 2 == 0 ? '(' + operands.join(pick(operators)) + ')'
                             : pick(functions) + '(' + operands.join(',') + ')';
}

TEST(Syntax, NonsenseGivesANumberedErrorOrATextWithinItsWidth) {
    const SampleScope scope;
    std::mt19937 random(1);
    for (int round = 0; round < 5000; ++round) {
        QString source = randomExpression(random, 2);
        // Every fourth source gets one character overwritten, perhaps by a control character. A
        // leaf is at least one character long, so the remainder by size() is defined.
        if (round % 4 == 0) {
            source[qsizetype(random() % source.size())] = QChar(char16_t(random() % 128));
        }
        (void)support::errorOf([&] {
            // The shape is taken before evaluation, so the width is a promise that the text must
            // then keep; a memo promises none.
            const Expression expression(source, scope);
            const text::Shape shape = expression.shape();
            EXPECT_TRUE(shape.memo || std::ssize(expression.evaluate().text) <= shape.width) << source.toStdString();
            (void)expression.value().toString();
        });
    }
}

} // namespace
} // namespace expr
