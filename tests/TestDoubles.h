#pragma once

// Seams that do nothing, for tests that need a window but no desktop or game.

#include "DesktopOpener.h"
#include "ProcessLauncher.h"

class NoOpener : public DesktopOpener {
public:
    bool openFile(const QString&) override { return false; }
    bool openUrl(const QString&) override { return false; }
};

class NoLauncher : public ProcessLauncher {
public:
    Result start(const QString&, const QStringList&, const QString&) override { return {}; }
    bool activate(long long) override { return false; }
};
