/*
 * Tests a folder in the order existence, kind, permission, so the number returned names the first
 * obstacle met, and it holds only for the moment of the call.
 */
#include "FolderAccess.h"

#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace FolderAccess {

int enterError(const QString& folder) {
    if (folder.isEmpty())
        return ENOENT;
#ifdef Q_OS_UNIX
    const QByteArray native = QFile::encodeName(folder);
    struct stat st {};
    if (::stat(native.constData(), &st) != 0)
        return errno != 0 ? errno : ENOENT;
    if (!S_ISDIR(st.st_mode))
        return ENOTDIR;
    // access() judges by the real user id, and X_OK on a folder means search permission.
    if (::access(native.constData(), X_OK) != 0)
        return errno != 0 ? errno : EACCES;
    return 0;
#else
    const QFileInfo info(folder);
    if (!info.exists())
        return ENOENT;
    if (!info.isDir())
        return ENOTDIR;
    return 0;
#endif
}

} // namespace FolderAccess
