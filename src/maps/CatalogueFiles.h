#pragma once

#include <QFile>
#include <QFileInfo>
#include <QString>

// The catalogue's files in the user's data folder.
namespace CatalogueFiles {

inline QString mapsDat(const QString& dataDir) {
    return dataDir + QStringLiteral("/maps.dat");
}
inline QString mapsBak(const QString& dataDir) {
    return dataDir + QStringLiteral("/maps.bak");
}
inline QString mapSel(const QString& dataDir) {
    return dataDir + QStringLiteral("/mapsel.txt");
}
// What the map search remembers of each archive.
inline QString pakCache(const QString& dataDir) {
    return dataDir + QStringLiteral("/pakcache.dat");
}
inline QString mapList(const QString& dataDir) {
    return dataDir + QStringLiteral("/maplist.txt");
}

// True when the path is a file that can be opened for reading.
inline bool fileExists(const QString& path) {
    if (!QFileInfo(path).isFile())
        return false;
    QFile f(path);
    return f.open(QIODevice::ReadOnly);
}

} // namespace CatalogueFiles
