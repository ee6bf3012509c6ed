#pragma once

#include <QString>

// The game's folder layout and the console forms the generated files use.
// Paths are built with '/' whatever the platform; the console itself takes
// script names with '\' as written in the scripts.
namespace GameLayout {

inline const QString BaseFolder = QStringLiteral("baseq3");
inline const QString MapsFolder = QStringLiteral("maps");
inline const QString LevelShotsFolder = QStringLiteral("levelshots");
inline const QString MapSetFolder = QStringLiteral("srvmaps");
inline const QString BotSetFolder = QStringLiteral("srvbots");

inline const QString ServerConfig = QStringLiteral("brndlock.cfg");
inline const QString DefaultConfig = QStringLiteral("default.cfg");
inline const QString AutoexecConfig = QStringLiteral("autoexec.cfg");
inline const QString BotScript = QStringLiteral("srvbots.cfg");
inline const QString SkippedPak = QStringLiteral("pak0.pk3");

// <game>/baseq3 and files or folders below it.
QString basePath(const QString& q3Path);
QString baseFile(const QString& q3Path, const QString& relative);
QString mapsPath(const QString& q3Path);
QString levelShotsPath(const QString& q3Path);

// "mapset3.cfg", "botset3.cfg"
QString mapSetFile(int position);
QString botSetFile(int position);
// Script names as the console's exec takes them: "srvmaps\mapset3.cfg".
QString mapSetExecName(int position);
QString botSetExecName(int position);

// Console command words.
inline const QString Set = QStringLiteral("set ");
inline const QString Seta = QStringLiteral("seta ");
inline const QString Exec = QStringLiteral("exec ");
inline const QString Vstr = QStringLiteral("vstr ");
inline const QString Map = QStringLiteral("map ");
inline const QString DevMap = QStringLiteral("devmap ");
inline const QString AddBot = QStringLiteral("addbot ");
inline const QString Kick = QStringLiteral("kick ");

} // namespace GameLayout
