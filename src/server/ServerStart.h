#pragma once

#include <QString>

#include <functional>

struct ServerProfile;
class Clock;
class ProcessLauncher;

// Writes the server configuration and starts the game, from a validated
// profile. Every failure comes back with the stage it happened in and an
// error number, for the launch's "Warning!" box.
class ServerStart {
public:
    // What writing the scripts came to: error 0 on success, else the
    // failure's error number and, where known, its reason in words.
    struct WriteResult {
        int error = 0;
        QString reason;
    };
    // Writes the main configuration file with the command-line comment.
    using ConfigWriter = std::function<WriteResult(const QString& cfgFileName, const QString& parameterText)>;

    struct Outcome {
        bool started = false;
        long long taskId = 0;
        QString parameterText;
        QString stage; // empty for failures while the scripts are written
        int error = 0;
        QString reason; // what the writer or the launcher said, when it said more than the number
    };

    ServerStart(ProcessLauncher& launcher, const Clock& clock) : m_launcher(launcher), m_clock(clock) {}

    Outcome run(const ServerProfile& profile, const QString& q3Path, const QString& q3Exe,
                const ConfigWriter& writeConfig) const;

    // <game>/baseq3/brndlock.cfg
    static QString configFile(const QString& q3Path);
    // <game>/<executable, blanks trimmed>
    static QString programPath(const QString& q3Path, const QString& q3Exe);

    static const QString ErrorTitle;  // "Warning!"
    static const QString FolderStage; // "Error changing directories"
    // The stage, an empty line and "Error:  2 (No such file or directory)":
    // the number with the system's words for it, then the reason when it
    // says more.
    static QString errorText(const QString& stage, int error, const QString& reason = QString());

    static const QString DuplicateTitle; // "Duplicate Server Confirmation"
    static const QString DuplicateQuestion;

private:
    ProcessLauncher& m_launcher;
    const Clock& m_clock;
};
