/*
 * Tests Formula<int>, the integer evaluator behind computed template parameters. eval_data lists
 * texts with their value and the position where parsing stopped, where -1 means the whole text was
 * used. eval checks both, and also checks that a null position pointer gives the same value.
 * levelsAdvanceCursor calls the sum, product and atom levels directly to see how far each moves
 * its cursor. deepNestingStops feeds very deep openings to make sure evaluation ends with an error
 * position.
 */
#include <QtTest>

#include <climits>

#include "formula.h"

class TestFormula : public QObject
{
    Q_OBJECT

private slots:
    void eval_data();
    void eval();
    void levelsAdvanceCursor_data();
    void levelsAdvanceCursor();
    void deepNestingStops();
};

void TestFormula::eval_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("errorPos");

    // Empty or blank text evaluates to 0 and counts as fully read, not as an error.
    QTest::newRow("empty") << QString() << 0 << -1;
    QTest::newRow("only spaces") << QStringLiteral("   ") << 0 << -1;
    QTest::newRow("number") << QStringLiteral("42") << 42 << -1;
    QTest::newRow("leading spaces") << QStringLiteral("  7") << 7 << -1;
    QTest::newRow("trailing space") << QStringLiteral("7 ") << 7 << -1;

    // Precedence and associativity.
    QTest::newRow("product before sum") << QStringLiteral("2+3*4") << 14 << -1;
    QTest::newRow("spaced operators") << QStringLiteral("2 + 3 * 4") << 14 << -1;
    QTest::newRow("parentheses") << QStringLiteral("(2+3)*4") << 20 << -1;
    // Equal-precedence operators group from the left: (10-3)-2 = 5 and (100/10)/5 = 2.
    QTest::newRow("subtraction left to right") << QStringLiteral("10-3-2") << 5 << -1;
    QTest::newRow("division left to right") << QStringLiteral("100/10/5") << 2 << -1;
    QTest::newRow("substituted width") << QStringLiteral("640 / 4") << 160 << -1;

    // Division and remainder.
    QTest::newRow("division truncates") << QStringLiteral("7/2") << 3 << -1;
    // Division truncates toward zero, and the remainder takes the sign of the dividend.
    QTest::newRow("negative division truncates to zero") << QStringLiteral("-7/2") << -3 << -1;
    QTest::newRow("remainder takes dividend sign") << QStringLiteral("-7%3") << -1 << -1;
    QTest::newRow("remainder by zero") << QStringLiteral("7%0") << 7 << -1;
    // Division or remainder by zero leaves the left operand as it was: 5/0 gives 5 and 7%0 gives
    // 7.
    QTest::newRow("division by zero") << QStringLiteral("5/0") << 5 << -1;
    QTest::newRow("division by minus one") << QStringLiteral("5/-1") << -5 << -1;
    QTest::newRow("remainder by minus one") << QStringLiteral("5%-1") << 0 << -1;
    // INT_MIN is built by subtraction. Dividing it by -1 wraps back to INT_MIN, and the matching
    // remainder is 0.
    QTest::newRow("INT_MIN / -1 wraps") << QStringLiteral("(0-2147483647-1)/-1") << INT_MIN << -1;
    QTest::newRow("INT_MIN % -1") << QStringLiteral("(0-2147483647-1)%-1") << 0 << -1;

    // Wrap-around in 32 bits.
    QTest::newRow("addition wraps") << QStringLiteral("2147483647+1") << INT_MIN << -1;
    QTest::newRow("subtraction wraps") << QStringLiteral("-2147483647-2") << INT_MAX << -1;
    // 65536 * 65536 is 2^32, which keeps no bits in 32, so the result is 0.
    QTest::newRow("multiplication wraps") << QStringLiteral("65536*65536") << 0 << -1;
    QTest::newRow("negating INT_MIN wraps") << QStringLiteral("-(0-2147483647-1)") << INT_MIN << -1;
    // 4294967297 is 2^32 + 1, so keeping 32 bits leaves 1.
    QTest::newRow("long number wraps") << QStringLiteral("4294967297") << 1 << -1;

    // Spaces before multiplicative operators.
    QTest::newRow("one space before *") << QStringLiteral("2 *3") << 6 << -1;
    // One space may come before * but two end the product. The value is 2 and the stop is reported
    // at position 3, where the * stands, while + after two spaces is still taken.
    QTest::newRow("two spaces end the product") << QStringLiteral("2  *3") << 2 << 3;
    QTest::newRow("two spaces before + are fine") << QStringLiteral("2  +3") << 5 << -1;

    // Numbers.
    QTest::newRow("fraction truncated") << QStringLiteral("12.9") << 12 << -1;
    QTest::newRow("fraction below one") << QStringLiteral("0.5") << 0 << -1;
    // Fractions are cut toward zero: 12.9 gives 12 and -2.7 gives -2.
    QTest::newRow("negative fraction") << QStringLiteral("-2.7") << -2 << -1;
    QTest::newRow("point without digits") << QStringLiteral("12.") << 12 << -1;
    // A leading point is no number, so nothing is read and position 0 is reported.
    QTest::newRow("point before digits is no number") << QStringLiteral(".5") << 0 << 0;
    // Digits of other scripts count by their digit value.
    QTest::newRow("non-Latin digits") << QStringLiteral(u"\u0664\u0662") << 42 << -1;

    // Unary operators.
    QTest::newRow("unary plus") << QStringLiteral("+3") << 3 << -1;
    QTest::newRow("double negation") << QStringLiteral("--2") << 2 << -1;
    QTest::newRow("not zero") << QStringLiteral("!0") << 1 << -1;
    QTest::newRow("not five") << QStringLiteral("!5") << 0 << -1;
    // ! takes the whole sum after it: !2-2 is !(2-2) = !0 = 1.
    QTest::newRow("not covers the sum") << QStringLiteral("!2-2") << 1 << -1;
    // A closing parenthesis ends the sum under !, so this is !(2-2) + 5 = 6.
    QTest::newRow("not stops at parenthesis") << QStringLiteral("(!2-2)+5") << 6 << -1;

    // The conditional.
    QTest::newRow("true condition") << QStringLiteral("1?10:20") << 10 << -1;
    QTest::newRow("false condition") << QStringLiteral("0?10:20") << 20 << -1;
    // Only a positive condition is true; -1 picks the else branch.
    QTest::newRow("negative condition is false") << QStringLiteral("-1?10:20") << 20 << -1;
    // Without a colon, a condition that is not true leaves its own value as the result.
    QTest::newRow("false without else keeps value") << QStringLiteral("0?10") << 0 << -1;
    QTest::newRow("negative without else keeps value") << QStringLiteral("-3?10") << -3 << -1;
    QTest::newRow("true without else") << QStringLiteral("2?10") << 10 << -1;
    // A space before ? ends the expression, giving value 1 and stop position 2, where the ?
    // stands.
    QTest::newRow("space before ? ends") << QStringLiteral("1 ? 10 : 20") << 1 << 2;
    QTest::newRow("spaces inside branches") << QStringLiteral("1?10 : 20") << 10 << -1;
    // The conditional sits at the product level, so 3*1 is the condition.
    QTest::newRow("condition is the product") << QStringLiteral("3*1?4:5") << 4 << -1;
    // The conditional binds to the last product only: 1+0?4:5 is 1 + (0?4:5) = 6.
    QTest::newRow("conditional belongs to its product") << QStringLiteral("1+0?4:5") << 6 << -1;
    QTest::newRow("branches are whole sums") << QStringLiteral("1?2+3:4") << 5 << -1;
    QTest::newRow("product continues after conditional") << QStringLiteral("(1?2:3)*4") << 8 << -1;
    // The else branch takes the product 3*4 whole, giving 12.
    QTest::newRow("else branch swallows the product") << QStringLiteral("0?2:3*4") << 12 << -1;

    // Where parsing stops.
    QTest::newRow("missing closing parenthesis") << QStringLiteral("(1+2") << 3 << -1;
    // Parsing stops at the first character it cannot use and keeps the value so far; here that is
    // the a at position 2.
    QTest::newRow("unknown word") << QStringLiteral("2 apples") << 2 << 2;
    QTest::newRow("unknown character") << QStringLiteral("3#4") << 3 << 1;
    // A ) with no ( stops parsing at position 1.
    QTest::newRow("stray closing parenthesis") << QStringLiteral("3)") << 3 << 1;
    // $ is not understood, so nothing is read and the value is 0.
    QTest::newRow("unsubstituted placeholder") << QStringLiteral("$ImageWidth$ / 4") << 0 << 0;
    // An operator with no operand gives 0 but reports no stop position.
    QTest::newRow("operator without operand") << QStringLiteral("4*") << 0 << -1;
}

void TestFormula::eval()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(int, errorPos);

    // Starting at -2 proves eval writes the position, since -2 is neither a stop index nor -1.
    int pos = -2;
    QCOMPARE(Formula<int>::eval(text, &pos), value);
    QCOMPARE(pos, errorPos);
    // The template reader passes no position.
    QCOMPARE(Formula<int>::eval(text, nullptr), value);
}

void TestFormula::levelsAdvanceCursor_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("consumed");

    // The order matches the switch below: 0 is the sum, 1 the product, and 2 or more the atom.
    enum
    {
        Sum,
        Mul,
        Atom
    };
    // The atom skips leading spaces and stops before *: two spaces and 12 make 4 characters.
    QTest::newRow("atom stops at operator") << int(Atom) << QStringLiteral("  12*3") << 12 << 4;
    // After ! the atom reads a whole sum, !(1-1+2) = !2 = 0, and consumes all 6 characters.
    QTest::newRow("atom takes the sum after !") << int(Atom) << QStringLiteral("!1-1+2") << 0 << 6;
    // The product stops before + after 3 characters, at 2*3 = 6.
    QTest::newRow("product stops at +") << int(Mul) << QStringLiteral("2*3+4") << 6 << 3;
    // The product consumes one trailing space (4 characters) and leaves the +.
    QTest::newRow("product keeps one space") << int(Mul) << QStringLiteral("2*3 +4") << 6 << 4;
    // The sum skips all spaces up to the ) but does not take it, consuming 6 of 7 characters.
    QTest::newRow("sum skips spaces before a stranger") << int(Sum) << QStringLiteral("2+3   )") << 5 << 6;
}

void TestFormula::levelsAdvanceCursor()
{
    QFETCH(int, level);
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(int, consumed);

    // The level functions move this cursor past what they read, so the distance from the start is
    // the number of characters consumed.
    const QChar* cursor = text.constData();
    int result = 0;
    switch (level) {
    case 0:
        result = Formula<int>::eval_sum(cursor);
        break;
    case 1:
        result = Formula<int>::eval_mul(cursor);
        break;
    default:
        result = Formula<int>::eval_atom(cursor);
        break;
    }
    QCOMPARE(result, value);
    QCOMPARE(int(cursor - text.constData()), consumed);
}

void TestFormula::deepNestingStops()
{
    // A substituted value could carry any number of openings; the evaluator must neither recurse
    // without bound nor give up on ordinary nesting.
    const int depth = 1000000;
    // A million ( or ! openers followed by 1. Evaluation must end and report a stop inside the
    // text instead of recursing that deep.
    for (const QChar opener : {QChar(u'('), QChar(u'!')}) {
        const QString deep = QString(depth, opener) + QStringLiteral("1");
        int pos = -2;
        Formula<int>::eval(deep, &pos);
        QVERIFY2(pos >= 0 && pos < deep.size(), qPrintable(QString(opener)));
    }
    // A million chained conditionals 1?1?...1; only a non-negative stop position is required.
    const QString chain = QStringLiteral("1?").repeated(depth) + QStringLiteral("1");
    int pos = -2;
    Formula<int>::eval(chain, &pos);
    QVERIFY(pos >= 0);

    // A hundred levels of parentheses must still evaluate fully to 7 with no error, so the depth
    // limit lies above ordinary nesting.
    const QString ordinary =
        QString(100, QLatin1Char('(')) + QStringLiteral("7") + QString(100, QLatin1Char(')'));
    QCOMPARE(Formula<int>::eval(ordinary, &pos), 7);
    QCOMPARE(pos, -1);
}

QTEST_GUILESS_MAIN(TestFormula)
#include "tst_formula.moc"
