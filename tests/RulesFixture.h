#pragma once

// One start of the main window over stored options, as the path dialog
// hands over to it: the load step, then the window shown on the General page
// with the focus in txtMOTD. The program folder holds the built catalogue
// and bot list, the game folder an empty baseq3.

#include "AppContext.h"
#include "DesktopOpener.h"
#include "MainWindow.h"
#include "ProfileTestStores.h"
#include "WindowDriver.h"
#include "WindowSeams.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// Records what was to be opened; answers as told.
class RecordingOpener : public DesktopOpener {
public:
    bool openFile(const QString& path) override {
        files.append(path);
        return answer;
    }
    bool openUrl(const QString& url) override {
        urls.append(url);
        return answer;
    }
    QStringList files, urls;
    bool answer = true;
};

// No launcher: nothing here starts the game.
struct RulesFixture : WindowSeams {
    QTemporaryDir dir;
    QString programDir, gameDir;
    MemorySettingsStore settings;
    RecordingOpener opener;
    AppContext ctx;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<WindowDriver> driver;
    int ends = 0;

    RulesFixture() {
        programDir = dir.filePath(QStringLiteral("program"));
        gameDir = dir.filePath(QStringLiteral("game"));
        QDir().mkpath(programDir);
        QDir().mkpath(gameDir + QStringLiteral("/baseq3/maps"));
        for (const char* f : {"instmaps.dat", "botlist.txt"}) {
            const QString name = QString::fromLatin1(f);
            QFile::copy(QStringLiteral(TEST_FACTORY_DIR "/") + name, programDir + u'/' + name);
        }
        ctx = contextWith(&settings, nullptr, &opener, programDir, programDir);
    }

    // "Section/Key=value"
    void store(const QStringList& values) {
        for (const QString& v : values) {
            const qsizetype slash = v.indexOf(u'/');
            const qsizetype equals = v.indexOf(u'=');
            settings.set(v.left(slash), v.mid(slash + 1, equals - slash - 1), v.mid(equals + 1));
        }
    }

    MainWindow& start() {
        window = std::make_unique<MainWindow>(ctx);
        window->Q3Path = gameDir;
        window->Q3Exe = QStringLiteral("ioq3ded");
        window->instanceLockPath = dir.filePath(QStringLiteral("brindlock.lock"));
        window->endProgram = [this] { ++ends; };
        window->connectHandlers(nullptr);
        window->ShowFromPathDialog();
        driver = std::make_unique<WindowDriver>(window.get());
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("the main window did not become active");
        return *window;
    }

    // The page that holds a control, by a click on its tab.
    void enterPageOf(const QString& name) {
        MainWindow& w = *window;
        QWidget* control = driver->find(name);
        int page = -1;
        for (QWidget* p = control; p && page < 0; p = p->parentWidget())
            page = w.SSTab1->indexOf(p);
        if (page < 0 || page == w.SSTab1->currentIndex())
            return;
        driver->showPage(QStringLiteral("SSTab1"), page);
    }
};

// The control's own enabled state, whatever its frame's or panel's.
inline bool ownEnabled(const QWidget* w) {
    return !w->testAttribute(Qt::WA_ForceDisabled);
}
