/*
 * Checks how a set of six default map limits is loaded, confirmed, stored and written into every
 * record of a map catalogue. Confirming only asks; applying is a separate call that sets the
 * caller's defaults, then stores them, then backs up the catalogue and rewrites it, and its result
 * is passed to a report call that shows a box on failure. The tests compare whole files byte for
 * byte, since a run that fails must leave the old catalogue in place. They all work in one
 * temporary folder, so a test first writes the catalogue it needs.
 */
#include "CatalogueFiles.h"
#include "CatalogueFixtures.h"
#include "MapDefaults.h"
#include "MapDefaultsApplier.h"
#include "ScriptedPrompter.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace Fixtures;

namespace {

// The argument order here differs from the order in which limits() lists a record: frag, time,
// capture, gravity, speed, knockback. So boxes("7", "8", "9", "10", "11", "12") is read back as 8,
// 9, 7, 11, 12, 10.
MapDefaults boxes(const QString& capture, const QString& frag, const QString& time, const QString& knock,
                  const QString& gravity, const QString& speed) {
    MapDefaults d;
    d.captureLimit = capture;
    d.fragLimit = frag;
    d.timeLimit = time;
    d.knockBack = knock;
    d.gravity = gravity;
    d.speed = speed;
    return d;
}

// Fails the write of one record, after the records before it were written.
class FailingApplier : public MapDefaultsApplier {
public:
    using MapDefaultsApplier::MapDefaultsApplier;
    // Record numbers start at 1, so 0 matches no record and lets the whole run succeed.
    int failAt = 0;
    // Called at the moment of failure, while apply() is still running, so a test can look at the
    // files before any clean-up. It may be left empty.
    std::function<void()> onFailure;

protected:
    bool writeRecord(QIODevice& out, int number, const MapRecord& record) override {
        if (number == failAt) {
            if (onFailure)
                onFailure();
            return false;
        }
        return MapDefaultsApplier::writeRecord(out, number, record);
    }
};

} // namespace

class TestMapDefaults : public QObject {
    Q_OBJECT
private slots:
    void loadReadsEachKeyWithItsAbsentValue();
    void confirmationText();
    void answeringNoChangesNothing();
    void applyingRewritesEveryRecord();
    void applyingTwiceBacksUpTheCatalogueBeforeTheSecond();
    void storingFailure();
    void failureAtAnyRecordLeavesTheOldCatalogue_data();
    void failureAtAnyRecordLeavesTheOldCatalogue();
    void readOnlyCatalogueIsLeftAsItWas();

private:
    // One folder serves every test in the class, so a backup made by one test is still there in
    // the next. Tests that expect no backup remove it first.
    QTemporaryDir m_dir;
    QString dat() const { return CatalogueFiles::mapsDat(m_dir.path()); }
    QString bak() const { return CatalogueFiles::mapsBak(m_dir.path()); }
};

void TestMapDefaults::loadReadsEachKeyWithItsAbsentValue() {
    // Nothing has been saved in this store yet, so each value below is the one used when its key
    // is absent.
    MemorySettingsStore store;
    const MapDefaults absent = MapDefaults::load(store);
    QCOMPARE(absent.captureLimit, QStringLiteral("10"));
    QCOMPARE(absent.fragLimit, QStringLiteral("20"));
    QCOMPARE(absent.timeLimit, QStringLiteral("20"));
    QCOMPARE(absent.knockBack, QStringLiteral("1000"));
    QCOMPARE(absent.gravity, QStringLiteral("800"));
    QCOMPARE(absent.speed, QStringLiteral("320"));

    // An empty stored value is present: it loads empty.
    QVERIFY(store.save(QStringLiteral("Defaults"), QStringLiteral("FragLimit"), QString()));
    QVERIFY(store.save(QStringLiteral("Defaults"), QStringLiteral("KnockBack"), QStringLiteral("250")));
    // Only the two saved keys change; gravity still falls back to 800. The empty frag limit must
    // not turn into the absent value 20.
    const MapDefaults stored = MapDefaults::load(store);
    QCOMPARE(stored.fragLimit, QString());
    QCOMPARE(stored.knockBack, QStringLiteral("250"));
    QCOMPARE(stored.gravity, QStringLiteral("800"));

    // The import list's limits ignore what is stored.
    const MapDefaults fixed = MapDefaults::importListLimits();
    QCOMPARE((QStringList{fixed.fragLimit, fixed.timeLimit, fixed.captureLimit, fixed.gravity, fixed.speed,
                          fixed.knockBack}),
             (QStringList{"20", "20", "0", "800", "320", "1000"}));
}

void TestMapDefaults::confirmationText() {
    MemorySettingsStore store;
    ScriptedPrompter prompter;
    MapRecord buffer;
    MapDefaultsApplier applier(m_dir.path(), store, prompter, buffer);
    // The answer has to be queued before confirm() asks for it.
    prompter.queue(Prompter::Answer::Yes);
    QVERIFY(applier.confirm());
    QCOMPARE(prompter.boxes().size(), 1);
    const ScriptedPrompter::Box box = prompter.boxes().first();
    QCOMPARE(box.title, QStringLiteral("Confirm Default Settings"));
    QCOMPARE(box.text, QStringLiteral("This will set the current settings for Time Limit, Frag Limit,\r"
                                      "Capture Limit, Speed, Gravity, and Knock Back for all maps,\r"
                                      "and use these settings for any maps you add in the future.\r\r"
                                      "Are you sure you want to do this?"));
    QCOMPARE(box.buttons, Prompter::Buttons::YesNo);
    QCOMPARE(box.icon, Prompter::Icon::Question);
}

void TestMapDefaults::answeringNoChangesNothing() {
    const QByteArray before = catalogue({"dm1", "dm2"});
    QVERIFY(writeBytes(dat(), before));
    // The check below that no backup was made would fail on one left by an earlier test.
    QFile::remove(bak());
    MemorySettingsStore store;
    ScriptedPrompter prompter;
    MapRecord buffer;
    MapDefaultsApplier applier(m_dir.path(), store, prompter, buffer);
    prompter.queue(Prompter::Answer::No);
    QVERIFY(!applier.confirm());
    QCOMPARE(readBytes(dat()), before);
    QVERIFY(!QFile::exists(bak()));
    QVERIFY(!store.contains(QStringLiteral("Defaults"), QStringLiteral("FragLimit")));
}

void TestMapDefaults::applyingRewritesEveryRecord() {
    // A deleted record in the middle keeps being deleted but gets the limits.
    const QByteArray before = catalogue({"dm1", "", "ctf2"});
    QVERIFY(writeBytes(dat(), before));
    MemorySettingsStore store;
    ScriptedPrompter prompter;
    MapRecord buffer;
    MapDefaults defaults;
    MapDefaultsApplier applier(m_dir.path(), store, prompter, buffer);
    // The values cover the edge cases: " 5 " has spaces to trim, the empty time limit is a value
    // of its own, and "12345" is longer than the record's field.
    const auto result = applier.apply(boxes(" 5 ", "30", "", "12345", "900", "400"), defaults);
    QCOMPARE(result, MapDefaultsApplier::Result::Applied);
    applier.report(result);
    QVERIFY(prompter.boxes().isEmpty());

    // Trimmed into the program's defaults, stored in key order.
    QCOMPARE(defaults, boxes("5", "30", "", "12345", "900", "400"));
    QCOMPARE(store.saved(), (QStringList{"Defaults/CaptureLimit", "Defaults/FragLimit", "Defaults/TimeLimit",
                                         "Defaults/KnockBack", "Defaults/Gravity", "Defaults/Speed"}));
    // The empty time limit makes the round trip too: it loads as empty, not as the absent value
    // 20.
    QCOMPARE(MapDefaults::load(store), defaults);

    QCOMPARE(readBytes(bak()), before);
    const QList<MapRecord> after = records(dat());
    QCOMPARE(after.size(), 3);
    const QList<MapRecord> old = records(bak());
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(after[i].raw(MapRecord::Name), old[i].raw(MapRecord::Name));
        QCOMPARE(after[i].raw(MapRecord::File), old[i].raw(MapRecord::File));
        // Frag, time, capture, gravity, speed, knockback; the empty box gives
        // blanks, the long one is cut to the field.
        QCOMPARE(limits(after[i]), (QStringList{"30", "", "5", "900", "400", "1234"}));
    }
    QVERIFY(after[1].isDeleted());
}

void TestMapDefaults::applyingTwiceBacksUpTheCatalogueBeforeTheSecond() {
    QVERIFY(writeBytes(dat(), catalogue({"dm1", "dm2"})));
    MemorySettingsStore store;
    ScriptedPrompter prompter;
    MapRecord buffer;
    MapDefaults defaults;
    MapDefaultsApplier applier(m_dir.path(), store, prompter, buffer);
    QCOMPARE(applier.apply(boxes("1", "2", "3", "4", "5", "6"), defaults),
             MapDefaultsApplier::Result::Applied);
    // The catalogue as the first run left it is what the second run must back up. There is one
    // backup, so the contents from before the first run are then gone.
    const QByteArray afterFirst = readBytes(dat());
    QCOMPARE(applier.apply(boxes("7", "8", "9", "10", "11", "12"), defaults),
             MapDefaultsApplier::Result::Applied);
    QCOMPARE(readBytes(bak()), afterFirst);
    QCOMPARE(limits(records(dat()).at(1)), (QStringList{"8", "9", "7", "11", "12", "10"}));
}

void TestMapDefaults::storingFailure() {
    const QByteArray before = catalogue({"dm1"});
    QVERIFY(writeBytes(dat(), before));
    QFile::remove(bak());
    MemorySettingsStore store;
    store.failSaves(true);
    ScriptedPrompter prompter;
    MapRecord buffer;
    MapDefaults defaults;
    MapDefaultsApplier applier(m_dir.path(), store, prompter, buffer);
    // Storing comes before any work on the files, so a failure here stops the run with neither a
    // backup nor a rewritten catalogue.
    const auto result = applier.apply(boxes("1", "2", "3", "4", "5", "6"), defaults);
    QCOMPARE(result, MapDefaultsApplier::Result::StoreFailed);
    applier.report(result);
    QCOMPARE(prompter.boxes().size(), 1);
    QCOMPARE(prompter.boxes().first().text, QStringLiteral("Error writing default values to the registry"));
    // Defining happened before and stays done; the catalogue is untouched.
    QCOMPARE(defaults.captureLimit, QStringLiteral("1"));
    QCOMPARE(readBytes(dat()), before);
    QVERIFY(!QFile::exists(bak()));
}

void TestMapDefaults::failureAtAnyRecordLeavesTheOldCatalogue_data() {
    QTest::addColumn<int>("failAt");
    // Row 0 is the good run; rows 1 to 4 stop at each of the four records in turn, the first and
    // the last included.
    for (int i = 0; i <= 4; ++i)
        QTest::addRow("%s", i == 0 ? "no failure" : qPrintable(QStringLiteral("record %1").arg(i))) << i;
}

void TestMapDefaults::failureAtAnyRecordLeavesTheOldCatalogue() {
    // A kill half-way is a write that stops at some record: maps.dat must
    // then still be the old catalogue, and after a good run the new one;
    // never a mix. The trailing piece is kept either way.
    QFETCH(int, failAt);
    // The four extra bytes do not make up a record: the catalogue still counts four records, and
    // the bytes must stay at its end.
    const QByteArray before = catalogue({"dm1", "dm2", "", "dm4"}) + QByteArray("tail");
    QVERIFY(writeBytes(dat(), before));
    // What an earlier interrupted run left beside the catalogue.
    const QString leftover = dat() + QStringLiteral(".KqWzTb");
    QVERIFY(writeBytes(leftover, "half"));
    MemorySettingsStore store;
    ScriptedPrompter prompter;
    MapRecord buffer;
    MapDefaults defaults;
    FailingApplier applier(m_dir.path(), store, prompter, buffer);
    applier.failAt = failAt;
    // Starts as false, so the check further down also fails if the callback never ran.
    bool stoppedWithOld = false;
    // With failAt 3, records 1 and 2 have already been written when this reads the catalogue, yet
    // it must still match the old bytes. The new records therefore cannot be written straight into
    // maps.dat.
    applier.onFailure = [&] { stoppedWithOld = readBytes(dat()) == before; };
    const auto result = applier.apply(boxes("1", "2", "3", "4", "5", "6"), defaults);
    applier.report(result);
    // The backup and the stored defaults come before the first record is written, so both checks
    // hold whether or not the run fails.
    QCOMPARE(readBytes(bak()), before);
    QCOMPARE(MapDefaults::load(store).speed, QStringLiteral("6"));
    QVERIFY(!QFile::exists(leftover));
    // Nothing half-written stays beside it either.
    QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("maps.dat.*")}, QDir::Files), QStringList());

    MapRecordFile file(dat());
    if (failAt == 0) {
        QCOMPARE(result, MapDefaultsApplier::Result::Applied);
        QVERIFY(prompter.boxes().isEmpty());
        const QList<MapRecord> after = records(dat());
        QCOMPARE(after.size(), 4);
        for (const MapRecord& r : after)
            QCOMPARE(limits(r), (QStringList{"2", "3", "1", "5", "6", "4"}));
        QVERIFY(readBytes(dat()).endsWith("tail"));
        // find() returns the record's number, counted from 1, and fills the buffer with that
        // record.
        QCOMPARE(file.find(QStringLiteral("dm2"), buffer), 2);
        QCOMPARE(buffer.value(MapRecord::FragLimit), QStringLiteral("2"));
        return;
    }
    QVERIFY(stoppedWithOld);
    QCOMPARE(result, MapDefaultsApplier::Result::ApplyFailed);
    QCOMPARE(prompter.boxes().size(), 1);
    QCOMPARE(prompter.boxes().first().text,
             QStringLiteral("Error applying default values to the map data file, no changes were made. \r\r"
                            "However, the default values have been stored, and will be used for any maps you "
                            "add in the future."));
    QCOMPARE(readBytes(dat()), before);
    // The record file's own view of the catalogue is the old one too.
    QCOMPARE(file.find(QStringLiteral("dm2"), buffer), 2);
    // 15 is the frag limit the record had before the run; the new value would have been 2.
    QCOMPARE(buffer.value(MapRecord::FragLimit), QStringLiteral("15"));
}

void TestMapDefaults::readOnlyCatalogueIsLeftAsItWas() {
    // The first record already cannot be written, and the file cannot be
    // replaced either; nothing has changed, and the box says so.
    const QByteArray before = catalogue({"dm1", "dm2"});
    QVERIFY(writeBytes(dat(), before));
    QString immutable;
    // Runs on every way out, including a failed check that returns early. The immutable flag has
    // to go first, because permissions cannot be changed while it is set, and the folder could not
    // be removed with such a file in it.
    const auto release = qScopeGuard([&] {
        if (!immutable.isEmpty())
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), immutable});
        QFile::setPermissions(dat(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    });
    QVERIFY(QFile::setPermissions(dat(), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    // An administrator writes read-only files: make the file immutable.
    if (QFile(dat()).open(QIODevice::ReadWrite)) {
        // Any result but 0 means the flag was not set, whether chattr failed or could not be
        // started. The test then fails here, as it could not create the condition it is about.
        if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), dat()}) != 0)
            QFAIL("This user may write read-only files and chattr cannot make one immutable");
        // Noted only after chattr succeeded, so the guard clears a flag only where one was set.
        immutable = dat();
    }
    MemorySettingsStore store;
    ScriptedPrompter prompter;
    MapRecord buffer;
    MapDefaults defaults;
    MapDefaultsApplier applier(m_dir.path(), store, prompter, buffer);
    const auto result = applier.apply(boxes("1", "2", "3", "4", "5", "6"), defaults);
    QCOMPARE(result, MapDefaultsApplier::Result::ApplyFailed);
    applier.report(result);
    QVERIFY(prompter.boxes().first().text.contains(QStringLiteral("no changes were made")));
    QCOMPARE(readBytes(dat()), before);
    // The backup is still made, since the catalogue can be read. The test before this one left a
    // backup with other contents, so a match shows that it was replaced.
    QCOMPARE(readBytes(bak()), before);
}

// No widgets are created here, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestMapDefaults)
#include "tst_MapDefaults.moc"
