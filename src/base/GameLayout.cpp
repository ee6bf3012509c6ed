/*
 * Builds file names and paths by joining text alone, so nothing here checks that a path exists or
 * tidies its slashes.
 */
#include "GameLayout.h"

namespace GameLayout {

QString basePath(const QString& q3Path) {
    return q3Path + u'/' + BaseFolder;
}

// With q3Path /q3 and relative maps this gives /q3/baseq3/maps; a slash ending q3Path would be
// doubled.
QString baseFile(const QString& q3Path, const QString& relative) {
    return basePath(q3Path) + u'/' + relative;
}

QString mapsPath(const QString& q3Path) {
    return baseFile(q3Path, MapsFolder);
}

QString levelShotsPath(const QString& q3Path) {
    return baseFile(q3Path, LevelShotsFolder);
}

QString mapSetFile(int position) {
    return QStringLiteral("mapset%1.cfg").arg(position);
}

QString botSetFile(int position) {
    return QStringLiteral("botset%1.cfg").arg(position);
}

QString mapSetExecName(int position) {
    return MapSetFolder + u'\\' + mapSetFile(position);
}

QString botSetExecName(int position) {
    return BotSetFolder + u'\\' + botSetFile(position);
}

} // namespace GameLayout
