#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

class MapRecord;
class MapRecordFile;
class MapSearchProgress;
class Prompter;
struct MapDefaults;

// The PK3 map search: lists the members of every archive in <game>/baseq3
// but "pak0.pk3", collects the map files among them and adds each map the
// catalogue does not know yet with the map defaults. Reloading the lists
// afterwards is the caller's.
class MapSearch {
public:
    static const QString SearchingHeader;   // "Searching for PK3 files..."
    static const QString NamesHeader;       // "Getting Map Names..."
    static const QString DoneHeader;        // "Done"
    static const QString FinishedStatus;    // "Finished loading maps"
    static const QString AddingStatus;      // "Adding: "
    static const QString SkippingStatus;    // "Skipping: "
    static const QString RefusingStatus;    // a name that cannot be stored
    static const QString ArchiveStatus;     // "baseq3\"
    static const QString ArchiveErrorTitle; // "Error"
    static const QString RefusedTitle;      // the box that lists the refused maps
    static const QString RefusedText;       // its first line
    static const QString OutsideMapsReason; // a map file the game never looks for
    static constexpr qsizetype RefusedShown = 10;
    static constexpr qsizetype NameBytes = 50;

    MapSearch(QString q3Path, Prompter& prompter, MapRecordFile& records, MapRecord& buffer,
              MapSearchProgress& progress);

    // The whole search from the first header to "Done", then one box that
    // lists the maps it refused, if any. False when a record could not be
    // looked up or written (the search stops there).
    bool run(const MapDefaults& defaults);

    // Remember what each archive gave in this file and take it from there
    // while the archive is unchanged, instead of reading the archive again.
    void rememberArchivesIn(const QString& file) { m_memoryFile = file; }

    // Fills pakMaps() from the archives (GetPakMapNames).
    void getPakMapNames();
    const QStringList& pakMaps() const { return m_pakMaps; }

    // The archives the search lists, in its order.
    QStringList archives() const;

    // A member that is a map file: its name below the archive's maps folder
    // ("q3dm1.bsp" for "maps/q3dm1.bsp"), or the whole member name when it
    // lies elsewhere, where the game never looks for maps.
    struct MapMember {
        QString file;
        bool inMapsFolder = true;
        bool operator==(const MapMember&) const = default;
    };
    // Nothing when the member is no map file.
    static std::optional<MapMember> mapFileOf(const QByteArray& member);

    // The box text for refused names, each "name: reason", in their order.
    static QString refusedText(const QStringList& refused);

private:
    QString m_q3Path;
    Prompter& m_prompter;
    MapRecordFile& m_records;
    MapRecord& m_buffer;
    MapSearchProgress& m_progress;
    QStringList m_pakMaps;
    QStringList m_outsideMaps; // map files outside the maps folders, as listed
    QString m_memoryFile;      // empty: every archive is read
};
