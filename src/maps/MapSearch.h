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
    static constexpr qsizetype NameBytes = 50;

    MapSearch(QString q3Path, Prompter& prompter, MapRecordFile& records, MapRecord& buffer,
              MapSearchProgress& progress);

    // The whole search from the first header to "Done". False when a record
    // could not be looked up or written (the search stops there).
    bool run(const MapDefaults& defaults);

    // Fills pakMaps() from the archives (GetPakMapNames).
    void getPakMapNames();
    const QStringList& pakMaps() const { return m_pakMaps; }

    // The archives the search lists, in its order.
    QStringList archives() const;

    // The map file a member name stands for ("q3dm1.bsp" for
    // "maps/q3dm1.bsp"), or nothing when the member is no map file.
    static std::optional<QString> mapFileOf(const QByteArray& member);

private:
    QString m_q3Path;
    Prompter& m_prompter;
    MapRecordFile& m_records;
    MapRecord& m_buffer;
    MapSearchProgress& m_progress;
    QStringList m_pakMaps;
};
