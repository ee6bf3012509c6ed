// The map editor on the Maps page as its user meets it: clicks in the two
// lists show a map's record and level picture, edits go back into the
// record at the next click and at the end, and nothing else is written.
// Each case starts the program on a catalogue of its own.
#include "AppContext.h"
#include "CatalogueFixtures.h"
#include "MainWindow.h"
#include "MapNameList.h"
#include "PictureFixtures.h"
#include "ProfileTestStores.h"
#include "ScriptedPrompter.h"
#include "TestDoubles.h"
#include "WindowDriver.h"
#include "WindowSeams.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Fixtures;
using namespace PictureFixtures;

namespace {

// The catalogue of every case: records 1 to 4, listed as alpha, beta,
// delta, gamma. Each record's name is its file name in capitals; the
// limits are frag 15, time 12, capture 7, gravity 600, speed 300,
// knockback 900.
const QStringList Maps{"alpha", "beta", "gamma", "delta"};
constexpr int Alpha = 1, Beta = 2, Gamma = 3, Delta = 4;

const QColor Grey(128, 128, 128), Green(0, 200, 0);

struct Run : WindowSeams {
    QTemporaryDir dir;
    QString program = dir.filePath(QStringLiteral("program"));
    QString game = dir.filePath(QStringLiteral("game"));
    MemorySettingsStore settings;
    NoLauncher launcher;
    NoOpener opener;
    AppContext ctx;
    std::unique_ptr<MainWindow> w;
    int ends = 0;

    // Pictures: beta a JPEG in the program's Maps folder, gamma a TGA
    // levelshot of the game (300 x 200, red top row), the others none but
    // DEFAULT.jpg.
    explicit Run(const QByteArray& mapsel = QByteArray()) {
        QDir().mkpath(program);
        QDir().mkpath(game + QStringLiteral("/baseq3"));
        ctx = contextWith(&settings, &launcher, &opener, program, program);
        [&] {
            QVERIFY(writeBytes(mapsDat(), catalogue(Maps)));
            if (!mapsel.isEmpty())
                QVERIFY(writeBytes(program + QStringLiteral("/mapsel.txt"), mapsel));
            QVERIFY(writeJpeg(program + QStringLiteral("/Maps/DEFAULT.jpg"), Grey, QSize(240, 160)));
            QVERIFY(writeJpeg(program + QStringLiteral("/Maps/beta.jpg"), Green));
            QVERIFY(
                writeTga(game + QStringLiteral("/baseq3/levelshots/gamma.tga"), 300, 200, Qt::red, Qt::blue));
        }();
    }

    QString mapsDat() const { return program + QStringLiteral("/maps.dat"); }

    // As main() starts it, then on the Maps page by a click on its tab.
    void start() {
        w = std::make_unique<MainWindow>(ctx);
        w->instanceLockPath = dir.filePath(QStringLiteral("brindlock.lock"));
        w->endProgram = [this] { ++ends; };
        w->Q3Path = game;
        w->connectHandlers(nullptr);
        w->ShowFromPathDialog();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        WindowDriver(w.get()).showPage(QStringLiteral("SSTab1"), 2);
        prompter.clear();
    }

    // What the user does to replace a box's text: select it all, type over.
    void retype(const QString& box, const QString& text) {
        WindowDriver d(w.get());
        d.keyClick(box, Qt::Key_End);
        d.keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
        d.keyClick(box, Qt::Key_Delete);
        d.type(box, text);
    }

    // The editor as shown: name, file, then time, frag, capture, gravity,
    // speed, knockback.
    QStringList shown() const {
        return {w->lblMap->text(),          w->lblMapFilename->text(),     w->txtMapTimeLimit->text(),
                w->txtMapFragLimit->text(), w->txtMapCapturelimit->text(), w->txtMapGravity->text(),
                w->txtMapSpeed->text(),     w->txtMapKnockback->text()};
    }
};

QStringList shownAsStored(const QString& file) {
    return {file.toUpper(), file, "12", "15", "7", "600", "300", "900"};
}

// Record n of a catalogue's bytes replaced by r.
QByteArray withRecord(QByteArray bytes, int n, const MapRecord& r) {
    bytes.replace((n - 1) * MapRecord::Size, MapRecord::Size, r.toBytes());
    return bytes;
}

bool previewShowsJpeg(const MainWindow& w) {
    return !w.imgMap1->isHidden() && w.imgMap->isHidden();
}

QColor centreOf(const QLabel* view) {
    const QImage image = view->pixmap().toImage();
    return image.isNull() ? QColor() : QColor(image.pixel(image.width() / 2, image.height() / 2));
}

} // namespace

class TestMapEditor : public QObject {
    Q_OBJECT
private slots:
    void startShowsFirstMap_data();
    void startShowsFirstMap();
    void clickShowsMapAndPicture_data();
    void clickShowsMapAndPicture();
    void picturesAsDrawn();
    void noPictureAnywhere();
    void damagedPicture_data();
    void damagedPicture();
    void writeBack_data();
    void writeBack();
    void blankNameDropsEveryEdit();
    void positionSetByCodeShowsAtOnce();
    void closingKeepsEveryRecord_data();
    void closingKeepsEveryRecord();
    void selectedEntryWithoutRecord();
    void availableEntryWithoutRecord();
};

void TestMapEditor::startShowsFirstMap_data() {
    QTest::addColumn<QByteArray>("mapsel");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("record");
    QTest::newRow("no selection: first available") << QByteArray() << "alpha" << Alpha;
    QTest::newRow("first selected") << QByteArray("gamma\r\nbeta\r\n") << "gamma" << Gamma;
}

void TestMapEditor::startShowsFirstMap() {
    QFETCH(QByteArray, mapsel);
    QFETCH(QString, file);
    QFETCH(int, record);
    Run run(mapsel);
    run.start();
    QCOMPARE(run.shown(), shownAsStored(file));
    QCOMPARE(run.w->CurMapRec, record);
    QCOMPARE(run.w->MapList->currentRow(), 0);
}

// list: the list clicked; row: its entry.
void TestMapEditor::clickShowsMapAndPicture_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("record");
    QTest::addColumn<bool>("jpeg");
    QTest::addColumn<QColor>("colour"); // centre of the picture shown
    QTest::newRow("available, program JPEG") << "MapList" << 1 << "beta" << Beta << true << Green;
    QTest::newRow("available, levelshot TGA")
        << "MapList" << 3 << "gamma" << Gamma << false << QColor(Qt::blue);
    QTest::newRow("available, DEFAULT.jpg") << "MapList" << 2 << "delta" << Delta << true << Grey;
    QTest::newRow("selected, program JPEG") << "SelMap" << 1 << "beta" << Beta << true << Green;
    QTest::newRow("selected, levelshot TGA")
        << "SelMap" << 0 << "gamma" << Gamma << false << QColor(Qt::blue);
}

void TestMapEditor::clickShowsMapAndPicture() {
    QFETCH(QString, list);
    QFETCH(int, row);
    QFETCH(QString, file);
    QFETCH(int, record);
    QFETCH(bool, jpeg);
    QFETCH(QColor, colour);
    Run run("delta\r\ngamma\r\nbeta\r\n");
    run.start();
    // Start-up showed delta (DEFAULT.jpg); the click shows another map first
    // where the row would show delta again.
    if (file == QLatin1String("delta"))
        WindowDriver(run.w.get()).choose(QStringLiteral("MapList"), 1);
    const int shift = list == QLatin1String("SelMap") ? 1 : 0; // delta first
    WindowDriver(run.w.get()).choose(list, row + shift);
    QCOMPARE(run.shown(), shownAsStored(file));
    QCOMPARE(run.w->CurMapRec, record);
    QCOMPARE(previewShowsJpeg(*run.w), jpeg);
    const QLabel* view = jpeg ? run.w->imgMap1 : run.w->imgMap;
    QVERIFY2(near(centreOf(view), colour), qPrintable(centreOf(view).name()));
    QVERIFY(run.prompter.boxes().isEmpty());
}

// A JPEG fills the preview, stretched; a TGA lies at its own size in the
// preview's top-left corner, cut off at its edges.
void TestMapEditor::picturesAsDrawn() {
    Run run;
    run.start();
    MainWindow& w = *run.w;
    WindowDriver(&w).choose(QStringLiteral("MapList"), 1); // beta, 64 x 48
    QVERIFY(w.imgMap1->isVisible());
    const QImage stretched = w.imgMap1->grab().toImage();
    QCOMPARE(stretched.size(), w.imgMap1->size());
    QVERIFY(near(QColor(stretched.pixel(0, 0)), Green));
    QVERIFY(near(QColor(stretched.pixel(stretched.width() - 1, stretched.height() - 1)), Green));

    WindowDriver(&w).choose(QStringLiteral("MapList"), 3); // gamma, 300 x 200
    QVERIFY(w.imgMap->isVisible());
    QVERIFY(!w.imgMap1->isVisible());
    QCOMPARE(w.imgMap->pixmap().size(), QSize(300, 200));
    const QImage drawn = w.imgMap->grab().toImage();
    QCOMPARE(drawn.size(), w.imgMap->size());
    QVERIFY(drawn.width() < 300 && drawn.height() < 200);
    QCOMPARE(QColor(drawn.pixel(0, 0)), QColor(Qt::red));
    QCOMPARE(QColor(drawn.pixel(drawn.width() - 1, 0)), QColor(Qt::red));
    QCOMPARE(QColor(drawn.pixel(0, 1)), QColor(Qt::blue));
    QCOMPARE(QColor(drawn.pixel(drawn.width() - 1, drawn.height() - 1)), QColor(Qt::blue));
}

// Without DEFAULT.jpg a map without a picture leaves the preview empty.
void TestMapEditor::noPictureAnywhere() {
    Run run;
    QVERIFY(QFile::remove(run.program + QStringLiteral("/Maps/DEFAULT.jpg")));
    run.start();
    MainWindow& w = *run.w;
    WindowDriver(&w).choose(QStringLiteral("MapList"), 1); // beta's JPEG
    QVERIFY(previewShowsJpeg(w));
    WindowDriver(&w).choose(QStringLiteral("MapList"), 2); // delta
    QVERIFY(w.imgMap->isVisible());
    QVERIFY(!w.imgMap1->isVisible());
    QVERIFY(w.imgMap->pixmap().isNull());
    QCOMPARE(run.shown(), shownAsStored(QStringLiteral("delta")));
}

// The first picture found is the one shown, also when it cannot be read;
// the click goes on quietly.
void TestMapEditor::damagedPicture_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("picture"); // below the program folder
    QTest::addColumn<bool>("previewKept");
    QTest::newRow("available, damaged JPEG keeps the preview") << "MapList"
                                                               << "Maps/delta.jpg" << true;
    QTest::newRow("selected, damaged JPEG keeps the preview") << "SelMap"
                                                              << "Maps/delta.jpg" << true;
    QTest::newRow("available, damaged TGA leaves it empty") << "MapList"
                                                            << "Maps/delta.tga" << false;
    QTest::newRow("selected, damaged TGA leaves it empty") << "SelMap"
                                                           << "Maps/delta.tga" << false;
}

void TestMapEditor::damagedPicture() {
    QFETCH(QString, list);
    QFETCH(QString, picture);
    QFETCH(bool, previewKept);
    Run run("beta\r\ndelta\r\n");
    QVERIFY(writeBytes(run.program + u'/' + picture, "not a picture"));
    // Behind the damaged one, a picture that is never reached.
    QVERIFY(writeTga(run.game + QStringLiteral("/baseq3/levelshots/delta.tga"), 8, 8, Qt::red, Qt::red));
    run.start();
    MainWindow& w = *run.w;
    QVERIFY(previewShowsJpeg(w)); // beta's
    const qint64 before = w.imgMap1->pixmap().cacheKey();
    WindowDriver(&w).choose(list, list == QLatin1String("SelMap") ? 1 : 2);
    QCOMPARE(run.shown(), shownAsStored(QStringLiteral("delta")));
    QCOMPARE(w.CurMapRec, Delta);
    QVERIFY(run.prompter.boxes().isEmpty());
    QCOMPARE(run.ends, 0);
    if (previewKept) {
        QVERIFY(previewShowsJpeg(w));
        QCOMPARE(w.imgMap1->pixmap().cacheKey(), before);
    } else {
        QVERIFY(!previewShowsJpeg(w));
        QVERIFY(w.imgMap->pixmap().isNull());
    }
}

// An edit goes into the record at the next click, also on the map shown,
// which then shows as stored.
void TestMapEditor::writeBack_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shownAgain");
    const QString name31 = QStringLiteral("The Longest Yard of All Arenas!");
    QCOMPARE(name31.size(), 31);
    QTest::newRow("frag limit of one digit") << "MapList"
                                             << "txtMapFragLimit"
                                             << "5" << int(MapRecord::FragLimit) << "5  "
                                             << "5";
    QTest::newRow("gravity of four digits") << "MapList"
                                            << "txtMapGravity"
                                            << "1250" << int(MapRecord::Gravity) << "1250"
                                            << "1250";
    QTest::newRow("time limit emptied") << "SelMap"
                                        << "txtMapTimeLimit"
                                        << "" << int(MapRecord::TimeLimit) << "   "
                                        << "";
    QTest::newRow("name of 31 characters cut to 30")
        << "MapList"
        << "lblMap" << name31 << int(MapRecord::Name) << name31.left(30) << name31.left(30);
    QTest::newRow("name stored with its blanks, shown without")
        << "SelMap"
        << "lblMap"
        << "  Pain  " << int(MapRecord::Name) << QStringLiteral("  Pain").leftJustified(30) << "Pain";
}

void TestMapEditor::writeBack() {
    QFETCH(QString, list);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(int, field);
    QFETCH(QString, stored);
    QFETCH(QString, shownAgain);
    Run run("gamma\r\nbeta\r\n");
    run.start();
    const QByteArray before = readBytes(run.mapsDat());
    WindowDriver d(run.w.get());
    d.choose(list, 1); // beta in either list
    QCOMPARE(run.w->CurMapRec, Beta);
    run.retype(box, typed);
    QCOMPARE(readBytes(run.mapsDat()), before); // nothing saved at once

    d.choose(list, 1); // the same map again
    MapRecord expected = record(QStringLiteral("beta"));
    expected.set(MapRecord::Field(field), typed);
    QCOMPARE(expected.raw(MapRecord::Field(field)), stored);
    QCOMPARE(readBytes(run.mapsDat()), withRecord(before, Beta, expected));
    QCOMPARE(run.w->findChild<QLineEdit*>(box)->text(), shownAgain);
    QCOMPARE(run.w->CurMapRec, Beta);
}

void TestMapEditor::blankNameDropsEveryEdit() {
    Run run;
    run.start();
    const QByteArray before = readBytes(run.mapsDat());
    WindowDriver d(run.w.get());
    d.choose(QStringLiteral("MapList"), 1); // beta
    run.retype(QStringLiteral("txtMapFragLimit"), QStringLiteral("5"));
    run.retype(QStringLiteral("txtMapSpeed"), QStringLiteral("999"));
    run.retype(QStringLiteral("lblMap"), QStringLiteral("   "));
    d.choose(QStringLiteral("MapList"), 0); // alpha
    QCOMPARE(readBytes(run.mapsDat()), before);
    d.choose(QStringLiteral("MapList"), 1);
    QCOMPARE(run.shown(), shownAsStored(QStringLiteral("beta")));
}

// Setting a list's position from code shows the map before the setting
// returns.
void TestMapEditor::positionSetByCodeShowsAtOnce() {
    Run run("gamma\r\nbeta\r\n");
    run.start();
    QVERIFY(run.w->setListIndex(run.w->SelMap, 1));
    QCOMPARE(run.shown(), shownAsStored(QStringLiteral("beta")));
    QCOMPARE(run.w->CurMapRec, Beta);
    QVERIFY(previewShowsJpeg(*run.w));
    QVERIFY(run.w->setListIndex(run.w->MapList, 3));
    QCOMPARE(run.shown(), shownAsStored(QStringLiteral("gamma")));
    QCOMPARE(run.w->CurMapRec, Gamma);
}

// After each kind of click, closing the program leaves every record as
// stored, unless a field was edited.
void TestMapEditor::closingKeepsEveryRecord_data() {
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<QString>("frag"); // typed into the frag limit last, "" for none
    QTest::addColumn<int>("edited");   // the record that takes it
    QTest::newRow("start-up alone") << ""
                                    << "" << 0;
    QTest::newRow("start-up, then an edit") << ""
                                            << "9" << 0;
    QTest::newRow("available entry") << "MapList:2"
                                     << "" << 0;
    QTest::newRow("available entry twice") << "MapList:2 MapList:2"
                                           << "" << 0;
    QTest::newRow("available entry, arrow key") << "MapList:0 key:MapList"
                                                << "" << 0;
    QTest::newRow("available entry set by code") << "code:MapList:3"
                                                 << "" << 0;
    QTest::newRow("selected entry") << "SelMap:1"
                                    << "" << 0;
    QTest::newRow("selected entry, then available entry") << "SelMap:1 MapList:1"
                                                          << "" << 0;
    QTest::newRow("available entry, then selected entry") << "MapList:2 SelMap:0"
                                                          << "" << 0;
    QTest::newRow("available entry with an edit") << "MapList:2"
                                                  << "9" << Delta;
    QTest::newRow("selected entry, edit, available entry") << "SelMap:1"
                                                           << "9" << Beta;
    QTest::newRow("selected entry whose record is gone") << "MapList:1 gone:Gamma SelMap:0"
                                                         << "9" << 0;
}

void TestMapEditor::closingKeepsEveryRecord() {
    QFETCH(QString, clicks);
    QFETCH(QString, frag);
    QFETCH(int, edited);
    Run run("gamma\r\nbeta\r\n");
    run.start();
    MainWindow& w = *run.w;
    WindowDriver d(&w);
    QByteArray expected = readBytes(run.mapsDat());
    const QStringList steps = clicks.split(u' ', Qt::SkipEmptyParts);
    for (const QString& step : steps) {
        const QStringList p = step.split(u':');
        if (p[0] == QLatin1String("key")) {
            d.keyClick(p[1], Qt::Key_Down);
        } else if (p[0] == QLatin1String("code")) {
            QVERIFY(w.setListIndex(w.findChild<QListView*>(p[1]), p[2].toInt()));
        } else if (p[0] == QLatin1String("gone")) {
            // The map got another file name on disk.
            expected = withRecord(expected, Gamma, record(QStringLiteral("omega")));
            QVERIFY(writeBytes(run.mapsDat(), expected));
        } else {
            d.choose(p[0], p[1].toInt());
        }
    }
    if (!frag.isEmpty()) {
        run.retype(QStringLiteral("txtMapFragLimit"), frag);
        // The Available list's last click counts at the end only below its
        // first entry; the Selected list's edit reaches the record at the
        // next click in a list.
        if (steps.value(steps.size() - 1).startsWith(QLatin1String("SelMap")) && edited)
            d.choose(QStringLiteral("MapList"), 1);
    }
    if (edited) {
        MapRecord r = record(Maps.at(edited - 1));
        r.set(MapRecord::FragLimit, frag);
        expected = withRecord(expected, edited, r);
    }
    d.click(QStringLiteral("cmdClose"));
    QCOMPARE(run.ends, 1);
    QCOMPARE(readBytes(run.mapsDat()), expected);
}

// A Selected entry whose map is no longer in the catalogue says so; the
// editor is untied from the map it still shows, and the program goes on.
void TestMapEditor::selectedEntryWithoutRecord() {
    Run run("gamma\r\nbeta\r\n");
    run.start();
    MainWindow& w = *run.w;
    WindowDriver d(&w);
    QByteArray bytes = withRecord(readBytes(run.mapsDat()), Beta, record(QStringLiteral("omega")));
    QVERIFY(writeBytes(run.mapsDat(), bytes));
    d.choose(QStringLiteral("SelMap"), 1); // beta
    QCOMPARE(run.prompter.boxes().size(), 1);
    const ScriptedPrompter::Box& box = run.prompter.boxes().at(0);
    QCOMPARE(box.text, QStringLiteral("The map \"beta\" is not in the map catalogue (maps.dat)."));
    QCOMPARE(box.title, QStringLiteral("Note"));
    QCOMPARE(box.icon, Prompter::Icon::Information);
    QCOMPARE(box.buttons, Prompter::Buttons::Ok);
    QCOMPARE(w.CurMapRec, -1);
    QVERIFY(!w.MapDataBad);
    QCOMPARE(run.ends, 0);
    QVERIFY(w.isVisible());
    QCOMPARE(run.shown(), shownAsStored(QStringLiteral("gamma")));

    // What is typed now belongs to no record.
    run.retype(QStringLiteral("txtMapFragLimit"), QStringLiteral("9"));
    d.choose(QStringLiteral("MapList"), 0);
    QCOMPARE(readBytes(run.mapsDat()), bytes);
    QCOMPARE(run.shown(), shownAsStored(QStringLiteral("alpha")));
    QCOMPARE(w.CurMapRec, Alpha);
}

// An Available entry without a record means the catalogue changed under the
// program: after the note it ends, leaving maps.dat alone but saving the rest.
void TestMapEditor::availableEntryWithoutRecord() {
    Run run;
    run.start();
    MainWindow& w = *run.w;
    WindowDriver d(&w);
    d.choose(QStringLiteral("MapList"), 1); // beta
    run.retype(QStringLiteral("txtMapFragLimit"), QStringLiteral("9"));
    QByteArray bytes = withRecord(readBytes(run.mapsDat()), Delta, record(QStringLiteral("omega")));
    QVERIFY(writeBytes(run.mapsDat(), bytes));
    d.choose(QStringLiteral("MapList"), 2); // delta
    QCOMPARE(run.prompter.boxes().size(), 1);
    const ScriptedPrompter::Box& box = run.prompter.boxes().at(0);
    QCOMPARE(box.text, QStringLiteral("Exiting before going the map data becomes corrupted!"));
    QCOMPARE(box.title, QStringLiteral("Note"));
    QCOMPARE(box.icon, Prompter::Icon::Information);
    QCOMPARE(box.buttons, Prompter::Buttons::Ok);
    QVERIFY(w.MapDataBad);
    QCOMPARE(w.CurMapRec, -1);
    QCOMPARE(run.ends, 1);
    // beta's edit went back at the click, before the lookup.
    MapRecord beta = record(QStringLiteral("beta"));
    beta.set(MapRecord::FragLimit, QStringLiteral("9"));
    QCOMPARE(readBytes(run.mapsDat()), withRecord(bytes, Beta, beta));
    QVERIFY(QFile::exists(run.program + QStringLiteral("/mapsel.txt")));
}

QTEST_MAIN(TestMapEditor)
#include "tst_MapEditor.moc"
