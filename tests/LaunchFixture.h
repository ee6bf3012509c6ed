#pragma once

#include "AppContext.h"
#include "DesktopOpener.h"
#include "IniSettingsStore.h"
#include "MainWindow.h"
#include "ProcessLauncher.h"
#include "ProfileTestStores.h"
#include "TestDoubles.h"
#include "WindowSeams.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>

// Records every start; answers activate as told.
class RecordingLauncher : public ProcessLauncher {
public:
    struct Start {
        QString program;
        QStringList arguments;
        QString workingFolder;
    };
    Result start(const QString& program, const QStringList& arguments,
                 const QString& workingFolder) override {
        starts.append({program, arguments, workingFolder});
        Result r;
        r.started = true;
        r.taskId = 4242 + starts.size();
        return r;
    }
    bool activate(long long taskId) override {
        activated.append(taskId);
        return alive && taskId != 0;
    }
    QList<Start> starts;
    QList<long long> activated;
    bool alive = false;
};

// The seams of a main window for launch tests: settings in a temporary
// folder, secrets in memory, scripted boxes, a fixed clock.
struct LaunchFixture : WindowSeams {
    explicit LaunchFixture(ProcessLauncher& launcher) : settings(dir.filePath("settings.ini")) {
        ctx = contextWith(&settings, &launcher, &opener, dir.filePath("program"), dir.filePath("program"));
        QDir().mkpath(ctx.dataDir);
        window = std::make_unique<MainWindow>(ctx);
        window->connectLaunch();
        window->LoadControls();
        window->applyProfile(ServerProfile()); // the stored defaults
    }

    // The window with a game folder of its own, holding an empty baseq3.
    MainWindow& inGameFolder(const QString& exe = QStringLiteral("quake3.exe")) {
        window->Q3Path = dir.filePath("game");
        QDir().mkpath(window->Q3Path + "/baseq3");
        window->Q3Exe = exe;
        return *window;
    }

    QTemporaryDir dir;
    IniSettingsStore settings;
    NoOpener opener;
    AppContext ctx;
    std::unique_ptr<MainWindow> window;
};
