#include "AppContext.h"
#include "Clock.h"
#include "IniSettingsStore.h"
#include "MainWindow.h"
#include "MessageBoxPrompter.h"
#include "RandomSource.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);

    IniSettingsStore settings(IniSettingsStore::defaultFilePath(IniSettingsStore::applicationName()));
    MessageBoxPrompter prompter;
    SystemClock clock;
    SystemRandom random;
    AppContext ctx;
    ctx.settings = &settings;
    ctx.prompter = &prompter;
    ctx.clock = &clock;
    ctx.random = &random;
    ctx.programDir = QCoreApplication::applicationDirPath();

    MainWindow w(ctx);
    prompter.setParent(&w);
    w.LoadControls();
    w.show();
    return app.exec();
}
