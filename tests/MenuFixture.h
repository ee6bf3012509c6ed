#pragma once

// A main window with every handler of the window connected, for the menus,
// the file commands and the links: settings in memory, scripted boxes, a
// recording desktop opener and a game folder of its own.

#include "AppContext.h"
#include "AppInfo.h"
#include "DesktopOpener.h"
#include "MainWindow.h"
#include "ProfileTestStores.h"
#include "TestDoubles.h"
#include "WindowSeams.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Records what it is asked to open; answers as told.
class RecordingOpener : public DesktopOpener {
public:
    struct Opened {
        bool isFile;
        QString target;
    };
    bool openFile(const QString& path) override {
        opened.append({true, path});
        return answer;
    }
    bool openUrl(const QString& url) override {
        opened.append({false, url});
        return answer;
    }
    QList<Opened> opened;
    bool answer = true;
};

struct MenuFixture : WindowSeams {
    MenuFixture() {
        ctx = contextWith(&settings, &launcher, &opener, dir.filePath(QStringLiteral("program")),
                          dir.filePath(QStringLiteral("program")));
        QDir().mkpath(ctx.dataDir);
        window = std::make_unique<MainWindow>(ctx);
        MainWindow& w = *window;
        w.Q3Path = dir.filePath(QStringLiteral("game"));
        w.Q3Exe = QStringLiteral("quake3.exe");
        QDir().mkpath(w.Q3Path + QStringLiteral("/baseq3"));
        w.endProgram = [this] { ++ends; };
        w.connectHandlers(nullptr);
        w.LoadControls();
        w.applyProfile(ServerProfile()); // the stored defaults
        // What the load step puts in place.
        w.WebSiteURL = AppInfo::WebSiteURL;
        w.FeedbackEmail = AppInfo::FeedbackEmail;
        w.lblVersion->setText(AppInfo::VersionCaption);
        settings.clearSaved();
    }

    QString base() const { return window->Q3Path + QStringLiteral("/baseq3"); }

    QTemporaryDir dir;
    MemorySettingsStore settings;
    NoLauncher launcher;
    RecordingOpener opener;
    AppContext ctx;
    std::unique_ptr<MainWindow> window;
    int ends = 0;
};

// Opens a menu of the bar with a click and clicks one of its items.
inline void clickMenuItem(MainWindow& w, const char* menuName, const char* itemName) {
    auto* menu = w.findChild<QMenu*>(QString::fromLatin1(menuName));
    QVERIFY(menu);
    QMenuBar* bar = w.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    QTRY_VERIFY(menu->isVisible());
    QAction* item = w.menuAction(itemName);
    QVERIFY(item);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    QTRY_VERIFY(!menu->isVisible());
}

inline void showActive(QWidget& w) {
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
}
