/*
 * Starts servers through ServerStart with real child processes and checks how the launcher
 * recognises a process as its own. ServerStart::run() first hands the config path and the
 * parameters to a writer, then enters the game folder and starts the program; the Outcome holds
 * either a task id or the failed stage with its error number. A FixedClock makes the date in the
 * parameters predictable, and small shell scripts stand in for the game. The tests share one
 * temporary folder, and the waits read /proc, which ties them to Linux.
 */
#include "CommandLine.h"
#include "FixedClock.h"
#include "PosixProcessLauncher.h"
#include "ServerProfile.h"
#include "ServerStart.h"

#include <QtTest>

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace {

// Month and day differ, and hour and minute have one digit each, so the expected text shows both
// the order of the date and the leading zeros.
const QDateTime LaunchTime(QDate(2026, 3, 7), QTime(9, 5));

// How long a started process may take before it counts as hung; the waits
// poll, so this costs nothing when it works.
constexpr int HangMs = 60000;

// Gives an empty text when the process or the file is gone, so a caller that polls simply sees no
// match.
QString readProcFile(long long pid, const char* name) {
    QFile f(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(name)));
    return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
}

// The permissions replace the old ones. Callers include WriteOwner, since failureStages() writes
// the same files again for each row.
bool writeFile(const QString& path, const QByteArray& content, QFile::Permissions perms) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
        return false;
    // Closed before it is started, because Linux can refuse to execute a file that is still open
    // for writing.
    f.close();
    return f.setPermissions(perms);
}

// Ends a process this test started and waits until it is no longer running.
void endProcess(PosixProcessLauncher& launcher, long long pid) {
    ::kill(static_cast<pid_t>(pid), SIGKILL);
    // kill() only sends the signal, so the launcher is asked until it no longer finds the process
    // running.
    QTRY_VERIFY_WITH_TIMEOUT(!launcher.activate(pid), HangMs);
}

} // namespace

class TestServerStart : public QObject {
    Q_OBJECT
private slots:
    void failureStages_data();
    void failureStages();
    void writerFailureShowsTheErrorLineAlone();
    void startsInTheGameFolderWithSplitArguments();
    void relativeGameFolderStartsTheFileChecked();
    void activateKnowsOnlyItsOwnLiveProcess();
    void reusedProcessIdIsNotTheServer_data();
    void reusedProcessIdIsNotTheServer();

private:
    QTemporaryDir m_dir;
};

// folderStage tells which step must fail: true for entering the game folder, false for starting
// the program. ENOENT occurs with both, so the number alone does not identify the step.
void TestServerStart::failureStages_data() {
    QTest::addColumn<QString>("gameFolder"); // relative to the temporary folder
    QTest::addColumn<QString>("exe");
    QTest::addColumn<bool>("folderStage");
    QTest::addColumn<int>("error");

    QTest::newRow("game folder missing") << "missing"
                                         << "quake3.exe" << true << ENOENT;
    QTest::newRow("game folder is a file") << "plainfile"
                                           << "quake3.exe" << true << ENOTDIR;
    QTest::newRow("executable missing") << "game"
                                        << "nothere.exe" << false << ENOENT;
    QTest::newRow("executable not executable") << "game"
                                               << "data.exe" << false << EACCES;
    QTest::newRow("executable of no known format") << "game"
                                                   << "junk.exe" << false << ENOEXEC;
    // Not handed to a shell either.
    QTest::newRow("script without an interpreter line") << "game"
                                                        << "plain.sh" << false << ENOEXEC;
    // The system call itself answers EACCES for a folder, so EISDIR takes a check of its own.
    QTest::newRow("executable is a folder") << "game"
                                            << "baseq3" << false << EISDIR;
}

void TestServerStart::failureStages() {
    QFETCH(QString, gameFolder);
    QFETCH(QString, exe);
    QFETCH(bool, folderStage);
    QFETCH(int, error);

    QVERIFY(m_dir.isValid());
    const QString game = m_dir.filePath("game");
    QVERIFY(QDir().mkpath(game + "/baseq3"));
    QVERIFY(writeFile(m_dir.filePath("plainfile"), "x", QFile::ReadOwner | QFile::WriteOwner));
    // The interpreter line is valid, so only the missing execute permission can stop this file.
    QVERIFY(writeFile(game + "/data.exe", "#!/bin/sh\n", QFile::ReadOwner | QFile::WriteOwner));
    // These bytes are neither a program header nor an interpreter line, so the system refuses the
    // file although it is executable.
    QVERIFY(writeFile(game + "/junk.exe", QByteArray(64, '\x01'),
                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // If a shell ran this script after the refusal, ran.txt would appear in the game folder; the
    // last check looks for it.
    QVERIFY(writeFile(game + "/plain.sh", "echo ran > ran.txt\n",
                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    ServerProfile profile;
    // The stage text can quote the parameters, so a password is set here to check that it does not
    // show up in the message.
    profile.chkRequirePassword = 1;
    profile.txtServerPW = "hidden words";
    FixedClock clock(LaunchTime);
    PosixProcessLauncher launcher;
    int written = 0;
    const ServerStart::ConfigWriter writer = [&](const QString&, const QString&) {
        ++written;
        return 0;
    };
    const QString q3Path = m_dir.filePath(gameFolder);
    // The name gets a leading blank. The file is looked up without it, but the stage text quotes
    // the name as given, for example " junk.exe" followed by the parameters.
    const ServerStart::Outcome out = ServerStart(launcher, clock).run(profile, q3Path, " " + exe, writer);

    QVERIFY(!out.started);
    QCOMPARE(out.taskId, 0);
    QCOMPARE(written, 1); // the scripts stay written
    QCOMPARE(out.error, error);
    const QString params = CommandLine::parameterText(profile, LaunchTime);
    QCOMPARE(out.stage, folderStage ? QString("Error changing directories") : " " + exe + params);
    // The box: stage, an empty line, then "Error:" with the number after two blanks.
    QCOMPARE(ServerStart::errorText(out.stage, out.error),
             out.stage + "\r\rError:  " + QString::number(error));
    QVERIFY(!ServerStart::errorText(out.stage, out.error).contains("hidden words"));
    QVERIFY(!QFileInfo::exists(game + "/ran.txt"));
}

// A nonzero result from the writer ends the run with that number, before the folder is tried. The
// stage stays empty, so the message begins with the two carriage returns.
void TestServerStart::writerFailureShowsTheErrorLineAlone() {
    ServerProfile profile;
    FixedClock clock(LaunchTime);
    PosixProcessLauncher launcher;
    QString cfg;
    QString passed;
    const ServerStart::ConfigWriter writer = [&](const QString& file, const QString& params) {
        cfg = file;
        passed = params;
        return EROFS;
    };
    const ServerStart::Outcome out =
        ServerStart(launcher, clock).run(profile, "/nowhere/q3", "quake3.exe", writer);
    QVERIFY(!out.started);
    QCOMPARE(cfg, "/nowhere/q3/baseq3/brndlock.cfg");
    QCOMPARE(passed, CommandLine::parameterText(profile, LaunchTime));
    QCOMPARE(ServerStart::errorText(out.stage, out.error), "\r\rError:  " + QString::number(EROFS));
}

void TestServerStart::startsInTheGameFolderWithSplitArguments() {
    QVERIFY(m_dir.isValid());
    // Blanks, quotes, a leading dash and letters beyond Latin-1 in the
    // folder and program names reach no shell and no option parser.
    const QString game = m_dir.filePath(QStringLiteral("run \"g\u00e4me\" \u2603"));
    QVERIFY(QDir().mkpath(game));
    // A stand-in for the game: notes its arguments, one per line, in its
    // working folder and waits.
    QVERIFY(
        writeFile(game + "/-q3 ded",
                  "#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > args.txt\nexec sleep 60\n",
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    ServerProfile profile;
    profile.chkNOP = 1;
    // The blank splits this name, so its second word is expected as an argument by itself. The
    // empty quotes in the next line must arrive as an empty argument.
    profile.txtAdminName = QStringLiteral("\u00c4nn \u2603dmin");
    profile.txtCmdParameters = "+set sv_hostname \"\"";
    FixedClock clock(LaunchTime);
    PosixProcessLauncher launcher;
    // The stored name may carry blanks; the program started is the trimmed one.
    const ServerStart::Outcome out =
        ServerStart(launcher, clock).run(profile, game, "-q3 ded  ", [](const QString&, const QString&) {
            return 0;
        });
    QVERIFY2(out.started, qPrintable(ServerStart::errorText(out.stage, out.error)));
    QVERIFY(out.taskId > 0);
    QVERIFY(launcher.activate(out.taskId));

    QFile args(game + "/args.txt");
    // args.txt may be seen half written. The script turns into sleep, under the same process id,
    // only after its loop has closed the file, so a command line beginning with sleep means that
    // the arguments are complete.
    QTRY_VERIFY_WITH_TIMEOUT(
        args.exists() && args.size() > 0 && readProcFile(out.taskId, "cmdline").startsWith("sleep"), HangMs);
    QVERIFY(args.open(QIODevice::ReadOnly));
    QStringList expected;
    for (const QString& a : CommandLine::splitArguments(CommandLine::parameterText(profile, LaunchTime)))
        expected << '[' + a + ']';
    // The brackets keep empty arguments visible: [] survives SkipEmptyParts, which drops the piece
    // after the last line break.
    QCOMPARE(QString::fromLocal8Bit(args.readAll()).split('\n', Qt::SkipEmptyParts), expected);
    // The expected list comes from CommandLine itself, so these checks pin down three results on
    // their own: date and time kept together, an empty argument, and a letter beyond Latin-1.
    QVERIFY(expected.contains("[03/07/2026 09:05]"));
    QVERIFY(expected.contains("[]"));
    QVERIFY(expected.contains(QStringLiteral("[\u2603dmin]")));
    // Without this the sleep would outlive the test, for up to its 60 seconds.
    endProcess(launcher, out.taskId);
}

// A game folder stored as a relative path names the same folder for the
// checks and for the start: the file started is the one that was checked,
// not one found again from inside the folder.
void TestServerStart::relativeGameFolderStartsTheFileChecked() {
    QVERIFY(m_dir.isValid());
    const QString game = m_dir.filePath("rel");
    QVERIFY(QDir().mkpath(game + "/rel"));
    QVERIFY(writeFile(game + "/q3ded", "#!/bin/sh\n{ echo game; pwd; } > ../started.txt\n",
                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // Looking up "rel/q3ded" again after entering rel would find this second script, which notes
    // "other" instead of "game".
    QVERIFY(writeFile(game + "/rel/q3ded", "#!/bin/sh\n{ echo other; pwd; } > ../started.txt\n",
                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir.path()));
    // The working folder belongs to the whole process, so it is put back on every way out, also
    // when a failed check returns early.
    struct Back {
        QString folder;
        ~Back() { QDir::setCurrent(folder); }
    } back{before};

    ServerProfile profile;
    FixedClock clock(LaunchTime);
    PosixProcessLauncher launcher;
    const ServerStart::Outcome out =
        ServerStart(launcher, clock).run(profile, "rel", "q3ded", [](const QString&, const QString&) {
            return 0;
        });
    QVERIFY2(out.started, qPrintable(ServerStart::errorText(out.stage, out.error)));
    // Either script notes its name and working folder in the same file.
    const auto startedLines = [&] {
        QFile f(m_dir.filePath("started.txt"));
        return f.open(QIODevice::ReadOnly)
                   ? QString::fromLocal8Bit(f.readAll()).split('\n', Qt::SkipEmptyParts)
                   : QStringList();
    };
    // The file can exist before both lines are in it, so the wait is for the lines.
    QTRY_COMPARE_WITH_TIMEOUT(startedLines().size(), 2, HangMs);
    QCOMPARE(startedLines(), (QStringList{"game", QDir(game).canonicalPath()}));
}

void TestServerStart::activateKnowsOnlyItsOwnLiveProcess() {
    PosixProcessLauncher launcher;
    // For kill(), zero and negative numbers address process groups, so they must not pass as
    // process ids.
    QVERIFY(!launcher.activate(0));
    QVERIFY(!launcher.activate(-5));
    QVERIFY(!launcher.activate(::getpid())); // alive, but not started by it

    QVERIFY(m_dir.isValid());
    const ProcessLauncher::Result r = launcher.start("/bin/sleep", QStringList{"60"}, m_dir.path());
    QVERIFY(r.started);
    QVERIFY(launcher.activate(r.taskId));
    QVERIFY(launcher.activate(r.taskId)); // asking again changes nothing
    endProcess(launcher, r.taskId);
    QVERIFY(!launcher.activate(r.taskId));

    // A process that ends by itself is noticed as well.
    const ProcessLauncher::Result s = launcher.start("/bin/sleep", QStringList{"0.2"}, m_dir.path());
    QVERIFY(s.started);
    QTRY_VERIFY_WITH_TIMEOUT(!launcher.activate(s.taskId), HangMs);
}

// The lines follow /proc/PID/stat: id, name in parentheses, state letter, then numbers. Ids are
// used again, so only id and start time together identify a process.
void TestServerStart::reusedProcessIdIsNotTheServer_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("same");
    // The remembered start time is 4711 (field 22).
    const QByteArray tail = " 1 1 1 0 -1 4194560 100 0 0 0 5 3 0 0 20 0 1 0 4711 1000 50";
    QTest::newRow("running, same start") << "1234 (ioq3ded) S" + tail << true;
    QTest::newRow("running now, same start") << "1234 (ioq3ded) R" + tail << true;
    QTest::newRow("id given to a later process")
        << "1234 (ioq3ded) S" + QByteArray(tail).replace("4711", "9999") << false;
    // A zombie keeps its id and start time until its parent collects it, so the state letter has
    // to be checked too.
    QTest::newRow("ended, not yet reaped") << "1234 (ioq3ded) Z" + tail << false;
    QTest::newRow("dead") << "1234 (ioq3ded) X" + tail << false;
    // The name is "a) S 1 (b", so fields must be counted from the last closing parenthesis.
    // Counted from the first, S would still look like the state, but field 22 would be the 0 three
    // places before 4711.
    QTest::newRow("name with blanks and parentheses") << "1234 (a) S 1 (b) S" + tail << true;
    QTest::newRow("no such process") << QByteArray() << false;
    // The line ends before field 22, and a missing start time must count as no match.
    QTest::newRow("cut short") << QByteArray("1234 (ioq3ded) S 1 1") << false;
}

void TestServerStart::reusedProcessIdIsNotTheServer() {
    QFETCH(QByteArray, line);
    QFETCH(bool, same);
    QCOMPARE(PosixProcessLauncher::sameLiveProcess(line, 4711), same);
}

// Nothing here opens a window, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(TestServerStart)
#include "tst_ServerStart.moc"
