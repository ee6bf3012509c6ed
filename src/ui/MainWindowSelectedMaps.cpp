// The Selected list's operations, the map pop-up menu's commands, the map
// dialog commands and Delete Map.
#include "MainWindow.h"

#include "BusyPointer.h"
#include "CatalogueFiles.h"
#include "MapDefaults.h"
#include "MapDialog.h"
#include "MapNameList.h"
#include "MapRecordFile.h"
#include "Prompter.h"
#include "RandomSource.h"
#include "SelectedMaps.h"
#include "TextRules.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// The two lists as the Selected list's operations see them. Entries come
// and go quietly; a selection goes through setListIndex, so SelMap's click
// handler runs at once.
class WindowSelection : public SelectedMapsView {
public:
    explicit WindowSelection(MainWindow& w) : m_w(w) {}

    int availableCount() const override { return m_w.MapList->count(); }
    QString availableEntry(int position) const override { return m_w.MapList->text(position); }
    bool isHighlighted(int position) const override { return m_w.MapList->isRowSelected(position); }
    void setHighlighted(int position, bool on) override {
        MainWindow::Quiet quiet(m_w);
        m_w.MapList->setRowSelected(position, on);
    }

    int selectedCount() const override { return m_w.SelMap->count(); }
    QString selectedEntry(int position) const override { return m_w.SelMap->item(position)->text(); }
    int selectedPosition() const override { return m_w.SelMap->currentRow(); }
    void insertSelected(int position, const QString& entry) override {
        MainWindow::Quiet quiet(m_w);
        m_w.SelMap->insertItem(position, entry);
    }
    void removeSelected(int position) override {
        MainWindow::Quiet quiet(m_w);
        delete m_w.SelMap->takeItem(position);
        // Qt moves the selection to a neighbour; the next selection from
        // code must be a change that runs the click handler.
        m_w.SelMap->setCurrentRow(-1);
        m_w.SelMap->clearSelection();
    }
    void clearSelected() override {
        MainWindow::Quiet quiet(m_w);
        m_w.SelMap->clear();
    }
    void selectSelected(int position) override { m_w.setListIndex(m_w.SelMap, position); }
    void setSelectedCaption(const QString& caption) override { m_w.Frame15->setTitle(caption); }

private:
    MainWindow& m_w;
};

// Mouse events of the two lists that the lists must not handle themselves:
// a right button press on MapList opens the pop-up menu and leaves the
// highlight and the current entry alone; a double click runs its command
// and is not taken for a second press on whatever entry lies under the
// pointer afterwards.
class MapListMouse : public QObject {
public:
    explicit MapListMouse(MainWindow& w)
        : QObject(&w), m_w(w), m_available(w.MapList->viewport()), m_selected(w.SelMap->viewport()) {
        m_available->installEventFilter(this);
        m_selected->installEventFilter(this);
    }

protected:
    // Compares pointers only: events still come while the lists are taken
    // down with the window.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_available && watched != m_selected)
            return false;
        const bool available = watched == m_available;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease: {
            auto* me = static_cast<QMouseEvent*>(event);
            if (!available || me->button() != Qt::RightButton)
                return false;
            if (event->type() == QEvent::MouseButtonPress)
                m_w.MapList_MouseDown(me->button(), me->globalPosition().toPoint());
            return true;
        }
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
                return false;
            if (available)
                m_w.cmdAddSelMap_Click(); // MapList_DblClick
            else
                m_w.cmdRemSelMap_Click(); // SelMap_DblClick
            return true;
        default:
            return false;
        }
    }

private:
    MainWindow& m_w;
    QObject* m_available;
    QObject* m_selected;
};

const QString ExistsText = QStringLiteral("That map already exists!");
const QString ExistsTitle = QStringLiteral("Get some rest!");

} // namespace

void MainWindow::connectSelectedMaps() {
    onClick(cmdAddSelMap, [this] { cmdAddSelMap_Click(); });
    onClick(cmdRemSelMap, [this] { cmdRemSelMap_Click(); });
    onClick(cmdMapUp, [this] { cmdMapUp_Click(); });
    onClick(cmdMapDown, [this] { cmdMapDown_Click(); });
    onClick(cmdMapClearAll, [this] { cmdMapClearAll_Click(); });
    onClick(cmdMapSelectAll, [this] { cmdMapSelectAll_Click(); });
    onClick(cmdMapCtf, [this] { cmdMapCtf_Click(); });
    onClick(cmdMapDm, [this] { cmdMapDm_Click(); });
    onClick(cmdMapTourney, [this] { cmdMapTourney_Click(); });
    onClick(cmdRandomize, [this] { cmdRandomize_Click(); });
    onClick(cmdAddMaps, [this] { cmdAddMaps_Click(); });
    new MapListMouse(*this);
}

void MainWindow::cmdAddSelMap_Click() {
    WindowSelection view(*this);
    SelectedMaps::copyHighlighted(view);
}

void MainWindow::cmdRemSelMap_Click() {
    WindowSelection view(*this);
    SelectedMaps::removeSelected(view);
}

void MainWindow::cmdMapUp_Click() {
    WindowSelection view(*this);
    if (SelectedMaps::moveUp(view))
        SelMap->setFocus();
}

void MainWindow::cmdMapDown_Click() {
    WindowSelection view(*this);
    if (SelectedMaps::moveDown(view))
        SelMap->setFocus();
}

void MainWindow::cmdMapClearAll_Click() {
    WindowSelection view(*this);
    SelectedMaps::clear(view);
}

void MainWindow::cmdMapSelectAll_Click() {
    WindowSelection view(*this);
    SelectedMaps::highlightAll(view);
}

void MainWindow::cmdMapCtf_Click() {
    WindowSelection view(*this);
    SelectedMaps::addContaining(view, SelectedMaps::CtfWord);
}

void MainWindow::cmdMapDm_Click() {
    WindowSelection view(*this);
    SelectedMaps::addContaining(view, SelectedMaps::DmWord);
}

void MainWindow::cmdMapTourney_Click() {
    WindowSelection view(*this);
    SelectedMaps::addContaining(view, SelectedMaps::TourneyWord);
}

void MainWindow::cmdRandomize_Click() {
    if (SelMap->count() < 2) {
        m_ctx.prompter->tell(SelectedMaps::TooFewText, SelectedMaps::TooFewTitle,
                             Prompter::Icon::Information);
        return;
    }
    BusyPointer busy(this);
    QStringList entries = selectedEntries();
    int selected = SelMap->currentRow();
    SystemRandom fallback;
    SelectedMaps::shuffle(entries, selected, m_ctx.random ? *m_ctx.random : fallback);
    // The order changes, the entries do not: no click, no caption.
    Quiet quiet(*this);
    SelMap->clear();
    SelMap->addItems(entries);
    if (selected >= 0)
        SelMap->setCurrentRow(selected, QItemSelectionModel::ClearAndSelect);
}

void MainWindow::mnuMapSelect_Click() {
    cmdAddSelMap_Click();
}

void MainWindow::mnuMapsSelectAll_Click() {
    cmdMapSelectAll_Click();
}

int MainWindow::CountSelectedMaps() const {
    return int(MapList->selectedRows().size());
}

void MainWindow::MapList_MouseDown(Qt::MouseButton button, const QPoint& globalPos) {
    if (button != Qt::RightButton)
        return;
    const int n = CountSelectedMaps();
    menuAction("mnuMapEdit")->setEnabled(n == 1);
    menuAction("mnuMapDelete")->setEnabled(n == 1);
    QAction* select = menuAction("mnuMapSelect");
    if (n > 0) {
        select->setEnabled(true);
        select->setText(n > 1 ? QStringLiteral("Select these maps") : QStringLiteral("Select this map"));
    } else {
        select->setEnabled(false);
    }
    mnuMapList->popup(globalPos);
}

MapDialog* MainWindow::mapDialog() {
    if (!frmMap) {
        frmMap = new MapDialog(this);
        frmMap->setModal(false);
        connect(frmMap->Command2, &QPushButton::clicked, this, [this] { frmMap_Command2_Click(); });
    }
    return frmMap;
}

namespace {
void showModeless(QDialog* dialog) {
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}
} // namespace

void MainWindow::mnuMapNew_Click() {
    cmdAddMaps_Click();
}

void MainWindow::cmdAddMaps_Click() {
    CurMapRec = -1;
    mapDialog()->setWindowTitle(MapDialog::AddCaption);
    showModeless(frmMap);
}

void MainWindow::mnuMapEdit_Click() {
    MapRecordFile records(CatalogueFiles::mapsDat(m_ctx.dataDir));
    const int rec = records.find(MapList->text(MapList->currentRow()), MapRec);
    if (rec == -1)
        return;
    EditMapRec = rec;
    // The editor stays tied to what it shows: to this record only when it
    // shows it already, so that its fields never land in another record.
    records.read(rec, MapRec);
    MapDialog* dialog = mapDialog();
    dialog->setWindowTitle(MapDialog::EditCaption);
    dialog->txtMapName->setText(MapRec.value(MapRecord::Name));
    dialog->txtFileName->setText(MapRec.value(MapRecord::File));
    showModeless(dialog);
}

void MainWindow::frmMap_Command2_Click() {
    if (!frmMap->CheckValidMap(*m_ctx.prompter))
        return;
    if (frmMap->isAdding())
        AddNewMap();
    else
        UpdateMap();
}

void MainWindow::AddNewMap() {
    MapRecordFile records(CatalogueFiles::mapsDat(m_ctx.dataDir));
    const QString file = TextRules::trimBlanks(frmMap->txtFileName->text());
    if (records.find(frmMap->txtFileName->text(), MapRec) != -1) {
        m_ctx.prompter->tell(ExistsText, ExistsTitle, Prompter::Icon::Information);
        return;
    }
    const int rec = MapList->count() >= 1 ? records.count(MapRec) + 1 : 1;
    MapRec.set(MapRecord::Name, TextRules::trimBlanks(frmMap->txtMapName->text()));
    MapRec.set(MapRecord::File, file);
    mapDefaults().applyTo(MapRec);
    records.write(rec, MapRec);

    addAvailableMap(file);
    // The last entry is shown, whether it is the new map or not; the click
    // runs also when the insert has left that entry current.
    const int last = MapList->count() - 1;
    if (MapList->currentRow() == last)
        runClick(MapList);
    else
        setListIndex(MapList, last);
    MapList->setFocus();
    frmMap->close();
}

void MainWindow::UpdateMap() {
    MapRecordFile records(CatalogueFiles::mapsDat(m_ctx.dataDir));
    const QString file = TextRules::trimBlanks(frmMap->txtFileName->text());
    const QString name = TextRules::trimBlanks(frmMap->txtMapName->text());
    // The record as stored now: the clicks made while the dialog was open
    // have left other maps in the buffer.
    if (!records.read(EditMapRec, MapRec)) {
        frmMap->close();
        return;
    }
    const QString oldFile = MapRec.value(MapRecord::File);
    // A second record of one name could never be found again.
    if (MapRecordFile::keyOf(file) != MapRecordFile::keyOf(oldFile)) {
        if (records.find(file, MapRec) != -1) {
            m_ctx.prompter->tell(ExistsText, ExistsTitle, Prompter::Icon::Information);
            return;
        }
        records.read(EditMapRec, MapRec);
    }

    if (CurMapRec == EditMapRec) {
        setBoxText(lblMap, name);
        lblMapFilename->setText(file);
    }
    MapRec.set(MapRecord::Name, name);
    MapRec.set(MapRecord::File, file);
    records.write(EditMapRec, MapRec);

    // The entry is found by its name: a reload since the opening may have
    // moved it. It keeps its place until the list is filled again.
    int entry = MapList->rowOf(oldFile, Qt::CaseSensitive);
    if (entry < 0)
        entry = MapList->rowOf(oldFile, Qt::CaseInsensitive);
    if (entry >= 0) {
        Quiet quiet(*this);
        MapList->setText(entry, file);
    } else {
        addAvailableMap(file);
    }
    MapList->setFocus();
    frmMap->close();
}

void MainWindow::mnuMapDelete_Click() {
    const QString br(TextRules::BoxBreak);
    const QString question =
        QStringLiteral("Maps should only be deleted if they no longer are installed on your system.") + br +
        br + QStringLiteral("Are you sure you want to delete the map \"") + lblMap->text() +
        QStringLiteral("\"?");
    if (m_ctx.prompter->ask(question, QStringLiteral("Confirm Delete"), Prompter::Buttons::YesNo,
                            Prompter::Icon::Question) != Prompter::Answer::Yes)
        return;
    {
        MapRecordFile records(CatalogueFiles::mapsDat(m_ctx.dataDir));
        const int rec = records.find(MapList->text(MapList->currentRow()), MapRec);
        if (rec != -1) {
            MapRec.set(MapRecord::Name, QString());
            MapRec.set(MapRecord::File, QString());
            setBoxText(lblMap, QString());
            lblMapFilename->setText(QString());
            records.write(rec, MapRec);
            CurMapRec = -1;
        } else {
            m_ctx.prompter->tell(QStringLiteral("No map selected"), QString(), Prompter::Icon::None);
        }
    }
    LoadMaps();
}
