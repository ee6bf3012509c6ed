// One start of a window, timed to its first frame on the display, for
// bench_catalogue. "bare" is the smallest Qt window of the same shape (one
// QMainWindow holding one QTabWidget); "brindlock <program folder>" starts
// the program as main() does, with the program folder given instead of the
// executable's own. At the first frame it prints "frame <ns>" (the steady
// clock, which the parent process shares); with "--rss" it waits five
// seconds more and prints "rss <kB>". It then ends at once, saving nothing.
#include "AppContext.h"
#include "Clock.h"
#include "IniSettingsStore.h"
#include "KeychainSecretStore.h"
#include "MainWindow.h"
#include "MessageBoxPrompter.h"
#include "PathDialog.h"
#include "PosixProcessLauncher.h"
#include "RandomSource.h"
#include "XdgDesktopOpener.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QMainWindow>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

long residentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // A /proc file has no size: read to its end, not while !atEnd().
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// Waits for the first exposure of the window; the zero timer runs after the
// paint and the flush to the display that the exposure sets off.
class FirstFrame : public QObject {
public:
    FirstFrame(QWidget& window, bool rss) : m_window(window), m_rss(rss) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!m_seen && event->type() == QEvent::Expose && watched == m_window.windowHandle() &&
            m_window.windowHandle()->isExposed()) {
            m_seen = true;
            QTimer::singleShot(0, this, [this] { report(); });
        }
        return false;
    }

private:
    void report() {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("frame %lld\n", static_cast<long long>(
                                        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        std::fflush(stdout);
        if (!m_rss)
            std::_Exit(0);
        QTimer::singleShot(5000, this, [] {
            std::printf("rss %ld\n", residentKb());
            std::fflush(stdout);
            std::_Exit(0);
        });
    }

    QWidget& m_window;
    bool m_rss;
    bool m_seen = false;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool rss = args.contains(QStringLiteral("--rss"));
    if (args.value(1) == u"bare") {
        QMainWindow window;
        window.setCentralWidget(new QTabWidget(&window));
        FirstFrame frame(window, rss);
        app.installEventFilter(&frame);
        window.show();
        return app.exec();
    }
    if (args.value(1) != u"brindlock" || args.value(2).isEmpty()) {
        std::fprintf(stderr, "usage: bench_window bare | brindlock <program folder> [--rss]\n");
        return 2;
    }

    // main()'s own steps.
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
                   .factoryDir = args.value(2),
                   .dataDir = args.value(2)};
    MainWindow w(ctx);
    FirstFrame frame(w, rss);
    app.installEventFilter(&frame);
    PathDialog frmPath(ctx, w.Q3Path, w.Q3Exe);
    w.connectHandlers(&frmPath);
    frmPath.Form_Load();
    return app.exec();
}
