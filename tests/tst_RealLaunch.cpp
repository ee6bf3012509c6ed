// Starts the real game server through the launch button: validation, the
// written configuration, the command line and the detached start, then asks
// the server over loopback what it came up with.

#include "CommandLine.h"
#include "LaunchFixture.h"
#include "MapNameList.h"
#include "PosixProcessLauncher.h"
#include "RealEngine.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDirIterator>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using RealEngine::Engine;
using RealEngine::HangMs;
using RealEngine::makeGameFolder;

namespace {

const QString GameData = QStringLiteral("/usr/share/games/openarena/baseoa");

const QString ServerName = QStringLiteral("Brindlock Launch Test");
const QString PlayerPassword = QStringLiteral("open sesame 7");
const QString ConsolePassword = QStringLiteral("rc0nWord");

// A UDP port on loopback that nothing holds right now.
int freeLoopbackPort() {
    const int s = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (s < 0)
        return 0;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    int port = 0;
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    ::close(s);
    return port;
}

// One connectionless packet to the server and its answer ("" when none
// came within the wait).
QByteArray ask(int port, const QByteArray& request, int waitMs = 500) {
    const int s = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (s < 0)
        return {};
    timeval tv{waitMs / 1000, (waitMs % 1000) * 1000};
    ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(port));
    const QByteArray packet = QByteArray(4, '\xff') + request;
    QByteArray answer;
    if (::sendto(s, packet.constData(), static_cast<size_t>(packet.size()), 0,
                 reinterpret_cast<sockaddr*>(&a), sizeof a) == packet.size()) {
        char buf[16384];
        const ssize_t n = ::recv(s, buf, sizeof buf, 0);
        if (n > 4)
            answer = QByteArray(buf + 4, static_cast<qsizetype>(n - 4));
    }
    ::close(s);
    return answer;
}

// The answer of a running server, asked again each second until it comes.
QByteArray answerOf(int port, const QByteArray& request) {
    QByteArray answer;
    for (QDeadlineTimer deadline(HangMs); answer.isEmpty() && !deadline.hasExpired();)
        answer = ask(port, request, 1000);
    return answer;
}

// "\key\value\key\value" after the answer's first line.
QHash<QString, QString> infoPairs(const QByteArray& answer) {
    QHash<QString, QString> pairs;
    const qsizetype nl = answer.indexOf('\n');
    const QList<QByteArray> parts = answer.mid(nl + 1).split('\n').value(0).split('\\');
    for (qsizetype i = 1; i + 1 < parts.size(); i += 2)
        pairs.insert(QString::fromLatin1(parts[i]), QString::fromLatin1(parts[i + 1]));
    return pairs;
}

// The server's info once it answers, asked again while the launched server
// runs; empty when it ended or never answered.
QHash<QString, QString> infoOnceUp(MainWindow& w, int port, const QByteArray& request) {
    QHash<QString, QString> info;
    for (QDeadlineTimer deadline(2 * HangMs); !deadline.hasExpired() && w.ServerRunning();) {
        info = infoPairs(ask(port, request));
        if (!info.isEmpty())
            break;
        QTest::qWait(250);
    }
    return info;
}

// Whatever fails after the launch, the server a test started is ended.
struct ServerEnder {
    PosixProcessLauncher& launcher;
    long long pid;
    ~ServerEnder() {
        if (pid > 0 && launcher.activate(pid))
            ::kill(static_cast<pid_t>(pid), SIGKILL);
    }
};

// The started process and every process below it.
QList<long long> processTree(long long root) {
    QList<long long> tree{root};
    for (qsizetype i = 0; i < tree.size(); ++i) {
        QDirIterator it(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
        while (it.hasNext()) {
            it.next();
            bool ok = false;
            const long long pid = it.fileName().toLongLong(&ok);
            if (!ok || tree.contains(pid))
                continue;
            QFile stat(it.filePath() + QStringLiteral("/stat"));
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            const QByteArray line = stat.readAll();
            const QList<QByteArray> f = line.mid(line.lastIndexOf(')') + 2).split(' ');
            if (f.size() > 1 && f[1].toLongLong() == tree[i])
                tree.append(pid);
        }
    }
    return tree;
}

QByteArray commandLineOf(long long pid) {
    QFile f(QStringLiteral("/proc/%1/cmdline").arg(pid));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestRealLaunch : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void serverComesUpAsConfigured();
    void hostileServerNameNeverReachesTheEngine();
    void trialFolderPlaysARotation();
};

void TestRealLaunch::initTestCase() {
    if (!QFileInfo(Engine).isExecutable() || QDir(GameData).entryList({"*.pk3"}).isEmpty())
        QFAIL("the game engine or its data are not installed (Debian packages openarena-server, "
              "openarena-data)");
}

void TestRealLaunch::serverComesUpAsConfigured() {
    PosixProcessLauncher launcher;
    LaunchFixture f(launcher);
    const QString game = f.dir.filePath("game");
    const QString made = makeGameFolder(game);
    QVERIFY2(made.isEmpty(), qPrintable(made));
    // The map comes from the user's own included script, after every setting.
    {
        QFile inc(game + "/baseq3/launchtest.cfg");
        QVERIFY(inc.open(QIODevice::WriteOnly));
        inc.write("map oa_dm1\r\n");
    }
    const int port = freeLoopbackPort();
    QVERIFY(port > 0);

    MainWindow& w = *f.window;
    w.Q3Path = game;
    w.Q3Exe = QStringLiteral("quake3.exe");
    w.setBoxText(w.txtServerName, ServerName);
    w.setListIndex(w.cmbGameType, 2);   // Team Play
    w.setListIndex(w.cmbServerType, 1); // private: no master servers
    w.setBoxText(w.txtHunkMegs, "64");
    w.setCheck(w.chkRequirePassword, 1);
    w.setBoxText(w.txtServerPW, PlayerPassword);
    w.setBoxText(w.txtConsolePW, ConsolePassword);
    w.setBoxText(w.txtNetIP, "127.0.0.1");
    w.setBoxText(w.txtNetPort, QString::number(port));
    // IPv4 on loopback only. The probe value shows that the game reads the
    // arguments as it would read the parameter text itself.
    w.setBoxText(w.txtCmdParameters,
                 QStringLiteral("+set com_basegame baseoa +set fs_game baseq3 +set net_enabled 1 "
                                "+set fs_basepath \"%1\" +set fs_homepath \"%1/home\" "
                                "+sets launch_probe ab\"c  d\"e")
                     .arg(game));
    w.setBoxText(w.txtCfg, "launchtest.cfg");

    QVERIFY(!w.ServerRunning());
    w.cmdStart_Click();
    const long long pid = w.ServerTaskID;
    const ServerEnder ender{launcher, pid};
    QCOMPARE(f.prompter.boxes().size(), 0);
    QVERIFY(pid > 0);

    const QHash<QString, QString> info = infoOnceUp(w, port, "getinfo brindlock");
    QVERIFY2(!info.isEmpty(), "the server did not answer on loopback");
    QCOMPARE(info.value("hostname"), ServerName);
    QCOMPARE(info.value("gametype"), "3");
    QCOMPARE(info.value("mapname"), "oa_dm1");
    const QHash<QString, QString> status = infoPairs(answerOf(port, "getstatus"));
    QCOMPARE(status.value("sv_hostname"), ServerName);
    QCOMPARE(status.value("g_gametype"), "3");
    // The game module sets g_needpass from the password it was given.
    QCOMPARE(status.value("g_needpass"), "1");
    QCOMPARE(status.value("launch_probe"), "ab c  d e");
    const QByteArray rcon = answerOf(port, "rcon \"" + ConsolePassword.toLatin1() + "\" g_password");
    QVERIFY2(rcon.contains(PlayerPassword.toLatin1()), rcon.constData());

    QVERIFY(w.ServerRunning());
    for (const long long p : processTree(pid)) {
        const QByteArray cmd = commandLineOf(p);
        QVERIFY2(!cmd.contains(PlayerPassword.toLatin1()), cmd.constData());
        QVERIFY2(!cmd.contains(ConsolePassword.toLatin1()), cmd.constData());
    }
    QVERIFY(commandLineOf(pid).contains(QByteArray("+exec\0brndlock.cfg", 18)));

    ::kill(static_cast<pid_t>(pid), SIGTERM);
    QTRY_VERIFY_WITH_TIMEOUT(!w.ServerRunning(), HangMs);
}

// A server name that would end its quotes and run a command of its own is
// refused at the launch: the engine is not started, and the configuration it
// runs next is still the one written before.
void TestRealLaunch::hostileServerNameNeverReachesTheEngine() {
    PosixProcessLauncher launcher;
    LaunchFixture f(launcher);
    const QString game = f.dir.filePath("game");
    const QString made = makeGameFolder(game);
    QVERIFY2(made.isEmpty(), qPrintable(made));
    {
        QFile inc(game + "/baseq3/launchtest.cfg");
        QVERIFY(inc.open(QIODevice::WriteOnly));
        inc.write("map oa_dm1\r\n");
    }
    const int port = freeLoopbackPort();
    QVERIFY(port > 0);
    MainWindow& w = *f.window;
    w.Q3Path = game;
    w.Q3Exe = QStringLiteral("quake3.exe");
    w.setListIndex(w.cmbServerType, 1);
    w.setBoxText(w.txtHunkMegs, "64");
    w.setBoxText(w.txtNetIP, "127.0.0.1");
    w.setBoxText(w.txtNetPort, QString::number(port));
    w.setBoxText(w.txtCmdParameters,
                 QStringLiteral("+set com_basegame baseoa +set fs_game baseq3 +set net_enabled 1 "
                                "+set fs_basepath \"%1\" +set fs_homepath \"%1/home\"")
                     .arg(game));
    w.setBoxText(w.txtCfg, "launchtest.cfg");
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    // A good name first: the server comes up with it and is ended.
    w.setBoxText(w.txtServerName, ServerName);
    w.cmdStart_Click();
    const long long first = w.ServerTaskID;
    QVERIFY(first > 0);
    QCOMPARE(infoPairs(answerOf(port, "getinfo x")).value("hostname"), ServerName);
    ::kill(static_cast<pid_t>(first), SIGTERM);
    QTRY_VERIFY_WITH_TIMEOUT(!w.ServerRunning(), HangMs);
    const QString cfg = game + "/baseq3/brndlock.cfg";
    QFile written(cfg);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray before = written.readAll();
    written.close();

    w.txtServerName->selectAll();
    QTest::keyClicks(w.txtServerName, QStringLiteral("x\"; echo INJECTED; \"y"));
    QTest::mouseClick(w.cmdStart, Qt::LeftButton);
    QCOMPARE(f.prompter.boxes().size(), 1);
    QCOMPARE(f.prompter.boxes()[0].title, "Warning");
    QVERIFY(f.prompter.boxes()[0].text.startsWith("The Server Name box holds a double quote"));
    QCOMPARE(w.ServerTaskID, first);
    QVERIFY(!w.ServerRunning());
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), before);
    written.close();

    // The engine started as the launch starts it runs the earlier script.
    QProcess engine;
    engine.setProcessChannelMode(QProcess::MergedChannels);
    engine.setWorkingDirectory(game);
    engine.start(game + "/quake3.exe",
                 CommandLine::splitArguments(CommandLine::parameterText(w.profile(), f.clock.now())));
    QVERIFY(engine.waitForStarted(HangMs));
    const QHash<QString, QString> info = infoPairs(answerOf(port, "getinfo x"));
    engine.terminate();
    if (!engine.waitForFinished(HangMs))
        engine.kill();
    const QByteArray said = engine.readAll();
    QCOMPARE(info.value("hostname"), ServerName);
    QVERIFY2(said.contains("execing brndlock.cfg"), said.right(2000).constData());
    QVERIFY2(!said.contains("INJECTED"), said.right(2000).constData());
}

// The README's trial: the folder the script makes, its maps found by the
// map search, and a rotation of two of them started as a new user would,
// with no extra parameters but the loopback's. The server runs OpenArena's
// protocol, so that OpenArena's client can join it.
void TestRealLaunch::trialFolderPlaysARotation() {
    PosixProcessLauncher launcher;
    LaunchFixture f(launcher);
    const QString game = f.dir.filePath("trial");
    const QString made = makeGameFolder(game);
    QVERIFY2(made.isEmpty(), qPrintable(made));
    const int port = freeLoopbackPort();
    QVERIFY(port > 0);

    MainWindow& w = *f.window;
    w.Q3Path = game;
    w.Q3Exe = QStringLiteral("quake3.exe");
    w.cmdSearchMaps_Click();
    QCOMPARE(f.prompter.boxes().size(), 0);
    QStringList available;
    for (int i = 0; i < w.MapList->count(); ++i)
        available << w.MapList->text(i);
    QVERIFY2(available.size() >= 50, qPrintable(available.join(u' ')));
    QVERIFY(available.contains("oa_dm1") && available.contains("oa_dm2") && available.contains("oa_ctf2"));
    {
        MainWindow::Quiet quiet(w);
        w.SelMap->addItems({QStringLiteral("oa_dm2"), QStringLiteral("oa_dm1")});
    }
    w.setListIndex(w.cmbServerType, 1); // private: no master servers
    w.setBoxText(w.txtNetIP, "127.0.0.1");
    w.setBoxText(w.txtNetPort, QString::number(port));
    w.setBoxText(w.txtCmdParameters, QStringLiteral("+set net_enabled 1")); // IPv4 only

    w.cmdStart_Click();
    const long long pid = w.ServerTaskID;
    const ServerEnder ender{launcher, pid};
    QCOMPARE(f.prompter.boxes().size(), 0);
    QVERIFY(pid > 0);
    const QHash<QString, QString> info = infoOnceUp(w, port, "getinfo trial");
    QVERIFY2(!info.isEmpty(), "the trial server did not answer on loopback");
    QCOMPARE(info.value("mapname"), "oa_dm2");
    QCOMPARE(info.value("protocol"), "71");

    ::kill(static_cast<pid_t>(pid), SIGTERM);
    QTRY_VERIFY_WITH_TIMEOUT(!w.ServerRunning(), HangMs);
}

QTEST_MAIN(TestRealLaunch)
#include "tst_RealLaunch.moc"
