#pragma once

// Small fixtures shared by the catalogue tests: records, files, a settings
// store in memory and PK3 archives written with libzip.

#include "FileBytes.h"
#include "MapRecord.h"
#include "MapRecordFile.h"
#include "ProfileTestStores.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QTest>
#include <zip.h>

namespace Fixtures {

inline MapRecord record(const QString& file, const QString& frag = QStringLiteral("15")) {
    MapRecord r;
    r.set(MapRecord::Name, file.isEmpty() ? QString() : file.toUpper());
    r.set(MapRecord::File, file);
    r.set(MapRecord::FragLimit, frag);
    r.set(MapRecord::TimeLimit, QStringLiteral("12"));
    r.set(MapRecord::CaptureLimit, QStringLiteral("7"));
    r.set(MapRecord::Gravity, QStringLiteral("600"));
    r.set(MapRecord::Speed, QStringLiteral("300"));
    r.set(MapRecord::Knockback, QStringLiteral("900"));
    return r;
}

// A catalogue of one record per name; an empty name is a deleted record.
inline QByteArray catalogue(const QStringList& files) {
    QByteArray out;
    for (const QString& f : files)
        out += record(f).toBytes();
    return out;
}

using FileBytes::readBytes;
using FileBytes::writeBytes;

// Every record of a catalogue file, straight from its bytes.
inline QList<MapRecord> records(const QString& path) {
    const QByteArray data = readBytes(path);
    QList<MapRecord> out;
    for (qsizetype i = 0; i + MapRecord::Size <= data.size(); i += MapRecord::Size)
        out.append(MapRecord::fromBytes(data.constData() + i));
    return out;
}

inline QStringList files(const QString& path) {
    QStringList out;
    for (const MapRecord& r : records(path))
        out.append(r.raw(MapRecord::File));
    return out;
}

// The six limits of a record, in field order frag, time, capture, gravity,
// speed, knockback, trimmed.
inline QStringList limits(const MapRecord& r) {
    return {r.value(MapRecord::FragLimit), r.value(MapRecord::TimeLimit), r.value(MapRecord::CaptureLimit),
            r.value(MapRecord::Gravity),   r.value(MapRecord::Speed),     r.value(MapRecord::Knockback)};
}

// A zip archive of members with small contents, written with libzip.
inline bool writeZip(const QString& path, const QList<QByteArray>& members) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    // libzip writes no file for an archive without members: the end record
    // alone is one.
    if (members.isEmpty())
        return writeBytes(path, QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'));
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!z)
        return false;
    for (const QByteArray& name : members) {
        static const char content[] = "data";
        zip_source_t* src = zip_source_buffer(z, content, sizeof content - 1, 0);
        if (zip_file_add(z, name.constData(), src, ZIP_FL_ENC_RAW | ZIP_FL_OVERWRITE) < 0) {
            zip_source_free(src);
            zip_discard(z);
            return false;
        }
    }
    return zip_close(z) == 0;
}

} // namespace Fixtures
