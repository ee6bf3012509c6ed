#pragma once

#include "ProcessLauncher.h"

#include <QHash>

// Starts the game as a detached process (never through a shell) and answers
// whether that same process is still alive. A process id can be reused once
// the game has ended, so each started task is remembered with its start time
// from /proc and is only recognised while both match.
//
// Bringing the game's window to the front is left undone: a dedicated server
// has no window of its own, and the desktop (Wayland in particular) does not
// let one program raise another's window.
class PosixProcessLauncher : public ProcessLauncher {
public:
    Result start(const QString& program, const QStringList& arguments, const QString& workingFolder) override;
    bool activate(long long taskId) override;

    // Whether a line of /proc/<pid>/stat shows a live process (not ended,
    // not a zombie) that was started at startTime: the process remembered,
    // not another that has been given its id since.
    static bool sameLiveProcess(const QByteArray& statLine, unsigned long long startTime);

private:
    struct ProcessStamp {
        long long pid = 0;
        unsigned long long startTime = 0;
    };
    // State and start time from a line of /proc/<pid>/stat; false when the
    // line cannot be read as one.
    static bool parseStat(const QByteArray& line, char& state, unsigned long long& startTime);
    static QByteArray statLine(long long pid); // empty when there is no such process

    QHash<long long, ProcessStamp> m_started;
};
