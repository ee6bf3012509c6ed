#pragma once

// What every main-window fixture gives the window the same way: secrets in
// memory, scripted boxes, a fixed clock and a known random sequence. The
// settings, the launcher, the opener and the folders are each fixture's own.

#include "AppContext.h"
#include "FixedClock.h"
#include "ProfileTestStores.h"
#include "ScriptedPrompter.h"
#include "SequenceRandom.h"

#include <QDateTime>

struct WindowSeams {
    MemorySecretStore secrets;
    ScriptedPrompter prompter;
    FixedClock clock{QDateTime(QDate(2026, 3, 7), QTime(9, 5))};
    SequenceRandom random;

    AppContext contextWith(SettingsStore* settings, ProcessLauncher* launcher, DesktopOpener* opener,
                           const QString& factoryDir, const QString& dataDir) {
        return AppContext{.settings = settings,
                          .secrets = &secrets,
                          .prompter = &prompter,
                          .clock = &clock,
                          .random = &random,
                          .launcher = launcher,
                          .opener = opener,
                          .factoryDir = factoryDir,
                          .dataDir = dataDir};
    }
};
