/*
 * Checks the text helpers of TextRules with tables of input and expected output for trimming and
 * number reading, and with direct comparisons for number formatting and the Latin-1 conversion.
 */
#include "TextRules.h"

#include <QtTest>

class TestTextRules : public QObject {
    Q_OBJECT
private slots:
    void trimRemovesBlanksOnly_data();
    void trimRemovesBlanksOnly();
    void leadingNumber_data();
    void leadingNumber();
    void numberTextHasLeadingBlankWhenNotNegative();
    void latin1RoundTripsEveryByte();
};

void TestTextRules::trimRemovesBlanksOnly_data() {
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("blanks") << "  a b  "
                            << "a b";
    QTest::newRow("tabs kept") << "\ta\t"
                               << "\ta\t";
    // Trimming stops at the first character that is not a blank: the outer blanks go, the tabs
    // stay, and so do the blanks inside them.
    QTest::newRow("mixed") << " \t a \t "
                           << "\t a \t";
    QTest::newRow("only blanks") << "    "
                                 << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestTextRules::trimRemovesBlanksOnly() {
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(TextRules::trimBlanks(in), out);
}

void TestTextRules::leadingNumber_data() {
    QTest::addColumn<QString>("in");
    QTest::addColumn<qlonglong>("out");
    QTest::newRow("plain") << "32" << 32LL;
    QTest::newRow("trailing text") << "12abc" << 12LL;
    QTest::newRow("none") << "abc" << 0LL;
    QTest::newRow("empty") << "" << 0LL;
    QTest::newRow("leading blanks") << "  7" << 7LL;
    QTest::newRow("negative") << "-5x" << -5LL;
    // These 26 digits do not fit into 64 bits; the result must stop at the largest value instead
    // of wrapping or falling back to 0.
    QTest::newRow("huge saturates") << "99999999999999999999999999" << std::numeric_limits<qlonglong>::max();
}

void TestTextRules::leadingNumber() {
    QFETCH(QString, in);
    QFETCH(qlonglong, out);
    QCOMPARE(TextRules::leadingNumber(in), out);
}

// The blank takes the place of the minus sign, and zero counts as not negative.
void TestTextRules::numberTextHasLeadingBlankWhenNotNegative() {
    QCOMPARE(TextRules::numberText(2), QStringLiteral(" 2"));
    QCOMPARE(TextRules::numberText(0), QStringLiteral(" 0"));
    QCOMPARE(TextRules::numberText(-1), QStringLiteral("-1"));
}

void TestTextRules::latin1RoundTripsEveryByte() {
    QByteArray all;
    // The counter is an int because a char could not reach 256 and the loop would not end.
    for (int i = 0; i < 256; ++i)
        all.append(static_cast<char>(i));
    // The array starts with a zero byte, so a conversion that took zero as the end of the text
    // would lose everything.
    QCOMPARE(TextRules::toLatin1Bytes(TextRules::fromLatin1Bytes(all)), all);
}

QTEST_GUILESS_MAIN(TestTextRules)
#include "tst_TextRules.moc"
