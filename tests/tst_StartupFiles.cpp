// The pieces start-up stands on: the game folder's marker, the factory
// catalogue the build lays out, the first-record test and the instance lock.
#include "CatalogueStartup.h"
#include "GameLocation.h"
#include "MapNameCheck.h"
#include "MapRecord.h"
#include "SingleInstance.h"

#include <QCoreApplication>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSet>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

// Runs the start-up helpers against real files in temporary folders, against records built in
// memory and against the catalogue file that the build laid out. Qt Test calls a slot whose name
// ends in _data first and then runs its partner once per row, so column names and types must agree
// with the QFETCH lines. The file tests make a fresh QTemporaryDir on each run, so they share no
// state and need no order among themselves. The lock tests go further and let several
// SingleInstance objects in one process compete for the same path.
class TestStartupFiles : public QObject {
    Q_OBJECT
private slots:
    void fileExists_data();
    void fileExists();
    void marker_data();
    void marker();
    void runnable();
    void factoryCatalogue();
    void firstRecord_data();
    void firstRecord();
    void defaultPictureAnyCase();
    void instanceLock();
    void leftOverLock_data();
    void leftOverLock();

private:
    // Makes the file, or empties an existing one, and writes data to it. The folder must exist
    // already. A failed QVERIFY here marks the test as failed but returns only from this helper,
    // so the caller goes on.
    static void touch(const QString& path, const QByteArray& data = "x") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
};

void TestStartupFiles::fileExists_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("expected");
    QTest::newRow("empty path") << QString() << false;
    QTest::newRow("folder") << QStringLiteral("folder") << false;
    QTest::newRow("missing file") << QStringLiteral("missing.txt") << false;
    QTest::newRow("readable file") << QStringLiteral("file.txt") << true;
}

void TestStartupFiles::fileExists() {
    QFETCH(QString, name);
    QFETCH(bool, expected);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    touch(dir.filePath(QStringLiteral("file.txt")));
    // The empty row must hand over a truly empty path; dir.filePath() of an empty name would still
    // lead to the temporary folder and test the folder case again.
    const QString path = name.isEmpty() ? QString() : dir.filePath(name);
    QCOMPARE(GameLocation::FileExists(path), expected);
}

void TestStartupFiles::marker_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("expected");
    // Rows come from the list itself, so a name added to markerNames() is tested without a change
    // here.
    for (const QString& name : GameLocation::markerNames())
        QTest::newRow(qPrintable(name)) << name << true;
    QTest::newRow("other program") << QStringLiteral("openarena") << false;
    // The match respects letter case, so this spelling alone does not mark a folder.
    QTest::newRow("letter case differs") << QStringLiteral("Quake3.EXE") << false;
}

void TestStartupFiles::marker() {
    QFETCH(QString, name);
    QFETCH(bool, expected);
    QTemporaryDir dir;
    // This is the only file in the folder, so the answer depends on this one name.
    touch(dir.filePath(name));
    QCOMPARE(GameLocation::hasMarker(dir.path()), expected);
    QVERIFY(!GameLocation::hasMarker(QString()));
}

void TestStartupFiles::runnable() {
    QTemporaryDir dir;
    const QString exe = dir.filePath(QStringLiteral("quake3.exe"));
    const QString copiedExe = dir.filePath(QStringLiteral("copied.exe"));
    const QString script = dir.filePath(QStringLiteral("ioq3ded"));
    const QString text = dir.filePath(QStringLiteral("readme.txt"));
    // All four files hold the same single byte; only the permissions set next tell them apart.
    for (const QString& f : {exe, copiedExe, script, text})
        touch(f);
    // setPermissions replaces the whole set, so reading and writing are named again beside the
    // execute bit.
    for (const QString& f : {exe, script})
        QVERIFY(QFile::setPermissions(f, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(GameLocation::isRunnable(exe));
    QVERIFY(GameLocation::isRunnable(script));
    // The launch starts the file itself: its name does not make it a program.
    QVERIFY(!GameLocation::isRunnable(copiedExe));
    QVERIFY(!GameLocation::isRunnable(text));
    // A folder is refused even though it can carry execute bits of its own.
    QVERIFY(!GameLocation::isRunnable(dir.path()));
    QCOMPARE(GameLocation::folderOf(script), dir.path());
    QCOMPARE(GameLocation::fileNameOf(script), QStringLiteral("ioq3ded"));
}

// The build made instmaps.dat from the table beside it.
void TestStartupFiles::factoryCatalogue() {
    // The macro must expand to a string literal, because it is joined to the file name at compile
    // time.
    QFile f(QStringLiteral(TEST_FACTORY_DIR "/instmaps.dat"));
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.errorString()));
    const QByteArray data = f.readAll();
    // fromBytes() gets a bare pointer without a length, so the loop below relies on the data being
    // whole records: with a remainder, the last step would start on a partial one.
    QCOMPARE(data.size() % MapRecord::Size, 0);
    QCOMPARE(data.size() / MapRecord::Size, 30);
    QSet<QString> files;
    for (int i = 0; i < data.size(); i += MapRecord::Size) {
        const MapRecord r = MapRecord::fromBytes(data.constData() + i);
        const QString file = r.value(MapRecord::File);
        // Emptiness is asked separately, so the test does not depend on how loadFault() judges an
        // empty name.
        QVERIFY2(MapNameCheck::loadFault(file) == MapNameCheck::Fault::None && !file.isEmpty(),
                 qPrintable(file));
        QVERIFY(!r.value(MapRecord::Name).isEmpty());
        // Checked before the insert, so a map file listed twice fails at its second record.
        QVERIFY(!files.contains(file));
        files.insert(file);
        // The damage test is meant for the first record, but no factory record may look damaged to
        // it.
        QVERIFY(!CatalogueStartup::isDamagedFirstRecord(r));
    }
    QCOMPARE(MapRecord::fromBytes(data.constData()).value(MapRecord::File), QStringLiteral("q3dm0"));
    for (const char* expected : {"q3dm19", "q3tourney1", "q3tourney6", "q3ctf1", "q3ctf4"})
        QVERIFY2(files.contains(QLatin1String(expected)), expected);
    // The last record starts one record size before the end: with 30 records, at 29 times
    // MapRecord::Size.
    const MapRecord ctf = MapRecord::fromBytes(data.constData() + (data.size() - MapRecord::Size));
    QCOMPARE(ctf.value(MapRecord::CaptureLimit), QStringLiteral("8"));
    QCOMPARE(ctf.value(MapRecord::Gravity), QStringLiteral("800"));
}

void TestStartupFiles::firstRecord_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("limits");
    QTest::addColumn<bool>("damaged");
    // Six limits in the order of the record's fields, beginning with FragLimit; firstRecord()
    // copies them by position.
    const QStringList kept{"20", "20", "0", "800", "320", "1000"};
    const QStringList blank{"", "", "", "", "", ""};
    QTest::newRow("intact") << "Arena Gate"
                            << "q3dm1" << kept << false;
    QTest::newRow("deleted by the user: limits kept") << ""
                                                      << "" << kept << false;
    // One number among blanks is enough to tell a deleted record from a damaged one, and a
    // negative number counts.
    QTest::newRow("deleted, one limit left") << ""
                                             << "" << QStringList{"", "", "", "", "", "-5"} << false;
    QTest::newRow("all blank") << ""
                               << "" << blank << true;
    // Good limits do not excuse a name without a file; the two rows above pass because both are
    // blank.
    QTest::newRow("name kept, file blank") << "Arena Gate"
                                           << "" << kept << true;
    // A single limit that is not a number, here the second, spoils the record although the other
    // five are fine.
    QTest::newRow("limits not numbers") << ""
                                        << "" << QStringList{"20", "x", "0", "800", "320", "1000"} << true;
}

void TestStartupFiles::firstRecord() {
    QFETCH(QString, name);
    QFETCH(QString, file);
    QFETCH(QStringList, limits);
    QFETCH(bool, damaged);
    MapRecord r;
    r.set(MapRecord::Name, name);
    r.set(MapRecord::File, file);
    // Relies on the six limit fields having consecutive values from FragLimit on. Each row must
    // supply six entries, since at() does not allow an index past the end.
    for (int i = 0; i < 6; ++i)
        r.set(static_cast<MapRecord::Field>(MapRecord::FragLimit + i), limits.at(i));
    QCOMPARE(CatalogueStartup::isDamagedFirstRecord(r), damaged);
}

void TestStartupFiles::defaultPictureAnyCase() {
    QTemporaryDir dir;
    // Without a maps folder, and then with an empty one, the answer is an empty path.
    QVERIFY(CatalogueStartup::defaultPicture(dir.path()).isEmpty());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Maps")));
    QVERIFY(CatalogueStartup::defaultPicture(dir.path()).isEmpty());
    touch(dir.filePath(QStringLiteral("Maps/DEFAULT.jpg")));
    // The path comes back as spelled on disk, so it can be opened where letter case matters.
    QCOMPARE(CatalogueStartup::defaultPicture(dir.path()), dir.filePath(QStringLiteral("Maps/DEFAULT.jpg")));
}

void TestStartupFiles::instanceLock() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("brindlock.lock"));
    {
        SingleInstance first(path);
        QVERIFY(!first.anotherIsRunning());
        QVERIFY(!first.anotherIsRunning()); // asking again keeps the lock
        SingleInstance second(path);
        // The lock belongs to the object, not the process: a second object in the same program is
        // refused too.
        QVERIFY(second.anotherIsRunning());
        first.release();
        // The first object still exists here, so it is release() and not its destructor that frees
        // the path.
        SingleInstance third(path);
        QVERIFY(!third.anotherIsRunning());
    }
    // A lock that cannot be made does not stop the program.
    SingleInstance nowhere(dir.filePath(QStringLiteral("no/such/folder/brindlock.lock")));
    QVERIFY(!nowhere.anotherIsRunning());
    // The failure shows only here, as anotherIsRunning() gives the same answer as for a lock that
    // was obtained.
    QVERIFY(!nowhere.lockError().isEmpty());
}

// A copy that crashed left its lock behind: its process is gone, or the file
// names none at all (a crash or power cut while it was written), so the lock
// does not count. A lock file made just now by a copy that is starting does.
void TestStartupFiles::leftOverLock_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("ageSeconds");
    QTest::addColumn<bool>("running");
    QProcess gone;
    gone.start(QStringLiteral("true"), {});
    QVERIFY(gone.waitForFinished());
    const qint64 deadPid = gone.processId() ? gone.processId() : 999999;
    // One line each for the process id, the application name and this machine's host name. The two
    // names go into one arg() call, so a percent sign in the first cannot be taken for the
    // second's place.
    const QByteArray deadLock = QStringLiteral("%1\n%2\n%3\n")
                                    .arg(deadPid)
                                    .arg(QCoreApplication::applicationName(), QSysInfo::machineHostName())
                                    .toUtf8();
    // With age 0 the file is as fresh as in the last row, yet it does not count: the dead process
    // decides, not the age.
    QTest::newRow("process gone") << deadLock << 0 << false;
    QTest::newRow("empty, from an earlier run") << QByteArray() << 3600 << false;
    QTest::newRow("garbled, from an earlier run") << QByteArray("\0\0\xff\x01") << 3600 << false;
    // With no process named, only the age is left to judge by: an hour old is left over, brand new
    // is held.
    QTest::newRow("empty, just made by a starting copy") << QByteArray() << 0 << true;
}

void TestStartupFiles::leftOverLock() {
    QFETCH(QByteArray, contents);
    QFETCH(int, ageSeconds);
    QFETCH(bool, running);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("brindlock.lock"));
    QFile lock(path);
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write(contents);
    lock.close();
    // The time is set after the contents are written and closed, since writing would make the file
    // new again. ReadWrite keeps the contents, where WriteOnly alone would empty the file.
    if (ageSeconds > 0) {
        QVERIFY(lock.open(QIODevice::ReadWrite));
        QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                                 QFileDevice::FileModificationTime));
        lock.close();
    }
    SingleInstance next(path);
    QCOMPARE(next.anotherIsRunning(), running);
    if (!running) {
        // The lock is this copy's now.
        SingleInstance later(path);
        QVERIFY(later.anotherIsRunning());
    }
}

// Starts a QCoreApplication without a GUI, so the tests need no display.
QTEST_GUILESS_MAIN(TestStartupFiles)
#include "tst_StartupFiles.moc"
