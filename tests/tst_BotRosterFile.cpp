/*
 * Checks how BotRoster reads bot names from a roster file and words the count of ticked bots. Each
 * _data function supplies rows, and Qt Test runs the function of the same name once for each of
 * them. Names are first parsed straight from bytes; the load rows then write a real file into a
 * temporary folder and check the success flag apart from the names.
 */
#include "BotRoster.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestBotRosterFile : public QObject {
    Q_OBJECT
private slots:
    void namesOf_data();
    void namesOf();
    void load_data();
    void load();
    void countText_data();
    void countText();
};

void TestBotRosterFile::namesOf_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QStringList>("names");
    // The comment test sees the line before its blanks are trimmed: "// my remark" is dropped,
    // while "  //Klesk" starts with a blank and so comes out as the name "//Klesk".
    QTest::newRow("blank, comment, padded name, indented comment")
        << QByteArray("Sarge\r\n\r\n// my remark\r\n  Doom  \r\n  //Klesk\r\n")
        << QStringList{"Sarge", "Doom", "//Klesk"};
    QTest::newRow("blanks only") << QByteArray("   \r\nAnarki\r\n") << QStringList{"Anarki"};
    QTest::newRow("inner blanks stay") << QByteArray("Mr  Gorre \r\n") << QStringList{"Mr  Gorre"};
    QTest::newRow("tab is not a blank") << QByteArray("\tXaero\r\n") << QStringList{"\tXaero"};
    QTest::newRow("single slash") << QByteArray("/Visor\r\n") << QStringList{"/Visor"};
    QTest::newRow("duplicates kept") << QByteArray("Orbb\r\nOrbb\r\n") << QStringList{"Orbb", "Orbb"};
    QTest::newRow("no line end at the end") << QByteArray("Keel\r\nLucy") << QStringList{"Keel", "Lucy"};
    QTest::newRow("LF line ends") << QByteArray("Keel\nLucy\n") << QStringList{"Keel", "Lucy"};
    QTest::newRow("CR line ends") << QByteArray("Keel\rLucy\r") << QStringList{"Keel", "Lucy"};
    // The bytes e9 and f4 are read as Latin-1, one character each; as UTF-8 they would not decode
    // to this name.
    QTest::newRow("8-bit text") << QByteArray("J\xe9r\xf4me\r\n") << QStringList{"J\u00e9r\u00f4me"};
    QTest::newRow("only a line end") << QByteArray("\r\n") << QStringList{};
}

void TestBotRosterFile::namesOf() {
    QFETCH(QByteArray, contents);
    QFETCH(QStringList, names);
    QCOMPARE(BotRoster::namesOf(contents), names);
}

void TestBotRosterFile::load_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("names") << "names" << true << QStringList{"Sarge", "Doom"};
    // Success depends on the file holding something, not on finding names: two bytes of line end
    // give ok with an empty list, while zero bytes give a failure.
    QTest::newRow("one empty line is a line") << "emptyline" << true << QStringList{};
    QTest::newRow("empty file") << "empty" << false << QStringList{};
    QTest::newRow("missing") << "missing" << false << QStringList{};
    QTest::newRow("a folder") << "folder" << false << QStringList{};
}

void TestBotRosterFile::load() {
    QFETCH(QString, kind);
    QFETCH(bool, ok);
    QFETCH(QStringList, names);
    QTemporaryDir dir;
    const QString path = BotRoster::filePath(dir.path());
    QCOMPARE(path, dir.path() + "/botlist.txt");
    if (kind == u"folder") {
        QVERIFY(QDir(dir.path()).mkdir(BotRoster::FileName));
    } else if (kind != u"missing") {
        // The scope closes and flushes f before load() reads the path. The kind "empty" matches
        // neither write below, so opening alone leaves a file of zero bytes.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        if (kind == u"names")
            f.write("Sarge\r\nDoom\r\n");
        else if (kind == u"emptyline")
            f.write("\r\n");
    }
    const BotRoster::Loaded loaded = BotRoster::load(path);
    QCOMPARE(loaded.ok, ok);
    QCOMPARE(loaded.names, names);
}

void TestBotRosterFile::countText_data() {
    QTest::addColumn<int>("ticked");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 0 << "No bots selected";
    QTest::newRow("one") << 1 << "1 bot selected";
    QTest::newRow("two") << 2 << "2 bots selected";
    QTest::newRow("many") << 120 << "120 bots selected";
}

void TestBotRosterFile::countText() {
    QFETCH(int, ticked);
    QFETCH(QString, text);
    QCOMPARE(BotRoster::countText(ticked), text);
}

QTEST_GUILESS_MAIN(TestBotRosterFile)
#include "tst_BotRosterFile.moc"
