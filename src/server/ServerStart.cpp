/*
 * Carries out a launch as a chain in which the first failure ends it: build the parameters, have
 * the caller's writer store the configuration, check the game folder, start the process. run fills
 * one Outcome along the way, so its stage tells which step was being tried when it returned.
 * errorText then words that stage and error number for the user.
 */
#include "ServerStart.h"

#include "Clock.h"
#include "CommandLine.h"
#include "FolderAccess.h"
#include "GameLayout.h"
#include "ProcessLauncher.h"
#include "ServerProfile.h"
#include "TextRules.h"

#include <QtGlobal>

#include <cerrno>
#include <exception>

const QString ServerStart::ErrorTitle = QStringLiteral("Warning!");
const QString ServerStart::FolderStage = QStringLiteral("Error changing directories");
const QString ServerStart::DuplicateTitle = QStringLiteral("Duplicate Server Confirmation");
const QString ServerStart::DuplicateQuestion =
    QStringLiteral("A server has already been launched, do you want to start another server?\r\r"
                   "This will require that you enter another Port Number on the advanced tab.\r"
                   "If no port is specified, the next available port will be used by default.");

QString ServerStart::configFile(const QString& q3Path) {
    return GameLayout::baseFile(q3Path, GameLayout::ServerConfig);
}

QString ServerStart::programPath(const QString& q3Path, const QString& q3Exe) {
    return q3Path + u'/' + TextRules::trimBlanks(q3Exe);
}

QString ServerStart::errorText(const QString& stage, int error, const QString& reason) {
    const QString meaning = qt_error_string(error);
    QString text = stage + QStringLiteral("\r\rError: ") + TextRules::numberText(error) +
                   QStringLiteral(" (") + meaning + u')';
    // A reason that equals the system's words for the number is dropped, so the box doesn't say
    // the same thing twice.
    if (!reason.isEmpty() && reason != meaning)
        text += TextRules::BoxBreak + reason;
    return text;
}

ServerStart::Outcome ServerStart::run(const ServerProfile& profile, const QString& q3Path,
                                      const QString& q3Exe, const ConfigWriter& writeConfig) const {
    Outcome out;
    try {
        // Built once from a single clock reading, so the configuration writer and the process
        // start get the same text.
        out.parameterText = CommandLine::parameterText(profile, m_clock.now());
        if (const WriteResult w = writeConfig(configFile(q3Path), out.parameterText); w.error != 0) {
            out.error = w.error;
            out.reason = w.reason;
            return out;
        }
        // There are no drives to change; entering the folder is checked
        // here so that its failure is told apart from the start's.
        out.stage = FolderStage;
        if (const int e = FolderAccess::enterError(q3Path); e != 0) {
            out.error = e;
            return out;
        }
        // Set before the start, so a failed start is reported with the command line that was
        // tried. It stays in stage after a success too.
        out.stage = CommandLine::triedCommandLine(q3Exe, out.parameterText);
        const ProcessLauncher::Result r = m_launcher.start(
            programPath(q3Path, q3Exe), CommandLine::splitArguments(out.parameterText), q3Path);
        if (!r.started) {
            // Zero stands for success, so a failed start that brings no number is given ENOEXEC.
            out.error = r.error != 0 ? r.error : ENOEXEC;
            out.reason = r.errorString;
            return out;
        }
        out.started = true;
        out.taskId = r.taskId;
        return out;
    } catch (const std::exception&) {
        // The Outcome lives outside the try block, so the stage and parameter text reached before
        // the exception are kept. A writer that throws, for example, leaves an empty stage and
        // EIO.
        out.started = false;
        out.error = out.error != 0 ? out.error : EIO;
        return out;
    }
}
