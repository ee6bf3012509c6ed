/*
 * Turns a server profile and a list of chosen maps into the game's main configuration, with a
 * script for each map when there are several. WriteConfig first refuses texts that would break out
 * of their place, then makes folders and stub files and gathers the main file's lines in memory.
 * On the way, usableMaps reduces the map names to record numbers, and writeMapSection adds the map
 * commands and writes the rotation scripts. These steps share the context's one mapRec buffer, so
 * a record's fields must be used before the next one is loaded. The main file is written last, so
 * an earlier failure ends the run without touching it.
 */
#include "ConfigWriter.h"

#include "BotScripts.h"
#include "Clock.h"
#include "GameKinds.h"
#include "GameLayout.h"
#include "GameLocation.h"
#include "MapNameCheck.h"
#include "MapRecord.h"
#include "MapRecordFile.h"
#include "Prompter.h"
#include "QuotedValues.h"
#include "ServerProfile.h"
#include "TextFileWriter.h"
#include "TextRules.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>

namespace {

// Adds the quotes and escapes nothing: a double quote inside s would end the value early.
// WriteConfig therefore runs QuotedValues::refusals before it quotes the profile's texts.
QString quoted(const QString& s) {
    return u'"' + s + u'"';
}
QString number(long long n) {
    return QString::number(n);
}
// Writes the stored check value as it is, without reducing it to 0 or 1. Settings that must be
// strictly one or the other go through ServerProfile::isSet instead.
QString flag(int checkValue) {
    return QString::number(checkValue);
}

// A comment runs to the end of its line whatever it holds; only a line
// break ends it early.
bool fitsInComment(const QString& text) {
    // A zero character is refused along with the line breaks.
    return std::none_of(text.begin(), text.end(),
                        [](QChar c) { return c == u'\r' || c == u'\n' || c == QChar(0); });
}

} // namespace

const QString ConfigWriter::SubFolderError =
    QStringLiteral("An error has occured while attempting to create the subfolders required for Brindlock to "
                   "launch the server.");
const QString ConfigWriter::CommandLineRefused =
    QStringLiteral("The command line holds a line break, which would end the comment that records it: what "
                   "follows it would run as console commands of its own.");
const QString ConfigWriter::SubFolderErrorTitle = QStringLiteral("Error");
// Put into the default and autoexec configurations when these do not exist yet. Each entry is a
// comment, so running the file changes no setting.
const QStringList ConfigWriter::StubLines = {
    QStringLiteral("// this file is executed everytime Quake 3 loads, it does not need"),
    QStringLiteral("// to contain anything, but Quake 3 will always look for it, and "),
    QStringLiteral("// will report an error message if it doesn't exist, and some folks"),
    QStringLiteral("// think this is a problem with Brindlock, so I fixed that ;-)."),
};

// Year first and a 24-hour time, so the names sort in time order. Two runs within the same minute
// get the same name.
QString ConfigWriter::dateCodedLogName(const QDateTime& at) {
    return at.toString(QStringLiteral("yyyyMMdd-HHmm")) + QStringLiteral(".log");
}

QString ConfigWriter::unsafeMapWarning(const QString& name) {
    return QStringLiteral(
               "The map \"%1\" has been left out of the map rotation: its name or one of its limits "
               "holds a character that the game console would read as part of a command (a double "
               "quote, a semicolon, a slash, a backslash or a control character).")
        .arg(MapNameCheck::shown(name));
}

QString ConfigWriter::missingMapWarning(const QString& name) {
    return QStringLiteral("The map \"%1\" has been left out of the map rotation: the map catalogue holds no "
                          "record for it.")
        .arg(MapNameCheck::shown(name));
}

// Works out an error number from the state of the file system after a failure, not from the failed
// call itself. The order matters: the folder is tested first, since nothing about the file means
// much without it. For a new file in a missing folder the answer is ENOENT; in a writable folder
// no test explains the failure, and EIO is what remains.
int ConfigWriter::errorNumberFor(const QString& path) {
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir())
        return ENOENT;
    if (info.isDir())
        return EISDIR;
    if (!folder.isWritable() || (info.exists() && !info.isWritable()))
        return EACCES;
    return EIO;
}

// Call it right after the failed step, because errorNumberFor looks at the path as it is now. The
// reason is the caller's own text and need not match the number.
ConfigWriter::Result ConfigWriter::failure(const QString& file, const QString& reason) {
    Result r;
    r.error = errorNumberFor(file);
    r.file = file;
    r.reason = reason;
    return r;
}

// The catalogue's own error text tells the details, so the number is a plain EIO and the path is
// not examined.
ConfigWriter::Result ConfigWriter::catalogueFailure() const {
    Result r;
    r.error = EIO;
    r.file = m_ctx.records.path();
    r.reason = m_ctx.records.errorString();
    return r;
}

// Stops at the first folder that cannot be made, so the user sees one box at most. Nothing is
// returned: WriteConfig carries on, and a map script that then cannot be written ends the run with
// its own Result. mkdir makes only the last folder of the path, so the game's base folder must
// exist already.
void ConfigWriter::MakeSubFolders() {
    for (const QString& sub : {GameLayout::BotSetFolder, GameLayout::MapSetFolder}) {
        const QString path = GameLayout::baseFile(m_ctx.q3Path, sub);
        if (QFileInfo(path).isDir())
            continue;
        if (!QDir().mkdir(path)) {
            m_ctx.prompter.tell(SubFolderError, SubFolderErrorTitle, Prompter::Icon::Critical);
            return;
        }
    }
}

bool ConfigWriter::readRecord(int number, Result& r) {
    if (m_ctx.records.read(number, m_ctx.mapRec))
        return true;
    // A record that is not there leaves the buffer as it was; only a file
    // that cannot be read ends the run.
    bool ok = false;
    // The contents are dropped; this read only serves to tell a missing record from an unreadable
    // file, which the false from read does not do.
    m_ctx.records.readAll(&ok);
    if (ok)
        return true;
    r = catalogueFailure();
    return false;
}

// Fills out with catalogue record numbers in the order of the list; a name listed twice is kept
// twice. A map that cannot be used is told to the user and skipped, so out may end up empty
// although the method returns true. False means only that the catalogue could not be read, and r
// then holds the failure.
bool ConfigWriter::usableMaps(const QStringList& selectedMaps, bool withCapture, QList<int>& out, Result& r) {
    // The record's fields go into the scripts as they stand.
    QList<MapRecord::Field> written{MapRecord::File,  MapRecord::TimeLimit, MapRecord::FragLimit,
                                    MapRecord::Speed, MapRecord::Gravity,   MapRecord::Knockback};
    // The capture limit is checked only when it will be written, so a bad one does not cost a map
    // its place in other game types.
    if (withCapture)
        written.append(MapRecord::CaptureLimit);
    for (const QString& name : selectedMaps) {
        if (!MapNameCheck::isSafe(name)) {
            m_ctx.prompter.tell(unsafeMapWarning(name), BotScripts::WarningTitle, Prompter::Icon::Warning);
            continue;
        }
        // A blank entry would find the first deleted record.
        int number = -1;
        if (!TextRules::trimBlanks(name).isEmpty()) {
            bool ok = false;
            number = m_ctx.records.find(name, m_ctx.mapRec, &ok);
            if (!ok) {
                r = catalogueFailure();
                return false;
            }
        }
        // Still -1 for a blank name, so blank and unknown names share this warning. Record numbers
        // start at 1.
        if (number < 1) {
            m_ctx.prompter.tell(missingMapWarning(name), BotScripts::WarningTitle, Prompter::Icon::Warning);
            continue;
        }
        // An empty file name would leave the map command without a map. The fields are read from
        // mapRec, which the find above has just filled.
        bool safe = !m_ctx.mapRec.value(MapRecord::File).isEmpty();
        for (const MapRecord::Field f : written)
            safe = safe && MapNameCheck::isSafe(m_ctx.mapRec.value(f));
        if (!safe) {
            // Names the map by the record's file field, since the listed name has already passed
            // the check.
            m_ctx.prompter.tell(unsafeMapWarning(m_ctx.mapRec.value(MapRecord::File)),
                                BotScripts::WarningTitle, Prompter::Icon::Warning);
            continue;
        }
        out.append(number);
    }
    return true;
}

// Appends the map part of the main file to lines; maps must hold at least one number. A single map
// has its settings and map command written straight into the main file. Several maps become
// console variables srv0, srv1 and so on, each defined in a script of its own that the main file
// runs. On false, r holds the failure and the caller drops the lines.
bool ConfigWriter::writeMapSection(const ServerProfile& p, const QList<int>& maps, QStringList& lines,
                                   Result& r) {
    const bool capture = GameType::isCaptureTheFlag(p.cmbGameType);
    const QString mapWord = ServerProfile::isSet(p.chkCheating) ? GameLayout::DevMap : GameLayout::Map;
    const bool randomBots =
        p.cmbBotType == BotType::UserDefinable && ServerProfile::isSet(p.chkAutoSelectBots);
    const int n = static_cast<int>(maps.size());
    // A reference to the shared buffer, not a copy: field gives the values of whichever record
    // readRecord loaded last.
    const MapRecord& rec = m_ctx.mapRec;
    auto field = [&](MapRecord::Field f) { return rec.value(f); };
    BotScripts bots(m_ctx);

    if (n == 1) {
        lines << QStringLiteral("// Only one map selected ...");
        if (!readRecord(maps.first(), r))
            return false;
        lines << GameLayout::Seta + QStringLiteral("timelimit ") + field(MapRecord::TimeLimit);
        lines << GameLayout::Seta + QStringLiteral("fraglimit ") + field(MapRecord::FragLimit);
        if (capture)
            lines << GameLayout::Seta + QStringLiteral("capturelimit ") + field(MapRecord::CaptureLimit);
        lines << mapWord + u' ' + field(MapRecord::File);
        lines << GameLayout::Seta + QStringLiteral("g_speed ") + field(MapRecord::Speed);
        lines << GameLayout::Seta + QStringLiteral("g_gravity ") + field(MapRecord::Gravity);
        lines << GameLayout::Seta + QStringLiteral("g_knockback ") + field(MapRecord::Knockback);
        if (randomBots) {
            // With a map count of 1, set 0 is the first and the last set at once: it removes the
            // bots it has drawn and then adds the same ones.
            bots.MakeRandomBotScript(p, 0, 1);
            lines << GameLayout::Exec + GameLayout::botSetExecName(0);
        }
        lines << QString();
        return true;
    }

    lines << QString();
    for (int i = 0; i < n; ++i) {
        QString botPart;
        if (randomBots) {
            // The sets must be made in map order, because each one removes the bots that the set
            // before it left marked in the context. With three maps, set 0 removes group L and
            // adds A, set 1 removes A and adds B, and set 2 removes B and adds L, so that set 0
            // fits again when the rotation starts over.
            bots.MakeRandomBotScript(p, i, n);
            botPart = QStringLiteral("; ") + GameLayout::Exec + GameLayout::botSetExecName(i) + u' ';
        }
        if (!readRecord(maps.at(i), r))
            return false;
        const bool last = i == n - 1;
        // The whole chain of commands becomes the value of one variable, so it stays between one
        // pair of quotes with semicolons between the commands. A quote or semicolon in a field
        // would cut it apart, which is why usableMaps checks every field used here.
        QString line = GameLayout::Set + QStringLiteral("srv") + number(i) + QStringLiteral(" \"");
        line += QStringLiteral("timelimit ") + field(MapRecord::TimeLimit);
        line += QStringLiteral("; fraglimit ") + field(MapRecord::FragLimit);
        if (capture)
            line += QStringLiteral("; capturelimit ") + field(MapRecord::CaptureLimit);
        line += QStringLiteral("; ") + mapWord + field(MapRecord::File);
        line += botPart;
        line += QStringLiteral("; set g_speed ") + field(MapRecord::Speed);
        line += QStringLiteral("; set g_gravity ") + field(MapRecord::Gravity);
        line += QStringLiteral("; set g_knockback ") + field(MapRecord::Knockback);
        // Links the maps into a ring: with three maps, srv0 leads to srv1, srv1 to srv2, and srv2
        // back to srv0.
        line += QStringLiteral("; set nextmap vstr srv") + number(last ? 0 : i + 1);
        line += u'"';

        const QString path =
            GameLayout::baseFile(m_ctx.q3Path, GameLayout::MapSetFolder + u'/' + GameLayout::mapSetFile(i));
        TextFileWriter script(path, TextFileWriter::Access::OwnerOnly);
        script << QStringLiteral("// begin map script") << QString() << line;
        // Only the last script starts the rotation. The main file runs the scripts in order, so by
        // then each srv variable is defined and every link leads somewhere.
        if (last)
            script << GameLayout::Vstr + QStringLiteral("srv0");
        script << QString() << QStringLiteral("// end of script");
        // Ends the whole run. Scripts already written for earlier maps stay on disk, but the main
        // file is not replaced.
        if (!script.commit()) {
            r = failure(path, script.errorString());
            return false;
        }
        lines << GameLayout::Exec + GameLayout::mapSetExecName(i);
    }
    return true;
}

ConfigWriter::Result ConfigWriter::WriteConfig(const ServerProfile& p, const QStringList& selectedMaps,
                                               int curMapRec, const QString& cfgFileName, bool addCmdLine,
                                               const QString& txtCmdl) {
    Result r;
    // A text that would not stay inside its quotes is refused before
    // anything is written.
    if (const QList<QuotedValues::Refusal> refused = QuotedValues::refusals(p); !refused.isEmpty()) {
        // Only the first refusal is reported, and file stays unset because no file is at fault.
        r.error = EINVAL;
        r.reason = refused.first().reason;
        return r;
    }
    // Tests the same joined text that the last line of the file records, and only when that line
    // is wanted.
    if (addCmdLine && !fitsInComment(m_ctx.q3Exe + txtCmdl)) {
        r.error = EINVAL;
        r.reason = CommandLineRefused;
        return r;
    }
    MakeSubFolders();
    const int shownRecord = curMapRec;
    // MakeRandomBotScript clears this table itself for set 0, but not when it gives up because
    // that set's file cannot be created. Without this line the last set would then add bots drawn
    // in an earlier run.
    m_ctx.lastSetBots.fill(0);

    // A file that exists is left alone, whatever it holds. The stubs come before the test of the
    // main file, so they stay even if that test ends the run.
    for (const QString& stub : {GameLayout::DefaultConfig, GameLayout::AutoexecConfig}) {
        const QString path = GameLayout::baseFile(m_ctx.q3Path, stub);
        if (GameLocation::FileExists(path))
            continue;
        TextFileWriter out(path, TextFileWriter::Access::OwnerOnly);
        for (const QString& l : StubLines)
            out << l;
        if (!out.commit())
            return failure(path, out.errorString());
    }

    // The main file is put in place whole at the end, so that a failure
    // leaves the one written before; a target that cannot be written ends
    // the run here, before any rotation script is written.
    if (!TextFileWriter::canCreate(cfgFileName))
        return failure(cfgFileName, QStringLiteral("Cannot create the file"));
    const bool playerPassword = ServerProfile::isSet(p.chkRequirePassword);
    QStringList lines;
    const QString S = GameLayout::Seta;
    lines << QStringLiteral("// This file is automatically generated by Brindlock ") + m_ctx.versionCaption;
    lines << QString();
    QString logName = QStringLiteral("games.log");
    // The date-coded name wins over the name typed in the box. With logging off, g_log still gets
    // games.log.
    if (ServerProfile::isSet(p.chkLogFile))
        logName = ServerProfile::isSet(p.chkDateLog) ? dateCodedLogName(m_ctx.clock.now()) : p.txtLogFile;
    lines << S + QStringLiteral("g_log ") + quoted(logName);
    lines << QStringLiteral("// Set the type of game: ");
    lines << S + QStringLiteral("g_gametype ") + number(GameType::gameValue(p.cmbGameType));
    lines << QString();
    lines << QStringLiteral("// 0=FFA  1=Tourney  3=Team Play  4=CTF  (2=Single Player)");
    lines << QString();
    lines << S + QStringLiteral("sv_maxclients ") + p.txtMaxPlayers;
    lines << QString();
    lines << S + QStringLiteral("sv_hostname ") + quoted(p.txtServerName);
    lines << S + QStringLiteral("g_motd ") + quoted(p.txtMOTD);
    lines << QString();
    // The leading number only decides whether the box's text is used: anything not above zero is
    // written as 0. The sum further down is taken in floating point, so two huge values cannot
    // overflow.
    const long long minPing = TextRules::leadingNumber(p.txtMinPing);
    const long long maxPing = TextRules::leadingNumber(p.txtMaxPing);
    lines << S + QStringLiteral("sv_minPing ") + (minPing > 0 ? p.txtMinPing : QStringLiteral("0"));
    lines << S + QStringLiteral("sv_maxPing ") + (maxPing > 0 ? p.txtMaxPing : QStringLiteral("0"));
    if (static_cast<double>(minPing) + static_cast<double>(maxPing) > 0)
        lines << QString();
    lines << S + QStringLiteral("g_forcerespawn ") + p.txtPlayerRespawn;
    lines << S + QStringLiteral("g_inactivity ") + p.txtInactivity;
    lines << QString();
    lines << S + QStringLiteral("g_teamAutoJoin ") + (ServerProfile::isSet(p.chkAutoJoin) ? u'1' : u'0');
    lines << S + QStringLiteral("g_teamForceBalance ") +
                 (ServerProfile::isSet(p.chkAutoBalance) ? u'1' : u'0');
    if (ServerProfile::isSet(p.chkWarmUp)) {
        lines << S + QStringLiteral("g_doWarmup ") + quoted(QStringLiteral("1"));
        lines << S + QStringLiteral("g_warmup ") + quoted(p.txtWarmUpTime);
    } else {
        lines << S + QStringLiteral("g_doWarmup ") + quoted(QStringLiteral("0"));
    }
    // Both passwords with set: a seta would have the engine archive the
    // value into its own q3config_server.cfg, readable by every user.
    lines << GameLayout::Set + QStringLiteral("rconpassword ") + quoted(p.txtConsolePW);
    // The player password stays off the command line, where every local
    // user could read it; this file is its owner's only.
    if (playerPassword)
        lines << GameLayout::Set + QStringLiteral("g_password ") + quoted(p.txtServerPW);
    lines << QString();
    lines << S + QStringLiteral("sv_pure ") + flag(p.chkPAKCheat);
    // An empty box becomes an empty pair of quotes, so that the command still carries a value; the
    // master servers below are treated the same way.
    lines << S + QStringLiteral("sv_maxRate ") + (p.txtMaxRate.isEmpty() ? quoted(QString()) : p.txtMaxRate);
    lines << QString();
    if (ServerType::isDedicated(p.cmbServerType)) {
        // The settings count from 1 and the array from 0, so sv_master1 takes entry 0. Empty boxes
        // are written too, which clears a master the engine may have archived.
        for (int k = 1; k <= ServerProfile::MasterCount; ++k) {
            const QString master = TextRules::trimBlanks(p.txtMaster[static_cast<size_t>(k - 1)]);
            lines << S + QStringLiteral("sv_master") + number(k) + u' ' +
                         (master.isEmpty() ? quoted(QString()) : master);
        }
    }
    lines << QString();
    lines << S + QStringLiteral("bot_groundonly ") + flag(p.chkNoBotJump);
    lines << S + QStringLiteral("bot_rocketjump ") + flag(p.chkRocketJump);
    lines << QString();

    if (!selectedMaps.isEmpty()) {
        QList<int> maps;
        if (!usableMaps(selectedMaps, GameType::isCaptureTheFlag(p.cmbGameType), maps, r))
            return r;
        // When every chosen map was left out, the file is still written, just without a map
        // command.
        if (!maps.isEmpty() && !writeMapSection(p, maps, lines, r))
            return r;
    }
    // The map steps have overwritten mapRec, so the record the caller had there is loaded again. A
    // number below 1 means there is none to bring back.
    if (shownRecord >= 1 && !readRecord(shownRecord, r))
        return r;

    lines << QString();
    lines << QStringLiteral("// Parse the post-map loading commands... ");
    lines << QString();
    if (GameType::isTeamGame(p.cmbGameType)) // friendly fire is offered for the team games only
        lines << S + QStringLiteral("g_friendlyFire ") + flag(p.chkFriendly);
    lines << S + QStringLiteral("g_weaponrespawn ") + p.txtRespawn;
    lines << S + QStringLiteral("g_allowvote ") + flag(p.chkVote);
    lines << S + QStringLiteral("g_quadfactor ") + p.txtQuad;
    lines << S + QStringLiteral("g_syncronousClients ") + flag(p.chkDemoRecording);
    if (BotType::isEnabled(p.cmbBotType))
        lines << S + QStringLiteral("bot_nochat ") +
                     (ServerProfile::isSet(p.chkDisableBotChat) ? u'1' : u'0');
    if (p.cmbBotType == BotType::Automatic) {
        lines << QString();
        lines << S + QStringLiteral("g_spskill ") + number(Skill::gameValue(p.cmbAutoBotSkill));
        lines << S + QStringLiteral("bot_minplayers ") + p.txtMinBots;
    } else {
        // Written out rather than left off: seta values are archived, so a minimum from an earlier
        // automatic run would otherwise keep filling the server with bots.
        lines << S + QStringLiteral("bot_minplayers 0");
    }
    lines << QString();
    lines << QStringLiteral("// Execute scripts...");
    lines << QString();
    // Only a clear box means hand-picked bots: the launch writes srvbots.cfg
    // then alone, so a greyed box must not run one left from before.
    if (p.cmbBotType == BotType::UserDefinable && p.chkAutoSelectBots == 0)
        lines << GameLayout::Exec + GameLayout::BotScript;
    // Comes after the other commands, so the user's own file can override the settings above.
    if (!p.txtCfg.isEmpty())
        lines << GameLayout::Exec + p.txtCfg;
    lines << QString();
    lines << QStringLiteral("// end of file ");
    if (addCmdLine)
        lines << QStringLiteral("// Command Line:  \"") + m_ctx.q3Exe + txtCmdl + u'"';

    TextFileWriter out(cfgFileName, TextFileWriter::Access::OwnerOnly);
    for (const QString& l : lines)
        out << l;
    if (!out.commit())
        return failure(cfgFileName, out.errorString());
    return r;
}
