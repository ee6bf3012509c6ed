/*
 * Checks the reader of pk3 member names, and the pool that reads many archives on worker threads
 * and hands out their listings in path order. The reader is run on small archives written by the
 * fixtures, on files that are no valid archive, and on installed game data, where the zipinfo tool
 * gives the names to expect. One slot damages a real archive round after round and runs the whole
 * map search over it. The pool slots use no archives: they pass in a reading function of their own
 * and watch through atomic counters when it starts and ends. Slots with a _data partner run once
 * per row.
 */
#include "CatalogueFiles.h"
#include "CatalogueFixtures.h"
#include "MapDefaults.h"
#include "MapNameCheck.h"
#include "MapSearch.h"
#include "MapSearchProgress.h"
#include "PakLister.h"
#include "PakListerPool.h"
#include "ScriptedPrompter.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <chrono>
#include <thread>

using namespace Fixtures;

namespace {

const QString OpenArenaFolder = QStringLiteral("/usr/share/games/openarena/baseoa");

// An empty list stands for a zipinfo that did not start, did not end within a minute or reported
// an error. Compared with a listing that has names in it, this makes the test fail instead of
// passing unnoticed.
QList<QByteArray> zipinfoNames(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("zipinfo"), {QStringLiteral("-1"), path});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    QList<QByteArray> names = p.readAllStandardOutput().split('\n');
    // The output ends in a newline, so the split leaves an empty last piece: "a\nb\n" gives "a",
    // "b" and "". Only that one is dropped.
    if (!names.isEmpty() && names.last().isEmpty())
        names.removeLast();
    return names;
}

// The search needs a progress display to report to; this one discards the reports, so that the
// search can run thousands of times without a window.
class QuietProgress : public MapSearchProgress {
public:
    void setHeader(const QString&) override {}
    void setStatus(const QString&) override {}
    void step() override {}
};

} // namespace

class TestPakLister : public QObject {
    Q_OBJECT
private slots:
    void listsTheCentralDirectory_data();
    void listsTheCentralDirectory();
    void damagedArchivesFail_data();
    void damagedArchivesFail();
    void zip64Archive();
    void realArchivesMatchZipinfo();
    void mutatedArchivesNeverCrashNorInject();
    void poolHandsOutInOrder_data();
    void poolHandsOutInOrder();
    void poolLeftEarlyWaitsForItsWorkers();
    void poolThrowsWhereTheReadingThrew_data();
    void poolThrowsWhereTheReadingThrew();

private:
    // Shared by the slots that write fixture archives. They reuse fixed file names, so each row
    // overwrites the file of the row before it.
    QTemporaryDir m_dir;
};

void TestPakLister::listsTheCentralDirectory_data() {
    QTest::addColumn<QList<QByteArray>>("members");
    QTest::addColumn<QList<QByteArray>>("listed");
    const QList<QByteArray> sub{"maps/", "maps/sub/dm1.bsp", "textures/a.tga"};
    QTest::newRow("map in a subfolder") << sub << sub;
    const QList<QByteArray> injected{"maps/x;quit.bsp", "maps/a\"b.bsp", "maps/a\\b.bsp", "maps/\x01.bsp"};
    QTest::newRow("injected names come as stored") << injected << injected;
    QTest::newRow("empty archive") << QList<QByteArray>{} << QList<QByteArray>{};
    // The name is 5 + 300 + 4 = 309 bytes long. Its first 256 bytes are "maps/" and 251 times the
    // letter a, so the cut also takes the ".bsp" away.
    const QByteArray longName = "maps/" + QByteArray(300, 'a') + ".bsp";
    QTest::newRow("name cut to 256 bytes")
        << QList<QByteArray>{longName} << QList<QByteArray>{longName.left(256)};
    // The second name is not valid UTF-8. A detour through decoded text would change its bytes, so
    // the listing has to hand over raw bytes.
    QTest::newRow("8-bit name bytes unchanged")
        << QList<QByteArray>{"maps/caf\xc3\xa9.bsp", "maps/\xe9t\xe9.bsp"}
        << QList<QByteArray>{"maps/caf\xc3\xa9.bsp", "maps/\xe9t\xe9.bsp"};
}

void TestPakLister::listsTheCentralDirectory() {
    QFETCH(QList<QByteArray>, members);
    QFETCH(QList<QByteArray>, listed);
    const QString path = m_dir.filePath(QStringLiteral("fixture.pk3"));
    QVERIFY(writeZip(path, members));
    const QByteArray before = readBytes(path);
    // The list starts with an entry in it to show that a listing replaces the content and does not
    // append. For the empty archive this is the only thing that could go wrong unseen.
    QList<QByteArray> names{"stale"};
    QVERIFY(PakLister::list(path, names));
    QCOMPARE(names, listed);
    // Listing never writes.
    QCOMPARE(readBytes(path), before);
}

void TestPakLister::damagedArchivesFail_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("text file") << QByteArray("just some text, no archive\n");
    // The length is passed because the literal contains zero bytes, at the first of which a plain
    // conversion would stop. The 16 bytes are 4 of signature, 4 of header, 7 letters and the
    // literal's closing zero.
    QTest::newRow("local header only") << QByteArray("PK\x03\x04\x14\x00\x00\x00garbage", 16);
    const QString path = m_dir.filePath(QStringLiteral("whole.pk3"));
    if (!writeZip(path, {"maps/dm1.bsp", "maps/dm2.bsp"}))
        return;
    const QByteArray whole = readBytes(path);
    // An end record is at least 22 bytes long, so taking 10 bytes off the end always cuts into it.
    QTest::newRow("end record cut off") << whole.left(whole.size() - 10);
    QByteArray badDirectory = whole;
    // These four bytes open a directory entry, and the search finds the first of them. Changing
    // the third byte spoils that entry's signature while the end record still points to the
    // directory, so the failure has to come from reading the entries.
    badDirectory[badDirectory.indexOf("PK\x01\x02") + 2] = 'X';
    QTest::newRow("directory entry damaged") << badDirectory;
}

void TestPakLister::damagedArchivesFail() {
    QFETCH(QByteArray, bytes);
    const QString path = m_dir.filePath(QStringLiteral("damaged.pk3"));
    QVERIFY(writeBytes(path, bytes));
    QList<QByteArray> names;
    QString error;
    QVERIFY(!PakLister::list(path, names, &error));
    // A failed listing must leave no names behind, so that a caller cannot take part of a
    // directory for the whole.
    QVERIFY(names.isEmpty());
    QVERIFY(!error.isEmpty());
    // A file that does not exist fails in the same way, here without the optional error text.
    QVERIFY(!PakLister::list(m_dir.filePath(QStringLiteral("missing.pk3")), names));
}

void TestPakLister::zip64Archive() {
    QTemporaryDir work;
    QVERIFY(writeBytes(work.filePath(QStringLiteral("maps/z64.bsp")), "bsp data"));
    QVERIFY(writeBytes(work.filePath(QStringLiteral("scripts/z64.arena")), "arena"));
    QProcess zip;
    zip.setWorkingDirectory(work.path());
    // The -fz option forces zip64 structures, which zip would not use for members this small. With
    // -r the folders are stored as members too.
    zip.start(QStringLiteral("zip"), {"-q", "-fz", "-r", "z64.pk3", "maps", "scripts"});
    QVERIFY(zip.waitForFinished());
    QCOMPARE(zip.exitCode(), 0);
    const QString path = work.filePath(QStringLiteral("z64.pk3"));
    QVERIFY(readBytes(path).contains(QByteArray("PK\x06\x06"))); // the zip64 end record
    QList<QByteArray> names;
    QVERIFY(PakLister::list(path, names));
    QCOMPARE(names, zipinfoNames(path));
    // Two empty lists would pass the comparison above, so one known member is asked for by name.
    QVERIFY(names.contains("maps/z64.bsp"));
}

void TestPakLister::realArchivesMatchZipinfo() {
    const QStringList archives = QDir(OpenArenaFolder).entryList({QStringLiteral("*.pk3")}, QDir::Files);
    // Absent game data fail the test instead of skipping it, so a machine without them cannot
    // report success.
    if (archives.isEmpty())
        QFAIL("The OpenArena data are not installed (Debian package openarena-data)");
    int maps = 0;
    for (const QString& archive : archives) {
        const QString path = OpenArenaFolder + u'/' + archive;
        QList<QByteArray> names;
        QVERIFY2(PakLister::list(path, names), qPrintable(path));
        QCOMPARE(names, zipinfoNames(path));
        // Each name that the search accepts as a map file adds one, since the test for a value
        // counts as 0 or 1.
        for (const QByteArray& n : names)
            maps += MapSearch::mapFileOf(n).has_value();
    }
    // The game's own maps are found (pak1-maps.pk3 alone holds fifty).
    QVERIFY(maps >= 50);
}

void TestPakLister::mutatedArchivesNeverCrashNorInject() {
    const QString real = OpenArenaFolder + QStringLiteral("/pak1-maps.pk3");
    if (!QFile::exists(real))
        QFAIL("The OpenArena data are not installed (Debian package openarena-data)");
    // A copy of a real archive in a game folder of its own; each round
    // damages a few bytes, mostly in the central directory at the end, lets
    // the whole search run over it and puts the bytes back.
    QTemporaryDir game;
    // The catalogue is kept in a second folder, apart from the game folder being searched.
    QTemporaryDir program;
    const QString path = game.filePath(QStringLiteral("baseq3/fuzz.pk3"));
    QVERIFY(QDir().mkpath(game.filePath(QStringLiteral("baseq3"))));
    QVERIFY(QFile::copy(real, path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    const qint64 size = file.size();
    // The last 16 KiB and the first 4 KiB are kept in memory; the rounds write them back instead
    // of copying the whole archive again.
    const qint64 tailStart = size - 16 * 1024;
    QVERIFY(file.seek(tailStart));
    const QByteArray tail = file.read(size - tailStart);
    QVERIFY(file.seek(0));
    const QByteArray head = file.read(4096);

    MapRecordFile records(CatalogueFiles::mapsDat(program.path()));
    MapRecord buffer;
    ScriptedPrompter prompter;
    QuietProgress progress;
    const MapDefaults defaults;
    // The fixed seed gives the same damage in each run, so a failing round can be repeated.
    QRandomGenerator random(20261218);
    int listed = 0;
    for (int round = 0; round < 3000; ++round) {
        // Of the ten kinds, 0 to 6 change directory bytes, 7 writes junk near the start, 8
        // shortens the file and 9 aims at the end record.
        const int kind = random.bounded(10);
        if (kind < 7) {
            // A few bytes changed in the directory.
            for (int k = random.bounded(1, 9); k > 0; --k) {
                // The upper bound of the random range is excluded, so one to eight single bytes
                // are changed per round.
                QVERIFY(file.seek(tailStart + random.bounded(tail.size())));
                const char c = char(random.bounded(256));
                QVERIFY(file.write(&c, 1) == 1);
            }
        } else if (kind < 8) {
            QVERIFY(file.seek(random.bounded(head.size())));
            const QByteArray junk(random.bounded(1, 64), char(random.bounded(256)));
            QVERIFY(file.write(junk) == junk.size());
        } else if (kind < 9) {
            // The new length is at least one byte short of the old one, so the end record is
            // always cut or gone.
            QVERIFY(file.resize(tailStart + random.bounded(tail.size())));
        } else {
            // Directory counts, sizes and offsets of the end record.
            QVERIFY(file.seek(size - 22 + 8 + random.bounded(12)));
            const QByteArray extreme = random.bounded(2) ? QByteArray(4, '\xff') : QByteArray(4, '\0');
            QVERIFY(file.write(extreme) == extreme.size());
        }
        // The search opens the archive by its path and would not see bytes still waiting in this
        // object's buffer.
        QVERIFY(file.flush());

        // Each round gets a new search, but all rounds share one record file, so names let through
        // in any round are still there for the check at the end.
        MapSearch search(game.path(), prompter, records, buffer, progress);
        QVERIFY(search.run(defaults));
        listed += int(search.pakMaps().size());

        QVERIFY(file.seek(0));
        QVERIFY(file.write(head) == head.size());
        // Writing the tail from its old start also brings a shortened file back to its length.
        QVERIFY(file.seek(tailStart));
        QVERIFY(file.write(tail) == tail.size());
        QVERIFY(file.flush());
    }
    // If no damaged copy had yielded a map, the checks on the catalogue would prove nothing.
    QVERIFY(listed > 0);
    // Every name that reached the catalogue passed the door.
    const QList<MapRecord> all = records.readAll();
    QVERIFY(!all.isEmpty());
    for (const MapRecord& r : all) {
        QVERIFY2(MapNameCheck::isSafe(r.raw(MapRecord::File)), qPrintable(r.raw(MapRecord::File)));
        QVERIFY(!r.isDeleted());
    }
}

// A zero for threads or ahead leaves that number to the pool. The window is then unknown here, so
// the test makes no check on how far the workers ran ahead.
void TestPakLister::poolHandsOutInOrder_data() {
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("ahead");
    QTest::addColumn<int>("count");
    QTest::newRow("one worker, one ahead") << 1 << 1 << 20;
    QTest::newRow("more workers than archives") << 8 << 4 << 3;
    QTest::newRow("window smaller than the workers") << 4 << 2 << 40;
    QTest::newRow("many archives through a small window") << 3 << 6 << 150;
    QTest::newRow("machine's choice") << 0 << 0 << 100;
    QTest::newRow("no archives") << 4 << 4 << 0;
}

void TestPakLister::poolHandsOutInOrder() {
    QFETCH(int, threads);
    QFETCH(int, ahead);
    QFETCH(int, count);
    QStringList paths;
    for (int i = 0; i < count; ++i)
        paths << QString::number(i);
    // Each archive "reads" for longer the earlier it comes within each run
    // of five, so that later ones are done first; every third cannot be read.
    std::atomic<int> received{0};
    std::atomic<int> furthest{0}; // how far beyond the last one received a read began
    const auto read = [&](const QString& path) {
        const int index = path.toInt();
        // This runs on several threads at once, so it shares only atomics. With a window of 4 and
        // five listings counted, archive 9 may begin while the sixth is being handed out, which
        // gives 9 - 5 = 4, the highest value allowed.
        const int beyond = index - received.load();
        int seen = furthest.load();
        // Keeps the maximum without a lock. A failed exchange loads the current value into seen,
        // so the loop goes on only while this thread's number is still the larger one.
        while (beyond > seen && !furthest.compare_exchange_weak(seen, beyond)) {
        }
        // Index 0 of each run of five sleeps 1000 microseconds, index 4 only 200.
        std::this_thread::sleep_for(std::chrono::microseconds(200 * (5 - index % 5)));
        PakListerPool::Listing listing;
        if (index % 3 != 2)
            listing.members = QList<QByteArray>{path.toLatin1()};
        return listing;
    };
    QStringList got;
    {
        // The inner block ends the pool before the results are compared. The counters are declared
        // outside it because the workers use them by reference.
        PakListerPool pool(paths, read, threads, ahead);
        while (!pool.atEnd()) {
            const PakListerPool::Listing listing = pool.next();
            got << (listing.members ? QString::fromLatin1(listing.members->join()) : QStringLiteral("-"));
            ++received;
            // A slow consumer: unbounded workers would run far ahead.
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
    }
    QStringList expected;
    for (int i = 0; i < count; ++i)
        expected << (i % 3 == 2 ? QStringLiteral("-") : QString::number(i));
    QCOMPARE(got, expected);
    // The archive that far ahead starts as the one before it is handed out,
    // a moment before the consumer counts that one.
    if (ahead > 0)
        QVERIFY2(furthest.load() <= ahead, qPrintable(QString::number(furthest.load())));
}

void TestPakLister::poolLeftEarlyWaitsForItsWorkers() {
    QStringList paths;
    for (int i = 0; i < 200; ++i)
        paths << QString::number(i);
    // Goes up as a read begins and down as it ends, so zero means that no worker is inside the
    // reading function.
    std::atomic<int> running{0};
    std::atomic<int> begun{0};
    const auto read = [&](const QString&) {
        ++running;
        ++begun;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        --running;
        return PakListerPool::Listing{};
    };
    {
        // Only two of 200 listings are taken, so the pool is destroyed with work under way and
        // much more waiting.
        PakListerPool pool(paths, read, 4, 8);
        (void)pool.next();
        (void)pool.next();
    }
    QCOMPARE(running.load(), 0);
    // Nothing beyond the window was begun, nor after the pool was gone.
    const int begunAtEnd = begun.load();
    // Two listings handed out and a window of eight allow ten reads at most.
    QVERIFY(begunAtEnd <= 2 + 8);
    // Ten times as long as one read, so a worker that had outlived the pool would have begun
    // another by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    QCOMPARE(begun.load(), begunAtEnd);
}

void TestPakLister::poolThrowsWhereTheReadingThrew_data() {
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("slowFirst"); // milliseconds
    // Archive 0 held up: the other workers, or with one worker the consumer
    // itself, read on past the one that throws.
    QTest::newRow("read by a worker") << 4 << 20;
    QTest::newRow("read by the consumer while it waits") << 1 << 50;
    QTest::newRow("in order, nothing held up") << 2 << 0;
}

// As a plain loop over the archives would: the listings before the one whose
// reading threw come out, then its exception, and nothing is lost or hangs.
void TestPakLister::poolThrowsWhereTheReadingThrew() {
    QFETCH(int, threads);
    QFETCH(int, slowFirst);
    QStringList paths;
    for (int i = 0; i < 12; ++i)
        paths << QString::number(i);
    // Archive 6 lies within the window of 8 while archive 0 is still sleeping, so its exception
    // can be raised before the first listing is out. The pool has to keep it until its turn comes.
    const auto read = [slowFirst](const QString& path) {
        const int index = path.toInt();
        if (index == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(slowFirst));
        if (index == 6)
            throw std::bad_alloc();
        return PakListerPool::Listing{std::nullopt, QList<QByteArray>{path.toLatin1()}};
    };
    QStringList got;
    bool threw = false;
    {
        PakListerPool pool(paths, read, threads, 8);
        try {
            while (!pool.atEnd())
                got << QString::fromLatin1(pool.next().members->join());
        } catch (const std::bad_alloc&) {
            threw = true;
        }
    }
    QVERIFY(threw);
    // Archives 7 to 11 must not appear, even if a worker had already read one of them.
    QCOMPARE(got, (QStringList{"0", "1", "2", "3", "4", "5"}));
}

// Runs on a QCoreApplication, so no display is needed. The moc file is included below because the
// class with Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(TestPakLister)
#include "tst_PakLister.moc"
