/*
 * Tests whether a folder or a file can serve as the game's, and splits and joins the paths of its
 * executable. hasMarker tries each marker name with FileExists, so a marker counts only when it
 * can be read. The splitting functions turn native separators into slashes first, and displayPath
 * turns them back at the end.
 */
#include "GameLocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace GameLocation {

const QStringList& markerNames() {
    static const QStringList names{
        QStringLiteral("quake3.exe"), QStringLiteral("ioquake3.x86_64"), QStringLiteral("ioq3ded.x86_64"),
        QStringLiteral("ioquake3"),   QStringLiteral("ioq3ded"),         QStringLiteral("quake3"),
    };
    return names;
}

bool FileExists(const QString& sPath) {
    if (sPath.isEmpty() || !QFileInfo(sPath).isFile())
        return false;
    QFile f(sPath);
    return f.open(QIODevice::ReadOnly);
}

bool hasMarker(const QString& folder) {
    if (folder.isEmpty())
        return false;
    for (const QString& name : markerNames()) {
        if (FileExists(folder + u'/' + name))
            return true;
    }
    return false;
}

bool isRunnable(const QString& path) {
    // The launch starts the file itself, so it must be allowed to run,
    // whatever its name.
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

QString folderOf(const QString& fullPath) {
    const QString path = QDir::fromNativeSeparators(fullPath);
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0)
        return QString();
    // For "/quake3" the slash stands at 0, and cutting there would give the empty text that means
    // no folder.
    if (slash == 0)
        return QStringLiteral("/");
    return path.left(slash);
}

QString fileNameOf(const QString& fullPath) {
    const QString path = QDir::fromNativeSeparators(fullPath);
    // Without a slash lastIndexOf gives -1, and mid(0) returns the whole text.
    return path.mid(path.lastIndexOf(u'/') + 1);
}

QString displayPath(const QString& q3Path, const QString& q3Exe) {
    if (q3Path.isEmpty())
        return QString();
    QString folder = q3Path;
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return QDir::toNativeSeparators(folder + q3Exe);
}

} // namespace GameLocation
