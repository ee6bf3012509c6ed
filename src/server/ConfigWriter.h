#pragma once

#include "ScriptContext.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

struct ServerProfile;

// Writes the server configuration the game runs at start (brndlock.cfg or
// a file chosen by the user) from a profile snapshot, with the map rotation
// scripts and the random bot sets it needs, and the two stub scripts the
// game looks for. Every generated file is readable by its owner only: the
// configuration holds the console password in clear.
class ConfigWriter {
public:
    // A failure ends the run at its step; the error number is an errno value
    // (ENOENT, EACCES, EIO ...) for the caller's box, 0 on success.
    struct Result {
        int error = 0;
        QString file;   // the file or folder that failed; empty for a refused text
        QString reason; // the system's words for it
        bool ok() const { return error == 0; }
    };

    explicit ConfigWriter(ScriptContext& ctx) : m_ctx(ctx) {}

    // selectedMaps: the Selected list in rotation order. curMapRec: the
    // record the map editor shows (below 1 for none); the record buffer holds
    // it again afterwards. addCmdLine: end the file with a comment holding
    // the executable's name and txtCmdl.
    Result WriteConfig(const ServerProfile& p, const QStringList& selectedMaps, int curMapRec,
                       const QString& cfgFileName, bool addCmdLine, const QString& txtCmdl);

    // Creates baseq3/srvbots and baseq3/srvmaps when missing; tells its own
    // failure in a box.
    void MakeSubFolders();

    static const QString SubFolderError;      // the box's text
    static const QString SubFolderErrorTitle; // "Error"
    static const QStringList StubLines;       // default.cfg and autoexec.cfg
    // A refused text (EINVAL) comes back with its reason and no file: a
    // quoted text that would not stay inside its quotes (QuotedValues), or
    // a command line that would not stay inside its comment.
    static const QString CommandLineRefused;

    // The name of a log started at that moment: "20260307-0905.log".
    static QString dateCodedLogName(const QDateTime& at);

    // The boxes for a selected map left out of the rotation.
    static QString unsafeMapWarning(const QString& name);
    static QString missingMapWarning(const QString& name);

private:
    // The record numbers of the selected maps that can be written; the
    // others are told and left out.
    bool usableMaps(const QStringList& selectedMaps, bool withCapture, QList<int>& out, Result& r);
    bool writeMapSection(const ServerProfile& p, const QList<int>& maps, QStringList& lines, Result& r);
    bool readRecord(int number, Result& r);
    static int errorNumberFor(const QString& path);
    static Result failure(const QString& file, const QString& reason);
    // The map catalogue could not be read (EIO).
    Result catalogueFailure() const;

    ScriptContext& m_ctx;
};
