/*
 * Feeds two checks on map names from tables of sample names: one answers yes or no, the other
 * names the fault that keeps a name off a script line. Each data method fills columns that the
 * paired test fetches by the same names, and QTest runs that test once for each row. The second
 * check is the stricter: an inner blank or an 8-bit letter passes the first and fails it.
 */
#include "MapNameCheck.h"

#include <QTest>

class TestMapNameCheck : public QObject {
    Q_OBJECT
private slots:
    void isSafe_data();
    void isSafe();
    void loadFault_data();
    void loadFault();
};

void TestMapNameCheck::isSafe_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("safe");
    QTest::newRow("plain") << "q3dm17" << true;
    QTest::newRow("punctuation of real maps") << "oa_ctf-2.v1[final]" << true;
    QTest::newRow("8-bit letters") << "ar\u00e8ne" << true;
    QTest::newRow("inner blank") << "my map" << true;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("double quote") << "dm\"; rcon_password x" << false;
    QTest::newRow("semicolon") << "dm1;quit" << false;
    QTest::newRow("backslash") << "..\\dm1" << false;
    QTest::newRow("slash") << "maps/dm1" << false;
    QTest::newRow("comment start") << "dm1//x" << false;
    QTest::newRow("line feed") << "dm1\nquit" << false;
    QTest::newRow("carriage return") << "dm1\rquit" << false;
    QTest::newRow("tab") << "dm\t1" << false;
    // Built from a QChar, because a plain literal starting with NUL would end there and give the
    // empty name, which is allowed.
    QTest::newRow("nul") << QString(QChar(0)) + "dm1" << false;
    // Split in two because a hex escape takes in every hex digit that follows: \x1b1 would be read
    // as one number.
    QTest::newRow("escape") << "dm\x1b"
                               "1"
                            << false;
    QTest::newRow("delete") << "dm\x7f" << false;
    QTest::newRow("8-bit control") << "dm\u0085" << false;
    QTest::newRow("no-break space is a letter") << "dm\u00a01" << true;
}

void TestMapNameCheck::isSafe() {
    QFETCH(QString, name);
    QFETCH(bool, safe);
    QCOMPARE(MapNameCheck::isSafe(name), safe);
}

// What the game's console makes of a name on a script line.
void TestMapNameCheck::loadFault_data() {
    using F = MapNameCheck::Fault;
    QTest::addColumn<QString>("name");
    QTest::addColumn<F>("fault");
    QTest::newRow("plain") << "oa_ctf-2.v1[final]" << F::None;
    QTest::newRow("blanks around are trimmed") << "  q3dm17 " << F::None;
    QTest::newRow("inner blank") << "sp quit" << F::Blank;
    QTest::newRow("8-bit letter") << "caf\u00e9" << F::NotAscii;
    QTest::newRow("no-break space") << "dm\u00a01" << F::NotAscii;
    QTest::newRow("beyond 8 bits") << "dm\u0100" << F::NotAscii;
    // The semicolon decides the result although the blank stands before it.
    QTest::newRow("script character first") << "a b;c" << F::Unsafe;
    // U+0085 is also outside ASCII, so this row fixes that Unsafe outranks NotAscii.
    QTest::newRow("control character") << "dm\u0085" << F::Unsafe;
}

void TestMapNameCheck::loadFault() {
    QFETCH(QString, name);
    QFETCH(MapNameCheck::Fault, fault);
    QCOMPARE(MapNameCheck::loadFault(name), fault);
}

QTEST_GUILESS_MAIN(TestMapNameCheck)
#include "tst_MapNameCheck.moc"
