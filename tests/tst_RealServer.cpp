// The game server runs what the writer wrote: a three-map rotation with
// its own limits and random bot sets, played on the real engine (the free
// OpenArena data on ioquake3), loopback only, through its console.

#include "ScriptFixture.h"

#include "ConfigWriter.h"
#include "ServerProfile.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const QString Engine = QStringLiteral("/usr/lib/ioquake3/ioq3ded");

struct MapCase {
    QString file;
    QString frag;
    QString gravity;
};
const QList<MapCase> Rotation{
    {QStringLiteral("oa_dm1"), QStringLiteral("7"), QStringLiteral("500")},
    {QStringLiteral("oa_dm2"), QStringLiteral("9"), QStringLiteral("650")},
    {QStringLiteral("oa_dm3"), QStringLiteral("13"), QStringLiteral("900")},
};

// Bots the game's own scripts/bots.txt defines.
const QStringList GameBots{QStringLiteral("Sarge"), QStringLiteral("Angelyss"), QStringLiteral("Grism"),
                           QStringLiteral("Major"), QStringLiteral("Kyonshi"), QStringLiteral("Tanisha")};

QSet<QString> botsAdded(const QString& script) {
    QSet<QString> out;
    for (const QString& l : QString::fromLatin1(ScriptFixture::read(script)).split(QStringLiteral("\r\n")))
        if (l.startsWith(QStringLiteral("addbot ")))
            out.insert(l.section(u' ', 1, 1));
    return out;
}

// A UDP port of the loopback that nobody uses now.
quint16 freeLoopbackPort() {
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    quint16 port = 27960;
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    if (fd >= 0)
        ::close(fd);
    return port;
}

// The engine's console on its standard input and output.
class Console {
public:
    ~Console() { stop(); }

    bool start(const QString& program, const QStringList& args) {
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(program, args);
        return m_process.waitForStarted(5000);
    }

    // Runs the commands and returns what the console printed for them.
    QString run(const QString& commands, int timeoutMs = 5000) {
        const QString marker = QStringLiteral("--done %1--").arg(++m_count);
        m_process.write((commands + QStringLiteral("\necho ") + marker + u'\n').toLatin1());
        QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
            const qsizetype at = m_output.indexOf(marker);
            if (at >= 0) {
                QString answer = m_output.left(at);
                m_output.remove(0, at + marker.size());
                return answer;
            }
            m_process.waitForReadyRead(100);
            const QString more = QString::fromLatin1(m_process.readAll());
            m_output += more;
            m_log += more;
        }
        return QString();
    }

    // Everything the console printed so far.
    const QString& log() const { return m_log; }

    void stop() {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.write("quit\n");
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(2000);
        }
    }

private:
    QProcess m_process;
    QString m_output;
    QString m_log;
    int m_count = 0;
};

struct ServerState {
    QString map;
    QString frag;
    QString gravity;
    QSet<QString> bots;
};

ServerState stateOf(const QString& text) {
    ServerState s;
    const QRegularExpression map(QStringLiteral("^map: (\\S+)"), QRegularExpression::MultilineOption);
    const QRegularExpression cvar(QStringLiteral("\"(fraglimit|g_gravity)\" is:\"([^\"^]*)"));
    const QRegularExpression bot(QStringLiteral("^\\s*\\d+\\s+-?\\d+\\s+\\d+\\s+(\\S+)\\s+(?:\\^\\d)?bot\\s"),
                                 QRegularExpression::MultilineOption);
    if (const auto m = map.match(text); m.hasMatch())
        s.map = m.captured(1);
    for (auto it = cvar.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        (m.captured(1) == QLatin1String("fraglimit") ? s.frag : s.gravity) = m.captured(2);
    }
    for (auto it = bot.globalMatch(text); it.hasNext();)
        s.bots.insert(it.next().captured(1));
    return s;
}

} // namespace

class TestRealServer : public QObject {
    Q_OBJECT
private slots:
    void rotationWithBotSets();
};

void TestRealServer::rotationWithBotSets() {
    if (!QFileInfo(Engine).isExecutable())
        QSKIP("The game server /usr/lib/ioquake3/ioq3ded is not installed (Debian package openarena-server)");

    ScriptFixture f({0.62, 0.11, 0.47, 0.83, 0.29, 0.95, 0.18, 0.71, 0.55, 0.04, 0.88, 0.36, 0.67});
    QProcess maker;
    maker.start(QStringLiteral("sh"), {QStringLiteral(TEST_SOURCE_DIR "/scripts/make-game-folder.sh"), f.ctx.q3Path});
    QVERIFY(maker.waitForFinished(10000));
    QVERIFY2(maker.exitCode() == 0, maker.readAllStandardError().constData());
    QVERIFY(QFileInfo(f.ctx.q3Path + QStringLiteral("/ioq3ded")).isExecutable());

    QStringList selected;
    for (const MapCase& m : Rotation) {
        f.add(ScriptFixture::record(m.file, QStringLiteral("0"), m.frag, m.gravity));
        selected << m.file;
    }
    ServerProfile p;
    p.cmbServerType = 1;
    p.txtMaxPlayers = QStringLiteral("8");
    p.txtServerName = QStringLiteral("Rotation Test");
    p.cmbBotType = 1;
    p.chkAutoSelectBots = 1;
    p.txtRandomBots = QStringLiteral("3");
    p.botNames = GameBots;
    p.botSelected = QList<bool>(GameBots.size(), false);
    // A semicolon inside the quotes stays in the password.
    p.chkRequirePassword = 1;
    p.txtServerPW = QStringLiteral("open; sesame");
    const ConfigWriter::Result written = f.write(p, selected, 0, true, QStringLiteral(" +exec brndlock.cfg"));
    QVERIFY2(written.ok(), qPrintable(written.reason));
    QVERIFY(f.prompter.boxes().isEmpty());

    QList<QSet<QString>> sets;
    for (int i = 0; i < Rotation.size(); ++i)
        sets << botsAdded(f.file(QStringLiteral("srvbots/botset%1.cfg").arg(i)));

    const QStringList engineArgs{QStringLiteral("+set"), QStringLiteral("com_basegame"), QStringLiteral("baseoa"),
                                 QStringLiteral("+set"), QStringLiteral("fs_game"), QStringLiteral("baseq3"),
                                 QStringLiteral("+set"), QStringLiteral("fs_basepath"), f.ctx.q3Path,
                                 QStringLiteral("+set"), QStringLiteral("fs_homepath"), f.ctx.q3Path + QStringLiteral("/home"),
                                 QStringLiteral("+set"), QStringLiteral("dedicated"), QStringLiteral("1"),
                                 QStringLiteral("+set"), QStringLiteral("net_ip"), QStringLiteral("127.0.0.1"),
                                 QStringLiteral("+set"), QStringLiteral("net_port"), QString::number(freeLoopbackPort()),
                                 QStringLiteral("+exec"), QStringLiteral("brndlock.cfg")};
    // A network namespace of its own where one may be made; the address is
    // the loopback's either way. timeout ends the engine even if this test dies.
    QStringList args{QStringLiteral("-k"), QStringLiteral("2"), QStringLiteral("40")};
    if (QProcess::execute(QStringLiteral("unshare"), {QStringLiteral("-n"), QStringLiteral("true")}) == 0)
        args << QStringLiteral("unshare") << QStringLiteral("-n");
    args << Engine << engineArgs;

    Console console;
    QVERIFY(console.start(QStringLiteral("timeout"), args));

    QVERIFY2(console.run(QStringLiteral("g_password")).contains(QStringLiteral("\"g_password\" is:\"open; sesame^7\"")),
             qPrintable(console.log().right(2000)));

    // Twice round the rotation's start: 1, 2, 3, then back to 1.
    for (int step = 0; step <= Rotation.size(); ++step) {
        const int i = step % Rotation.size();
        const MapCase& want = Rotation.at(i);
        if (step > 0)
            QVERIFY(!console.run(QStringLiteral("vstr nextmap")).isNull());
        ServerState s;
        // Bots join within a few frames of their map's start.
        QDeadlineTimer deadline(8000);
        do {
            s = stateOf(console.run(QStringLiteral("status\nfraglimit\ng_gravity")));
            if (s.map == want.file && s.bots == sets.at(i))
                break;
            QTest::qWait(100);
        } while (!deadline.hasExpired());
        const QByteArray context = console.log().right(4000).toLatin1();
        QVERIFY2(s.map == want.file, qPrintable(QStringLiteral("step %1: map %2").arg(step).arg(s.map)));
        QCOMPARE(s.frag, want.frag);
        QCOMPARE(s.gravity, want.gravity);
        auto names = [](const QSet<QString>& set) {
            QStringList l(set.begin(), set.end());
            l.sort();
            return l.join(u',');
        };
        QVERIFY2(s.bots == sets.at(i), qPrintable(QStringLiteral("step %1: bots %2, wanted %3\n%4")
                                                      .arg(step)
                                                      .arg(names(s.bots), names(sets.at(i)),
                                                           QString::fromLatin1(context))));
        // The previous set's bots have left, unless drawn again.
        const QSet<QString> before = sets.at((i + Rotation.size() - 1) % Rotation.size());
        for (const QString& gone : before - sets.at(i))
            QVERIFY2(!s.bots.contains(gone), qPrintable(gone));
    }
    console.stop();
}

QTEST_GUILESS_MAIN(TestRealServer)
#include "tst_RealServer.moc"
