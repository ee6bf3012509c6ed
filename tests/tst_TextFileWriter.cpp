// What an interrupted replacement leaves behind is cleared by the next write
// to the same folder, and nothing else is.

#include "FileBytes.h"
#include "ScriptFixture.h"
#include "ServerProfile.h"
#include "TextFileWriter.h"

#include <QTest>

using FileBytes::writeBytes;

// One test goes through ScriptFixture and a whole rotation write; the table-driven one uses
// TextFileWriter alone in a temporary folder, so that each naming rule is tried with one written
// file and one neighbour.
class TestTextFileWriter : public QObject {
    Q_OBJECT
private slots:
    void leftoversOfARotationGoAtTheNextLaunch();
    void leftovers_data();
    void leftovers();
};

void TestTextFileWriter::leftoversOfARotationGoAtTheNextLaunch() {
    // A kill during the write of a long rotation left a temporary file; the
    // next launch writes a rotation of two maps.
    ScriptFixture f;
    f.add(QStringLiteral("q3dm1"));
    f.add(QStringLiteral("q3dm2"));
    // The number 95 is none that a rotation of two maps writes, so this file can go only if the
    // clearing treats different numbers in the name as the same kind of file.
    const QString leftover = f.file(QStringLiteral("srvmaps/mapset95.cfg.DQZTGb"));
    const QString config = f.file(QStringLiteral("brndlock.cfg.HqPsLe"));
    const QString userFile = f.file(QStringLiteral("srvmaps/readme.txt"));
    QVERIFY(writeBytes(leftover, "map q3dm"));
    QVERIFY(writeBytes(config, "// This file"));
    QVERIFY(writeBytes(userFile, "mine"));
    ServerProfile p;
    p.cmbServerType = 0;
    QVERIFY(f.write(p, {QStringLiteral("q3dm1"), QStringLiteral("q3dm2")}).ok());
    QVERIFY(!QFileInfo::exists(leftover));
    QVERIFY(!QFileInfo::exists(config));
    QVERIFY(QFileInfo::exists(userFile));
    // entryList sorts by name by default, so the order of this list is fixed. Two maps give
    // mapset0.cfg and mapset1.cfg, and the exact match also shows that no new temporary file
    // stays.
    QCOMPARE(QDir(f.file(QStringLiteral("srvmaps"))).entryList(QDir::Files),
             (QStringList{QStringLiteral("mapset0.cfg"), QStringLiteral("mapset1.cfg"),
                          QStringLiteral("readme.txt")}));
}

void TestTextFileWriter::leftovers_data() {
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("other");
    QTest::addColumn<bool>("removed");
    QTest::newRow("same name") << "mapsel.txt"
                               << "mapsel.txt.AbCdEf" << true;
    QTest::newRow("other number") << "mapset0.cfg"
                                  << "mapset95.cfg.DQZTGb" << true;
    QTest::newRow("other name") << "mapsel.txt"
                                << "maplist.txt.AbCdEf" << false;
    // Only a run of digits may differ: 0 and 95 match each other, but x does not match 0.
    QTest::newRow("other number is not other text") << "mapset0.cfg"
                                                    << "mapsetx.cfg.DQZTGb" << false;
    QTest::newRow("five letters") << "mapsel.txt"
                                  << "mapsel.txt.AbCdE" << false;
    QTest::newRow("seven letters") << "mapsel.txt"
                                   << "mapsel.txt.AbCdEfG" << false;
    QTest::newRow("digits are no temporary name") << "mapsel.txt"
                                                  << "mapsel.txt.123456" << false;
    // The dot in maps.dat must stand for itself; read as a pattern character it would also match
    // the X and remove a foreign file.
    QTest::newRow("pattern characters are plain") << "maps.dat"
                                                  << "mapsXdat.AbCdEf" << false;
    // The trailing slash makes leftovers() create a folder. Its name fits the rule, so only its
    // being a folder keeps it.
    QTest::newRow("a folder") << "mapsel.txt"
                              << "mapsel.txt.AbCdEf/" << false;
}

void TestTextFileWriter::leftovers() {
    QFETCH(QString, written);
    QFETCH(QString, other);
    QFETCH(bool, removed);
    QTemporaryDir dir;
    const QString path = dir.filePath(other);
    if (other.endsWith(u'/'))
        QVERIFY(QDir().mkpath(path));
    else
        QVERIFY(writeBytes(path, "x"));
    TextFileWriter w(dir.filePath(written));
    w << QStringLiteral("x");
    QVERIFY(w.commit());
    // The removal is looked at after commit() has succeeded, with the writer still alive.
    QCOMPARE(!QFileInfo::exists(path), removed);
}

QTEST_GUILESS_MAIN(TestTextFileWriter)
#include "tst_TextFileWriter.moc"
