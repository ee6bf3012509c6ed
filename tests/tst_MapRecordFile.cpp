/*
 * Takes a catalogue file of fixed 71-byte records through lookups, rewrites, appends and failures,
 * each test in a temporary folder of its own. Helpers build records and write or read the raw
 * bytes past the object under test, so that what it reports can be compared with what the disk
 * holds. Record numbers start at 1, and writing to the count plus one appends. A count or a missed
 * lookup in a file with records leaves the last record in the caller's buffer. Further tests cover
 * several objects on one path, a copy kept from one object to the next, and appends held back in
 * batches.
 */
#include "CatalogueStartup.h"
#include "FileSizeLimit.h"
#include "MapRecordFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sys/stat.h>

namespace {

// A null name gives the file name in capitals, so m1 gets the name M1. With both strings null the
// two names are blank, which is the form of a deleted record. The limits stay filled even then, so
// a deleted record is told by its names and not by being blank throughout.
MapRecord makeRecord(const QString& file, const QString& name = QString(),
                     const QString& frag = QStringLiteral("20")) {
    MapRecord r;
    r.set(MapRecord::Name, name.isNull() ? file.toUpper() : name);
    r.set(MapRecord::File, file);
    r.set(MapRecord::FragLimit, frag);
    r.set(MapRecord::TimeLimit, QStringLiteral("15"));
    r.set(MapRecord::CaptureLimit, QStringLiteral("8"));
    r.set(MapRecord::Gravity, QStringLiteral("800"));
    r.set(MapRecord::Speed, QStringLiteral("320"));
    r.set(MapRecord::Knockback, QStringLiteral("1000"));
    return r;
}

// An empty entry becomes a deleted record and keeps its place: entry i of the list is record i + 1
// and starts at byte i * 71 of the result.
QByteArray recordsOf(const QStringList& files) {
    QByteArray out;
    for (const QString& f : files)
        out += makeRecord(f).toBytes();
    return out;
}

// Truncate drops what the file held, so shorter content leaves no old tail. The QFile closes on
// return, which puts the bytes in the file before the object under test looks. A failed check here
// ends the helper but not the test method that called it.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Opens the path anew each time and so shows the file itself, not what a MapRecordFile has in
// memory. A file that cannot be opened gives the same empty result as one of 0 bytes.
QByteArray readBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Records 1..9 of the lookup fixture: a deleted record at 2, keys stored in
// small and capital letters, 8-bit letters, a 20-character key and a
// duplicate of record 3 at 9.
const QStringList lookupFiles{
    QStringLiteral("oa_dm1"),
    QString(),
    QStringLiteral("q3dm17"),
    QStringLiteral("OA_CTF1"),
    QStringLiteral("\u00e4rena"),
    QString(),
    QStringLiteral("abcdefghijklmnopqrst"),
    QStringLiteral("last"),
    QStringLiteral("q3dm17"),
};

} // namespace

class TestMapRecordFile : public QObject {
    Q_OBJECT
private slots:
    void emptyOrMissingFile_data();
    void emptyOrMissingFile();
    void trailingPieceIsNoRecord();
    void lookup_data();
    void lookup();
    void emptyNameWithoutDeletedRecord();
    void fieldsArePaddedAndCut();
    void appendAfterDelete();
    void readOutsideTheFile();
    void changedBehindTheObjectsBack_data();
    void changedBehindTheObjectsBack();
    void twoObjectsOnOnePath();
    void keptCopyFollowsTheFile_data();
    void keptCopyFollowsTheFile();
    void rewriteWithAnEarlierRecordsName();
    void writeFailsCleanly_data();
    void writeFailsCleanly();
    void writeOutOfRange();
    void catalogueOfMoreThan32766Records();
    void fullCatalogueRefusesAppend();
    void hugeFileIsRefusedNotRead();
    void folderIsNoCatalogue();
    void specialFileIsNoCatalogue_data();
    void specialFileIsNoCatalogue();
    void heldFileAppendsInBatches();
    void cutAtEveryByteOfABatch();
};

void TestMapRecordFile::emptyOrMissingFile_data() {
    QTest::addColumn<bool>("exists");
    QTest::newRow("0 bytes") << true;
    QTest::newRow("missing") << false;
}

// A missing catalogue counts as an empty one and not as an error: ok comes back true with a count
// of 0, and by the end the file exists with 0 bytes.
void TestMapRecordFile::emptyOrMissingFile() {
    QFETCH(bool, exists);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("maps.dat"));
    if (exists)
        writeBytes(path, {});
    MapRecordFile file(path);
    const MapRecord untouched = makeRecord(QStringLiteral("kept"));
    // Filled with known content, because with no last record to hand over the buffer must come
    // back unchanged.
    MapRecord buffer = untouched;
    // Starts as the opposite of the expected answer, so that a call which does not set it is
    // noticed.
    bool ok = false;
    QCOMPARE(file.count(buffer, &ok), 0);
    QVERIFY(ok);
    QCOMPARE(file.find(QStringLiteral("oa_dm1"), buffer, &ok), -1);
    QVERIFY(ok);
    QCOMPARE(file.find(QString(), buffer), -1);
    QCOMPARE(buffer, untouched);
    QVERIFY(file.readAll().isEmpty());
    QVERIFY(QFileInfo::exists(path));
    QCOMPARE(QFileInfo(path).size(), 0);
}

// 5 * 71 + 30 = 385 bytes make five whole records. The 30 bytes left over are neither counted nor
// found, and the next append goes over them.
void TestMapRecordFile::trailingPieceIsNoRecord() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("maps.dat"));
    const QByteArray five = recordsOf({"m1", "m2", "m3", "m4", "m5"});
    writeBytes(path, five + QByteArray(30, 'x'));

    MapRecordFile file(path);
    MapRecord buffer;
    QCOMPARE(file.count(buffer), 5);
    QCOMPARE(buffer.value(MapRecord::File), QStringLiteral("m5")); // the count leaves the last record
    QCOMPARE(file.readAll().size(), 5);
    QCOMPARE(file.find(QStringLiteral("xxxxxxxxxx"), buffer), -1);

    const MapRecord sixth = makeRecord(QStringLiteral("m6"));
    // Record 6 starts at byte 355, where the piece starts, so its 71 bytes cover all 30 of it.
    // Writing at the end of the file instead would put this record and those after it out of step.
    QVERIFY(file.write(6, sixth));
    const QByteArray after = readBytes(path);
    QCOMPARE(after.size(), 6 * MapRecord::Size);
    QCOMPARE(after.left(5 * MapRecord::Size), five);
    QCOMPARE(after.mid(5 * MapRecord::Size), sixth.toBytes());
    QCOMPARE(file.count(buffer), 6);
    QCOMPARE(file.find(QStringLiteral("m6"), buffer), 6);

    // The same through append, over a piece left by someone else after the
    // file was last read.
    QFile f(path);
    QVERIFY(f.open(QIODevice::Append));
    // 70 bytes are one short of a record, the longest piece there can be. The file now has 496
    // bytes and still six records, so the seventh has to start at byte 426.
    QCOMPARE(f.write(QByteArray(70, 'y')), 70);
    f.close();
    const MapRecord seventh = makeRecord(QStringLiteral("m7"));
    QVERIFY(file.append(seventh));
    QCOMPARE(readBytes(path), after + seventh.toBytes());
    QCOMPARE(file.count(buffer), 7);
    QCOMPARE(file.find(QStringLiteral("m7"), buffer), 7);
}

void TestMapRecordFile::lookup_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("expected");
    QTest::newRow("exact") << "oa_dm1" << 1;
    QTest::newRow("capitals") << "OA_DM1" << 1;
    QTest::newRow("blanks around") << "  oa_dm1   " << 1;
    QTest::newRow("stored in capitals") << "oa_ctf1" << 4;
    QTest::newRow("8-bit letters") << "\u00c4RENA" << 5;
    QTest::newRow("tab is not a blank") << "\toa_dm1" << -1;
    QTest::newRow("inner blank") << "oa_ dm1" << -1;
    // Records 3 and 9 both carry this key, and the lower number wins.
    QTest::newRow("duplicate keys") << "Q3DM17" << 3;
    QTest::newRow("20 characters") << "ABCDEFGHIJKLMNOPQRST" << 7;
    // One character more than the key field holds. If the name were cut to 20 characters, as a
    // stored field is, it would match record 7.
    QTest::newRow("21 characters") << "abcdefghijklmnopqrstu" << -1;
    // The key is compared over its whole width, so 19 of its 20 characters are not enough. The
    // last row tests the same with q3dm1 against q3dm17.
    QTest::newRow("prefix only") << "abcdefghijklmnopqrs" << -1;
    // Records 2 and 6 are both deleted; the first of them is the answer.
    QTest::newRow("empty finds first deleted") << "" << 2;
    QTest::newRow("blanks find first deleted") << "    " << 2;
    QTest::newRow("not there") << "q3dm1" << -1;
}

void TestMapRecordFile::lookup() {
    QFETCH(QString, name);
    QFETCH(int, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("maps.dat"));
    QByteArray bytes = recordsOf(lookupFiles);
    // Record 9 differs from record 3 beyond its key, so the match can be told.
    MapRecord ninth = makeRecord(QStringLiteral("q3dm17"), QStringLiteral("Second copy"));
    // Puts 71 bytes in place of 71 at byte 568, the start of record 9, so no other record moves.
    bytes.replace(8 * MapRecord::Size, MapRecord::Size, ninth.toBytes());
    writeBytes(path, bytes);

    MapRecordFile file(path);
    MapRecord buffer;
    QCOMPARE(file.find(name, buffer), expected);
    // The lookup for oa_ctf1 should leave record 4 in the buffer, bytes 213 to 283; one that finds
    // nothing should leave record 9.
    const int held = expected > 0 ? expected : 9; // the match, or else the last record
    QCOMPARE(buffer.toBytes(), bytes.mid((held - 1) * MapRecord::Size, MapRecord::Size));
    // The same lookup again, now answered from what the object holds.
    QCOMPARE(file.find(name, buffer), expected);
}

void TestMapRecordFile::emptyNameWithoutDeletedRecord() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("maps.dat"));
    writeBytes(path, recordsOf({"a", "b"}));
    MapRecordFile file(path);
    MapRecord buffer;
    // An empty name is an ordinary miss here, so it too leaves the last record in the buffer.
    QCOMPARE(file.find(QString(), buffer), -1);
    QCOMPARE(buffer.value(MapRecord::File), QStringLiteral("b"));
}

// Fixes the layout byte by byte: the fields are 30, 20, 3, 3, 3, 4, 4 and 4 wide, 71 in all. A
// longer value loses its end, so 1234 is stored as 123. A shorter one is filled up with blanks,
// and an empty one is nothing but blanks.
void TestMapRecordFile::fieldsArePaddedAndCut() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("maps.dat"));
    MapRecord r;
    r.set(MapRecord::Name, QStringLiteral("A name of thirty-one characters"));
    r.set(MapRecord::File, QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
    r.set(MapRecord::FragLimit, QStringLiteral("5"));
    r.set(MapRecord::TimeLimit, QStringLiteral("1234"));
    r.set(MapRecord::CaptureLimit, QString());
    r.set(MapRecord::Gravity, QStringLiteral("80000"));
    r.set(MapRecord::Speed, QStringLiteral("320"));
    // Each letter within 8 bits is stored as one byte, so this value takes three bytes and one
    // blank. In UTF-8 it would need five and would not fit.
    r.set(MapRecord::Knockback, QStringLiteral("\u00e9t\u00e9"));
    MapRecordFile file(path);
    QVERIFY(file.write(1, r));
    const QByteArray expected = QByteArray("A name of thirty-one character") + "abcdefghijklmnopqrst" +
                                "5  " + "123" + "   " + "8000" + "320 " + "\xe9t\xe9 ";
    QCOMPARE(readBytes(path), expected);
    MapRecord back;
    QVERIFY(file.read(1, back));
    // Equal although r was given values that were too long, because a record compares by what its
    // fields can hold.
    QCOMPARE(back, r);
    // value drops the padding, raw keeps it.
    QCOMPARE(back.value(MapRecord::FragLimit), QStringLiteral("5"));
    QCOMPARE(back.raw(MapRecord::FragLimit), QStringLiteral("5  "));

    // Beyond 8 bits: a '?' for each UTF-16 unit, held as it is stored.
    MapRecord wide;
    wide.set(MapRecord::File, QStringLiteral("a\u20acb\U0001F600"));
    // The euro sign is one unit and the last character a pair, so the field holds five characters
    // and 15 blanks.
    QCOMPARE(wide.raw(MapRecord::File), QStringLiteral("a?b??               "));
    // File starts at byte 30, straight after Name.
    QCOMPARE(wide.toBytes().mid(30, 20), QByteArray("a?b??               "));
}

// One object lives through all the steps, so what it knows of the keys has to follow each write. A
// key remembered from before would give a wrong number in the next lookup.
void TestMapRecordFile::appendAfterDelete() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("maps.dat"));
    writeBytes(path, recordsOf({"m1", "m2", "m3", "m4", "m5"}));
    MapRecordFile file(path);
    MapRecord buffer;

    // Delete: find, blank the names, write back; the limits stay.
    QCOMPARE(file.find(QStringLiteral("M4"), buffer), 4);
    buffer.set(MapRecord::Name, QString());
    buffer.set(MapRecord::File, QString());
    buffer.set(MapRecord::FragLimit, QStringLiteral("7"));
    QVERIFY(file.write(4, buffer));
    QCOMPARE(file.find(QStringLiteral("m4"), buffer), -1);
    QCOMPARE(file.find(QString(), buffer), 4);
    QCOMPARE(buffer.value(MapRecord::FragLimit), QStringLiteral("7"));

    // Append: count first, then the fields, then count + 1.
    const int n = file.count(buffer);
    // The deleted record still counts, since its 71 bytes stay in place.
    QCOMPARE(n, 5);
    QVERIFY(file.write(n + 1, makeRecord(QStringLiteral("new"))));
    // The new map goes to the end as record 6. The deleted record 4 is not filled again, as the
    // next line confirms.
    QCOMPARE(file.find(QStringLiteral("new"), buffer), 6);
    QCOMPARE(file.find(QString(), buffer), 4);

    // The same key added again: the first one keeps winning; re-adding the
    // deleted key finds the new record.
    QVERIFY(file.write(7, makeRecord(QStringLiteral("m2"), QStringLiteral("Other"))));
    QCOMPARE(file.find(QStringLiteral("m2"), buffer), 2);
    QVERIFY(file.write(8, makeRecord(QStringLiteral("m4"))));
    QCOMPARE(file.find(QStringLiteral("m4"), buffer), 8);

    // Renaming record 2 hands its key to the later copy at 7.
    QVERIFY(file.read(2, buffer));
    // The buffer holds all of record 2, so the other fields go back as they were read.
    buffer.set(MapRecord::File, QStringLiteral("renamed"));
    QVERIFY(file.write(2, buffer));
    QCOMPARE(file.find(QStringLiteral("m2"), buffer), 7);
    QCOMPARE(file.find(QStringLiteral("renamed"), buffer), 2);

    // A fresh object, reading the file itself, agrees.
    MapRecordFile fresh(dir.filePath(QStringLiteral("./maps.dat")));
    // The path given to this object has ./ in it and still names the same file.
    QCOMPARE(fresh.find(QStringLiteral("m2"), buffer), 7);
    QCOMPARE(fresh.find(QString(), buffer), 4);
    QCOMPARE(fresh.count(buffer), 8);
}

void TestMapRecordFile::readOutsideTheFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("maps.dat"));
    writeBytes(path, recordsOf({"a", "b"}) + "partial");
    MapRecordFile file(path);
    const MapRecord untouched = makeRecord(QStringLiteral("kept"));
    // 0 and -1 lie before the first record, and 3 would start where the 7-byte piece stands.
    // Unlike a missed lookup, a refused read leaves the buffer alone.
    for (const int n : {0, 3, -1}) {
        MapRecord buffer = untouched;
        QVERIFY(!file.read(n, buffer));
        QCOMPARE(buffer, untouched);
        QVERIFY(!file.errorString().isEmpty());
    }
    MapRecord buffer;
    // An earlier refusal does not stop the object from reading a record that is there.
    QVERIFY(file.read(2, buffer));
    QCOMPARE(buffer.value(MapRecord::File), QStringLiteral("b"));
}

void TestMapRecordFile::changedBehindTheObjectsBack_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("appended elsewhere") << "append";
    QTest::newRow("rewritten in place") << "rewrite";
    QTest::newRow("replaced by a copy") << "replace";
    QTest::newRow("cut short") << "truncate";
}

void TestMapRecordFile::changedBehindTheObjectsBack() {
    QFETCH(QString, how);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("maps.dat"));
    writeBytes(path, recordsOf({"a", "b", "c"}));
    MapRecordFile file(path);
    MapRecord buffer;
    // Makes the object read the file before it is changed, so that anything it remembers is out of
    // date in the calls below.
    QCOMPARE(file.find(QStringLiteral("c"), buffer), 3);

    int expectedCount = 3;
    if (how == u"append") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::Append));
        // The QFile closes at the end of its branch, which writes out its buffered bytes before
        // the object is asked again.
        f.write(makeRecord(QStringLiteral("d")).toBytes());
        expectedCount = 4;
    } else if (how == u"rewrite") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // Byte 71 starts record 2. The file keeps its size, so the size cannot give the change
        // away.
        QVERIFY(f.seek(MapRecord::Size));
        f.write(makeRecord(QStringLiteral("d")).toBytes());
        // Closed first so that the buffered record is in the file before its time is set; written
        // later, it would put the present time back.
        f.close();
        // Another program's later write carries a later time.
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    } else if (how == u"replace") {
        const QString copy = dir.filePath(QStringLiteral("instmaps.dat"));
        writeBytes(copy, recordsOf({"a", "d", "c"}));
        // QFile::copy does not overwrite, so the old file has to go first. The new one has the
        // same name and size.
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::copy(copy, path));
    } else {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // Leaves 152 bytes: two records and 10 bytes of the third, which held c.
        QVERIFY(f.resize(2 * MapRecord::Size + 10));
        expectedCount = 2;
    }

    // d is record 4 after the append and record 2 after the rewrite or the replacement, so the
    // check asks for any number above 0.
    QCOMPARE(file.find(QStringLiteral("d"), buffer) > 0, how != u"truncate");
    QCOMPARE(file.find(QStringLiteral("c"), buffer), how == u"truncate" ? -1 : 3);
    QCOMPARE(file.count(buffer), expectedCount);
}

// Both objects have read the file before one of them rewrites record 2. The size stays the same,
// and the steps follow so closely that the file's time may not differ either, yet the first object
// must see the new key.
void TestMapRecordFile::twoObjectsOnOnePath() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("maps.dat"));
    writeBytes(path, recordsOf({"a", "b"}));
    MapRecordFile first(path);
    MapRecordFile second(path);
    MapRecord buffer;
    QCOMPARE(first.find(QStringLiteral("b"), buffer), 2);
    QCOMPARE(second.find(QStringLiteral("b"), buffer), 2);
    // The last lookup left record 2 in the buffer, so this changes its key and keeps the rest.
    buffer.set(MapRecord::File, QStringLiteral("z"));
    QVERIFY(second.write(2, buffer));
    QCOMPARE(first.find(QStringLiteral("b"), buffer), -1);
    QCOMPARE(first.find(QStringLiteral("z"), buffer), 2);
}

void TestMapRecordFile::keptCopyFollowsTheFile_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("files"); // what a reader of the file finds afterwards
    const QStringList untouched{"a", "b", "c"};
    QTest::newRow("rewritten in place, same size") << "rewrite" << QStringList{"a", "d", "c"};
    QTest::newRow("replaced by the repair copy") << "repair" << QStringList{"x", "d"};
    QTest::newRow("appended elsewhere") << "append" << QStringList{"a", "b", "c", "d"};
    QTest::newRow("cut short") << "truncate" << QStringList{"a", "b"};
    // 30 bytes of the fourth record stay in the file, but a reader still finds just the three old
    // ones.
    QTest::newRow("own append cut short by a full disk") << "fullDisk" << untouched;
    QTest::newRow("own rewrite, then read by another object") << "ownWrite" << QStringList{"a", "d", "c"};
}

// The copy kept for a start-up's steps is never taken for the file once
// the file is something else.
void TestMapRecordFile::keptCopyFollowsTheFile() {
    QFETCH(QString, how);
    QFETCH(QStringList, files);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("maps.dat"));
    const QByteArray before = recordsOf({"a", "b", "c"});
    writeBytes(path, before);
    // Outlives the objects made below, so that what the first one read can still be held when the
    // last one asks.
    const MapRecordFile::Keep keep(path);
    MapRecord buffer;
    {
        // This object ends with the block. The one that checks the result at the end is new and
        // has no memory of its own.
        MapRecordFile file(path);
        QCOMPARE(file.find(QStringLiteral("c"), buffer), 3);
        QCOMPARE(file.count(buffer), 3);
    }

    if (how == u"rewrite") {
        // Size and inode stay; another program's later write carries a
        // later time.
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.seek(MapRecord::Size));
        QCOMPARE(f.write(makeRecord(QStringLiteral("d")).toBytes()), MapRecord::Size);
        f.close();
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    } else if (how == u"repair") {
        const QString copy = dir.filePath(QStringLiteral("instmaps.dat"));
        writeBytes(copy, recordsOf({"x", "d"}));
        QString error;
        // The file goes from 213 bytes with three records to 142 with two, so the keys a, b and c
        // must all be gone.
        QVERIFY2(CatalogueStartup::copyOver(copy, path, &error), qPrintable(error));
    } else if (how == u"append") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::Append));
        f.write(makeRecord(QStringLiteral("d")).toBytes());
    } else if (how == u"truncate") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.resize(2 * MapRecord::Size + 10));
    } else if (how == u"fullDisk") {
        // Leaves room for 30 bytes more. The append needs 71, so it gets part of its record into
        // the file and then fails, and the size check below shows that the piece stays there.
        const FileSizeLimit limit(before.size() + 30);
        QVERIFY(limit.active());
        MapRecordFile file(path);
        QVERIFY(!file.append(makeRecord(QStringLiteral("d"))));
        QCOMPARE(QFileInfo(path).size(), before.size() + 30);
    } else {
        MapRecordFile file(path);
        // Written through an object that ends with this branch; the next one must find d at 2 and
        // no longer b.
        QVERIFY(file.write(2, makeRecord(QStringLiteral("d"))));
    }

    MapRecordFile file(path);
    bool ok = false;
    QCOMPARE(file.files(buffer, &ok), files);
    QVERIFY(ok);
    QCOMPARE(file.count(buffer), files.size());
    // Looks up each key at its own place, so that a correct list does not hide a lookup that still
    // answers from the old content.
    for (qsizetype i = 0; i < files.size(); ++i)
        QCOMPARE(file.find(files.at(i), buffer), int(i + 1));
    // Where the list has them, c is always record 3 and b record 2. A key whose record was
    // overwritten or cut off must give -1.
    QCOMPARE(file.find(QStringLiteral("c"), buffer), files.contains(QStringLiteral("c")) ? 3 : -1);
    QCOMPARE(file.find(QStringLiteral("b"), buffer), files.contains(QStringLiteral("b")) ? 2 : -1);
}

// After the first write, records 1 and 3 both carry the key a. The lower number has to win, so
// rewriting 3 must not take the key from 1. Only when 1 is renamed does 3 answer for it.
void TestMapRecordFile::rewriteWithAnEarlierRecordsName() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("maps.dat"));
    writeBytes(path, recordsOf({"a", "b", "c", "d"}));
    MapRecord buffer;
    {
        MapRecordFile file(path);
        QCOMPARE(file.find(QStringLiteral("a"), buffer), 1);
        QVERIFY(file.write(3, makeRecord(QStringLiteral("a"))));
        QCOMPARE(file.find(QStringLiteral("a"), buffer), 1);
        QCOMPARE(file.find(QStringLiteral("c"), buffer), -1);
    }
    {
        // A reader that knows nothing but the file.
        MapRecordFile file(path);
        QCOMPARE(file.find(QStringLiteral("a"), buffer), 1);
        QCOMPARE(file.find(QStringLiteral("c"), buffer), -1);
        // The earlier record renamed: the later one is the first match now.
        QVERIFY(file.write(1, makeRecord(QStringLiteral("z"))));
        QCOMPARE(file.find(QStringLiteral("a"), buffer), 3);
        QCOMPARE(file.find(QStringLiteral("z"), buffer), 1);
    }
    MapRecordFile file(path);
    // Another new object must come to the same answers after the second rewrite as the one that
    // made it.
    QCOMPARE(file.find(QStringLiteral("a"), buffer), 3);
    QCOMPARE(file.find(QStringLiteral("z"), buffer), 1);
}

void TestMapRecordFile::writeFailsCleanly_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("read-only file") << "readonly";
    QTest::newRow("file that may not grow") << "nogrowth";
}

void TestMapRecordFile::writeFailsCleanly() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("maps.dat"));
    const QByteArray bytes = recordsOf({"a", "b"});
    QString immutable;
    // Declared after the folder object and so run before it: the folder could not be cleared while
    // the file in it is immutable. The capture is by reference, so the guard sees a path stored
    // later, and it does nothing while that is empty.
    const auto release = qScopeGuard([&] {
        if (!immutable.isEmpty())
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), immutable});
    });
    if (kind == u"readonly") {
        writeBytes(path, bytes);
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        // An administrator writes read-only files: make the file immutable.
        if (QFile(path).open(QIODevice::ReadWrite)) {
            // Reached when the permissions do not stop this user. Without the immutable flag the
            // writes below would succeed and the test would show nothing.
            if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) != 0)
                QFAIL("This user may write read-only files and chattr cannot make one immutable");
            // Stored only once chattr has succeeded, so the guard undoes just what was done.
            immutable = path;
        }
    } else {
        writeBytes(path, bytes);
    }
    // Declared outside the if block so that the limit lasts for the rest of the test.
    std::unique_ptr<FileSizeLimit> limit;
    if (kind == u"nogrowth") {
        // The limit is the present size, 142 bytes, so not one byte of an append fits and no piece
        // is left behind.
        limit = std::make_unique<FileSizeLimit>(bytes.size());
        QVERIFY(limit->active());
    }

    MapRecordFile file(path);
    MapRecord buffer;
    const int before = file.count(buffer);
    QVERIFY(!file.write(before + 1, makeRecord(QStringLiteral("c"))));
    QVERIFY(!file.errorString().isEmpty());
    bool ok = false;
    // The refused record must not linger in memory: the count stays at 2, its key is not found,
    // and the old keys still are.
    QCOMPARE(file.count(buffer, &ok), before);
    QVERIFY(ok);
    QCOMPARE(file.find(QStringLiteral("c"), buffer), -1);
    QCOMPARE(file.find(QStringLiteral("b"), buffer), 2);
    QCOMPARE(readBytes(path), bytes);

    // Held, an append waits for its batch and fails with it; the copy in
    // memory is then read anew. A file that cannot be written is not held.
    const bool held = file.hold();
    // The file that may not grow can still be opened for writing, so it is held: append returns
    // true because the record waits, and release reports the failure. The read-only file is not
    // held: append fails at once, and release has nothing to write and returns true.
    QCOMPARE(held, kind == u"nogrowth");
    QCOMPARE(file.append(makeRecord(QStringLiteral("c"))), held);
    QCOMPARE(file.release(), !held);
    // The waiting record goes with its batch, so the count is back at 2.
    QCOMPARE(file.count(buffer, &ok), before);
    QCOMPARE(file.find(QStringLiteral("c"), buffer), -1);
    QCOMPARE(readBytes(path), bytes);
}

void TestMapRecordFile::writeOutOfRange() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("maps.dat"));
    writeBytes(path, recordsOf({"a", "b"}));
    MapRecordFile file(path);
    // With two records in the file, 1 and 2 would rewrite and 3 would append. 4 would leave a gap
    // where record 3 belongs, so it is refused as 0 and -1 are.
    for (const int n : {0, -1, 4}) {
        QVERIFY(!file.write(n, makeRecord(QStringLiteral("x"))));
        QVERIFY(!file.errorString().isEmpty());
    }
    QCOMPARE(readBytes(path), recordsOf({"a", "b"}));
}

void TestMapRecordFile::catalogueOfMoreThan32766Records() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("maps.dat"));
    constexpr int n = 32768;
    QByteArray bytes;
    // Sets aside 32768 * 71 = 2326528 bytes at once, so the loop does not have to enlarge the
    // array again and again.
    bytes.reserve(qsizetype(n) * MapRecord::Size);
    for (int i = 1; i <= n; ++i)
        bytes += makeRecord(QStringLiteral("map%1").arg(i)).toBytes();
    writeBytes(path, bytes);

    MapRecordFile file(path);
    MapRecord buffer;
    QCOMPARE(file.count(buffer), n);
    // This record and the next lie beyond the 32766 of the limit, so lookups must not stop there.
    QCOMPARE(file.find(QStringLiteral("map32767"), buffer), 32767);
    QCOMPARE(file.find(QStringLiteral("map32768"), buffer), 32768);
    QCOMPARE(file.readAll().size(), n);

    // No more appends, with a reason; the records already there can still
    // be rewritten.
    QVERIFY(!file.write(n + 1, makeRecord(QStringLiteral("one more"))));
    QVERIFY(file.errorString().contains(QStringLiteral("32766")));
    // The append is refused before anything is written, so the size has not changed.
    QCOMPARE(QFileInfo(path).size(), qint64(n) * MapRecord::Size);
    QVERIFY(file.read(n, buffer));
    buffer.set(MapRecord::FragLimit, QStringLiteral("99"));
    QVERIFY(file.write(n, buffer));
    QVERIFY(file.read(n, buffer));
    QCOMPARE(buffer.value(MapRecord::FragLimit), QStringLiteral("99"));
}

// Starts one record short of the limit: the first append takes the last place, and the second is
// refused.
void TestMapRecordFile::fullCatalogueRefusesAppend() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("maps.dat"));
    QByteArray bytes;
    for (int i = 1; i <= MapRecordFile::MaxRecords - 1; ++i)
        bytes += makeRecord(QStringLiteral("m%1").arg(i)).toBytes();
    writeBytes(path, bytes);
    MapRecordFile file(path);
    MapRecord buffer;
    QVERIFY(file.write(file.count(buffer) + 1, makeRecord(QStringLiteral("last"))));
    QCOMPARE(file.count(buffer), MapRecordFile::MaxRecords);
    QVERIFY(!file.write(file.count(buffer) + 1, makeRecord(QStringLiteral("too many"))));
    // The refusal changes neither the count nor the record before it, which is still found at its
    // number.
    QCOMPARE(file.count(buffer), MapRecordFile::MaxRecords);
    QCOMPARE(file.find(QStringLiteral("last"), buffer), MapRecordFile::MaxRecords);
}

void TestMapRecordFile::hugeFileIsRefusedNotRead() {
    // Far more than any catalogue (a sparse file of 40 GB): it would not fit
    // in memory, so every operation fails with a reason and touches nothing.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("maps.dat"));
    // Converted before the shift, because the result, 42949672960, does not fit in a 32-bit int.
    const qint64 size = qint64(40) << 30;
    {
        QFile f(path);
        // Opened and resized in a block of its own, so this handle is closed before the object
        // looks at the file.
        QVERIFY(f.open(QIODevice::WriteOnly));
        if (!f.resize(size))
            QFAIL("This file system holds no sparse file of that size");
    }
    MapRecordFile file(path);
    const MapRecord untouched = makeRecord(QStringLiteral("kept"));
    MapRecord buffer = untouched;
    bool ok = true;
    QCOMPARE(file.count(buffer, &ok), 0);
    QVERIFY(!ok);
    QVERIFY(!file.errorString().isEmpty());
    QCOMPARE(file.find(QStringLiteral("kept"), buffer, &ok), -1);
    QVERIFY(!ok);
    QVERIFY(!file.read(1, buffer));
    QVERIFY(!file.write(1, makeRecord(QStringLiteral("new"))));
    QVERIFY(!file.append(makeRecord(QStringLiteral("new"))));
    // Even count and find leave the buffer alone here, since a refused file has no last record to
    // hand over.
    QCOMPARE(buffer, untouched);
    QCOMPARE(QFileInfo(path).size(), size);
}

void TestMapRecordFile::folderIsNoCatalogue() {
    // A folder opens for reading; every operation refuses it and leaves it
    // as it is.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("maps.dat"));
    QVERIFY(QDir().mkpath(path));
    MapRecordFile file(path);
    const MapRecord untouched = makeRecord(QStringLiteral("kept"));
    MapRecord buffer = untouched;
    bool ok = true;
    QCOMPARE(file.count(buffer, &ok), 0);
    QVERIFY(!ok);
    QVERIFY(!file.errorString().isEmpty());
    QCOMPARE(file.find(QStringLiteral("kept"), buffer, &ok), -1);
    QVERIFY(!ok);
    // An empty list by itself could pass for an empty catalogue; ok is what tells the refusal
    // apart.
    QVERIFY(file.files(buffer, &ok).isEmpty());
    QVERIFY(!ok);
    QVERIFY(!file.read(1, buffer));
    QVERIFY(!file.write(1, makeRecord(QStringLiteral("new"))));
    QVERIFY(!file.append(makeRecord(QStringLiteral("new"))));
    QCOMPARE(buffer, untouched);
    QVERIFY(QFileInfo(path).isDir());
}

void TestMapRecordFile::specialFileIsNoCatalogue_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("device") << "device";
}

// Only a regular file is a catalogue: a FIFO would block the opening until
// someone writes to it, a device would read and write without end. Each is
// refused at once, with a reason, and left as it is.
void TestMapRecordFile::specialFileIsNoCatalogue() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("maps.dat"));
    // The FIFO is made in the temporary folder. The device is one the system already has, so the
    // test need not create one.
    if (kind == u"fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        path = QStringLiteral("/dev/null");
    MapRecordFile file(path);
    MapRecord buffer;
    bool ok = true;
    QCOMPARE(file.count(buffer, &ok), 0);
    QVERIFY(!ok);
    // Compares the exact text, so that a failure of some other kind, such as an open that went
    // wrong, does not pass for this refusal.
    QCOMPARE(file.errorString(), QStringLiteral("This is not a regular file."));
    QCOMPARE(file.find(QStringLiteral("kept"), buffer, &ok), -1);
    QVERIFY(!ok);
    // The file cannot be held, so the append that follows cannot be put aside in memory and has to
    // fail itself.
    QVERIFY(!file.hold());
    QVERIFY(!file.append(makeRecord(QStringLiteral("new"))));
    QVERIFY(!file.cutTrailingPiece());
    // Checked for the FIFO alone: it must still be there and must not have been replaced by a
    // regular file.
    if (kind == u"fifo")
        QVERIFY(!QFileInfo(path).isFile() && QFileInfo::exists(path));
}

// Held, appends are seen by every lookup at once and reach the file in
// batches, in order; rewrites and a second object on the path see them too.
void TestMapRecordFile::heldFileAppendsInBatches() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("maps.dat"));
    const QByteArray old = recordsOf({"a", "b"}) + QByteArray(30, 'x');
    writeBytes(path, old);
    // Collects what the file should hold in the end. The 30-byte piece is left out because the
    // first batch goes over it.
    QByteArray expected = old.left(2 * MapRecord::Size);
    MapRecordFile file(path);
    MapRecord buffer;
    QVERIFY(file.hold());
    // Ten more than a batch, so the loop passes the point where a batch is written and leaves ten
    // records waiting.
    const int n = MapRecordFile::AppendBatch + 10;
    for (int i = 1; i <= n; ++i) {
        const MapRecord r = makeRecord(QStringLiteral("new%1").arg(i));
        QVERIFY(file.append(r));
        expected += r.toBytes();
        // Two old records come first, so new1 is record 3. The capitals show that letter case is
        // ignored for waiting records too.
        QCOMPARE(file.find(QStringLiteral("NEW%1").arg(i), buffer), i + 2);
    }
    // One whole batch is in the file, over the trailing piece; the rest waits.
    QCOMPARE(readBytes(path), expected.left((2 + MapRecordFile::AppendBatch) * MapRecord::Size));
    MapRecordFile other(path);
    // The second object counts the ten waiting records as well, though they were not in the file
    // when it was last read.
    QCOMPARE(other.count(buffer), n + 2);
    QVERIFY(file.read(n + 2, buffer));
    buffer.set(MapRecord::FragLimit, QStringLiteral("7"));
    // Record n + 2 was itself one of those waiting. The file then matches expected in full, so the
    // nine before it are there too, in order; written alone, this record would have followed a
    // gap.
    QVERIFY(other.write(n + 2, buffer));
    expected.replace(qsizetype(n + 1) * MapRecord::Size, MapRecord::Size, buffer.toBytes());
    QCOMPARE(readBytes(path), expected);
    // Numbering goes on at n + 3 after the other object's write, and release puts into the file
    // whatever still waits.
    QVERIFY(file.append(makeRecord(QStringLiteral("last"))));
    expected += makeRecord(QStringLiteral("last")).toBytes();
    QVERIFY(file.release());
    QCOMPARE(readBytes(path), expected);
    QCOMPARE(file.find(QStringLiteral("last"), buffer), n + 3);
}

// A kill while a batch is written leaves the old records followed by part of
// the batch. Wherever the file was cut, the next start's catalogue check
// keeps the old records and every whole new one, and nothing of a record cut
// short.
void TestMapRecordFile::cutAtEveryByteOfABatch() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("maps.dat"));
    const QByteArray old = recordsOf({"a", "b", "c"});
    writeBytes(path, old);
    {
        // Held, so the four records go out as one batch when release is called.
        MapRecordFile file(path);
        QVERIFY(file.hold());
        for (int i = 0; i < 4; ++i)
            QVERIFY(file.append(makeRecord(QStringLiteral("new%1").arg(i))));
        QVERIFY(file.release());
    }
    const QByteArray whole = readBytes(path);
    QCOMPARE(whole.size(), old.size() + 4 * MapRecord::Size);
    // Covers each length from none of the batch to all of it, 213 to 497 bytes with both ends
    // included, which makes 285 rounds.
    for (qsizetype cut = old.size(); cut <= whole.size(); ++cut) {
        writeBytes(path, whole.left(cut));
        MapRecord buffer;
        // Present is the outcome in every round: a piece at the end does not make the check put
        // another catalogue in place of this one.
        QCOMPARE(CatalogueStartup::repairIfDamaged(dir.path(), dir.path(), buffer).outcome,
                 CatalogueStartup::Outcome::Present);
        // Rounds down to whole records. A cut at 300 bytes gives 300 - 16 = 284, so a, b, c and
        // new0 stay and the 16 bytes of new1 go.
        const qsizetype kept = cut - cut % MapRecord::Size;
        // The piece is gone from the file itself by now, before any append has gone over it.
        QCOMPARE(readBytes(path), whole.left(kept));
        MapRecordFile file(path);
        QCOMPARE(file.count(buffer), int(kept / MapRecord::Size));
        // The next append follows the last whole record.
        QVERIFY(file.append(makeRecord(QStringLiteral("again"))));
        // After the cut at 300 bytes the new record starts at byte 284 and the file ends at 355.
        QCOMPARE(readBytes(path), whole.left(kept) + makeRecord(QStringLiteral("again")).toBytes());
    }
}

// No widget is used here, so a QCoreApplication is enough and the tests need no display.
QTEST_GUILESS_MAIN(TestMapRecordFile)
#include "tst_MapRecordFile.moc"
