#pragma once

#include <QString>
#include <QStringList>

// Starts the game and tells whether it is still there.
class ProcessLauncher {
public:
    struct Result {
        bool started = false;
        long long taskId = 0; // 0 when not started
        int error = 0;        // error number when not started
        QString errorString;
    };

    virtual ~ProcessLauncher() = default;
    // Starts program with the arguments, detached, in workingFolder.
    virtual Result start(const QString& program, const QStringList& arguments,
                         const QString& workingFolder) = 0;
    // True while the task is alive and is the one that was started; brings
    // its window to the front where the desktop allows it. False for 0.
    virtual bool activate(long long taskId) = 0;
};
