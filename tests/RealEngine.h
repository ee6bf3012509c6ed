#pragma once

// The real game server (the free OpenArena data on ioquake3) on a throw-away
// game folder, loopback only, driven through its console.

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace RealEngine {

inline const QString Engine = QStringLiteral("/usr/lib/ioquake3/ioq3ded");

// How long a step may take before it counts as hung. The waits poll, so a
// working engine costs only the time it needs, however slow the machine.
inline constexpr int HangMs = 60000;

// A UDP port of the loopback that nobody uses now.
inline quint16 freeLoopbackPort() {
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

// Builds the throw-away game folder; returns what went wrong, or nothing.
inline QString makeGameFolder(const QString& q3Path) {
    QProcess maker;
    maker.start(QStringLiteral("sh"),
                {QStringLiteral(TEST_SOURCE_DIR "/scripts/make-game-folder.sh"), q3Path});
    if (!maker.waitForFinished(HangMs) || maker.exitCode() != 0)
        return QString::fromLocal8Bit(maker.readAllStandardError());
    if (!QFileInfo(q3Path + QStringLiteral("/ioq3ded")).isExecutable())
        return QStringLiteral("no ioq3ded wrapper in ") + q3Path;
    return QString();
}

// The arguments for timeout that run the engine on the game folder and its
// brndlock.cfg: in a network namespace of its own where one may be made; the
// address is the loopback's either way. timeout ends the engine when the
// test dies (see Console::start), and bounds a run that hangs.
inline QStringList engineArguments(const QString& q3Path) {
    const QStringList engineArgs{
        QStringLiteral("+set"),  QStringLiteral("com_basegame"), QStringLiteral("baseoa"),
        QStringLiteral("+set"),  QStringLiteral("fs_game"),      QStringLiteral("baseq3"),
        QStringLiteral("+set"),  QStringLiteral("fs_basepath"),  q3Path,
        QStringLiteral("+set"),  QStringLiteral("fs_homepath"),  q3Path + QStringLiteral("/home"),
        QStringLiteral("+set"),  QStringLiteral("dedicated"),    QStringLiteral("1"),
        QStringLiteral("+set"),  QStringLiteral("net_ip"),       QStringLiteral("127.0.0.1"),
        QStringLiteral("+set"),  QStringLiteral("net_port"),     QString::number(freeLoopbackPort()),
        QStringLiteral("+exec"), QStringLiteral("brndlock.cfg")};
    QStringList args{QStringLiteral("-k"), QStringLiteral("5"), QStringLiteral("250")};
    if (QProcess::execute(QStringLiteral("unshare"), {QStringLiteral("-n"), QStringLiteral("true")}) == 0)
        args << QStringLiteral("unshare") << QStringLiteral("-n");
    return args << Engine << engineArgs;
}

// The engine's console on its standard input and output.
class Console {
public:
    ~Console() { stop(); }

    bool start(const QString& program, const QStringList& args) {
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        // The child is told when this test's process ends, crashed or
        // killed; timeout passes that on to the engine.
        m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        m_process.start(program, args);
        return m_process.waitForStarted(HangMs);
    }

    // Runs the commands and returns what the console printed for them.
    QString run(const QString& commands, int timeoutMs = HangMs) {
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
        if (!m_process.waitForFinished(10000)) {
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

inline ServerState stateOf(const QString& text) {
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

// A cvar as the engine's cvarlist shows it.
struct EngineCvar {
    QString value;
    bool userCreated = false; // set by a script, but nothing in the engine or game reads it
};

// cvarlist lines: the flags S s U R I A L C ?, a blank, the name, the value.
inline QHash<QString, EngineCvar> cvarsOf(const QString& cvarlist) {
    static const QRegularExpression line(
        QStringLiteral("^[S ][s ][U ][R ][I ][A ][L ][C ]([? ]) (\\S+) \"(.*)\"$"),
        QRegularExpression::MultilineOption);
    QHash<QString, EngineCvar> out;
    for (auto it = line.globalMatch(cvarlist); it.hasNext();) {
        const auto m = it.next();
        out.insert(m.captured(2).toLower(), {m.captured(3), m.captured(1) == u'?'});
    }
    return out;
}

// What the console says when a script line is not what it takes: a word it
// does not know, a script it cannot run, a command used wrongly, a map or bot
// it does not have, a cvar it will not set.
inline QStringList complaints(const QString& log, const QSet<QString>& kickedAtStart) {
    static const QRegularExpression complaint(
        QStringLiteral(
            "unknown command|unknown cmd|couldn't exec|usage|<\\w+> :|can't find|not defined|not running|"
            "is not on the server|read only|write protected|cheat protected"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression notThere(QStringLiteral("^Player (\\S+) is not on the server$"));
    QStringList out;
    for (const QString& raw : log.split(u'\n')) {
        const QString l = raw.trimmed();
        if (!complaint.match(l).hasMatch())
            continue;
        // The engine's own saved settings, which a fresh home folder lacks.
        if (l == QLatin1String("couldn't exec q3config_server.cfg"))
            continue;
        // Bot set 0 removes the bots of the rotation's last map, which are
        // not there yet when the server starts.
        if (const auto m = notThere.match(l); m.hasMatch() && kickedAtStart.contains(m.captured(1)))
            continue;
        out << l;
    }
    return out;
}

} // namespace RealEngine
