#pragma once

#include <QString>

class MapRecord;
class MapRecordFile;
struct MapDefaults;

// Adds maps found by the importers (maps folder, PK3 archives, maplist.txt)
// to the catalogue: a name is first checked at the door, then looked up, and
// appended only when no record carries it. Every appended record is seen by
// the lookups that follow, so a name is appended once.
class CatalogueAppender {
public:
    enum class NameCheck {
        Usable,
        Unsafe,     // could change what a console script line does
        InnerBlank, // the game would load the part before the blank
        NotAscii,   // the game would load the part before that character
        TooLong,    // would lose characters in the 20-character File field
        Blank,      // no name at all
    };
    // A name that does not survive being stored would never be found again
    // and so be appended at every start, and a name the game cannot load
    // would stall a rotation; both are refused instead.
    static NameCheck checkName(const QString& name, bool blankAllowed);
    // Why a name was refused, for the user.
    static QString reasonText(NameCheck check);

    enum class Outcome { New, Known, Refused, Failed };

    CatalogueAppender(MapRecordFile& records, MapRecord& buffer);

    Outcome classify(const QString& name, bool blankAllowed = false);
    // Appends a record (the count first, then the fields). False on failure.
    bool append(const QString& name, const MapDefaults& limits);

private:
    MapRecordFile& m_records;
    MapRecord& m_buffer;
};
