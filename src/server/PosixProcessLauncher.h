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

private:
    struct ProcessStamp {
        long long pid = 0;
        unsigned long long startTime = 0;
    };
    // State and start time of a process from /proc/<pid>/stat; false when
    // there is no such process.
    static bool readStat(long long pid, char& state, unsigned long long& startTime);

    QHash<long long, ProcessStamp> m_started;
};
