#pragma once

#include <QString>
#include <QStringList>

// Where the game lives: the file names that mark a game folder and the tests
// the location dialog makes on a chosen executable.
namespace GameLocation {

// The names whose presence marks a game folder: the Windows executable and
// the usual names of the Linux engine and its dedicated server.
const QStringList& markerNames();

// True when the path names a file that can be opened for reading: false for
// an empty path, a folder, a missing file or one without read access.
bool FileExists(const QString& sPath);

// True when one of the marker files exists in the folder.
bool hasMarker(const QString& folder);

// Whether a file chosen as the game's executable can serve as one: a file
// that the user may run.
bool isRunnable(const QString& path);

// The folder of a full path, without a trailing separator, and its last part.
QString folderOf(const QString& fullPath);
QString fileNameOf(const QString& fullPath);

// The full path of the executable as the dialog shows it: empty when no
// folder is known.
QString displayPath(const QString& q3Path, const QString& q3Exe);

} // namespace GameLocation
