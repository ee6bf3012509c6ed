// The map catalogue on the Maps page: loading and saving the lists, the
// start-up import, the PK3 search and the map defaults.
#include "MainWindow.h"

#include "BusyPointer.h"
#include "CatalogueFiles.h"
#include "CatalogueImport.h"
#include "MapDefaults.h"
#include "MapDefaultsApplier.h"
#include "MapLists.h"
#include "MapListsView.h"
#include "MapNameList.h"
#include "MapRecordFile.h"
#include "MapSearch.h"
#include "MapSearchProgress.h"
#include "MapSearchWindow.h"
#include "Prompter.h"
#include "SettingsStore.h"
#include "TextRules.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

namespace {

// Lets MapLists work on the window's widgets through the MapListsView interface. Filling a list is
// silent, while selecting a position goes through setListIndex and so runs the list's click
// handler. The two are separate calls because the handler needs a list that is already filled.
class WindowLists : public MapListsView {
public:
    explicit WindowLists(MainWindow& w) : m_w(w) {}

    void setAvailableNames(MapNames sortedNames) override {
        MainWindow::Quiet quiet(m_w);
        m_w.MapList->setNames(std::move(sortedNames));
    }
    void selectAvailableMap(int position) override { m_w.setListIndex(m_w.MapList, position); }
    int selectedMapCount() const override { return m_w.SelMap->count(); }
    void setSelectedMaps(const QStringList& entries) override {
        MainWindow::Quiet quiet(m_w);
        // Clearing and refilling can move the current row. Quiet keeps those moves from running
        // SelMap's click handler, and it ends with this function, so a later selection is heard
        // again.
        m_w.SelMap->clear();
        m_w.SelMap->addItems(entries);
    }
    void selectSelectedMap(int position) override { m_w.setListIndex(m_w.SelMap, position); }
    // A list click writes the map editor back into the record named by CurMapRec, so this value
    // decides which record the next selection may overwrite.
    void setCurrentMapRecord(int record) override { m_w.CurMapRec = record; }
    void setMapCaptions(const QString& available, const QString& selected) override {
        m_w.Frame14->setTitle(available);
        m_w.Frame15->setTitle(selected);
    }

private:
    MainWindow& m_w;
};

// The progress window's two lines. The search steps once per map, far more
// often than the display shows a frame: the texts reach the labels, and the
// program handles what is pending, at most once per frame. showNow() puts
// the last texts up before the window closes.
class WindowProgress : public MapSearchProgress {
public:
    explicit WindowProgress(MapSearchWindow& w) : m_w(w) {
        const QScreen* screen = w.screen();
        const qreal rate = screen && screen->refreshRate() > 1 ? screen->refreshRate() : 60;
        // The shortest time between two updates. At 60 Hz this is 1e9 / 60, cut to 16666666 ns; 60
        // is also used when there is no screen or its rate is 1 or less.
        m_frameNs = qint64(1e9 / rate);
    }
    void setHeader(const QString& text) override {
        m_header = text;
        m_changed = true;
    }
    void setStatus(const QString& text) override {
        m_status = text;
        m_changed = true;
    }
    void step() override {
        // The timer is invalid until the first show(), so the first step is displayed at once.
        // With steps 5 ms apart at 60 Hz, those at 5, 10 and 15 ms are skipped and the one at 20
        // ms is shown.
        if (!m_shown.isValid() || m_shown.nsecsElapsed() >= m_frameNs)
            show();
    }
    void showNow() {
        if (m_changed || !m_shown.isValid()) {
            show();
            // Paints immediately instead of queuing a paint event, since the caller closes the
            // window right afterwards.
            m_w.repaint();
        }
    }

private:
    void show() {
        if (m_changed) {
            m_w.lblHeader->setText(m_header);
            m_w.lblStatus->setText(m_status);
            m_changed = false;
        }
        // This can run any handler of the main window in the middle of a search, which is why
        // runMapSearch and cmdSearchMaps_Click test frmMapSearch first. The timer starts
        // afterwards, so time spent in those handlers does not use up the next interval.
        QCoreApplication::processEvents();
        m_shown.start();
    }

    MapSearchWindow& m_w;
    QString m_header, m_status;
    bool m_changed = false;
    qint64 m_frameNs = 0;
    QElapsedTimer m_shown;
};

// The reverse of mapDefaults(). A new default has to be added to both, or it is lost on the way
// between the window and the code that works on a MapDefaults.
void setDefaults(MainWindow& w, const MapDefaults& d) {
    w.DefCaptureLimit = d.captureLimit;
    w.DefFragLimit = d.fragLimit;
    w.DefTimeLimit = d.timeLimit;
    w.DefKnockBack = d.knockBack;
    w.DefGravity = d.gravity;
    w.DefSpeed = d.speed;
}

const QString SearchFailedText = QStringLiteral("Error writing maps.dat");
const QString SearchFailedTitle = QStringLiteral("Error");

} // namespace

MapDefaults MainWindow::mapDefaults() const {
    MapDefaults d;
    d.captureLimit = DefCaptureLimit;
    d.fragLimit = DefFragLimit;
    d.timeLimit = DefTimeLimit;
    d.knockBack = DefKnockBack;
    d.gravity = DefGravity;
    d.speed = DefSpeed;
    return d;
}

void MainWindow::connectCatalogue() {
    // The order of the entries is the map rotation, so the widget must not sort them.
    SelMap->setSortingEnabled(false);
    SelMap->setSelectionMode(QAbstractItemView::SingleSelection);
    onClick(cmdSearchMaps, [this] { cmdSearchMaps_Click(); });
    onClick(cmdDefault, [this] { cmdDefault_Click(); });
}

void MainWindow::addAvailableMap(const QString& name) {
    Quiet quiet(*this);
    MapList->insertSorted(name);
}

// Changes only the MapRec in memory; storing it is left to the caller. The file name alone is
// trimmed, the other fields are taken as typed.
void MainWindow::takeMapEditor() {
    MapRec.set(MapRecord::Name, lblMap->text());
    MapRec.set(MapRecord::File, TextRules::trimBlanks(lblMapFilename->text()));
    MapRec.set(MapRecord::FragLimit, txtMapFragLimit->text());
    MapRec.set(MapRecord::TimeLimit, txtMapTimeLimit->text());
    MapRec.set(MapRecord::CaptureLimit, txtMapCapturelimit->text());
    MapRec.set(MapRecord::Gravity, txtMapGravity->text());
    MapRec.set(MapRecord::Speed, txtMapSpeed->text());
    MapRec.set(MapRecord::Knockback, txtMapKnockback->text());
}

// Needs both the settings store and the prompter in the context, as both are dereferenced without
// a test.
void MainWindow::GetMapsFromBaseDir() {
    MapRecordFile records(CatalogueFiles::mapsDat(m_ctx.dataDir));
    CatalogueImport import(m_ctx.dataDir, Q3Path, *m_ctx.prompter, records, MapRec);
    MapDefaults defaults;
    import.run(
        *m_ctx.settings, defaults, MapCheckAtStartup,
        [&] {
            // runMapSearch takes its defaults from the window's members through mapDefaults(), so
            // they have to be copied there before the search starts.
            setDefaults(*this, defaults);
    return runMapSearch();
},
        CurMapRec);
// Copied once more after the import, which also covers a run in which the search callback was not
// called.
setDefaults(*this, defaults);
}

void MainWindow::LoadMaps() {
    MapRecordFile records(CatalogueFiles::mapsDat(m_ctx.dataDir));
    MapLists lists(m_ctx.dataDir, records, MapRec, *m_ctx.prompter);
    WindowLists view(*this);
    const bool loaded = lists.load(view);
    m_mapListsLoaded = loaded;
    // SaveMaps compares against this copy. After a failed load it is empty, so a Selected list
    // that is still empty counts as untouched and mapsel.txt is kept, while one added map makes
    // the lists differ and is saved.
    m_selectionAsLoaded = loaded ? selectedEntries() : QStringList();
}

QStringList MainWindow::selectedEntries() const {
    QStringList entries;
    entries.reserve(SelMap->count());
    for (int i = 0; i < SelMap->count(); ++i)
        entries.append(SelMap->item(i)->text());
    return entries;
}

void MainWindow::SaveMaps() {
    const QStringList entries = selectedEntries();
    // A Selected list that never came from a usable catalogue would replace
    // the saved rotation with nothing; the user's own changes are saved.
    if ((!m_mapListsLoaded || !m_catalogueUsable) && entries == m_selectionAsLoaded)
        return;
    MapRecordFile records(CatalogueFiles::mapsDat(m_ctx.dataDir));
    MapLists lists(m_ctx.dataDir, records, MapRec, *m_ctx.prompter);
    (void)lists.save(entries);
}

// Answers true for a call made during a running search as well: that means no failure, not that a
// search was completed.
bool MainWindow::runMapSearch() {
    // The window stays usable while the search runs; a second press of
    // Search then must not start a search inside the first.
    if (frmMapSearch)
        return true;
    BusyPointer busy(this);
    auto* window = new MapSearchWindow(this);
    // Map names come from archives: never read as markup.
    window->lblHeader->setTextFormat(Qt::PlainText);
    window->lblStatus->setTextFormat(Qt::PlainText);
    window->setModal(false);
    // Set before the search first handles pending events, so a second press during the search
    // finds it.
    frmMapSearch = window;
    window->show();

    WindowProgress progress(*window);
    MapRecordFile records(CatalogueFiles::mapsDat(m_ctx.dataDir));
    MapSearch search(Q3Path, *m_ctx.prompter, records, MapRec, progress);
    search.rememberArchivesIn(CatalogueFiles::pakCache(m_ctx.dataDir));
    const bool ok = search.run(mapDefaults());
    // The progress object refers to the window, so its last texts must go up before the window is
    // closed and deleted.
    progress.showNow();
    {
        Quiet quiet(*this);
        pakMaps->clear();
        pakMaps->addItems(search.pakMaps());
    }
    // Cleared before the deletion, so no handler finds a dangling pointer, and before LoadMaps,
    // whose selections run click handlers.
    frmMapSearch = nullptr;
    window->close();
    delete window;
    // After a failure the lists are not reloaded here; cmdSearchMaps_Click does that once its
    // message is closed.
    if (ok)
        LoadMaps();
    return ok;
}

void MainWindow::cmdSearchMaps_Click() {
    if (frmMapSearch)
        return;
    if (!runMapSearch()) {
        MapRecordFile records(CatalogueFiles::mapsDat(m_ctx.dataDir));
        // The search reports only true or false, so the catalogue is opened again to tell a full
        // one from another write error.
        if (records.isFull())
            m_ctx.prompter->tell(CatalogueImport::fullText(false), CatalogueImport::FullTitle,
                                 Prompter::Icon::Warning);
        else
            m_ctx.prompter->tell(SearchFailedText, SearchFailedTitle, Prompter::Icon::Critical);
        // Some maps may have been added before the failure.
        LoadMaps();
    }
}

void MainWindow::cmdDefault_Click() {
    MapDefaultsApplier applier(m_ctx.dataDir, *m_ctx.settings, *m_ctx.prompter, MapRec);
    if (!applier.confirm())
        return;
    MapDefaults editor;
    editor.captureLimit = txtMapCapturelimit->text();
    editor.fragLimit = txtMapFragLimit->text();
    editor.timeLimit = txtMapTimeLimit->text();
    editor.knockBack = txtMapKnockback->text();
    editor.gravity = txtMapGravity->text();
    editor.speed = txtMapSpeed->text();
    // Starts with the defaults now in force. The applier gets them together with the editor's
    // values, and the result is copied back to the window below.
    MapDefaults defaults = mapDefaults();
    MapDefaultsApplier::Result result;
    {
        // The inner block ends the busy pointer before report() runs.
        BusyPointer busy(this);
        result = applier.apply(editor, defaults);
    }
    setDefaults(*this, defaults);
    applier.report(result);
}
