#pragma once

#include "MapRecord.h"

#include <QString>

// The checks that start-up makes on the map catalogue: maps.dat made from
// its factory copy when missing, and replaced by it when its first record is
// blank. Neither check ever damages a file it cannot read: it reports and
// leaves the catalogue as it is.
namespace CatalogueStartup {

// The support address named in the message for a missing catalogue.
inline const QString SupportEmail = QStringLiteral("brindlock-support@users.sourceforge.net");

QString instMapsDat(const QString& factoryDir);

// The default level picture, maps/default.jpg in the factory folder, found
// whatever the letter case of the folder and file ("Maps/DEFAULT.jpg");
// empty when there is none.
QString defaultPicture(const QString& factoryDir);

enum class Outcome {
    Present,             // maps.dat is there (presence) or its first record is sound (repair)
    Created,             // maps.dat was missing and has been copied from instmaps.dat
    Repaired,            // maps.dat has been replaced by instmaps.dat
    BothMissing,         // neither maps.dat nor instmaps.dat exists
    NoFactory,           // maps.dat needs the factory copy, which is missing
    CatalogueUnreadable, // maps.dat exists but cannot be read; left alone
    FactoryUnreadable,   // instmaps.dat exists but cannot be read; maps.dat left alone
    CopyFailed,          // the copy could not be written; maps.dat left as it was
};

struct Result {
    Outcome outcome = Outcome::Present;
    QString detail; // the system's reason, for the messages
};

// maps.dat lies in the user's data folder, instmaps.dat in the factory folder.

// When maps.dat is missing, copies instmaps.dat to it. A maps.dat that exists
// but cannot be read is never replaced.
Result ensurePresent(const QString& factoryDir, const QString& dataDir);

// Reads record 1 into the buffer and, when the catalogue is damaged, copies
// instmaps.dat over maps.dat. A catalogue without a whole first record counts
// as damaged. A sound catalogue loses a piece shorter than a record at its
// end, which an append cut short leaves. Only a regular file is read.
Result repairIfDamaged(const QString& factoryDir, const QString& dataDir, MapRecord& buffer);

// A first record that the user deleted: Delete blanks Name and File only, so
// the limits stay behind as numbers. Any other first record with a blank File
// is damage, and so is one that the program cannot have written (control
// characters, limits that are no numbers), as random bytes are.
bool looksDeleted(const MapRecord& record);
bool isDamagedFirstRecord(const MapRecord& record);

// Copies a whole file over another through a temporary file, so a failure
// leaves the target as it was.
bool copyOver(const QString& from, const QString& to, QString* error);

// The box texts.
QString missingCatalogueText();
QString repairNoticeText();
QString failureText(const Result& result, const QString& factoryDir, const QString& dataDir);

} // namespace CatalogueStartup
