#pragma once

#include <QString>
#include <functional>

class MapRecord;
class MapRecordFile;
class Prompter;
class SettingsStore;
struct MapDefaults;

// Bringing new maps into the catalogue once per start (GetMapsFromBaseDir):
// the map defaults are loaded, the PK3 archives searched when the user asked
// for it, the game's maps folder scanned and the import list maplist.txt
// read and deleted.
class CatalogueImport {
public:
    static const QString ImportFailedText;
    static const QString DeleteFailedText;
    static const QString ImportFailedTitle;
    // When the catalogue holds the most records it can: told once per run,
    // saying whether maplist.txt was kept for a later start.
    static QString fullText(bool mapListKept);
    static const QString FullTitle;

    CatalogueImport(QString dataDir, QString q3Path, Prompter& prompter, MapRecordFile& records,
                    MapRecord& buffer);

    // The whole run, with the catalogue held open throughout. search runs the
    // PK3 search and returns false when it failed. A failure before the
    // import list ties the map editor to no record (currentMapRecord = -1)
    // and goes on with the import list. A full catalogue is told once.
    void run(const SettingsStore& store, MapDefaults& defaults, bool searchPaks,
             const std::function<bool()>& search, int& currentMapRecord);

    // Every "*.bsp" file of <game>/baseq3/maps, in name order, not yet in the
    // catalogue, gets a record with the defaults. A missing folder adds
    // nothing. False when a record could not be read or written.
    bool scanMapsFolder(const MapDefaults& defaults);

    // The import list, when there is one: its names get records with the
    // fixed limits, then the file is deleted. A list that fails part way is
    // deleted all the same (it would fail again at every start) and the
    // failure is told once; a list whose names did not fit into a full
    // catalogue is kept for a later start, and that is told instead.
    void importMapList();

private:
    void tellFullOnce();

    bool m_full = false;
    bool m_fullTold = false;
    bool m_listKept = false;
    QString m_dataDir;
    QString m_q3Path;
    Prompter& m_prompter;
    MapRecordFile& m_records;
    MapRecord& m_buffer;
};
