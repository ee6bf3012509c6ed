#pragma once

#include <QFile>
#include <QFileInfo>
#include <QString>

// The catalogue's files in the program's folder.
namespace CatalogueFiles {

inline QString mapsDat(const QString& programDir) {
    return programDir + QStringLiteral("/maps.dat");
}
inline QString mapsBak(const QString& programDir) {
    return programDir + QStringLiteral("/maps.bak");
}
inline QString mapSel(const QString& programDir) {
    return programDir + QStringLiteral("/mapsel.txt");
}
inline QString mapList(const QString& programDir) {
    return programDir + QStringLiteral("/maplist.txt");
}

// True when the path is a file that can be opened for reading.
inline bool fileExists(const QString& path) {
    if (!QFileInfo(path).isFile())
        return false;
    QFile f(path);
    return f.open(QIODevice::ReadOnly);
}

} // namespace CatalogueFiles
