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
// seams and the program's own folder. main() builds the real ones, tests
// their own.
struct AppContext {
    SettingsStore* settings = nullptr;
    SecretStore* secrets = nullptr;
    Prompter* prompter = nullptr;
    Clock* clock = nullptr;
    RandomSource* random = nullptr;
    ProcessLauncher* launcher = nullptr;
    DesktopOpener* opener = nullptr;
    QString programDir; // the folder holding the executable and its data files
};
