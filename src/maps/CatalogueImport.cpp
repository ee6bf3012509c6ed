/*
 * Feeds the catalogue from up to three sources in a fixed order: the archive search passed in by
 * the caller, the loose map files and the import list. The folder scan and the list both send each
 * candidate name through a CatalogueAppender and append it only when it is New. A failure in the
 * first two sources skips the rest of them but not the list. The full, told and kept flags are
 * shared by these steps, so that the message about a full catalogue appears once and says what
 * became of the list.
 */
#include "CatalogueImport.h"

#include "CatalogueAppender.h"
#include "CatalogueFiles.h"
#include "GameLayout.h"
#include "MapDefaults.h"
#include "MapRecordFile.h"
#include "Prompter.h"
#include "TextLineReader.h"
#include "TextRules.h"

#include <QDir>
#include <QFile>

using TextRules::BoxBreak;

const QString CatalogueImport::ImportFailedText =
    QStringLiteral("Error importing maplist.txt, not every map it lists could be added.") + BoxBreak +
    BoxBreak + QStringLiteral("maplist.txt has been deleted, so that it is not read again.");
const QString CatalogueImport::DeleteFailedText =
    QStringLiteral("Error deleting maplist.txt. Please delete it yourself, so that it is not read again at "
                   "every start.");
const QString CatalogueImport::ImportFailedTitle = QStringLiteral("Warning");
const QString CatalogueImport::FullTitle = QStringLiteral("Warning");

QString CatalogueImport::fullText(bool mapListKept) {
    QString text = QStringLiteral("The map catalogue is full: it cannot hold more than %1 maps, so no new "
                                  "maps could be added.")
                       .arg(MapRecordFile::MaxRecords) +
                   BoxBreak + BoxBreak +
                   QStringLiteral("Delete maps that you no longer play to make room for new ones.");
    if (mapListKept)
        text += QString(BoxBreak) + BoxBreak +
                QStringLiteral("maplist.txt has been kept, so that its maps are added at a later start.");
    return text;
}

CatalogueImport::CatalogueImport(QString dataDir, QString q3Path, Prompter& prompter, MapRecordFile& records,
                                 MapRecord& buffer)
    : m_dataDir(std::move(dataDir)), m_q3Path(std::move(q3Path)), m_prompter(prompter), m_records(records),
      m_buffer(buffer) {}

void CatalogueImport::run(const SettingsStore& store, MapDefaults& defaults, bool searchPaks,
                          const std::function<bool()>& search, int& currentMapRecord) {
    defaults = MapDefaults::load(store);
    // Opened once for the whole run, however many steps look up and append.
    MapRecordFile::Hold hold(m_records);
    bool ok = true;
    if (searchPaks && search)
        ok = search();
    // The scan is skipped after a failed search, so ok stands for both steps below.
    if (ok)
        ok = scanMapsFolder(defaults);
    if (!ok) {
        currentMapRecord = -1;
        // Fullness is asked only after a failure. A catalogue that holds its last possible record
        // but had nothing to add is not reported.
        if (m_records.isFull())
            m_full = true;
    }
    importMapList();
    hold.release();
    tellFullOnce();
}

// m_fullTold is not reset here or in run, so one object tells this at most once, however often it
// is called. m_listKept must be set before the call, because the text is built from it.
void CatalogueImport::tellFullOnce() {
    if (!m_full || m_fullTold)
        return;
    m_fullTold = true;
    m_prompter.tell(fullText(m_listKept), FullTitle, Prompter::Icon::Warning);
}

bool CatalogueImport::scanMapsFolder(const MapDefaults& defaults) {
    static const QString Extension = QStringLiteral(".bsp");
    // The game opens loose map files by their exact name, so the pattern
    // respects letter case like the file system does.
    QDir folder(GameLayout::mapsPath(m_q3Path), QStringLiteral("*.bsp"), QDir::Name | QDir::IgnoreCase,
                QDir::Files | QDir::CaseSensitive);
    if (!folder.exists())
        return true;
    MapRecordFile::Hold hold(m_records);
    CatalogueAppender appender(m_records, m_buffer);
    const QStringList files = folder.entryList();
    // Each byte of the encoded file name becomes one Latin-1 character. On a UTF-8 system an "ä"
    // therefore arrives as two characters beyond ASCII, and the length check counts bytes rather
    // than letters.
    for (const QString& file : files) {
        // The name as the game sees it: the file name's own bytes.
        const QString bytes = QString::fromLatin1(QFile::encodeName(file));
        if (!bytes.endsWith(Extension))
            continue;
        // "q3dm1.bsp" becomes "q3dm1"; the suffix test above guarantees that the four characters
        // cut off are the extension.
        const QString name = bytes.chopped(Extension.size());
        switch (appender.classify(name)) {
        case CatalogueAppender::Outcome::New:
            if (!appender.append(name, defaults))
                return false;
            break;
        // Neither case stops the scan or tells the user; only a failed lookup or append ends it
        // early.
        case CatalogueAppender::Outcome::Known:
        case CatalogueAppender::Outcome::Refused:
            break;
        case CatalogueAppender::Outcome::Failed:
            return false;
        }
    }
    return hold.release();
}

void CatalogueImport::importMapList() {
    const QString path = CatalogueFiles::mapList(m_dataDir);
    if (!CatalogueFiles::fileExists(path))
        return;
    QStringList lines;
    bool ok = TextLineReader::read(path, lines);
    bool full = false;
    if (ok) {
        const MapDefaults limits = MapDefaults::importListLimits();
        MapRecordFile::Hold hold(m_records);
        CatalogueAppender appender(m_records, m_buffer);
        for (const QString& line : lines) {
            // Lines that start with two slashes or two blanks are passed over. A line with a
            // single leading blank still goes to the name check.
            if (line.startsWith(QStringLiteral("//")) || line.startsWith(QStringLiteral("  ")))
                continue;
            // Blank names are let through to the lookup here, unlike in the folder scan.
            const CatalogueAppender::Outcome outcome = appender.classify(line, true);
            if (outcome == CatalogueAppender::Outcome::Failed ||
                (outcome == CatalogueAppender::Outcome::New && !appender.append(line, limits))) {
                ok = false;
                // Only a New name whose append failed can mean that there was no room. A failed
                // lookup in a full catalogue is a read error, and the list is then deleted like
                // any other that failed.
                full = outcome == CatalogueAppender::Outcome::New && m_records.isFull();
                break;
            }
        }
        // Every added record is in the file before the list is gone.
        if (!hold.release())
            ok = false;
    }
    if (full) {
        // Its names fit once maps are deleted; nothing is wrong with the list.
        m_full = true;
        m_listKept = true;
        // Told here with the list marked as kept; the later call in run then finds it already
        // told. Returning now is what keeps the file from being removed below.
        tellFullOnce();
        return;
    }
    // Reached after a failed read as well as after success. At most one box follows, and a failed
    // removal takes precedence, since the import text claims that the file has been deleted.
    const bool removed = QFile::remove(path);
    if (!removed)
        m_prompter.tell(DeleteFailedText, ImportFailedTitle, Prompter::Icon::Warning);
    else if (!ok)
        m_prompter.tell(ImportFailedText, ImportFailedTitle, Prompter::Icon::Warning);
}
