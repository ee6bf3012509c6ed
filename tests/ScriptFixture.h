/*
 * Builds a scratch game tree and one ScriptContext that ties the shared seams together, so a test
 * can fill the catalogue, run ConfigWriter and read back the bytes it wrote. The usual path is to
 * add records, call write, then pass config() to read and pick the result apart with linesOf or
 * compare it with crlf text. The context outlives each write, so bot tables, clock and random
 * position can carry over from one call to the next within a fixture.
 */
#pragma once

// A game folder, a map catalogue and the seams the script writers take,
// in a temporary folder.

#include "ConfigWriter.h"
#include "FixedClock.h"
#include "MapRecord.h"
#include "MapRecordFile.h"
#include "ScriptContext.h"
#include "ScriptedPrompter.h"
#include "SequenceRandom.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// The order of the members matters: they are initialised as declared, so dir must come before
// records, which takes a path in it, and ctx must come last because it is built from the others.
class ScriptFixture {
public:
    explicit ScriptFixture(QList<double> draws = {})
        : clock(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7))), random(std::move(draws)),
          records(dir.filePath(QStringLiteral("maps.dat"))), ctx{.q3Path =
                                                                     dir.filePath(QStringLiteral("game")),
                                                                 .q3Exe = QStringLiteral("quake3.exe"),
                                                                 .prompter = prompter,
                                                                 .clock = clock,
                                                                 .random = random,
                                                                 .records = records,
                                                                 .mapRec = mapRec,
                                                                 .setBots = setBots,
                                                                 .lastSetBots = lastSetBots} {
        // Runs in the body because base() reads ctx.q3Path, which is set only once ctx is
        // initialised.
        QDir().mkpath(base());
    }

    QString base() const { return ctx.q3Path + QStringLiteral("/baseq3"); }
    QString file(const QString& relative) const { return base() + u'/' + relative; }
    QString config() const { return file(QStringLiteral("brndlock.cfg")); }

    // Gravity comes before capture in the parameters. The name is the file name in capitals, so
    // "q3dm1" is stored with the name "Q3DM1".
    static MapRecord record(const QString& file, const QString& time = QStringLiteral("20"),
                            const QString& frag = QStringLiteral("20"),
                            const QString& gravity = QStringLiteral("800"),
                            const QString& capture = QStringLiteral("10")) {
        MapRecord r;
        r.set(MapRecord::Name, file.toUpper());
        r.set(MapRecord::File, file);
        r.set(MapRecord::TimeLimit, time);
        r.set(MapRecord::FragLimit, frag);
        r.set(MapRecord::CaptureLimit, capture);
        r.set(MapRecord::Gravity, gravity);
        r.set(MapRecord::Speed, QStringLiteral("320"));
        r.set(MapRecord::Knockback, QStringLiteral("1000"));
        return r;
    }
    // Appends records; returns the number of the last.
    int add(const MapRecord& r) {
        // Records are numbered from 1: with two in the file the new one gets number 3. A failed
        // write gives -1.
        MapRecord scratch;
        const int n = records.count(scratch) + 1;
        return records.write(n, r) ? n : -1;
    }
    int add(const QString& file) { return add(record(file)); }

    // A file that cannot be opened reads as empty, the same as one with no contents.
    static QByteArray read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The lines of a script that start with a word, without that word.
    static QStringList linesOf(const QByteArray& script, const QString& word) {
        // The match is a plain, case-sensitive prefix, so the word should carry its own trailing
        // space: "addbot " turns the line "addbot Bones" into "Bones".
        QStringList out;
        for (const QString& l : QString::fromLatin1(script).split(QStringLiteral("\r\n")))
            if (l.startsWith(word))
                out << l.mid(word.size());
        return out;
    }
    // A text written with \n line ends, as the file holds it.
    static QByteArray crlf(const QString& text) {
        // The text must hold bare \n only, since an existing \r\n would become \r\r\n.
        return QString(text).replace(u'\n', QStringLiteral("\r\n")).toLatin1();
    }

    ConfigWriter::Result write(const ServerProfile& p, const QStringList& maps = {}, int curMapRec = 0,
                               bool addCmdLine = false, const QString& cmdl = QString()) {
        ConfigWriter w(ctx);
        return w.WriteConfig(p, maps, curMapRec, config(), addCmdLine, cmdl);
    }

    QTemporaryDir dir;
    ScriptedPrompter prompter;
    FixedClock clock;
    SequenceRandom random;
    MapRecordFile records;
    MapRecord mapRec;
    ScriptContext::BotTable setBots{};
    ScriptContext::BotTable lastSetBots{};
    ScriptContext ctx;
};
