/*
 * Runs the main window's map catalogue against two temporary directories, one for the program's
 * files and one for the game's, and checks both the lists on screen and the files left behind.
 * Before each test, init builds a window and then writes the same starting files, so a test begins
 * with data on disk but nothing loaded from it. The tests call the window directly or press its
 * buttons through a driver. Messages go to a scripted prompter, and runs of the two lists' click
 * handlers are logged in m_clicks, which tests clear just before the step they measure.
 */
#include "CatalogueFiles.h"
#include "CatalogueFixtures.h"
#include "MainWindow.h"
#include "MapNameList.h"
#include "MapSearchWindow.h"
#include "ScriptedPrompter.h"
#include "WindowDriver.h"

#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Fixtures;

namespace {

// Reads through the model, so one helper serves MapList, SelMap and pakMaps whatever their list
// class. The texts come in model order, which lets the tests compare sorting too.
QStringList entries(const QListView* list) {
    QStringList out;
    const QAbstractItemModel* model = list->model();
    for (int i = 0; i < model->rowCount(); ++i)
        out.append(model->index(i, 0).data().toString());
    return out;
}

} // namespace

class TestCatalogueWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void startUpImportFillsTheLists();
    void searchButtonAddsAndReloads();
    void progressWindowStaysWhileSearching();
    void progressWindowShowsFramesNotSteps();
    void fullCatalogueFromTheButton();
    void reloadOfUnchangedListsStartsAfresh();
    void defaultButton();
    void saveAndAddKeepTheirRules();

private:
    QString program(const QString& f) const { return m_program->path() + u'/' + f; }
    QString game(const QString& f) const { return m_game->path() + u'/' + f; }

    // Assigning a new directory in init deletes the previous one with its contents, so no file
    // passes from one test to the next.
    std::unique_ptr<QTemporaryDir> m_program;
    std::unique_ptr<QTemporaryDir> m_game;
    ScriptedPrompter m_prompter;
    MemorySettingsStore m_settings;
    // Points at m_prompter and m_settings, which is why these are members that outlive m_w and not
    // locals of init.
    AppContext m_ctx;
    std::unique_ptr<MainWindow> m_w;
    // One entry per handler run, the list's name and its current text, in order. "MapList Alpha"
    // before "SelMap beta" therefore also shows which list's handler ran first.
    QStringList m_clicks;
};

void TestCatalogueWindow::init() {
    m_program = std::make_unique<QTemporaryDir>();
    m_game = std::make_unique<QTemporaryDir>();
    m_prompter.clear();
    // Assigning an empty store drops what the last test saved, such as the FragLimit of 33, while
    // the object keeps its address.
    m_settings = MemorySettingsStore();
    m_clicks.clear();
    m_ctx = AppContext();
    m_ctx.prompter = &m_prompter;
    m_ctx.settings = &m_settings;
    m_ctx.factoryDir = m_ctx.dataDir = m_program->path();
    // The window is built before the files below exist, so it cannot have read them. A test has to
    // call LoadMaps, GetMapsFromBaseDir or a button before it looks at the lists.
    m_w = std::make_unique<MainWindow>(m_ctx);
    m_w->Q3Path = m_game->path();
    m_w->connectCatalogue();
    // As when the Maps page shows.
    m_w->Frame14->setEnabled(true);
    m_w->Picture3->setEnabled(true);
    // Stand-ins for the map editor's click handlers: which entry is current
    // when they run.
    m_w->onClick(m_w->MapList, [this] {
        m_clicks << QStringLiteral("MapList ") + m_w->MapList->text(m_w->MapList->currentRow());
    });
    // Relies on an entry being current whenever it runs, since the text is read through
    // currentItem().
    m_w->onClick(m_w->SelMap,
                 [this] { m_clicks << QStringLiteral("SelMap ") + m_w->SelMap->currentItem()->text(); });

    // Four records, unsorted, in mixed case and one without a name. The nameless one counts in the
    // file but is not listed in MapList.
    QVERIFY(writeBytes(program("maps.dat"), catalogue({"zeta", "Alpha", "", "beta"})));
    // "nope" is not in the catalogue and drops out on loading. "ALPHA " matches Alpha despite its
    // case and trailing blank, and keeps its own spelling in SelMap.
    QVERIFY(writeBytes(program("mapsel.txt"), "beta\r\nnope\r\nALPHA \r\n"));
    // ZETA differs from the catalogue's zeta in case alone, so a search adds just Gamma, though
    // pakMaps lists both.
    QVERIFY(writeZip(game("baseq3/extra.pk3"), {"maps/Gamma.bsp", "maps/ZETA.bsp"}));
    QVERIFY(writeBytes(game("baseq3/maps/delta.bsp"), "x"));
    QVERIFY(writeBytes(program("maplist.txt"), "Echo\r\n"));
}

void TestCatalogueWindow::cleanup() {
    // Destroys the window while the directories, settings and prompter it was given still exist;
    // the next init replaces or resets them.
    m_w.reset();
}

void TestCatalogueWindow::startUpImportFillsTheLists() {
    // Saved before the import, so the value can travel from the store through DefFragLimit into
    // the records that the import adds.
    QVERIFY(m_settings.save("Defaults", "FragLimit", "33"));
    m_w->MapCheckAtStartup = true;
    m_w->GetMapsFromBaseDir();
    QCOMPARE(m_w->DefFragLimit, QStringLiteral("33"));
    QCOMPARE(entries(m_w->pakMaps), (QStringList{"Gamma.bsp", "ZETA.bsp"}));
    // A cleared pointer alone would not show that the progress window was deleted, so the window's
    // children are searched as well.
    QVERIFY(!m_w->frmMapSearch);
    QVERIFY(m_w->findChildren<MapSearchWindow*>().isEmpty());
    QVERIFY(m_prompter.boxes().isEmpty());
    QVERIFY(!QFile::exists(program("maplist.txt")));
    // The four old records plus Gamma, delta and Echo make 7.
    QCOMPARE(files(program("maps.dat")).size(), 7);
    // Indexes 0 to 3 are the old records, so 4 is the first one added.
    QCOMPARE(records(program("maps.dat")).at(4).value(MapRecord::FragLimit), QStringLiteral("33"));

    m_clicks.clear();
    m_w->LoadMaps();
    QCOMPARE(entries(m_w->MapList), (QStringList{"Alpha", "beta", "delta", "Echo", "Gamma", "zeta"}));
    QCOMPARE(m_w->MapList->selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(entries(m_w->SelMap), (QStringList{"beta", "ALPHA "}));
    QCOMPARE(m_clicks, (QStringList{"MapList Alpha", "SelMap beta"}));
    // Counts from 1 in file order: Alpha is the second record of maps.dat, after zeta, although it
    // comes first in the sorted list.
    QCOMPARE(m_w->CurMapRec, 2);
    QCOMPARE(m_w->Frame14->title(), QStringLiteral("6 Available Maps"));
    QCOMPARE(m_w->Frame15->title(), QStringLiteral("2 Maps Selected"));
}

void TestCatalogueWindow::searchButtonAddsAndReloads() {
    m_w->LoadMaps();
    // A change to the Selected list since: the reload brings back the saved one.
    m_w->SelMap->addItem(QStringLiteral("zeta"));
    m_clicks.clear();
    WindowDriver(m_w.get()).click(QStringLiteral("cmdSearchMaps"));
    QVERIFY(!m_w->frmMapSearch);
    // Gamma from the pk3 is new, but delta is absent: the loose bsp file is picked up by the
    // start-up import and not by the button.
    QCOMPARE(entries(m_w->MapList), (QStringList{"Alpha", "beta", "Gamma", "zeta"}));
    QCOMPARE(entries(m_w->SelMap), (QStringList{"beta", "ALPHA "}));
    QCOMPARE(m_clicks, (QStringList{"MapList Alpha", "SelMap beta"}));
    QCOMPARE(m_w->Frame14->title(), QStringLiteral("4 Available Maps"));
    // The import list is start-up's, not the button's.
    QVERIFY(QFile::exists(program("maplist.txt")));
}

// Escape, which a dialog takes as its close, must not take the progress
// window away while the search still works and writes into it; a second press
// of Search in the meantime starts nothing.
void TestCatalogueWindow::progressWindowStaysWhileSearching() {
    m_w->show();
    // Becomes null by itself when the window is deleted. Null would also fit a window that never
    // appeared, which is why shownAfterEscape is checked too.
    QPointer<MapSearchWindow> seen;
    bool shownAfterEscape = false;
    // The click below returns only after the search, so the zero timer is the way into its middle:
    // it fires when the search lets events through. With no progress window at that moment the
    // flag stays false and the test fails.
    QTimer::singleShot(0, this, [&] {
        seen = m_w->frmMapSearch;
        if (!seen)
            return;
        QTest::keyClick(seen, Qt::Key_Escape);
        shownAfterEscape = seen->isVisible();
        m_w->runClick(m_w->cmdSearchMaps);
    });
    WindowDriver(m_w.get()).click(QStringLiteral("cmdSearchMaps"));
    QVERIFY(seen.isNull()); // the window existed and is gone again
    QVERIFY(shownAfterEscape);
    QVERIFY(m_prompter.boxes().isEmpty());
    QCOMPARE(entries(m_w->pakMaps), (QStringList{"Gamma.bsp", "ZETA.bsp"}));
    QCOMPARE(files(program("maps.dat")).size(), 5);
}

// The labels as they were painted, each time one was.
class PaintLog : public QObject {
public:
    QStringList headers, statuses;

protected:
    // Installed on the application, so it sees events for other widgets too. The cast relies on
    // the two object names belonging to labels.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            if (watched->objectName() == u"lblHeader")
                headers << static_cast<QLabel*>(watched)->text();
            else if (watched->objectName() == u"lblStatus")
                statuses << static_cast<QLabel*>(watched)->text();
        }
        // Lets the event go on to the label; true would suppress the very painting that is being
        // counted.
        return false;
    }
};

// A search of thousands of maps paints its labels once per frame of the
// display at most, not once per map, and the last texts are on the screen
// before the window closes.
void TestCatalogueWindow::progressWindowShowsFramesNotSteps() {
    QList<QByteArray> members;
    for (int i = 0; i < 3000; ++i)
        members << "maps/many" + QByteArray::number(i) + ".bsp";
    QVERIFY(writeZip(game("baseq3/many.pk3"), members));
    m_w->show();
    PaintLog log;
    qApp->installEventFilter(&log);
    QElapsedTimer timer;
    timer.start();
    m_w->runClick(m_w->cmdSearchMaps);
    // Taken before the checks so that it covers the search alone. At 16 ms a frame, a search of
    // 800 ms may paint 800 / 16 + 4 = 54 times, far below one paint for each of 3000 maps.
    const qint64 elapsed = timer.elapsed();
    qApp->removeEventFilter(&log);
    QVERIFY(m_prompter.boxes().isEmpty());
    QCOMPARE(files(program("maps.dat")).size(), 5 + 3000);
    // last() needs a list that is not empty, and with no paints at all the upper limit below would
    // prove nothing.
    QVERIFY(!log.statuses.isEmpty());
    QCOMPARE(log.headers.last(), QStringLiteral("Done"));
    QCOMPARE(log.statuses.last(), QStringLiteral("Finished loading maps"));
    // 60 frames a second, and a few paints of the opening and the close.
    QVERIFY2(log.statuses.size() <= elapsed / 16 + 4,
             qPrintable(QStringLiteral("%1 paints in %2 ms").arg(log.statuses.size()).arg(elapsed)));
}

// The button meets a full catalogue: it says so, and the lists are reloaded.
void TestCatalogueWindow::fullCatalogueFromTheButton() {
    QStringList names;
    // Fills the catalogue to its limit, so Gamma from the pk3 is the new map that finds no room.
    for (int i = 0; i < MapRecordFile::MaxRecords; ++i)
        names << QStringLiteral("m%1").arg(i);
    QVERIFY(writeBytes(program("maps.dat"), catalogue(names)));
    m_w->runClick(m_w->cmdSearchMaps);
    QCOMPARE(m_prompter.boxes().size(), 1);
    const ScriptedPrompter::Box box = m_prompter.boxes().first();
    QCOMPARE(box.text,
             QStringLiteral("The map catalogue is full: it cannot hold more than 32766 maps, so no new "
                            "maps could be added.\r\rDelete maps that you no longer play to make room "
                            "for new ones."));
    QCOMPARE(box.title, QStringLiteral("Warning"));
    // LoadMaps is not called here, so the full list can come only from the button's own reload.
    QCOMPARE(m_w->MapList->count(), MapRecordFile::MaxRecords);
}

// A reload that finds the same maps leaves the list as a fresh fill does:
// the first entry current and alone selected, its click handler run again.
void TestCatalogueWindow::reloadOfUnchangedListsStartsAfresh() {
    m_w->LoadMaps();
    // Leaves two rows selected and a current row other than the first, so the checks after the
    // reload cannot pass by leftover state.
    m_w->MapList->setCurrentRow(2, QItemSelectionModel::ClearAndSelect);
    m_w->MapList->setRowSelected(1, true);
    m_clicks.clear();
    m_w->LoadMaps();
    QCOMPARE(entries(m_w->MapList), (QStringList{"Alpha", "beta", "zeta"}));
    QCOMPARE(m_w->MapList->currentRow(), 0);
    QCOMPARE(m_w->MapList->selectedRows(), QList<int>{0});
    QCOMPARE(m_clicks, (QStringList{"MapList Alpha", "SelMap beta"}));
    QCOMPARE(m_w->Frame14->title(), QStringLiteral("3 Available Maps"));
}

void TestCatalogueWindow::defaultButton() {
    // Six different values, so that two limits swapped on the way to the records would show.
    m_w->txtMapCapturelimit->setText(QStringLiteral("3"));
    m_w->txtMapFragLimit->setText(QStringLiteral("25"));
    m_w->txtMapTimeLimit->setText(QStringLiteral("15"));
    m_w->txtMapKnockback->setText(QStringLiteral("500"));
    m_w->txtMapGravity->setText(QStringLiteral("700"));
    m_w->txtMapSpeed->setText(QStringLiteral("300"));
    const QByteArray before = readBytes(program("maps.dat"));

    // The answer is queued first because the question is asked while the click is still running.
    m_prompter.queue(Prompter::Answer::No);
    WindowDriver(m_w.get()).click(QStringLiteral("cmdDefault"));
    QCOMPARE(m_prompter.boxes().size(), 1);
    QCOMPARE(m_w->DefFragLimit, QStringLiteral("20"));
    QCOMPARE(readBytes(program("maps.dat")), before);

    m_prompter.queue(Prompter::Answer::Yes);
    WindowDriver(m_w.get()).click(QStringLiteral("cmdDefault"));
    QCOMPARE(m_prompter.boxes().size(), 2);
    QCOMPARE(m_w->DefFragLimit, QStringLiteral("25"));
    QCOMPARE(m_w->DefKnockBack, QStringLiteral("500"));
    QCOMPARE(m_settings.read("Defaults", "Speed", ""), QStringLiteral("300"));
    QCOMPARE(readBytes(program("maps.bak")), before);
    // limits() gives frag, time, capture, gravity, speed and knockback, in that order. The loop
    // includes the nameless record.
    for (const MapRecord& r : records(program("maps.dat")))
        QCOMPARE(limits(r), (QStringList{"25", "15", "3", "700", "300", "500"}));
    QVERIFY(m_w->cursor().shape() != Qt::WaitCursor);
}

void TestCatalogueWindow::saveAndAddKeepTheirRules() {
    m_w->SelMap->addItems({"dm1  ", "DM2"});
    m_w->SaveMaps();
    // Entries are written as they stand, trailing blanks included, with a line end after the last
    // one too.
    QCOMPARE(readBytes(program("mapsel.txt")), QByteArray("dm1  \r\nDM2\r\n"));

    m_w->LoadMaps();
    m_clicks.clear();
    // Sorting ignores case: ALPHB lands between Alpha and beta, where a comparison by character
    // code would put it before Alpha. Neither insertion runs the click handler, even when "a"
    // takes the first row.
    m_w->addAvailableMap(QStringLiteral("ALPHB"));
    m_w->addAvailableMap(QStringLiteral("a"));
    QCOMPARE(entries(m_w->MapList), (QStringList{"a", "Alpha", "ALPHB", "beta", "zeta"}));
    QVERIFY(m_clicks.isEmpty());
}

QTEST_MAIN(TestCatalogueWindow)
#include "tst_CatalogueWindow.moc"
