#pragma once

#include <QString>
#include <QStringList>

class MapListsView;
struct MapNames;
class MapRecord;
class MapRecordFile;
class Prompter;

// Filling the Available and Selected lists from the catalogue and
// mapsel.txt, and saving the Selected list back.
class MapLists {
public:
    static const QString LoadFailedText;      // "Error"
    static const QString SelectionFailedText; // "Error opening mapsel.txt"
    static const QString LoadFailedTitle;
    static const QString SaveFailedText; // "Error writing mapsel.txt"
    static const QString SaveFailedTitle;

    MapLists(QString dataDir, MapRecordFile& records, MapRecord& buffer, Prompter& prompter);

    // Rebuilds both lists and both captions (LoadMaps). A failure is
    // reported; the lists keep what they were given so far. True when both
    // lists were loaded.
    bool load(MapListsView& view);

    // Writes the Selected list's entries as they stand (SaveMaps); a failure
    // is reported. Returns false on failure.
    bool save(const QStringList& selectedEntries);

    // The trimmed File of every record that is not deleted, in the
    // Available list's order. False when the catalogue cannot be read.
    bool availableMaps(MapNames& names);

    // The lines of mapsel.txt that are taken, exactly as read. Missing is not
    // a failure: the Selected list then keeps what it holds.
    enum class Selection { Missing, Read, Failed };
    Selection readSelection(QStringList& entries);

    static QString availableCaption(qsizetype count);
    static QString selectedCaption(qsizetype count);

    // The Available list's order: alphabetical, letter case ignored; names
    // equal but for case keep the order they came in.
    static bool before(const QString& a, const QString& b);
    static void sort(QStringList& entries);
    // Where a new entry goes so that the list stays in order (after any
    // entry that compares equal).
    static qsizetype insertPosition(const QStringList& sortedEntries, const QString& entry);

private:
    // "Error", then the catalogue's path and why it could not be read.
    QString loadFailedText() const;

    QString m_dataDir;
    MapRecordFile& m_records;
    MapRecord& m_buffer;
    Prompter& m_prompter;
};
