/*
 * Checks IniSettingsStore, which keeps texts by section and key in an INI file, and SettingsBatch,
 * which gathers several saves into one write. Outside a batch save() writes at once and returns
 * whether that worked; inside one the values can be read from the store but reach the file at
 * finish(). Several tests save through one store and read through a second one on the same file,
 * which shows what is really on disk.
 */
#include "IniSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestSettingsStore : public QObject {
    Q_OBJECT
private slots:
    void textsRoundTrip_data();
    void textsRoundTrip();
    void missingKeyGivesTheDefault();
    void sectionsAreIniGroups();
    void failedSaveIsReportedAndLaterSavesWork();
    void batchWritesOnceAtTheEnd();
    void handEditedLineThatIsNoIni_data();
    void handEditedLineThatIsNoIni();
    void fileInTheConfigurationFolder();
};

// The rows hold texts that an INI reader could change: blanks may be trimmed, a comma may make a
// list, a backslash may act as an escape and a semicolon may start a comment.
void TestSettingsStore::textsRoundTrip_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("key with a blank") << "Bots"
                                      << "Team 0"
                                      << "1";
    QTest::newRow("key ending in a blank stem") << "Bots"
                                                << "Strength 99"
                                                << "4";
    // A stored empty text is not a missing one: reading must give "" and not the default.
    QTest::newRow("empty text") << "General"
                                << "Name"
                                << "";
    QTest::newRow("blanks kept") << "Advanced"
                                 << "CDLine"
                                 << "   ";
    QTest::newRow("commas") << "Advanced"
                            << "Parameter0"
                            << " +set a 1, b 2 ";
    QTest::newRow("quotes and backslashes") << "General"
                                            << "Motd"
                                            << "say \"hi\" \\ ; # [x]";
    // QSettings writes an invalid value in this form, so a text that looks like it must still come
    // back as text.
    QTest::newRow("looks like a variant") << "General"
                                          << "AdminName"
                                          << "@Invalid()";
    QTest::newRow("8-bit and tab") << "General"
                                   << "AdminURL" << QString::fromLatin1("caf\xe9\tx\xff");
    QTest::newRow("equals sign") << "Network"
                                 << "Config"
                                 << "a=b";
}

void TestSettingsStore::textsRoundTrip() {
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QTemporaryDir dir;
    // The folder app does not exist yet, so the first save has to create it as well.
    const QString file = dir.filePath(QStringLiteral("app/app.ini"));
    IniSettingsStore writer(file);
    QVERIFY(writer.save(section, key, value));
    // No row has "default" as its value, so a lost entry cannot pass for a stored one.
    QCOMPARE(writer.read(section, key, "default"), value);
    // Written through: another store on the file sees it while the first
    // one still lives.
    IniSettingsStore reader(file);
    QCOMPARE(reader.read(section, key, "default"), value);
    QVERIFY(reader.contains(section, key));
}

// Defaults that are numbers or booleans come back as text, 3 as "3" and true as "True" with a
// capital. Reading does not store the default, so contains() is still false afterwards.
void TestSettingsStore::missingKeyGivesTheDefault() {
    QTemporaryDir dir;
    IniSettingsStore store(dir.filePath(QStringLiteral("app.ini")));
    QCOMPARE(store.read("General", "Name", "My Quake 3 Arena Server"),
             QStringLiteral("My Quake 3 Arena Server"));
    QCOMPARE(store.read("Bots", "Skill", 3LL), QStringLiteral("3"));
    QCOMPARE(store.read("Settings", "StatusBar", true), QStringLiteral("True"));
    QCOMPARE(store.read("Settings", "CheckNewMaps", false), QStringLiteral("False"));
    QVERIFY(!store.contains("General", "Name"));
    QVERIFY(store.save("Bots", "Other", "x"));
    QCOMPARE(store.read("Bots", "Skill", 3LL), QStringLiteral("3")); // section there, key missing
}

void TestSettingsStore::sectionsAreIniGroups() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("app.ini"));
    IniSettingsStore store(file);
    QVERIFY(store.save("General", "Name", "server"));
    QVERIFY(store.save("Settings", "LastTab", "2"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QVERIFY(bytes.contains("[General]"));
    // QSettings keeps [General] for keys without a group and writes a group of that name as
    // [%General], so the plain heading does not come by itself.
    QVERIFY(!bytes.contains("%General"));
    QVERIFY(bytes.contains("[Settings]"));
    QVERIFY(!store.contains("Settings", "Name"));
}

void TestSettingsStore::failedSaveIsReportedAndLaterSavesWork() {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("app"));
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder must go
    blocker.close();
    IniSettingsStore store(folder + QStringLiteral("/app.ini"));
    QVERIFY(!store.save("General", "Name", "lost"));
    // The failed value must not linger in memory either, so reading falls back to the default.
    QCOMPARE(store.read("General", "Name", "default"), QStringLiteral("default"));

    QVERIFY(QFile::remove(folder));
    QVERIFY(QDir().mkpath(folder));
    // The same store has to work again once its folder can be used.
    QVERIFY(store.save("General", "Motd", "kept"));
    IniSettingsStore reader(folder + QStringLiteral("/app.ini"));
    QCOMPARE(reader.read("General", "Motd", ""), QStringLiteral("kept"));
    QVERIFY(!reader.contains("General", "Name")); // the failed save never lands later
}

void TestSettingsStore::batchWritesOnceAtTheEnd() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("app.ini"));
    IniSettingsStore store(file);
    {
        // While the batch is open, save() returns true without creating the file, and read()
        // already gives the pending value.
        SettingsBatch batch(store);
        QVERIFY(store.save("Bots", "Team 0", "1"));
        QVERIFY(store.save("Bots", "Team 1", "0"));
        QCOMPARE(store.read("Bots", "Team 0", ""), QStringLiteral("1"));
        QVERIFY(!QFile::exists(file));
        QVERIFY(batch.finish());
    }
    IniSettingsStore reader(file);
    QCOMPARE(reader.read("Bots", "Team 1", ""), QStringLiteral("0"));

    // A failure at the end of a batch is reported.
    QFile blocker(dir.filePath(QStringLiteral("blocked")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    IniSettingsStore blocked(dir.filePath(QStringLiteral("blocked/app.ini")));
    // The folder cannot be made, as a plain file has its name. save() still returns true because
    // it only collects, so the failure first shows in finish().
    SettingsBatch batch(blocked);
    QVERIFY(blocked.save("Bots", "Team 0", "1"));
    QVERIFY(!batch.finish());
}

void TestSettingsStore::handEditedLineThatIsNoIni_data() {
    QTest::addColumn<QByteArray>("bad");
    QTest::newRow("line without an equals sign") << QByteArray("Port 27960\n");
    QTest::newRow("section without its bracket") << QByteArray("[Bots\nEnabled=1\n");
    QTest::newRow("binary bytes") << QByteArray("\x01\x02\xff\xfe\n");
}

// The readable rest of a hand-edited file is used, and saves work as usual:
// they are neither reported as failed nor lost.
void TestSettingsStore::handEditedLineThatIsNoIni() {
    QFETCH(QByteArray, bad);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("app.ini"));
    QFile edited(file);
    QVERIFY(edited.open(QIODevice::WriteOnly));
    // The bad lines stand between two sections: MaxPlayers after them shows that reading goes on
    // past them.
    edited.write("[General]\nName=Frag Fest\n" + bad + "[Limits]\nMaxPlayers=6\n");
    edited.close();

    IniSettingsStore store(file);
    QCOMPARE(store.read("General", "Name", ""), QStringLiteral("Frag Fest"));
    QCOMPARE(store.read("Limits", "MaxPlayers", ""), QStringLiteral("6"));
    QVERIFY(store.save("Settings", "Path", "/games/quake3"));
    QVERIFY(store.save("Limits", "MaxPlayers", "8"));
    QCOMPARE(store.read("Settings", "Path", ""), QStringLiteral("/games/quake3"));
    IniSettingsStore reader(file);
    QCOMPARE(reader.read("Settings", "Path", ""), QStringLiteral("/games/quake3"));
    QCOMPARE(reader.read("Limits", "MaxPlayers", ""), QStringLiteral("8"));
    // This value was only read, not saved by the test, and must outlast both saves.
    QCOMPARE(reader.read("General", "Name", ""), QStringLiteral("Frag Fest"));

    // A write that fails after such a read is still reported.
    QVERIFY(edited.open(QIODevice::WriteOnly));
    edited.write("[General]\n" + bad);
    edited.close();
    // The store is created while the bad file is still there. The later write error has to be told
    // apart from the tolerated bad line.
    IniSettingsStore again(file);
    QVERIFY(QFile::remove(file));
    QVERIFY(QDir().mkdir(file)); // a folder where the file must go
    QVERIFY(!again.save("General", "Name", "lost"));
}

void TestSettingsStore::fileInTheConfigurationFolder() {
    // The environment belongs to the whole process, so the old value is put back at the end. A
    // null result means that the variable was not set, and then it stays unset.
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", "/cfg/home");
    // The name serves twice, for the folder and for the file in it.
    QCOMPARE(IniSettingsStore::defaultFilePath(QStringLiteral("brindlock")),
             QStringLiteral("/cfg/home/brindlock/brindlock.ini"));
    qunsetenv("XDG_CONFIG_HOME");
    QCOMPARE(IniSettingsStore::defaultFilePath(QStringLiteral("brindlock")),
             QDir::homePath() + QStringLiteral("/.config/brindlock/brindlock.ini"));
    if (!saved.isNull())
        qputenv("XDG_CONFIG_HOME", saved);
    QCOMPARE(IniSettingsStore::applicationName(), QStringLiteral("tst_settingsstore"));
}

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_SettingsStore.moc"
