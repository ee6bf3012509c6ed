#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Lists the members of a PK3 (zip) archive from its central directory. The
// archive is opened read-only and nothing is ever extracted or written.
namespace PakLister {

// Each member's name as stored: its bytes up to the first NUL, at most
// MaxNameBytes, in the order of the central directory. False when the file
// is not a readable zip archive (names holds nothing then).
inline constexpr qsizetype MaxNameBytes = 256;
bool list(const QString& path, QList<QByteArray>& names, QString* error = nullptr);

// Sets what list() needs of the process's environment. list() does so
// itself; call it before listing from several threads, while no other
// thread reads the environment.
void settleLocalTime();

} // namespace PakLister
