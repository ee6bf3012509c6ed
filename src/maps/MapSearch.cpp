#include "MapSearch.h"

#include "CatalogueAppender.h"
#include "GameLayout.h"
#include "MapNameCheck.h"
#include "MapRecordFile.h"
#include "MapSearchProgress.h"
#include "PakLister.h"
#include "Prompter.h"

#include <QDir>
#include <QSet>

const QString MapSearch::SearchingHeader = QStringLiteral("Searching for PK3 files...");
const QString MapSearch::NamesHeader = QStringLiteral("Getting Map Names...");
const QString MapSearch::DoneHeader = QStringLiteral("Done");
const QString MapSearch::FinishedStatus = QStringLiteral("Finished loading maps");
const QString MapSearch::AddingStatus = QStringLiteral("Adding: ");
const QString MapSearch::SkippingStatus = QStringLiteral("Skipping: ");
const QString MapSearch::RefusingStatus = QStringLiteral("Not added, unusable name: ");
const QString MapSearch::ArchiveStatus = QStringLiteral("baseq3\\");
const QString MapSearch::ArchiveErrorTitle = QStringLiteral("Error");

MapSearch::MapSearch(QString q3Path, Prompter& prompter, MapRecordFile& records, MapRecord& buffer,
                     MapSearchProgress& progress)
    : m_q3Path(std::move(q3Path)), m_prompter(prompter), m_records(records), m_buffer(buffer),
      m_progress(progress) {}

std::optional<QString> MapSearch::mapFileOf(const QByteArray& member) {
    const QByteArray nm = member.left(PakLister::MaxNameBytes).left(NameBytes);
    // ".bsp" in small letters only; "xbsp" is no map file, and cutting four
    // characters from it would name a map that is not there.
    if (!nm.endsWith(".bsp"))
        return std::nullopt;
    const qsizetype slash = nm.lastIndexOf('/');
    return QString::fromLatin1(slash < 0 ? nm : nm.mid(slash + 1));
}

QStringList MapSearch::archives() const {
    // The game loads "*.pk3" in any letter case; only the exact name
    // "pak0.pk3" is left out.
    QDir folder(GameLayout::basePath(m_q3Path), QStringLiteral("*.pk3"), QDir::Name | QDir::IgnoreCase,
                QDir::Files);
    QStringList names = folder.entryList();
    names.removeAll(GameLayout::SkippedPak);
    return names;
}

void MapSearch::getPakMapNames() {
    m_pakMaps.clear();
    const QString base = GameLayout::basePath(m_q3Path);
    for (const QString& archive : archives()) {
        m_progress.setStatus(ArchiveStatus + archive);
        m_progress.step();
        const QString path = base + u'/' + archive;
        QList<QByteArray> members;
        if (!PakLister::list(path, members)) {
            m_prompter.tell(QStringLiteral("Error: ") + QDir::toNativeSeparators(path), ArchiveErrorTitle,
                            Prompter::Icon::Critical);
            continue;
        }
        for (const QByteArray& member : members) {
            if (std::optional<QString> file = mapFileOf(member))
                m_pakMaps.append(*file);
        }
    }
    m_progress.setHeader(NamesHeader);
    m_progress.step();
}

bool MapSearch::run(const MapDefaults& defaults) {
    m_progress.setHeader(SearchingHeader);
    m_progress.setStatus(QString());
    m_progress.step();
    getPakMapNames();

    MapRecordFile::Hold hold(m_records);
    CatalogueAppender appender(m_records, m_buffer);
    QSet<QString> refused;
    for (const QString& entry : std::as_const(m_pakMaps)) {
        const QString name = entry.chopped(4);
        switch (appender.classify(name)) {
        case CatalogueAppender::Outcome::New:
            m_progress.setStatus(AddingStatus + name);
            m_progress.step();
            if (!appender.append(name, defaults))
                return false;
            break;
        case CatalogueAppender::Outcome::Known:
            m_progress.setStatus(SkippingStatus + name);
            m_progress.step();
            break;
        case CatalogueAppender::Outcome::Refused:
            // Told once per search; the name never reaches the catalogue.
            m_progress.setStatus((refused.contains(name) ? SkippingStatus : RefusingStatus) +
                                 MapNameCheck::shown(name));
            refused.insert(name);
            m_progress.step();
            break;
        case CatalogueAppender::Outcome::Failed:
            return false;
        }
    }
    if (!hold.release())
        return false;
    m_progress.setHeader(DoneHeader);
    m_progress.setStatus(FinishedStatus);
    m_progress.step();
    return true;
}
