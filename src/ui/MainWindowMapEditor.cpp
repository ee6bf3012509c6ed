// The map editor on the Maps page: the clicks in the two lists, the
// write-back into the record it is tied to, and the level picture.
#include "MainWindow.h"

#include "CatalogueFiles.h"
#include "LevelPicture.h"
#include "MapNameCheck.h"
#include "MapNameList.h"
#include "MapRecordFile.h"
#include "Prompter.h"
#include "TextRules.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>

namespace {

const QString MapDataBadText = QStringLiteral("Exiting before going the map data becomes corrupted!");
const QString NoteTitle = QStringLiteral("Note");

QString notInCatalogueText(const QString& entry) {
    return QStringLiteral("The map \"") + MapNameCheck::shown(TextRules::trimBlanks(entry)) +
           QStringLiteral("\" is not in the map catalogue (maps.dat).");
}

// A list raises its click only when the current entry changes; a click on
// the entry that is already current must run the handler too, so that the
// map shown is written back and shown again as stored. Watches the press
// and the release of the left button over the entry; the second click of a
// double click is the double click's.
class SameEntryClick : public QObject {
public:
    SameEntryClick(MainWindow& w, QListView* list) : QObject(list), m_w(w), m_list(list) {
        list->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                m_armed = true;
                m_rowAtPress = m_list->currentIndex().row();
            }
            break;
        case QEvent::MouseButtonDblClick:
            m_armed = false;
            break;
        case QEvent::MouseButtonRelease: {
            auto* me = static_cast<QMouseEvent*>(event);
            if (!m_armed || me->button() != Qt::LeftButton)
                break;
            m_armed = false;
            const QModelIndex entry = m_list->indexAt(me->position().toPoint());
            if (entry.isValid() && entry == m_list->currentIndex() && entry.row() == m_rowAtPress)
                m_w.runClick(m_list);
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    MainWindow& m_w;
    QListView* m_list;
    bool m_armed = false;
    int m_rowAtPress = -1;
};

} // namespace

void MainWindow::connectMapEditor() {
    onClick(MapList, [this] { MapList_Click(); });
    onClick(SelMap, [this] { SelMap_Click(); });
    new SameEntryClick(*this, MapList);
    new SameEntryClick(*this, SelMap);
}

// A record that cannot be written keeps what it had; the click goes on.
void MainWindow::MapList_Click() {
    (void)writeBackMapEditor();
    showListedMap(MapList, true);
}

void MainWindow::SelMap_Click() {
    (void)writeBackMapEditor();
    showListedMap(SelMap, false);
}

bool MainWindow::writeBackMapEditor() {
    if (CurMapRec <= 0 || TextRules::trimBlanks(lblMap->text()).isEmpty())
        return true;
    takeMapEditor();
    return MapRecordFile(CatalogueFiles::mapsDat(m_ctx.dataDir)).write(CurMapRec, MapRec);
}

void MainWindow::showListedMap(QListView* list, bool available) {
    const QString entry = list->currentIndex().data().toString();
    // Untied until the fields below show the record, so that no write-back
    // in between puts one map's fields into another's record.
    CurMapRec = -1;
    MapRecordFile maps(CatalogueFiles::mapsDat(m_ctx.dataDir));
    bool ok = false;
    const int record = maps.find(entry, MapRec, &ok);
    if (!ok)
        return;
    if (record == -1) {
        if (available) {
            // The catalogue changed under the program: leave it alone.
            MapDataBad = true;
            m_ctx.prompter->tell(MapDataBadText, NoteTitle, Prompter::Icon::Information);
            close();
        } else {
            m_ctx.prompter->tell(notInCatalogueText(entry), NoteTitle, Prompter::Icon::Information);
        }
        return;
    }
    if (!maps.read(record, MapRec))
        return;
    lblMapFilename->setText(MapRec.value(MapRecord::File));
    setBoxText(lblMap, MapRec.value(MapRecord::Name));
    setBoxText(txtMapTimeLimit, MapRec.value(MapRecord::TimeLimit));
    setBoxText(txtMapFragLimit, MapRec.value(MapRecord::FragLimit));
    setBoxText(txtMapCapturelimit, MapRec.value(MapRecord::CaptureLimit));
    setBoxText(txtMapGravity, MapRec.value(MapRecord::Gravity));
    setBoxText(txtMapSpeed, MapRec.value(MapRecord::Speed));
    setBoxText(txtMapKnockback, MapRec.value(MapRecord::Knockback));
    CurMapRec = record;
    showLevelPicture(entry);
}

void MainWindow::showLevelPicture(const QString& entry) {
    const LevelPicture::Source source = LevelPicture::find(m_ctx.factoryDir, Q3Path, entry);
    switch (source.kind) {
    case LevelPicture::Kind::Jpeg: {
        // A file that is no picture ends the step; the preview keeps what
        // it showed.
        const QImage image = LevelPicture::readJpeg(source.path);
        if (image.isNull())
            return;
        imgMap1->setPixmap(QPixmap::fromImage(image));
        imgMap1->raise();
        imgMap1->show();
        imgMap->hide();
        return;
    }
    case LevelPicture::Kind::Tga:
        ShowTGA(source.path);
        imgMap->raise();
        imgMap1->hide();
        imgMap->show();
        return;
    case LevelPicture::Kind::None:
        imgMap->clear();
        imgMap->raise();
        imgMap->show();
        imgMap1->hide();
        return;
    }
}

void MainWindow::ShowTGA(const QString& picName) {
    const QImage image = LevelPicture::readTga(picName);
    if (image.isNull())
        imgMap->clear();
    else
        imgMap->setPixmap(QPixmap::fromImage(image));
}
