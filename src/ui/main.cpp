#include "AppContext.h"
#include "Clock.h"
#include "IniSettingsStore.h"
#include "KeychainSecretStore.h"
#include "MainWindow.h"
#include "MessageBoxPrompter.h"
#include "PathDialog.h"
#include "PosixProcessLauncher.h"
#include "RandomSource.h"
#include "UserFolder.h"
#include "XdgDesktopOpener.h"

#include <QApplication>
#include <QIcon>
#include <QStandardPaths>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    app.setWindowIcon(QIcon(QStringLiteral(":/pictures/brindlock.png")));

    const QString appName = IniSettingsStore::applicationName();
    IniSettingsStore settings(IniSettingsStore::defaultFilePath(appName));
    KeychainSecretStore secrets(appName);
    MessageBoxPrompter prompter;
    SystemClock clock;
    SystemRandom random;
    PosixProcessLauncher launcher;
    XdgDesktopOpener opener;

    AppContext ctx{.settings = &settings,
                   .secrets = &secrets,
                   .prompter = &prompter,
                   .clock = &clock,
                   .random = &random,
                   .launcher = &launcher,
                   .opener = &opener,
                   .factoryDir = UserFolder::factoryDirOf(QCoreApplication::applicationDirPath()),
                   .dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)};

    // The main window exists from the start, hidden: its load step runs when
    // the game location dialog hands over.
    // The boxes have no parent window: a box owned by the main window would
    // be disabled with it while the path dialog is open over it.
    MainWindow w(ctx);
    PathDialog frmPath(ctx, w.Q3Path, w.Q3Exe);
    w.connectHandlers(&frmPath);
    frmPath.Form_Load();
    return app.exec();
}
