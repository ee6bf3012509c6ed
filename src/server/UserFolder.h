#pragma once

#include <QString>

// The program's two folders. The factory folder is installed with the
// program and only read: the factory catalogue, the default bot list, the
// pictures and the help pages. The user's data folder holds every file the
// program writes (maps.dat, maps.bak, mapsel.txt) and the user's own bot list
// and import list, so the program works for every user of one installation.
namespace UserFolder {

// The factory folder of a program whose executable lies in executableDir:
// ../share/brindlock, in the build tree as when installed.
QString factoryDirOf(const QString& executableDir);

// Makes the data folder when it is missing and gives the user a copy of the
// factory bot list when there is none yet (the user edits that copy). The
// catalogue is made from its factory copy by the catalogue's own start-up
// check. False, with the system's reason, when the folder cannot be made or
// the copy fails; the steps that use the files then report as they do for
// any missing file.
bool prepare(const QString& factoryDir, const QString& dataDir, QString* error = nullptr);

} // namespace UserFolder
