// The program's start and end as the user meets them: the game location
// dialog, the main window's load step with its catalogue checks, and the
// unload step. Each case gets its own factory folder with the built data
// files, a data folder not made yet, its own settings file, instance lock
// and game folder.
#include "AppContext.h"
#include "CatalogueStartup.h"
#include "DesktopOpener.h"
#include "IniSettingsStore.h"
#include "MainWindow.h"
#include "MapLists.h"
#include "MapNameList.h"
#include "MapRecord.h"
#include "MapRecordFile.h"
#include "PathDialog.h"
#include "ProcessLauncher.h"
#include "ProfileTestStores.h"
#include "SingleInstance.h"
#include "TestDoubles.h"
#include "WindowDriver.h"
#include "WindowSeams.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

#include <memory>

namespace {

// The real settings file, with saves that can be made to fail.
class FailableSettings : public SettingsStore {
public:
    // The wrapped store works on a real settings file, so a value saved in one start() is there
    // for the next one in the same test.
    explicit FailableSettings(const QString& file) : m_inner(file) {}
    QString read(const QString& section, const QString& key, const QString& def) const override {
        return m_inner.read(section, key, def);
    }
    using SettingsStore::read;
    // While failSaves is set the inner store is not asked at all: the && stops at the first
    // operand, so the file keeps its old value and the caller gets false.
    bool save(const QString& section, const QString& key, const QString& value) override {
        return !failSaves && m_inner.save(section, key, value);
    }
    bool contains(const QString& section, const QString& key) const override {
        return m_inner.contains(section, key);
    }
    void beginBatch() override { m_inner.beginBatch(); }
    // The inner batch is ended first and the switch is looked at afterwards. In the other order a
    // failing save would skip m_inner.endBatch() and leave the batch that beginBatch() opened
    // still open.
    bool endBatch() override { return m_inner.endBatch() && !failSaves; }
    // Read at each save and each endBatch(), so a test can let the load step save normally and
    // turn failures on just before the close.
    bool failSaves = false;

private:
    IniSettingsStore m_inner;
};

// A file that cannot be opened gives a marker text instead of empty bytes, so a comparison tells a
// missing file, or a folder in its place, from a file that is empty.
QByteArray readBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return f.readAll();
}

// Makes the parent folders first, because tests put files into the data folder before any start
// has made it. An existing file is replaced as a whole.
void writeBytes(const QString& path, const QByteArray& data) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(f.write(data), data.size());
}

// Builds a catalogue record from its texts. The loop relies on the six limit fields following one
// another from FragLimit; with Kept, i = 0 puts "20" into FragLimit. A list with fewer than six
// entries leaves the rest blank, since QStringList::value() gives an empty string past the end.
MapRecord record(const QString& name, const QString& file, const QStringList& limits) {
    MapRecord r;
    r.set(MapRecord::Name, name);
    r.set(MapRecord::File, file);
    for (int i = 0; i < 6; ++i)
        r.set(static_cast<MapRecord::Field>(MapRecord::FragLimit + i), limits.value(i));
    return r;
}

// Six limits that start-up accepts as sound. The tests use them in records that must not be taken
// for damaged, and firstRecord_data() spoils one of them to get a record that is.
const QStringList Kept{"20", "20", "0", "800", "320", "1000"};

// One start of the program, as main() wires it, with every seam replaced.
struct Run : WindowSeams {
    // Declared first among the members and so destroyed last: the folder is deleted only after the
    // window, the dialog and the settings store that work on files in it are gone.
    QTemporaryDir dir;
    QString factoryDir, dataDir, gameDir, gameExe, settingsFile, lockFile;
    // The context is built with a bare pointer to this store, so Run owns it and must keep it for
    // as long as the window and the dialog exist. Members are destroyed in reverse order, which is
    // why those two are declared further down.
    std::unique_ptr<FailableSettings> settings;
    NoLauncher launcher;
    NoOpener opener;
    AppContext ctx;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<PathDialog> dialog;
    // Counts the calls of the window's endProgram. Nothing really ends here, so a test can go on
    // to look at the window and the files. start() does not set it back to zero.
    int ends = 0;
    // An empty string stands for a file dialog that was cancelled.
    QString chosenFile; // what the file dialog answers

    // Sets up the disk and the context only. No window exists until start(), so a test can store
    // settings, spoil the catalogue or take the instance lock beforehand.
    Run() {
        // As installed: the factory files below share/, the user's data
        // folder not made yet.
        factoryDir = dir.filePath(QStringLiteral("share/brindlock"));
        dataDir = dir.filePath(QStringLiteral("home/.local/share/brindlock"));
        gameDir = dir.filePath(QStringLiteral("game"));
        gameExe = gameDir + QStringLiteral("/ioq3ded");
        settingsFile = dir.filePath(QStringLiteral("config/brindlock.ini"));
        lockFile = dir.filePath(QStringLiteral("brindlock.lock"));
        QDir().mkpath(factoryDir);
        QDir().mkpath(gameDir + QStringLiteral("/baseq3/maps"));
        // The files are copied from the built ones rather than used in place, so a test may remove
        // or lock them. The folder is made before each copy because QFile::copy() does not make
        // it, which matters for Maps/DEFAULT.jpg.
        for (const char* f : {"instmaps.dat", "botlist.txt", "Maps/DEFAULT.jpg"}) {
            const QString name = QString::fromLatin1(f);
            QDir().mkpath(QFileInfo(factoryDir + u'/' + name).path());
            QFile::copy(QStringLiteral(TEST_FACTORY_DIR "/") + name, factoryDir + u'/' + name);
        }
        // The execute permission set below is what makes this file pass as the game: the dialog
        // refuses a file without it, as browseRefusesFileThatCannotRun() shows.
        writeBytes(gameExe, "#!/bin/sh\nexit 0\n");
        QFile::setPermissions(gameExe, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        settings = std::make_unique<FailableSettings>(settingsFile);
        ctx = contextWith(settings.get(), &launcher, &opener, factoryDir, dataDir);
    }

    QString mapsDat() const { return dataDir + QStringLiteral("/maps.dat"); }
    QString instMapsDat() const { return factoryDir + QStringLiteral("/instmaps.dat"); }

    // Writes through the same store that the window reads, and has to be called before start() to
    // have a say in whether the dialog appears.
    void storeLocation(const QString& path, const QString& exe) {
        QVERIFY(settings->save(QStringLiteral("Settings"), QStringLiteral("Path"), path));
        QVERIFY(settings->save(QStringLiteral("Settings"), QStringLiteral("Exe"), exe));
    }
    void storeValidLocation() { storeLocation(gameDir, QStringLiteral("ioq3ded")); }
    QString stored(const char* key, const char* section = "Settings") const {
        return settings->read(QString::fromLatin1(section), QString::fromLatin1(key), "<none>");
    }
    void store(const char* section, const char* key, const QString& value) {
        QVERIFY(settings->save(QString::fromLatin1(section), QString::fromLatin1(key), value));
    }
    QString mapsel() const { return dataDir + QStringLiteral("/mapsel.txt"); }

    // main(): the hidden main window, the dialog over it, the dialog's load.
    // Called again after an end, it is the next run of the program.
    void start() {
        // On a second call the old dialog and then the old window are destroyed before the new
        // pair is made. The settings store, the files and the count in ends stay, which is how one
        // run hands its state to the next.
        dialog.reset();
        window.reset();
        window = std::make_unique<MainWindow>(ctx);
        // The replacements must be in place before Form_Load(). With a valid stored location the
        // whole load step runs inside that call, and a second instance already calls endProgram
        // there.
        window->instanceLockPath = lockFile;
        window->endProgram = [this] { ++ends; };
        dialog = std::make_unique<PathDialog>(ctx, window->Q3Path, window->Q3Exe);
        // The lambda reads chosenFile when Browse is clicked, not now, so tests can set the answer
        // after start().
        dialog->fileChooser = [this](QWidget*, const QString&) { return chosenFile; };
        window->connectHandlers(dialog.get());
        // With a valid stored location the window is loaded and visible when this returns;
        // otherwise the dialog is visible and waits for the test's clicks.
        dialog->Form_Load();
    }

    // Looks for an exact title among all boxes recorded so far, for tests where other boxes may
    // appear as well and a position in the list would prove nothing.
    bool titled(const QString& title) const {
        for (const auto& b : prompter.boxes()) {
            if (b.title == title)
                return true;
        }
        return false;
    }
};

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data is not a
// test of its own: it fills the table for the slot of the same name, which then runs once for each
// row.
class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void storedLocation_data();
    void storedLocation();
    void validLocationOpensGeneralPage();
    void cancelAtFirstStartStoresNothing();
    void browseThenCloseBoxUsesLocationForTheRun();
    void browseThenOkayStores();
    void closeBoxWithoutBrowseEnds();
    void browseRefusesFileThatCannotRun();
    void browseStartsAtHomeWithTheProgramsFilter();
    void typedPath_data();
    void typedPath();
    void changePathFromMainWindow();
    void secondInstanceChangesNothing();
    void missingCatalogueMadeSilently();
    void readOnlyFactoryFreshDataFolder();
    void firstRecord_data();
    void firstRecord();
    void listsShowTheRepairedCatalogue();
    void noCatalogueAtAll();
    void unreadableCatalogueLeftAlone();
    void fullCatalogueIsToldAndStartGoesOn();
    void unusableCatalogueKeepsTheRotation_data();
    void unusableCatalogueKeepsTheRotation();
    void searchAtStartupFollowsStoredCheck_data();
    void searchAtStartupFollowsStoredCheck();
    void startupLoadsListsAndOptions();
    void closeSavesAndNextStartRemembers();
    void failingSettingsSaveIsReported();
    void shutdownWriteBack_data();
    void shutdownWriteBack();
    void failingRecordWriteIsReported();
};

void TestStartup::storedLocation_data() {
    QTest::addColumn<QString>("path"); // "game" is the game folder
    QTest::addColumn<QString>("exe");
    QTest::addColumn<bool>("dialogShown");
    QTest::newRow("nothing stored") << ""
                                    << "" << true;
    QTest::newRow("folder valid, exe empty") << "game"
                                             << "" << true;
    QTest::newRow("folder without the game") << "empty"
                                             << "ioq3ded" << true;
    // Run makes only ioq3ded, so the program named here does not exist in the game folder. The row
    // shows that a stored name is taken as it is when the folder holds the game.
    QTest::newRow("another executable in the game folder") << "game"
                                                           << "ioquake3.x86_64" << false;
}

// Each row checks both sides at once: either the dialog is visible and the window neither visible
// nor loaded, or the other way round.
void TestStartup::storedLocation() {
    QFETCH(QString, path);
    QFETCH(QString, exe);
    QFETCH(bool, dialogShown);
    Run run;
    // Made for every row, so that the "empty" row stores a folder that exists and merely lacks the
    // game, not a path that leads nowhere.
    QDir().mkpath(run.dir.filePath(QStringLiteral("empty")));
    const QString folder = path == QLatin1String("game")    ? run.gameDir
                           : path == QLatin1String("empty") ? run.dir.filePath(QStringLiteral("empty"))
                                                            : QString();
    // For the first row nothing is saved at all, so the keys are missing from the settings instead
    // of holding empty texts.
    if (!folder.isEmpty() || !exe.isEmpty())
        run.storeLocation(folder, exe);
    run.start();
    QCOMPARE(run.dialog->isVisible(), dialogShown);
    QCOMPARE(run.window->isVisible(), !dialogShown);
    QCOMPARE(run.window->loaded(), !dialogShown);
    if (dialogShown) {
        QVERIFY(run.dialog->txtPath->text().isEmpty());
        QVERIFY(!run.dialog->cmdOkay->isEnabled());
        QVERIFY(!run.dialog->PathOK);
        // Dropping a stale folder replaces nothing that is stored.
        if (!folder.isEmpty())
            QCOMPARE(run.stored("Path"), folder);
    } else {
        QCOMPARE(run.window->Q3Path, run.gameDir);
        QCOMPARE(run.window->Q3Exe, exe);
    }
    QCOMPARE(run.ends, 0);
}

void TestStartup::validLocationOpensGeneralPage() {
    Run run;
    run.storeValidLocation();
    // A stored tab other than the first, so that the check for index 0 below shows the stored
    // value being passed over and not just a default.
    QVERIFY(run.settings->save(QStringLiteral("Settings"), QStringLiteral("LastTab"), QStringLiteral("3")));
    run.start();
    MainWindow& w = *run.window;
    QVERIFY(w.isVisible());
    QVERIFY(w.isEnabled());
    QVERIFY(!run.dialog->isVisible());
    QCOMPARE(w.SSTab1->currentIndex(), 0);
    // focusWidget() gives the child that would get the keyboard focus, so the check holds even if
    // the test's window is never made the active one by the desktop.
    QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.txtMOTD));
    QCOMPARE(w.lblVersion->text(), QStringLiteral("Version 2.07"));
    QCOMPARE(w.Label20->text(), QStringLiteral("https://brindlock.sourceforge.io"));
    QCOMPARE(w.Label23->text(), QStringLiteral("brindlock@users.sourceforge.net"));
    QVERIFY(!w.lblScrolling->text().isEmpty());
    QVERIFY(!w.MainLoading);
    QVERIFY(!w.MapCheckAtStartup); // no stored CheckNewMaps
    // isVisibleTo() asks whether the picture would show if its parent did, so the answer does not
    // depend on which tab page is open.
    QVERIFY(w.imgMap1->isVisibleTo(w.imgMap1->parentWidget()));
    QCOMPARE(w.imgMap1->pixmap().size(), QSize(240, 160)); // Maps/DEFAULT.jpg, not the built-in one
    QVERIFY(run.prompter.boxes().isEmpty());
    QCOMPARE(readBytes(run.mapsDat()), readBytes(run.instMapsDat()));
}

// Browsing first gives the dialog a good location, so the test shows that Cancel drops a location
// already chosen. The missing maps.dat at the end shows that the load step never ran.
void TestStartup::cancelAtFirstStartStoresNothing() {
    Run run;
    run.start();
    run.chosenFile = run.gameExe;
    WindowDriver(run.dialog.get()).click(QStringLiteral("cmdBrowse"));
    QVERIFY(run.dialog->PathOK);
    WindowDriver(run.dialog.get()).click(QStringLiteral("cmdCancel"));
    QCOMPARE(run.ends, 1);
    QVERIFY(!run.window->loaded());
    QCOMPARE(run.stored("Path"), QStringLiteral("<none>"));
    QCOMPARE(run.stored("Exe"), QStringLiteral("<none>"));
    QVERIFY(!QFile::exists(run.mapsDat()));
}

// The close box after a browse lies between Cancel and Okay: the location is used and the window
// opens, but nothing is stored, so the next start would ask again.
void TestStartup::browseThenCloseBoxUsesLocationForTheRun() {
    Run run;
    run.start();
    run.chosenFile = run.gameExe;
    WindowDriver(run.dialog.get()).click(QStringLiteral("cmdBrowse"));
    QCOMPARE(run.dialog->txtPath->text(), QDir::toNativeSeparators(run.gameExe));
    QVERIFY(run.dialog->cmdOkay->isEnabled());
    QVERIFY(run.dialog->close());
    QCOMPARE(run.ends, 0);
    QVERIFY(run.window->isVisible());
    QCOMPARE(run.window->Q3Path, run.gameDir);
    QCOMPARE(run.window->Q3Exe, QStringLiteral("ioq3ded"));
    QCOMPARE(run.window->SSTab1->currentIndex(), 0);
    QCOMPARE(run.stored("Path"), QStringLiteral("<none>"));
}

void TestStartup::browseThenOkayStores() {
    Run run;
    run.start();
    run.chosenFile = run.gameExe;
    WindowDriver(run.dialog.get()).click(QStringLiteral("cmdBrowse"));
    WindowDriver(run.dialog.get()).click(QStringLiteral("cmdOkay"));
    QVERIFY(!run.dialog->isVisible());
    QVERIFY(run.window->isVisible());
    // The chosen file is stored in two parts: for a choice of gameDir/ioq3ded, Path gets the
    // folder without a trailing slash and Exe gets "ioq3ded".
    QCOMPARE(run.stored("Path"), run.gameDir);
    QCOMPARE(run.stored("Exe"), QStringLiteral("ioq3ded"));
}

void TestStartup::browseStartsAtHomeWithTheProgramsFilter() {
    Run run;
    const QString home = run.dir.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(home + QStringLiteral("/games")));
    // The environment belongs to the whole test process, so the old value is kept to be put back
    // for the tests that run later.
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home));
    writeBytes(home + QStringLiteral("/ioq3ded"), "#!/bin/sh\n");
    // Of the files made here only ioq3ded gets an execute permission. setup.exe has the ending of
    // a Windows program but no permission, so the list checked at the end shows that the Linux
    // filter goes by the permission and not by the name.
    QFile::setPermissions(home + QStringLiteral("/ioq3ded"), QFile::ReadOwner | QFile::ExeOwner);
    writeBytes(home + QStringLiteral("/notes.txt"), "x");
    writeBytes(home + QStringLiteral("/setup.exe"), "x");

    // No game folder known: the chooser is opened at home, not in the
    // folder the program was started from.
    run.start();
    QStringList startFolders;
    // Records the folder it is asked to open and answers as if cancelled, so the click leaves the
    // dialog unchanged.
    run.dialog->fileChooser = [&](QWidget*, const QString& folder) {
        startFolders << folder;
        return QString();
    };
    QTest::mouseClick(run.dialog->cmdBrowse, Qt::LeftButton);
    QCOMPARE(startFolders, QStringList{home});

    // The real dialog: its title and the specified filter, and a filter of
    // the programs themselves, chosen first.
    QString title, selected;
    QStringList filters, shown;
    // chooseExecutable() returns only when its modal dialog is closed, so the test cannot look at
    // the dialog from the next line. This timer fires inside the dialog's own event loop, reads
    // what is needed and then closes it.
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // The timer may fire before the dialog is up, when there is no active modal widget. It
        // then simply tries again 20 ms later.
        auto* fd = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!fd || fd->objectName() != QLatin1String("cDialog"))
            return;
        // Stopped before the waits below: QTest::qWait() runs the event loop, and a timer still
        // running would enter this lambda again from within itself.
        poll.stop();
        title = fd->windowTitle();
        filters = fd->nameFilters();
        selected = fd->selectedNameFilter();
        // The folder's entries come in the background.
        auto* view = fd->findChild<QListView*>(QStringLiteral("listView"));
        // Waits for the two entries that are expected, in steps of 20 ms and for 5000 ms at most,
        // which is 250 steps. If they never come the loop still ends, and the comparison of the
        // names fails instead of the test hanging.
        for (int waited = 0; view && waited < 5000 && view->model()->rowCount(view->rootIndex()) < 2;
             waited += 20)
            QTest::qWait(20);
        // Two rows are enough to end the loop above. The extra wait gives an entry that the filter
        // should hide time to turn up, so that it would be caught in the list.
        QTest::qWait(100);
        for (int i = 0; view && i < view->model()->rowCount(view->rootIndex()); ++i)
            shown << view->model()->index(i, 0, view->rootIndex()).data().toString();
        // Lets chooseExecutable() return; a rejected dialog must give an empty string, which the
        // caller below compares.
        fd->reject();
    });
    poll.start();
    QCOMPARE(PathDialog::chooseExecutable(nullptr, home), QString());
    // Put back before the comparisons that follow, because a failing QCOMPARE leaves the function
    // at once.
    qputenv("HOME", oldHome);
    QCOMPARE(title, QStringLiteral("Select the Quake 3 Executable"));
    QCOMPARE(filters,
             (QStringList{QStringLiteral("Executables (*.exe)"), QStringLiteral("Linux executables (*)")}));
    QCOMPARE(selected, QStringLiteral("Linux executables (*)"));
    // Sorted so that the comparison depends on which names are shown and not on how the view
    // orders folders and files.
    shown.sort();
    QCOMPARE(shown, (QStringList{QStringLiteral("games"), QStringLiteral("ioq3ded")}));
}

// The counterpart of browseThenCloseBoxUsesLocationForTheRun(): the same close box ends the
// program when no location has been chosen, because the window would have no game to work with.
void TestStartup::closeBoxWithoutBrowseEnds() {
    Run run;
    run.start();
    run.chosenFile.clear(); // the file dialog cancelled: nothing changes
    WindowDriver(run.dialog.get()).click(QStringLiteral("cmdBrowse"));
    QVERIFY(run.dialog->txtPath->text().isEmpty());
    QVERIFY(!run.dialog->PathOK);
    QVERIFY(run.dialog->close());
    QCOMPARE(run.ends, 1);
    QVERIFY(!run.window->loaded());
}

void TestStartup::browseRefusesFileThatCannotRun() {
    Run run;
    run.start();
    // The file lies next to the real program in a valid game folder, so the folder cannot be the
    // reason for refusing it. A newly written file has no execute permission, and that is what
    // differs.
    run.chosenFile = run.gameDir + QStringLiteral("/notes.txt");
    writeBytes(run.chosenFile, "not a program");
    WindowDriver(run.dialog.get()).click(QStringLiteral("cmdBrowse"));
    QCOMPARE(run.prompter.boxes().size(), 1);
    QVERIFY(run.prompter.boxes().at(0).text.contains(QDir::toNativeSeparators(run.chosenFile)));
    QVERIFY(run.dialog->txtPath->text().isEmpty());
    QVERIFY(!run.dialog->PathOK);
    QVERIFY(run.window->Q3Path.isEmpty());
}

// A typed path is taken like a browsed one once it names a program; anything
// else is refused and the dialog stays, so Okay never leaves Q3Path empty.
void TestStartup::typedPath_data() {
    QTest::addColumn<QString>("typed"); // relative to the game folder; "@" for the folder itself
    QTest::addColumn<bool>("accepted");
    QTest::newRow("the game's program") << "ioq3ded" << true;
    QTest::newRow("a missing file") << "ioquake3" << false;
    QTest::newRow("the folder") << "@" << false;
    // Typed as "game/ioq3ded", which leads to the real program only as seen from the run's
    // temporary folder. The row shows that such a path is not completed by guessing.
    QTest::newRow("relative path") << "relative" << false;
}

void TestStartup::typedPath() {
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    Run run;
    run.start();
    // Turns the row's word into the text to type: "@" gives the game folder, and "ioquake3" gives
    // a file in that folder which was never made.
    const QString text = typed == QLatin1String("@")          ? run.gameDir
                         : typed == QLatin1String("relative") ? QStringLiteral("game/ioq3ded")
                                                              : run.gameDir + u'/' + typed;
    QTest::keyClicks(run.dialog->txtPath, text);
    // Okay is enabled by any typed text, also in the rows that are refused. The path is judged
    // only when Okay is clicked.
    QVERIFY(run.dialog->cmdOkay->isEnabled());
    WindowDriver(run.dialog.get()).click(QStringLiteral("cmdOkay"));
    if (accepted) {
        QVERIFY(run.prompter.boxes().isEmpty());
        QVERIFY(run.window->isVisible());
        QCOMPARE(run.window->Q3Path, run.gameDir);
        // The accepted row is a bare file name in the game folder, so the typed word is also the
        // value expected under Exe.
        QCOMPARE(run.stored("Exe"), typed);
    } else {
        QCOMPARE(run.prompter.boxes().size(), 1);
        QVERIFY(run.dialog->isVisible());
        QVERIFY(!run.window->loaded());
        QVERIFY(run.window->Q3Path.isEmpty());
        QCOMPARE(run.stored("Path"), QStringLiteral("<none>"));
    }
    QCOMPARE(run.ends, 0);
}

void TestStartup::changePathFromMainWindow() {
    Run run;
    run.storeValidLocation();
    run.start();
    MainWindow& w = *run.window;
    // Leaves the first page, so that index 0 after Cancel shows the window going back to the
    // General page and not merely staying where it was.
    w.setTab(2);
    WindowDriver(&w).click(QStringLiteral("cmdSetPath"));
    QVERIFY(run.dialog->isVisible());
    // The main window stays visible but disabled while the dialog is open. Each way out of the
    // dialog has to enable it again, which is checked after Cancel, Okay and the close box.
    QVERIFY(!w.isEnabled());
    QCOMPARE(run.dialog->txtPath->text(), QDir::toNativeSeparators(run.gameExe));
    // Cancel returns to the window without another load step.
    WindowDriver(run.dialog.get()).click(QStringLiteral("cmdCancel"));
    // At the first start Cancel ends the program. Here the window is already loaded, so the same
    // button only closes the dialog.
    QCOMPARE(run.ends, 0);
    QVERIFY(w.isEnabled());
    QCOMPARE(w.SSTab1->currentIndex(), 0);
    QCOMPARE(w.Q3Path, run.gameDir);
    // Okay without a browse stores the shown location again.
    QVERIFY(run.settings->save(QStringLiteral("Settings"), QStringLiteral("Exe"), QStringLiteral("ioq3ded")));
    WindowDriver(&w).click(QStringLiteral("cmdSetPath"));
    WindowDriver(run.dialog.get()).click(QStringLiteral("cmdOkay"));
    QVERIFY(w.isEnabled());
    QCOMPARE(run.stored("Path"), run.gameDir);
    QCOMPARE(run.stored("Exe"), QStringLiteral("ioq3ded"));
    // The close box of the dialog also returns to the window.
    WindowDriver(&w).click(QStringLiteral("cmdSetPath"));
    QVERIFY(run.dialog->close());
    QVERIFY(w.isEnabled());
    QCOMPARE(run.ends, 0);
}

void TestStartup::secondInstanceChangesNothing() {
    Run run;
    run.storeValidLocation();
    writeBytes(run.mapsel(), "q3dm17\r\nq3ctf1\r\n");
    // The catalogue has a custom record after the factory ones, so if the second copy put a fresh
    // factory file in its place the bytes would differ.
    writeBytes(run.mapsDat(), readBytes(run.instMapsDat()) + record("Mine", "mymap", Kept).toBytes());
    const QByteArray settingsBefore = readBytes(run.settingsFile);
    const QByteArray mapselBefore = readBytes(run.mapsel());
    const QByteArray mapsBefore = readBytes(run.mapsDat());

    // Stands for the copy already running. It must live to the end of the test, since the last
    // check asks whether its lock survived the second copy's start and end.
    SingleInstance firstCopy(run.lockFile);
    QVERIFY(!firstCopy.anotherIsRunning());
    run.start();

    QCOMPARE(run.prompter.boxes().size(), 1);
    QCOMPARE(run.prompter.boxes().at(0).text, QStringLiteral("Brindlock is already running"));
    QCOMPARE(run.prompter.boxes().at(0).title, QStringLiteral("What have you been smoking?"));
    QCOMPARE(run.prompter.boxes().at(0).icon, Prompter::Icon::Information);
    QCOMPARE(run.ends, 1);
    QVERIFY(!run.window->isVisible());
    QCOMPARE(readBytes(run.settingsFile), settingsBefore);
    QCOMPARE(readBytes(run.mapsel()), mapselBefore);
    QCOMPARE(readBytes(run.mapsDat()), mapsBefore);
    // The first copy still holds its lock.
    SingleInstance third(run.lockFile);
    QVERIFY(third.anotherIsRunning());
}

void TestStartup::missingCatalogueMadeSilently() {
    // The user's data folder does not exist either at this point, so the start has to make the
    // folder as well as the catalogue in it.
    Run run;
    run.storeValidLocation();
    QVERIFY(!QFile::exists(run.mapsDat()));
    run.start();
    QVERIFY(run.window->isVisible());
    QVERIFY(run.prompter.boxes().isEmpty());
    QCOMPARE(readBytes(run.mapsDat()), readBytes(run.instMapsDat()));
}

// Every file, folder and permission below a folder, with each file's bytes.
QStringList treeOf(const QString& root) {
    QStringList out;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        // One line for each entry: the path with the root cut off, the permissions in hex and the
        // content in hex. Under a root ending in share/brindlock the picture's line begins with
        // "/Maps/DEFAULT.jpg". Folders have an empty third part.
        out << QStringLiteral("%1 %2 %3")
                   .arg(info.filePath().mid(root.size()))
                   .arg(int(info.permissions()), 0, 16)
                   .arg(info.isFile() ? QString::fromLatin1(readBytes(info.filePath()).toHex()) : QString());
    }
    // QDirIterator promises no order, so two walks over the same tree can be compared only after
    // sorting.
    out.sort();
    return out;
}

// Installed for every user: the factory folder is only read, and the first
// start gives the user a data folder of their own with everything the
// program writes, the catalogue and the bot list seeded from the factory.
void TestStartup::readOnlyFactoryFreshDataFolder() {
    Run run;
    run.storeValidLocation();
    QDirIterator it(run.factoryDir, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    // The iterator does not return the folder it starts from, so that folder is put in by hand.
    // Without it new files could still be made directly in the factory folder.
    QStringList entries{run.factoryDir};
    while (it.hasNext())
        entries << it.next();
    const QFileDevice::Permissions readOnly =
        QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    // A folder needs the execute permission to be entered. With read permission alone its names
    // could be listed but its files not opened.
    const QFileDevice::Permissions searchable =
        readOnly | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    // QTemporaryDir cannot delete files from folders without write permission. The guard is
    // declared after run and so acts before run is destroyed, and it is set up before the
    // permissions change, so a failing check further down also gives them back.
    const auto release = qScopeGuard([&] {
        for (const QString& e : std::as_const(entries))
            QFile::setPermissions(e, QFileInfo(e).isDir() ? searchable | QFileDevice::WriteOwner
                                                          : readOnly | QFileDevice::WriteOwner);
    });
    // Goes backwards through the list, so that what a folder holds is locked before the folder
    // itself.
    for (auto e = entries.crbegin(); e != entries.crend(); ++e)
        QVERIFY(QFile::setPermissions(*e, QFileInfo(*e).isDir() ? searchable : readOnly));
    // Taken after the permissions were changed, because treeOf() includes them in each line.
    const QStringList factoryBefore = treeOf(run.factoryDir);
    QVERIFY(!QFileInfo::exists(run.dataDir));

    run.start();
    MainWindow& w = *run.window;
    QVERIFY(w.isVisible());
    QVERIFY(run.prompter.boxes().isEmpty());
    QCOMPARE(readBytes(run.mapsDat()), readBytes(run.instMapsDat()));
    QVERIFY(w.MapList->count() > 0);
    const QString bots = run.dataDir + QStringLiteral("/botlist.txt");
    QCOMPARE(readBytes(bots), readBytes(run.factoryDir + QStringLiteral("/botlist.txt")));
    // QFile::copy() carries the permissions over, so a plain copy of the read-only factory list
    // would be one that the user cannot change. The copy must be given write permission.
    QVERIFY(QFileInfo(bots).permissions() & QFileDevice::WriteOwner);
    QVERIFY(w.BotList->count() > 0);
    QVERIFY(!w.imgMap1->pixmap().isNull()); // the factory's default picture

    {
        // Quiet has a block of its own, so it is gone again before the window is closed and saves
        // the rotation.
        MainWindow::Quiet quiet(w);
        w.SelMap->addItem(w.MapList->text(0));
    }
    w.close();
    QCOMPARE(run.ends, 1);
    QVERIFY(run.prompter.boxes().isEmpty());
    // The rotation file has one map name on each line, ended by CR LF, the last line included. The
    // window can still be read after close() because run owns it.
    QCOMPARE(readBytes(run.mapsel()), w.MapList->text(0).toLatin1() + "\r\n");
    QCOMPARE(treeOf(run.factoryDir), factoryBefore);

    // A bot list the user has is theirs: the next start keeps it.
    writeBytes(bots, "Sarge\r\n");
    run.start();
    QCOMPARE(readBytes(bots), QByteArray("Sarge\r\n"));
    QCOMPARE(treeOf(run.factoryDir), factoryBefore);
}

void TestStartup::firstRecord_data() {
    QTest::addColumn<QByteArray>("first"); // record 1 of maps.dat; empty for a file without records
    QTest::addColumn<bool>("repaired");
    QTest::newRow("blank record") << MapRecord().toBytes() << true;
    QTest::newRow("name left, file blank") << record("Arena Gate", "", Kept).toBytes() << true;
    // With an empty first part firstRecord() writes only the five bytes "short", so the file
    // exists and is not empty but is too small for a single record.
    QTest::newRow("no whole record") << QByteArray() << true;
    // Name and file are blank as in the first row, but the limits are filled in. The limits alone
    // tell a map deleted on purpose from a record that was wiped.
    QTest::newRow("deleted by the user") << record("", "", Kept).toBytes() << false;
    QTest::newRow("intact custom map") << record("Mine", "mymap", Kept).toBytes() << false;
    // Bytes that were never written by the program, such as a file of noise.
    QByteArray noise(MapRecord::Size, Qt::Uninitialized);
    // A fixed seed gives the same bytes at every run, so a failure of this row can be repeated.
    QRandomGenerator random(71);
    for (char& c : noise)
        c = char(random.bounded(256));
    QTest::newRow("random bytes") << noise << true;
    QTest::newRow("control characters in the name")
        << record(QStringLiteral("Mine\x01"), "mymap", Kept).toBytes() << true;
    // The second limit is "2o" with the letter o, one wrong character in a record that is
    // otherwise the same as the intact one above.
    QTest::newRow("a limit that is no number")
        << record("Mine", "mymap", {"20", "2o", "0", "800", "320", "1000"}).toBytes() << true;
}

void TestStartup::firstRecord() {
    QFETCH(QByteArray, first);
    QFETCH(bool, repaired);
    Run run;
    run.storeValidLocation();
    // The second record is sound. In the repaired rows it must be gone as well, since the whole
    // file is replaced by the factory copy and not just its first record.
    const QByteArray later = first.isEmpty() ? QByteArray("short") : record("Mine", "mymap", Kept).toBytes();
    const QByteArray before = first + later;
    writeBytes(run.mapsDat(), before);
    run.start();
    QVERIFY(run.window->isVisible());
    if (repaired) {
        QCOMPARE(run.prompter.boxes().size(), 1);
        const auto& box = run.prompter.boxes().at(0);
        QCOMPARE(box.title, QStringLiteral("Notice"));
        QCOMPARE(box.text,
                 QStringLiteral("A bug was found in previous versions of Brindlock that has caused "
                                "\rsome of the maps in your maps in your maps.dat (map data file) to "
                                "be erased.  \r\rThis has been corrected.\r\rHowever, any custom "
                                "maps that you had specified will need to be re-entered."));
        QCOMPARE(box.icon, Prompter::Icon::Information);
        QCOMPARE(readBytes(run.mapsDat()), readBytes(run.instMapsDat()));
    } else {
        QVERIFY(run.prompter.boxes().isEmpty());
        // The game's maps folder is empty in this test, so the load step has nothing to add and an
        // accepted catalogue must come through byte for byte.
        QCOMPARE(readBytes(run.mapsDat()), before);
    }
}

// Start-up reads the damaged catalogue before replacing it: the lists show
// the factory copy that replaced it.
void TestStartup::listsShowTheRepairedCatalogue() {
    Run run;
    run.storeValidLocation();
    // "mymap" is in the damaged file only. If it appeared in the window's list, the list would
    // have been filled from the file as it was before the repair.
    writeBytes(run.mapsDat(), MapRecord().toBytes() + record("Mine", "mymap", Kept).toBytes());
    run.start();
    QCOMPARE(run.prompter.boxes().size(), 1);
    MapRecord scratch;
    QStringList expected = MapRecordFile(run.instMapsDat()).files(scratch);
    // Makes sure that the factory file really gave names; otherwise the comparison below could
    // pass with two empty lists.
    QVERIFY(expected.size() > 1);
    // The window lists the names sorted while the file has them in record order, so the expected
    // names go through the same sort.
    MapLists::sort(expected);
    QStringList shown;
    for (int i = 0; i < run.window->MapList->count(); ++i)
        shown << run.window->MapList->text(i);
    QCOMPARE(shown, expected);
    QVERIFY(!shown.contains(QStringLiteral("mymap")));
    // The editor is tied to the first entry of the sorted list, which need not be the first record
    // of the file, so its record number is looked up by name.
    QCOMPARE(run.window->CurMapRec, MapRecordFile(run.mapsDat()).find(expected.first(), scratch));
}

void TestStartup::noCatalogueAtAll() {
    Run run;
    run.storeValidLocation();
    // maps.dat has not been made yet in a fresh Run, so removing the factory copy leaves start-up
    // with neither of the two.
    QVERIFY(QFile::remove(run.instMapsDat()));
    run.start();
    QCOMPARE(run.prompter.boxes().size(), 1); // the warning, not a second box for the repair
    const auto& box = run.prompter.boxes().at(0);
    QCOMPARE(box.title, QStringLiteral("Warning!"));
    QCOMPARE(box.icon, Prompter::Icon::Critical);
    QCOMPARE(box.text,
             QStringLiteral("Unable to find maps.dat!\r\rThis file contains all of the pre-installed maps, "
                            "their names,\r\rand default environment settings.  Contact ") +
                 CatalogueStartup::SupportEmail + QStringLiteral(" for assistance."));
    QVERIFY(run.window->isVisible()); // start-up goes on
    QVERIFY(!QFile::exists(run.instMapsDat()));
}

// A catalogue or factory copy that exists but cannot be read is reported
// once and never replaced.
void TestStartup::unreadableCatalogueLeftAlone() {
    {
        Run run;
        run.storeValidLocation();
        // A folder at this path exists but cannot be opened as a file, whatever rights the test
        // runs with. Taking away the read permission would not stop a test run as root.
        QVERIFY(QDir().mkpath(run.mapsDat())); // a folder where the file should be
        run.start();
        // The catalogue's own loading steps may report the file again later.
        QVERIFY(!run.prompter.boxes().isEmpty());
        QVERIFY(run.prompter.boxes().at(0).text.startsWith(QStringLiteral("Unable to read maps.dat!")));
        QVERIFY(QFileInfo(run.mapsDat()).isDir());
        QVERIFY(run.window->isVisible());
    }
    {
        Run run;
        run.storeValidLocation();
        const QByteArray damaged = MapRecord().toBytes() + record("Mine", "mymap", Kept).toBytes();
        writeBytes(run.mapsDat(), damaged);
        QVERIFY(QFile::remove(run.instMapsDat()));
        // The catalogue is damaged and would be replaced, but its replacement cannot be read. The
        // damaged file must then stay as it is, since it still holds the user's own map.
        QVERIFY(QDir().mkpath(run.instMapsDat()));
        run.start();
        QCOMPARE(run.prompter.boxes().size(), 1);
        QVERIFY(run.prompter.boxes().at(0).text.startsWith(QStringLiteral("Unable to read instmaps.dat!")));
        QCOMPARE(readBytes(run.mapsDat()), damaged);
    }
}

// A catalogue that holds the most maps it can: one box at start-up, the
// import list kept for later, and the window opens with every map listed.
void TestStartup::fullCatalogueIsToldAndStartGoesOn() {
    Run run;
    run.storeValidLocation();
    run.store("Settings", "CheckNewMaps", QStringLiteral("True"));
    QByteArray full;
    // Every record gets a name and a file of its own, from "Map 1" and "m1" to "Map 32766" and
    // "m32766", so none can be dropped from the list as a duplicate.
    for (int i = 1; i <= 32766; ++i)
        full += record(QStringLiteral("Map %1").arg(i), QStringLiteral("m%1").arg(i), Kept).toBytes();
    writeBytes(run.mapsDat(), full);
    // Two sources offer a new map to the full catalogue: a loose file in the game folder and the
    // import list. Even so there must be one box and not one for each.
    writeBytes(run.gameDir + QStringLiteral("/baseq3/maps/newmap.bsp"), "bsp");
    const QString list = run.dataDir + QStringLiteral("/maplist.txt");
    writeBytes(list, "listed\r\n");
    run.start();
    QVERIFY(run.window->isVisible());
    QCOMPARE(run.prompter.boxes().size(), 1);
    QVERIFY(run.prompter.boxes().at(0).text.startsWith(
        QStringLiteral("The map catalogue is full: it cannot hold more than 32766 maps")));
    QVERIFY(run.prompter.boxes().at(0).text.endsWith(
        QStringLiteral("maplist.txt has been kept, so that its maps are added at a later start.")));
    QCOMPARE(readBytes(list), QByteArray("listed\r\n"));
    QCOMPARE(readBytes(run.mapsDat()), full);
    QCOMPARE(run.window->MapList->count(), 32766);
}

void TestStartup::unusableCatalogueKeepsTheRotation_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("firstBox"); // how the first box begins
    QTest::newRow("folder") << "folder"
                            << "Unable to read maps.dat!";
    QTest::newRow("FIFO") << "fifo"
                          << "Unable to read maps.dat!";
    QTest::newRow("no catalogue, no factory copy") << "none"
                                                   << "Unable to find maps.dat!";
}

// A catalogue that start-up cannot use shows its box without waiting, and
// the rotation saved at the last close survives this run's close.
void TestStartup::unusableCatalogueKeepsTheRotation() {
    QFETCH(QString, kind);
    QFETCH(QString, firstBox);
    Run run;
    run.storeValidLocation();
    // The two spaces after mymap are deliberate: a list that was read, trimmed and written again
    // would no longer match these bytes.
    const QByteArray rotation("q3dm1\r\nmymap  \r\n");
    writeBytes(run.mapsel(), rotation);
    if (kind == u"folder") {
        QVERIFY(QDir().mkpath(run.mapsDat()));
    } else if (kind == u"fifo") {
        // Opening a FIFO for reading blocks until some process opens it for writing, and nobody
        // does here. Start-up has to see what kind of file it is before opening it, or this row
        // would hang.
        QCOMPARE(::mkfifo(QFile::encodeName(run.mapsDat()).constData(), 0600), 0);
    } else {
        QVERIFY(QFile::remove(run.instMapsDat()));
    }
    run.start();
    QVERIFY(run.window->isVisible());
    QVERIFY(!run.prompter.boxes().isEmpty());
    QVERIFY2(run.prompter.boxes().at(0).text.startsWith(firstBox),
             qPrintable(run.prompter.boxes().at(0).text));
    if (kind == u"fifo")
        QVERIFY(run.prompter.boxes().at(0).text.contains(QStringLiteral("This is not a regular file.")));
    // The lists could not be filled from this catalogue, so saving what the window shows would
    // lose the rotation. The close must leave mapsel.txt alone.
    run.window->close();
    QCOMPARE(run.ends, 1);
    QCOMPARE(readBytes(run.mapsel()), rotation);
}

// Only a stored "True" makes start-up search the archives; a damaged one in
// baseq3 shows that the search ran.
void TestStartup::searchAtStartupFollowsStoredCheck_data() {
    QTest::addColumn<QString>("stored"); // empty: no value stored
    QTest::addColumn<bool>("searched");
    QTest::newRow("nothing stored") << QString() << false;
    QTest::newRow("False") << "False" << false;
    QTest::newRow("True") << "True" << true;
}

void TestStartup::searchAtStartupFollowsStoredCheck() {
    QFETCH(QString, stored);
    QFETCH(bool, searched);
    Run run;
    run.storeValidLocation();
    if (!stored.isEmpty())
        run.store("Settings", "CheckNewMaps", stored);
    // The file has the ending of a game archive but not the content, so opening it fails with a
    // box titled "Error". Without the search nobody opens it and no such box appears.
    writeBytes(run.gameDir + QStringLiteral("/baseq3/broken.pk3"), "not an archive");
    run.start();
    QVERIFY(run.window->isVisible());
    QCOMPARE(run.window->MapCheckAtStartup, searched);
    QCOMPARE(run.titled(QStringLiteral("Error")), searched);
}

// The load step brings in new maps, fills both lists and puts the stored
// options into the window, which still opens on the General page.
void TestStartup::startupLoadsListsAndOptions() {
    Run run;
    run.storeValidLocation();
    // CheckNewMaps is not stored in this test, so it also shows that a loose map file in
    // baseq3/maps is brought in without the archive search.
    writeBytes(run.gameDir + QStringLiteral("/baseq3/maps/newmap.bsp"), "bsp");
    writeBytes(run.mapsel(), "q3dm17\r\nnewmap\r\n");
    run.store("General", "Name", QStringLiteral("Friday frags"));
    run.store("Settings", "LastTab", QStringLiteral("3"));
    run.start();
    MainWindow& w = *run.window;
    QVERIFY(w.isVisible());
    QVERIFY(run.prompter.boxes().isEmpty());
    QVERIFY(w.MapList->rowOf(QStringLiteral("newmap")) >= 0);
    QVERIFY(w.MapList->rowOf(QStringLiteral("q3dm17")) >= 0);
    QCOMPARE(w.SelMap->count(), 2);
    QCOMPARE(w.SelMap->item(0)->text(), QStringLiteral("q3dm17"));
    QCOMPARE(w.txtServerName->text(), QStringLiteral("Friday frags"));
    QVERIFY(w.BotList->count() > 0);
    QCOMPARE(w.SSTab1->currentIndex(), 0);
    QCOMPARE(w.focusWidget(), static_cast<QWidget*>(w.txtMOTD));
    // New maps are appended: the factory records stay unchanged at the front of the file and
    // newmap comes after them.
    QVERIFY(readBytes(run.mapsDat()).startsWith(readBytes(run.instMapsDat())));
    QVERIFY(readBytes(run.mapsDat()).contains("newmap"));
}

// Closing writes the selected maps, the history and the options, leaves
// untouched values as they were stored, and the next start shows it all.
void TestStartup::closeSavesAndNextStartRemembers() {
    Run run;
    run.storeValidLocation();
    run.store("Settings", "CheckNewMaps", QStringLiteral("True"));
    // The test never touches this option in the window, so it must come out of the save with the
    // value it had.
    run.store("Settings", "StatusBar", QStringLiteral("False"));
    run.start();
    MainWindow& w = *run.window;
    const QByteArray mapsBefore = readBytes(run.mapsDat());
    w.setBoxText(w.txtServerName, QStringLiteral("Late night CTF"));
    // Index 3 is Capture the Flag, and choosing it brings up the one box that is counted after the
    // close.
    w.setListIndex(w.cmbGameType, 3);
    w.setBoxText(w.txtCmdParameters, QStringLiteral("+set sv_fps 30"));
    {
        MainWindow::Quiet quiet(w);
        w.SelMap->clear();
        w.SelMap->addItems({QStringLiteral("q3ctf2"), QStringLiteral("q3ctf1")});
    }
    w.setTab(3);
    w.close();
    QCOMPARE(run.ends, 1);
    // Only the offer that comes with choosing Capture the Flag (answered No).
    QCOMPARE(run.prompter.boxes().size(), 1);
    QCOMPARE(run.prompter.boxes().first().title, QStringLiteral("CTF Suggestion"));
    QCOMPARE(readBytes(run.mapsel()), QByteArray("q3ctf2\r\nq3ctf1\r\n"));
    QCOMPARE(readBytes(run.mapsDat()), mapsBefore); // the first entry was current: no record written
    QCOMPARE(run.stored("Name", "General"), QStringLiteral("Late night CTF"));
    // The command line is kept as a numbered history. The text just used gets number 0, and after
    // the next start it is item 0 of the box again.
    QCOMPARE(run.stored("Parameter0", "Advanced"), QStringLiteral("+set sv_fps 30"));
    QCOMPARE(run.stored("CheckNewMaps"), QStringLiteral("True"));
    QCOMPARE(run.stored("StatusBar"), QStringLiteral("False"));
    QCOMPARE(run.stored("LastTab"), QStringLiteral("3"));

    run.start();
    // start() has destroyed the first window, so w must not be used from here on. The new window
    // needs a reference of its own.
    MainWindow& next = *run.window;
    QVERIFY(!run.dialog->isVisible());
    QVERIFY(next.isVisible());
    QCOMPARE(next.SSTab1->currentIndex(), 0);
    QCOMPARE(next.txtServerName->text(), QStringLiteral("Late night CTF"));
    QCOMPARE(next.cmbGameType->currentIndex(), 3);
    QCOMPARE(next.txtCmdParameters->itemText(0), QStringLiteral("+set sv_fps 30"));
    QCOMPARE(next.SelMap->count(), 2);
    QCOMPARE(next.SelMap->item(0)->text(), QStringLiteral("q3ctf2"));
    QVERIFY(next.MapCheckAtStartup);
}

void TestStartup::failingSettingsSaveIsReported() {
    Run run;
    run.storeValidLocation();
    run.start();
    run.window->setBoxText(run.window->txtServerName, QStringLiteral("not kept"));
    // Set only after start(), so the load step works normally and the box counted below can come
    // only from the close.
    run.settings->failSaves = true;
    WindowDriver(run.window.get()).click(QStringLiteral("cmdClose"));
    // The user is told once, however many values failed to save, and the program still ends.
    QCOMPARE(run.ends, 1);
    QCOMPARE(run.prompter.boxes().size(), 1);
    QCOMPARE(run.prompter.boxes().at(0).title, QStringLiteral("Warning!"));
    QVERIFY(run.prompter.boxes().at(0).text.startsWith(QStringLiteral("Unable to save your settings!")));
}

// The map editor's fields go back into the record only with a current entry
// below the first of the Available list, a record tied to the editor and the
// map data sound.
void TestStartup::shutdownWriteBack_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("curMapRec");
    QTest::addColumn<bool>("mapDataBad");
    QTest::addColumn<bool>("written");
    // Rows of the list count from 0 and records of the file from 1, so row 1 is the second entry,
    // while record 3 is the third in the file. The rows below each change one condition of this
    // one.
    QTest::newRow("second entry, record tied") << 1 << 3 << false << true;
    QTest::newRow("first entry") << 0 << 3 << false << false;
    QTest::newRow("no current entry") << -1 << 3 << false << false;
    QTest::newRow("no record tied") << 1 << -1 << false << false;
    QTest::newRow("before the first map") << 1 << 0 << false << false;
    QTest::newRow("map data bad") << 1 << 3 << true << false;
}

void TestStartup::shutdownWriteBack() {
    QFETCH(int, row);
    QFETCH(int, curMapRec);
    QFETCH(bool, mapDataBad);
    QFETCH(bool, written);
    Run run;
    run.storeValidLocation();
    run.start();
    MainWindow& w = *run.window;
    const QByteArray before = readBytes(run.mapsDat());
    {
        MainWindow::Quiet quiet(w);
        // A short list with known names, so that row 1 has the same meaning whatever the factory
        // catalogue contains. Only the window's list changes, not the file.
        w.MapList->setNames({QStringLiteral("q3ctf1"), QStringLiteral("q3dm2"), QStringLiteral("q3dm3")});
        w.MapList->setCurrentRow(row);
    }
    // Set after the current row, so that the values from the table are the ones in force when the
    // window closes.
    w.CurMapRec = curMapRec;
    w.MapDataBad = mapDataBad;
    // The spaces around both texts show how each field is trimmed when it is written; the
    // comparisons below differ for the two.
    w.lblMap->setText(QStringLiteral(" House of Pain II "));
    w.lblMapFilename->setText(QStringLiteral(" q3dm2 "));
    w.txtMapFragLimit->setText(QStringLiteral("35"));
    w.txtMapTimeLimit->setText(QStringLiteral("5"));
    w.txtMapCapturelimit->setText(QStringLiteral("0"));
    w.txtMapGravity->setText(QStringLiteral("400"));
    w.txtMapSpeed->setText(QStringLiteral("320"));
    w.txtMapKnockback->setText(QStringLiteral("900"));
    WindowDriver(&w).click(QStringLiteral("cmdClose"));
    QCOMPARE(run.ends, 1);
    QVERIFY(run.prompter.boxes().isEmpty());
    const QByteArray after = readBytes(run.mapsDat());
    QCOMPARE(after.size(), before.size());
    if (written) {
        // Records count from 1, so record 3 begins after two whole records, at 2 *
        // MapRecord::Size.
        const MapRecord r = MapRecord::fromBytes(after.constData() + 2 * MapRecord::Size);
        // The name keeps its leading space, and its trailing one cannot be told from the padding
        // to 30 characters. The file name loses its leading space too and is padded to 20.
        QCOMPARE(r.raw(MapRecord::Name), QStringLiteral(" House of Pain II").leftJustified(30));
        QCOMPARE(r.raw(MapRecord::File), QStringLiteral("q3dm2").leftJustified(20));
        QCOMPARE(r.value(MapRecord::FragLimit), QStringLiteral("35"));
        QCOMPARE(r.value(MapRecord::Gravity), QStringLiteral("400"));
        QCOMPARE(r.value(MapRecord::Knockback), QStringLiteral("900"));
        // Together with the equal sizes, this and the next line show that record 3 was rewritten
        // in place and that no neighbour changed.
        QCOMPARE(after.left(2 * MapRecord::Size), before.left(2 * MapRecord::Size));
        QCOMPARE(after.mid(3 * MapRecord::Size), before.mid(3 * MapRecord::Size));
    } else {
        QCOMPARE(after, before);
    }
}

void TestStartup::failingRecordWriteIsReported() {
    Run run;
    run.storeValidLocation();
    run.start();
    MainWindow& w = *run.window;
    const QByteArray before = readBytes(run.mapsDat());
    {
        MainWindow::Quiet quiet(w);
        // Row 1 and a record number above 0 meet the conditions listed in
        // shutdownWriteBack_data(), so the close does try to write and the failure comes from the
        // record number alone.
        w.MapList->setNames({QStringLiteral("a"), QStringLiteral("b")});
        w.MapList->setCurrentRow(1);
    }
    w.CurMapRec = 500; // no such record
    w.lblMapFilename->setText(QStringLiteral("b"));
    w.close();
    QCOMPARE(run.prompter.boxes().size(), 1);
    QCOMPARE(run.prompter.boxes().at(0).title, QStringLiteral("Warning!"));
    QCOMPARE(run.ends, 1);
    // The failed write must not lengthen the file to reach record 500: the catalogue stays as it
    // was, byte for byte.
    QCOMPARE(readBytes(run.mapsDat()), before);
}

// Makes a QApplication, which the windows need, and runs the slots of the class. The moc file is
// included below because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestStartup)
#include "tst_Startup.moc"
