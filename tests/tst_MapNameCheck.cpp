#include "MapNameCheck.h"

#include <QTest>

class TestMapNameCheck : public QObject {
    Q_OBJECT
private slots:
    void isSafe_data();
    void isSafe();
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
    QTest::newRow("nul") << QString(QChar(0)) + "dm1" << false;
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

QTEST_GUILESS_MAIN(TestMapNameCheck)
#include "tst_MapNameCheck.moc"
