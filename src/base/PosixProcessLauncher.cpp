#include "PosixProcessLauncher.h"

#include "FolderAccess.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int accessError(const QString& path, int mode) {
    const QByteArray native = QFile::encodeName(path);
    if (::access(native.constData(), mode) != 0)
        return errno != 0 ? errno : EACCES;
    return 0;
}

} // namespace

ProcessLauncher::Result PosixProcessLauncher::start(const QString& givenProgram, const QStringList& arguments,
                                                    const QString& givenFolder) {
    Result r;
    // The checks below and the start must name the same file. A relative
    // program path would be looked up again from inside the working folder
    // once the child has entered it, and so find another file, or none.
    const QString program = givenProgram.isEmpty() ? QString() : QFileInfo(givenProgram).absoluteFilePath();
    const QString workingFolder =
        givenFolder.isEmpty() ? QString() : QFileInfo(givenFolder).absoluteFilePath();
    if (const int e = FolderAccess::enterError(workingFolder); e != 0) {
        r.error = e;
        r.errorString = QString::fromLocal8Bit(strerror(e));
        return r;
    }
    // The start below reports a failure without its reason; find the common
    // ones first so that the number shown says what went wrong.
    struct stat st {};
    if (::stat(QFile::encodeName(program).constData(), &st) != 0)
        r.error = errno != 0 ? errno : ENOENT;
    else if (S_ISDIR(st.st_mode))
        r.error = EISDIR;
    else
        r.error = accessError(program, X_OK);
    if (r.error != 0) {
        r.errorString = QString::fromLocal8Bit(strerror(r.error));
        return r;
    }

    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(workingFolder);
    // The game's console is not ours to read; keep it off our terminal.
    process.setStandardInputFile(QProcess::nullDevice());
    qint64 pid = 0;
    if (!process.startDetached(&pid) || pid <= 0) {
        r.error = ENOEXEC;
        r.errorString = process.errorString();
        return r;
    }
    ProcessStamp stamp{pid, 0};
    char state = 0;
    if (!parseStat(statLine(pid), state, stamp.startTime)) {
        // Gone already: it started, but there is nothing left to recognise.
        stamp.startTime = 0;
    }
    r.started = true;
    r.taskId = pid;
    r.error = 0;
    m_started.insert(pid, stamp);
    return r;
}

bool PosixProcessLauncher::activate(long long taskId) {
    if (taskId <= 0)
        return false;
    const auto it = m_started.constFind(taskId);
    if (it == m_started.constEnd() || it->startTime == 0)
        return false;
    return sameLiveProcess(statLine(it->pid), it->startTime);
}

bool PosixProcessLauncher::sameLiveProcess(const QByteArray& line, unsigned long long startTime) {
    char state = 0;
    unsigned long long started = 0;
    if (!parseStat(line, state, started))
        return false;
    // Z: ended but not yet reaped; X: dead. A different start time: the id
    // now belongs to another process.
    return state != 'Z' && state != 'X' && started == startTime;
}

QByteArray PosixProcessLauncher::statLine(long long pid) {
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool PosixProcessLauncher::parseStat(const QByteArray& line, char& state, unsigned long long& startTime) {
    // The command name in parentheses may hold blanks and parentheses; the
    // fields after the last ')' are plain numbers and letters.
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0)
        return false;
    const QList<QByteArray> fields = line.mid(close + 1).simplified().split(' ');
    // fields[0] is the state (field 3), fields[19] the start time (field 22).
    if (fields.size() < 20 || fields[0].isEmpty())
        return false;
    bool ok = false;
    startTime = fields[19].toULongLong(&ok);
    if (!ok)
        return false;
    state = fields[0].at(0);
    return true;
}
