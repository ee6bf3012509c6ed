/*
 * Makes sure that a usable maps.dat is in place before the catalogue is used. ensurePresent deals
 * with a missing file and repairIfDamaged with a bad first record; both fall back on copyFactory,
 * which replaces the catalogue through copyOver. Each returns a Result, whose outcome and detail
 * failureText turns into the message for the user. An existing catalogue that cannot be read ends
 * either check before anything is copied.
 */
#include "CatalogueStartup.h"

#include "CatalogueFiles.h"
#include "MapRecordFile.h"
#include "TextFileWriter.h"
#include "TextRules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace CatalogueStartup {

namespace {

// The file type is tested before opening, so that a folder or a FIFO is turned away without an
// attempt to open it.
bool readable(const QString& path) {
    if (!QFileInfo(path).isFile())
        return false;
    QFile f(path);
    return f.open(QIODevice::ReadOnly);
}

// Tries the open again to get the system's reason. The result is empty when the file opens after
// all, and failureText then leaves the reason out.
QString readError(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir())
        return QStringLiteral("This is a folder, not a file.");
    // Opening a FIFO for reading would wait for a writer: never tried.
    if (info.exists() && !info.isFile())
        return QStringLiteral("This is not a regular file.");
    QFile f(path);
    if (f.open(QIODevice::ReadOnly))
        return QString();
    return f.errorString();
}

// Stored limits are digits, perhaps signed, perhaps blank.
bool isLimitText(const QString& raw) {
    const QString v = TextRules::trimBlanks(raw);
    qsizetype i = 0;
    if (i < v.size() && v.at(i) == u'-')
        ++i;
    // Reached at the end when nothing follows the optional minus: a blank field passes, a lone "-"
    // does not. Beyond this point "-5" and "20" pass, while "+5" and "1 0" fail.
    if (i == v.size())
        return v.isEmpty();
    for (; i < v.size(); ++i) {
        if (v.at(i) < u'0' || v.at(i) > u'9')
            return false;
    }
    return true;
}

// Present means here that the copy was made. The callers rename it to Created or Repaired, and
// ensurePresent also turns NoFactory into BothMissing.
Result copyFactory(const QString& factoryDir, const QString& dataDir) {
    const QString factory = instMapsDat(factoryDir);
    if (!QFileInfo::exists(factory))
        return {Outcome::NoFactory, QString()};
    if (!readable(factory))
        return {Outcome::FactoryUnreadable, readError(factory)};
    QString error;
    if (!copyOver(factory, CatalogueFiles::mapsDat(dataDir), &error))
        return {Outcome::CopyFailed, error};
    return {Outcome::Present, QString()};
}

} // namespace

QString instMapsDat(const QString& factoryDir) {
    return factoryDir + QStringLiteral("/instmaps.dat");
}

namespace {

// The entry of a folder with this name in any letter case; the exact name
// wins over other spellings.
QString findCaseless(const QString& folder, const QString& name, QDir::Filters kind) {
    const QDir dir(folder);
    // The exact name counts only when it is of the wanted kind. If "maps" is a plain file, the
    // listing below can still find a folder called "Maps".
    if (dir.exists(name) && QFileInfo(dir.filePath(name)).isDir() == (kind == QDir::Dirs))
        return dir.filePath(name);
    const QStringList entries = dir.entryList(kind | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return QString();
}

} // namespace

// Only one spelling is followed at each level: if the folder or picture chosen by findCaseless
// does not lead to a readable file, other spellings are not tried.
QString defaultPicture(const QString& factoryDir) {
    const QString maps = findCaseless(factoryDir, QStringLiteral("maps"), QDir::Dirs);
    if (maps.isEmpty())
        return QString();
    const QString picture = findCaseless(maps, QStringLiteral("default.jpg"), QDir::Files);
    if (picture.isEmpty() || !readable(picture))
        return QString();
    return picture;
}

Result ensurePresent(const QString& factoryDir, const QString& dataDir) {
    const QString maps = CatalogueFiles::mapsDat(dataDir);
    if (QFileInfo::exists(maps)) {
        if (readable(maps))
            return {Outcome::Present, QString()};
        return {Outcome::CatalogueUnreadable, readError(maps)};
    }
    Result r = copyFactory(factoryDir, dataDir);
    if (r.outcome == Outcome::NoFactory)
        r.outcome = Outcome::BothMissing;
    else if (r.outcome == Outcome::Present)
        r.outcome = Outcome::Created;
    return r;
}

// Counts the records, reads the first and judges it. With no whole record there is nothing to
// judge, so the factory copy is fetched at once. After a repair the buffer is not read again: it
// does not hold the first record of the new file.
Result repairIfDamaged(const QString& factoryDir, const QString& dataDir, MapRecord& buffer) {
    const QString maps = CatalogueFiles::mapsDat(dataDir);
    if (QFileInfo::exists(maps) && !readable(maps))
        return {Outcome::CatalogueUnreadable, readError(maps)};
    MapRecordFile file(maps);
    // Counting works on a scratch record, so the caller's buffer stays untouched when the
    // catalogue cannot be counted.
    MapRecord scratch;
    bool ok = true;
    const int count = file.count(scratch, &ok);
    if (!ok)
        return {Outcome::CatalogueUnreadable, file.errorString()};
    if (count > 0) {
        file.read(1, buffer);
        if (!isDamagedFirstRecord(buffer)) {
            // What an append cut short by a kill left at the end goes; the
            // records before it are whole. A failure here changes nothing
            // that is read: a trailing piece is no record.
            file.cutTrailingPiece();
            return {Outcome::Present, QString()};
        }
    }
    Result r = copyFactory(factoryDir, dataDir);
    if (r.outcome == Outcome::Present)
        r.outcome = Outcome::Repaired;
    return r;
}

// Blank names with limits such as "20" and "15" mean a deleted map. If the limits are blank too,
// no number was left behind and the record does not count as deleted.
bool looksDeleted(const MapRecord& record) {
    if (!TextRules::trimBlanks(record.raw(MapRecord::Name)).isEmpty() ||
        !TextRules::trimBlanks(record.raw(MapRecord::File)).isEmpty())
        return false;
    bool anyLimit = false;
    // The fields from FragLimit to the last one are all treated as limits, so a text field added
    // after FragLimit would break this test and looksWritten.
    for (int f = MapRecord::FragLimit; f < MapRecord::FieldCount; ++f) {
        const QString& raw = record.raw(static_cast<MapRecord::Field>(f));
        if (!isLimitText(raw))
            return false;
        if (!TextRules::trimBlanks(raw).isEmpty())
            anyLimit = true;
    }
    return anyLimit;
}

namespace {

// Text that the program writes: no control characters, limits as numbers.
// Bytes that were never a record (random data) fail this almost surely.
bool looksWritten(const MapRecord& record) {
    // Every field is checked for control characters, but only those from FragLimit on must be
    // numbers. A tab in the name or a limit of "2x" is enough to fail.
    for (int f = 0; f < MapRecord::FieldCount; ++f) {
        const QString& raw = record.raw(static_cast<MapRecord::Field>(f));
        for (const QChar c : raw) {
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                return false;
        }
        if (f >= MapRecord::FragLimit && !isLimitText(raw))
            return false;
    }
    return true;
}

} // namespace

// Unwritable content is damage even when File is filled. After that, a record with a File is sound
// whatever its Name, and one without is sound only if it looks deleted.
bool isDamagedFirstRecord(const MapRecord& record) {
    if (!looksWritten(record))
        return true;
    return TextRules::trimBlanks(record.raw(MapRecord::File)).isEmpty() && !looksDeleted(record);
}

bool copyOver(const QString& from, const QString& to, QString* error) {
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) {
        if (error)
            *error = in.errorString();
        return false;
    }
    const QByteArray data = in.readAll();
    // readAll can return part of the data when a read fails, so the error is checked before the
    // target is touched; otherwise a shortened catalogue could be committed.
    if (in.error() != QFileDevice::NoError) {
        if (error)
            *error = in.errorString();
        return false;
    }
    TextFileWriter::removeLeftovers(to);
    QSaveFile out(to);
    // QSaveFile writes to a temporary file and commit puts it in place of the target. The chain
    // stops at the first step that fails, and a short write counts as failure, so commit is
    // reached only with all the data written.
    if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size() || !out.commit()) {
        // The error text is taken before the writing is cancelled, so that it describes the step
        // that failed. A null error pointer means that the caller does not want it.
        if (error)
            *error = out.errorString();
        out.cancelWriting();
        return false;
    }
    return true;
}

QString missingCatalogueText() {
    const QString br(TextRules::BoxBreak);
    return QStringLiteral("Unable to find maps.dat!") + br + br +
           QStringLiteral("This file contains all of the pre-installed maps, their names,") + br + br +
           QStringLiteral("and default environment settings.  Contact ") + SupportEmail +
           QStringLiteral(" for assistance.");
}

QString repairNoticeText() {
    const QString br(TextRules::BoxBreak);
    return QStringLiteral("A bug was found in previous versions of Brindlock that has caused ") + br +
           QStringLiteral("some of the maps in your maps in your maps.dat (map data file) to be erased.  ") +
           br + br + QStringLiteral("This has been corrected.") + br + br +
           QStringLiteral("However, any custom maps that you had specified will need to be re-entered.");
}

// Gives an empty text for the three outcomes that are no failure, so a caller can tell from the
// text whether there is anything to show.
QString failureText(const Result& result, const QString& factoryDir, const QString& dataDir) {
    const QString br(TextRules::BoxBreak);
    const QString maps = QDir::toNativeSeparators(CatalogueFiles::mapsDat(dataDir));
    const QString factory = QDir::toNativeSeparators(instMapsDat(factoryDir));
    // The breaks belong to the reason, so an empty detail leaves no gap in the message.
    const QString reason = result.detail.isEmpty() ? QString() : br + br + result.detail;
    switch (result.outcome) {
    case Outcome::CatalogueUnreadable:
        return QStringLiteral("Unable to read maps.dat!") + br + br + maps + reason + br + br +
               QStringLiteral("Brindlock goes on without changing the file.  Make sure that you can read and "
                              "write it and its folder.");
    case Outcome::FactoryUnreadable:
        return QStringLiteral("Unable to read instmaps.dat!") + br + br + factory + reason + br + br +
               QStringLiteral("maps.dat has been left as it was.");
    case Outcome::CopyFailed:
        return QStringLiteral("Unable to copy instmaps.dat to maps.dat!") + br + br + maps + reason + br +
               br +
               QStringLiteral("maps.dat has been left as it was.  Make sure that you can write to "
                              "its folder.");
    // This text may speak of a blank first map because only repairIfDamaged passes NoFactory on;
    // ensurePresent reports BothMissing instead.
    case Outcome::NoFactory:
        return QStringLiteral("The first map of maps.dat is blank, and instmaps.dat, which would repair it, "
                              "cannot be found.") +
               br + br + factory + br + br + QStringLiteral("maps.dat has been left as it was.");
    case Outcome::BothMissing:
        return missingCatalogueText();
    case Outcome::Present:
    case Outcome::Created:
    case Outcome::Repaired:
        break;
    }
    return QString();
}

} // namespace CatalogueStartup
