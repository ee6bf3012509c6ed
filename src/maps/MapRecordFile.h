#pragma once

#include "MapRecord.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// The map catalogue file (maps.dat and the files of its format): whole
// 71-byte records numbered from 1, no header. Every operation opens the file,
// does its reads or writes and closes it again, unless the file is held (see
// hold()); opening creates an empty file when none exists, and only a regular
// file is taken. The buffer passed in plays the part of the program's one
// record buffer: every read replaces it.
//
// Lookups are answered from a copy of the file held in memory with an index
// of its keys, so that an import calling find once per map stays linear.
// The copy is shared by every MapRecordFile on the same path, kept current by
// their writes, and checked at each operation against the file's size, times
// and identity, so a file replaced or changed by someone else is read anew.
// Not thread-safe: one thread uses the catalogue.
class MapRecordFile {
public:
    // Records past this number cannot be appended: the catalogue is full.
    // A larger file made elsewhere is still read, counted and rewritten, up
    // to 262,144 records; a file beyond that is refused by every operation.
    static constexpr int MaxRecords = 32766;

    explicit MapRecordFile(QString path);
    ~MapRecordFile();
    MapRecordFile(const MapRecordFile&) = delete;
    MapRecordFile& operator=(const MapRecordFile&) = delete;

    const QString& path() const { return m_path; }

    // The number of whole records; a trailing piece shorter than a record
    // does not count. The buffer is left holding the last record (unchanged
    // when there is none). ok is false when the file could not be opened or
    // read; the count is then 0.
    int count(MapRecord& buffer, bool* ok = nullptr);

    // The number of the first record whose File, trimmed of blanks and
    // compared without regard to case, equals the trimmed name; -1 when
    // none. "" (or all blanks) finds the first deleted record. The buffer
    // holds the match, or else the last record (unchanged when there is
    // none). ok is false when the file could not be opened or read.
    int find(const QString& name, MapRecord& buffer, bool* ok = nullptr);

    // Reads record n (from 1) into the buffer. False, with the buffer
    // unchanged, when there is no such whole record or the file cannot be
    // read.
    bool read(int n, MapRecord& buffer);

    // Every whole record in file order, in one read. Leaves no buffer
    // changed; ok as for count.
    QList<MapRecord> readAll(bool* ok = nullptr);

    // The File of every record that is not deleted, trimmed of blanks, in
    // file order. The buffer is left holding the last record (unchanged when
    // there is none), as after reading the records one by one; ok as for
    // count.
    QStringList files(MapRecord& buffer, bool* ok = nullptr);
    // The same names packed: their 8-bit characters one after the other,
    // and in `ends` where each name ends. Buffer and ok as for files().
    QByteArray packedFiles(std::vector<qint32>& ends, MapRecord& buffer, bool* ok = nullptr);

    // Writes the buffer as record n: n = count + 1 appends (over a trailing
    // piece, if any), 1..count rewrites in place. False on failure, also when
    // n is out of range or an append would pass MaxRecords; errorString()
    // says why.
    bool write(int n, const MapRecord& buffer);

    // Writes the buffer as a new record after the last whole one (over a
    // trailing piece, if any): write(count + 1) in one opening of the file.
    bool append(const MapRecord& buffer);

    // Holding the file for a run of lookups and appends, such as an import:
    // it is opened once, lookups are answered from memory without looking at
    // the file again, and appends are collected and written AppendBatch
    // records at a time, in order. A kill therefore leaves the old file
    // followed by new records, the last one perhaps cut short, which
    // cutTrailingPiece() removes at the next start. Holds nest and are shared
    // by every object on the path; hold() is false when the file cannot be
    // opened for writing, and the operations then work as without it.
    static constexpr int AppendBatch = 256;
    bool hold();
    // Writes the appends collected so far. False when they could not all be
    // written; the copy in memory is then read anew from the file.
    bool flush();
    // Ends one hold: flushes, and closes the file when it was the last.
    bool release();

    // Holds the file while it lives; release() says whether the last appends
    // reached the file.
    class Hold {
    public:
        explicit Hold(MapRecordFile& file) : m_file(file), m_held(file.hold()) {}
        ~Hold() { release(); }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        bool release() {
            if (!m_held)
                return true;
            m_held = false;
            return m_file.release();
        }

    private:
        MapRecordFile& m_file;
        bool m_held;
    };

    // Keeps the copy in memory of the catalogue at this path while it lives,
    // for objects that come and go, such as the steps of one start-up: the
    // file is then read and indexed once instead of by each of them. Every
    // operation still checks the file's state first, as without it.
    class Keep;

    // Removes a piece shorter than a record from the end of the file, as an
    // append cut short leaves it. True when there was none or it is gone.
    bool cutTrailingPiece();

    // True when the catalogue holds as many records as it can; no append
    // can succeed then.
    bool isFull();

    // Why the last failing operation failed.
    QString errorString() const { return m_error; }

    // The lookup key of a name: trimmed of blanks, as stored (8-bit), in
    // small letters.
    static QByteArray keyOf(const QString& name);

private:
    struct Cache;
    class OpenFile;
    static std::shared_ptr<Cache> cacheFor(const QString& path);
    // Opens the file (creating it when missing; read-only is enough unless
    // writing) and brings the shared copy up to date. The file closes when
    // the caller's OpenFile goes. A read whose copy is unchanged() leaves the
    // file unopened.
    bool open(OpenFile& file, bool forWrite);
    bool write(int n, bool atEnd, const MapRecord& buffer);
    // True when the shared copy is known to match the file as it is now.
    bool unchanged() const;
    // Record n's bytes, already checked by write(), into the held file: an
    // append joins the batch, a rewrite goes straight to the file.
    bool writeHeld(int n, bool append, const QByteArray& bytes, qint64 offset);
    bool flushHeld();

    QString m_path;
    QByteArray m_nativePath;
    QString m_error;
    std::shared_ptr<Cache> m_cache;
};

class MapRecordFile::Keep {
public:
    explicit Keep(const QString& path) : m_cache(cacheFor(path)) {}

private:
    std::shared_ptr<Cache> m_cache;
};
