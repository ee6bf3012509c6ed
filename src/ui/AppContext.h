#pragma once

#include <QString>

class SettingsStore;
class SecretStore;
class Prompter;
class Clock;
class RandomSource;
class ProcessLauncher;
class DesktopOpener;

// What the windows are given instead of reading globals: the stores, the
// seams and the program's two folders. main() builds the real ones, tests
// their own.
struct AppContext {
    SettingsStore* settings = nullptr;
    SecretStore* secrets = nullptr;
    Prompter* prompter = nullptr;
    Clock* clock = nullptr;
    RandomSource* random = nullptr;
    ProcessLauncher* launcher = nullptr;
    DesktopOpener* opener = nullptr;
    QString factoryDir; // the files installed with the program; only read
    QString dataDir;    // the user's own files, and every file the program writes
};
