#pragma once

// The main window as the status window and the tips need it: its handlers
// connected, the roster and the fixed lists loaded, the version caption and
// the website address set as the load step sets them, over a settings file
// and a roster file in a temporary folder and a clock that stands still.

#include "AppContext.h"
#include "AppInfo.h"
#include "IniSettingsStore.h"
#include "MainWindow.h"
#include "StatusWindow.h"
#include "TestDoubles.h"
#include "WindowSeams.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

struct StatusFixture : WindowSeams {
    QTemporaryDir dir;
    std::unique_ptr<IniSettingsStore> settings;
    NoOpener opener;
    NoLauncher launcher;
    AppContext ctx;
    std::unique_ptr<MainWindow> window;

    StatusFixture() {
        QFile roster(dir.filePath(QStringLiteral("botlist.txt")));
        if (roster.open(QIODevice::WriteOnly))
            roster.write("Sarge\r\nDoom\r\nKlesk\r\nAnarki\r\n");
        roster.close();
        settings = std::make_unique<IniSettingsStore>(iniFile());
        ctx = contextWith(settings.get(), &launcher, &opener, dir.path(), dir.path());
        prompter.setDefaultAnswer(Prompter::Answer::Yes);
    }
    QString iniFile() const { return dir.filePath(QStringLiteral("brindlock.ini")); }

    // A new window, as the next start of the program makes it (still hidden).
    MainWindow& open() {
        window.reset();
        window = std::make_unique<MainWindow>(ctx);
        window->connectHandlers(nullptr);
        window->LoadBotList();
        window->LoadControls();
        window->WebSiteURL = AppInfo::WebSiteURL;
        window->lblVersion->setText(AppInfo::VersionCaption);
        return *window;
    }
    void show() {
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    StatusWindow& status() const { return *window->m_statusWindow; }
    int clientHeight() const { return window->centralWidget()->height(); }
    bool checkMark() const { return window->menuAction("mnuViewStatusBar")->isChecked(); }
    // Waits for a running roll to end.
    void waitForRollEnd() const { QTRY_VERIFY_WITH_TIMEOUT(!status().rolling(), 5000); }
};
