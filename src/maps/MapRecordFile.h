#pragma once

#include "MapRecord.h"

#include <QString>

// The map catalogue file (maps.dat and the files of its format): whole
// 71-byte records numbered from 1, no header. Every operation opens the file,
// does its reads or writes and closes it again; opening creates an empty file
// when none exists. The buffer passed in plays the part of the program's one
// record buffer: every read replaces it.
class MapRecordFile {
public:
    // Record numbers above this cannot be written: the catalogue is full.
    static constexpr int MaxRecords = 32766;

    explicit MapRecordFile(QString path);
    const QString& path() const { return m_path; }

    // The number of whole records. The buffer is left holding the last
    // record. ok is false when the file could not be opened or read.
    int count(MapRecord& buffer, bool* ok = nullptr);

    // The number of the first record whose File, trimmed of blanks and
    // compared without regard to case, equals the trimmed name; -1 when
    // none. The buffer holds the match, or else the last record.
    int find(const QString& name, MapRecord& buffer, bool* ok = nullptr);

    // Reads record n (1-based) into the buffer. False when there is no such
    // whole record or the file cannot be read.
    bool read(int n, MapRecord& buffer);

    // Writes the buffer as record n: n = count + 1 appends, 1..count
    // rewrites in place. False on failure (also when n is out of range or
    // beyond MaxRecords).
    bool write(int n, const MapRecord& buffer);

    QString errorString() const { return m_error; }

private:
    QString m_path;
    QString m_error;
};
