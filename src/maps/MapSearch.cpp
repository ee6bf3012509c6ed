#include "MapSearch.h"

#include "CatalogueAppender.h"
#include "GameLayout.h"
#include "MapNameCheck.h"
#include "MapRecordFile.h"
#include "MapSearchProgress.h"
#include "PakLister.h"
#include "PakListerPool.h"
#include "PakMemory.h"
#include "Prompter.h"
#include "TextRules.h"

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
const QString MapSearch::RefusedTitle = QStringLiteral("Map Search");
const QString MapSearch::RefusedText =
    QStringLiteral("These maps were not added, because the game cannot load a map by such a name:");
const QString MapSearch::OutsideMapsReason = QStringLiteral("it is not in the archive's maps folder");

MapSearch::MapSearch(QString q3Path, Prompter& prompter, MapRecordFile& records, MapRecord& buffer,
                     MapSearchProgress& progress)
    : m_q3Path(std::move(q3Path)), m_prompter(prompter), m_records(records), m_buffer(buffer),
      m_progress(progress) {}

std::optional<MapSearch::MapMember> MapSearch::mapFileOf(const QByteArray& member) {
    // Looked at once per member of every archive: views, not copies. The
    // listed names are no longer than the first NameBytes anyway.
    static_assert(NameBytes <= PakLister::MaxNameBytes);
    const QByteArrayView nm = QByteArrayView(member).first(std::min(member.size(), NameBytes));
    // ".bsp" in small letters only; "xbsp" is no map file, and cutting four
    // characters from it would name a map that is not there.
    if (!nm.endsWith(".bsp"))
        return std::nullopt;
    // The game loads a map only as maps/<name>.bsp (the folder in any letter
    // case, as it looks up archive members).
    static constexpr QByteArrayView MapsFolder("maps/");
    const auto inMapsFolder = [&] {
        if (nm.size() <= MapsFolder.size())
            return false;
        for (qsizetype i = 0; i < MapsFolder.size(); ++i) {
            const char c = nm[i];
            if ((c >= 'A' && c <= 'Z' ? char(c + 'a' - 'A') : c) != MapsFolder[i])
                return false;
        }
        return true;
    };
    if (inMapsFolder())
        return MapMember{QString::fromLatin1(nm.sliced(MapsFolder.size())), true};
    return MapMember{QString::fromLatin1(nm), false};
}

QString MapSearch::refusedText(const QStringList& refused) {
    const QString br(TextRules::BoxBreak);
    QString text = RefusedText + br;
    for (qsizetype i = 0; i < refused.size() && i < RefusedShown; ++i)
        text += br + refused[i];
    if (refused.size() > RefusedShown)
        text += br + QStringLiteral("and %1 more.").arg(refused.size() - RefusedShown);
    return text;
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

namespace {

// One archive's map members, from the memory while the archive is unchanged,
// else from the archive itself. Runs in the listing pool's workers: it only
// reads what the memory loaded, which keep() leaves alone and save(), after
// the last archive, replaces.
PakListerPool::Listing listArchive(const QString& path, const PakMemory* memory) {
    PakListerPool::Listing listing;
    // Taken before the listing: a change made while it runs is seen as a
    // change next time.
    if (memory)
        listing.identity = PakMemory::identityOf(path);
    if (listing.identity)
        listing.members = memory->recall(path, *listing.identity);
    if (!listing.members) {
        QList<QByteArray> listed;
        if (!PakLister::list(path, listed))
            return listing;
        // Only the map files are worth remembering.
        listed.removeIf([](const QByteArray& member) { return !MapSearch::mapFileOf(member); });
        listing.members = std::move(listed);
    }
    return listing;
}

} // namespace

void MapSearch::getPakMapNames() {
    m_pakMaps.clear();
    m_outsideMaps.clear();
    const QString base = GameLayout::basePath(m_q3Path);
    std::optional<PakMemory> memory;
    if (!m_memoryFile.isEmpty()) {
        memory.emplace(m_memoryFile);
        memory->load();
    }
    const QStringList names = archives();
    QStringList paths;
    paths.reserve(names.size());
    for (const QString& archive : names)
        paths.append(base + u'/' + archive);
    const PakMemory* recallFrom = memory ? &*memory : nullptr;
    PakLister::settleLocalTime();
    PakListerPool pool(paths, [recallFrom](const QString& path) { return listArchive(path, recallFrom); });
    for (qsizetype i = 0; i < names.size(); ++i) {
        m_progress.setStatus(ArchiveStatus + names[i]);
        m_progress.step();
        const PakListerPool::Listing listing = pool.next();
        if (!listing.members) {
            m_prompter.tell(QStringLiteral("Error: ") + QDir::toNativeSeparators(paths[i]), ArchiveErrorTitle,
                            Prompter::Icon::Critical);
            continue;
        }
        if (listing.identity)
            memory->keep(paths[i], *listing.identity, *listing.members);
        for (const QByteArray& member : std::as_const(*listing.members)) {
            if (std::optional<MapMember> map = mapFileOf(member))
                (map->inMapsFolder ? m_pakMaps : m_outsideMaps).append(map->file);
        }
    }
    // Without the memory the next search only reads every archive again.
    if (memory)
        (void)memory->save();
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
    // Each refused name is told once per search, with its reason.
    QSet<QString> refused;
    QStringList refusedLines;
    const auto refuse = [&](const QString& name, const QString& reason) {
        const QString shown = MapNameCheck::shown(name);
        m_progress.setStatus((refused.contains(name) ? SkippingStatus : RefusingStatus) + shown);
        m_progress.step();
        if (!refused.contains(name))
            refusedLines << shown + QStringLiteral(": ") + reason;
        refused.insert(name);
    };
    for (const QString& member : std::as_const(m_outsideMaps))
        refuse(member, OutsideMapsReason);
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
            refuse(name, CatalogueAppender::reasonText(CatalogueAppender::checkName(name, false)));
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
    if (!refusedLines.isEmpty())
        m_prompter.tell(refusedText(refusedLines), RefusedTitle, Prompter::Icon::Warning);
    return true;
}
