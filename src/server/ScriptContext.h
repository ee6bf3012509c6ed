#pragma once

#include "AppInfo.h"

#include <QString>
#include <array>

class Clock;
class MapRecord;
class MapRecordFile;
class Prompter;
class RandomSource;

// What the script writers work with besides the profile snapshot: the game
// folder, the program's seams, the map catalogue with the program's one
// record buffer, and the bot set tables the main window keeps between runs.
struct ScriptContext {
    using BotTable = std::array<int, 100>; // roster positions: -1 chosen, 0 free

    QString q3Path;         // the game folder, no trailing separator
    QString q3Exe;          // the executable's file name, for the command-line comment
    Prompter& prompter;     // the writers' own warnings
    const Clock& clock;     // the dated log name
    RandomSource& random;   // random bot sets and skills
    MapRecordFile& records; // maps.dat in the user's data folder
    MapRecord& mapRec;      // the record buffer the map editor's dialog writes back from
    BotTable& setBots;      // the bots the bot set written last added
    BotTable& lastSetBots;  // the bots set 0 removes and the last set adds
    QString versionCaption = AppInfo::VersionCaption; // the version label's caption
};
