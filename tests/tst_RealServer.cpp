// The game server runs what the writer wrote, on the real engine (the free
// OpenArena data on ioquake3), loopback only, through its console: a
// three-map rotation with its own limits and random bot sets, and every
// option of the configuration in a few rich combinations.

#include "ScriptFixture.h"

#include "AppInfo.h"
#include "BotScripts.h"
#include "ConfigWriter.h"
#include "RealEngine.h"
#include "ServerProfile.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <utility>

using namespace RealEngine;

namespace {

// One stop of the rotation. The limits stay text because they go into the map record as text and
// are compared with what the engine prints.
struct MapCase {
    QString file;
    QString frag;
    QString gravity;
};
// Each map has its own frag limit and gravity, so a value left over from the map before shows as a
// mismatch: after oa_dm1 with 7 and 500, oa_dm2 has to report 9 and 650.
const QList<MapCase> Rotation{
    {QStringLiteral("oa_dm1"), QStringLiteral("7"), QStringLiteral("500")},
    {QStringLiteral("oa_dm2"), QStringLiteral("9"), QStringLiteral("650")},
    {QStringLiteral("oa_dm3"), QStringLiteral("13"), QStringLiteral("900")},
};

// Bots the game's own scripts/bots.txt defines.
const QStringList GameBots{QStringLiteral("Sarge"), QStringLiteral("Angelyss"), QStringLiteral("Grism"),
                           QStringLiteral("Major"), QStringLiteral("Kyonshi"),  QStringLiteral("Tanisha")};

// The bots a script adds ("addbot ") or removes ("kick ").
QSet<QString> botsIn(const QString& script, const QString& word = QStringLiteral("addbot ")) {
    // A set, since the order of joining does not matter and a name listed twice counts once. The
    // first field of each line is taken as the name, so linesOf has to return the lines with the
    // word already cut off; whatever follows the name is dropped.
    QSet<QString> out;
    for (const QString& l : ScriptFixture::linesOf(ScriptFixture::read(script), word))
        out.insert(l.section(u' ', 0, 0));
    return out;
}

// The order here is time, frag, capture, speed, gravity, knockback, while ScriptFixture::record
// wants gravity before capture. All are strings, so a swapped pair would still compile. "15", "0",
// "5", "300", "700", "900" means 15 minutes, no frag limit, 5 captures, speed 300, gravity 700 and
// knockback 900.
MapRecord mapRecord(const QString& file, const QString& time, const QString& frag, const QString& capture,
                    const QString& speed, const QString& gravity, const QString& knockback) {
    MapRecord r = ScriptFixture::record(file, time, frag, gravity, capture);
    r.set(MapRecord::Speed, speed);
    r.set(MapRecord::Knockback, knockback);
    return r;
}

using Cvars = QList<std::pair<QString, QString>>;

// A profile with many options switched on, and what the engine must hold
// once its first map runs.
struct Combination {
    // Becomes the name of the test row, so it should differ between combinations.
    const char* name = "";
    ServerProfile profile;
    QList<MapRecord> maps; // the rotation, first map first
    // Names are looked up without regard to case, values are compared as exact text; an empty
    // value means the engine must hold the variable with nothing in it.
    Cvars cvars;
    QStringList bots;  // hand-picked bots on the server; random sets are read from bot set 0
    // With -1 the bots are compared by name; 0 or more replaces that by a comparison of their
    // number alone.
    int botCount = -1; // automatic bots: how many join, whoever they are
    // Left empty, the map change is skipped; filled, it needs at least two entries in maps.
    Cvars nextMap;     // what must hold once "vstr nextmap" has loaded the second map
};

// The file the first combination names in txtCfg; everyOptionTakes writes it into the fixture's
// folder before the engine starts.
const QString IncludedCfg = QStringLiteral("extra.cfg");
// The variable is the test's own invention, so finding it with this value shows that the extra
// file was executed.
const QString IncludedLine = QStringLiteral("set brindlock_extra \"included\"");

// Built anew on each call: once to name the rows and once more in each row, which picks its entry
// by index. The order therefore has to be the same every time. Each block starts from a fresh
// Combination, so a field it does not set keeps the default of ServerProfile and nothing carries
// over from the block before.
QList<Combination> combinations() {
    QList<Combination> out;
    {
        Combination c;
        c.name = "dedicated CTF rotation, random bots";
        ServerProfile& p = c.profile;
        p.cmbServerType = 2;
        // Five slots with different troubles: blanks around a name must be trimmed, an empty and
        // an all-blank slot must both arrive as empty, and the fifth must stay sv_master5 instead
        // of moving up into a gap.
        p.txtMaster = {QStringLiteral("master.ioquake3.org"), QStringLiteral("  master.example.net "),
                       QString(), QStringLiteral("   "), QStringLiteral("localhost")};
        // An index, not the engine's number: 3 is expected as g_gametype 4 and, in the next
        // combination, 2 as 3, while 1 stays 1. The engine's own 2 is the single player game,
        // which the list passes over.
        p.cmbGameType = 3;
        p.chkFriendly = 1;
        p.txtMaxPlayers = QStringLiteral("12");
        // Both blanks between the words have to survive.
        p.txtServerName = QStringLiteral("Brindlock  CTF");
        // Outside quotes the semicolon would end the console command and cut the message short.
        p.txtMOTD = QStringLiteral("Capture; then return");
        p.chkWarmUp = 1;
        p.txtWarmUpTime = QStringLiteral("15");
        p.txtMinPing = QStringLiteral("50");
        p.txtMaxPing = QStringLiteral("400");
        p.txtMaxRate = QStringLiteral("25000");
        p.chkLogFile = 1;
        p.chkDateLog = 1;
        // With the date box on as well, the dated name wins and this one must not appear. The
        // expected g_log is a fixed text, so the time the writer works with cannot be the real
        // clock's.
        p.txtLogFile = QStringLiteral("not used.log");
        p.txtCfg = IncludedCfg;
        p.chkPAKCheat = 1;
        p.chkVote = 1;
        p.txtConsolePW = QStringLiteral("rcon with blanks");
        p.chkRequirePassword = 1;
        p.txtServerPW = QStringLiteral("open sesame");
        p.cmbBotType = 1;
        // Together with cmbBotType 1 this asks for random sets, so c.bots stays empty and the
        // wanted names are read from the script the writer made.
        p.chkAutoSelectBots = 1;
        p.txtRandomBots = QStringLiteral("3");
        p.botNames = GameBots;
        // Runs parallel to botNames, one entry for each name. Nothing is ticked, so a bot that
        // joins was drawn and not picked by hand.
        p.botSelected = QList<bool>(GameBots.size(), false);
        c.maps = {mapRecord(QStringLiteral("oa_ctf2"), "15", "0", "5", "300", "700", "900"),
                  mapRecord(QStringLiteral("ps9ctf"), "30", "0", "7", "320", "800", "1000")};
        // While srv0 runs, nextmap already points to srv1; once the second map is up, nextMap
        // below expects srv0 again, which closes the ring of two. bot_minplayers is 0 because the
        // bots come from the set's script and not from the game's own filling up.
        c.cvars = {{"g_gametype", "4"},
                   {"sv_maxclients", "12"},
                   {"sv_hostname", "Brindlock  CTF"},
                   {"g_motd", "Capture; then return"},
                   {"sv_minPing", "50"},
                   {"sv_maxPing", "400"},
                   {"g_doWarmup", "1"},
                   {"g_warmup", "15"},
                   {"rconpassword", "rcon with blanks"},
                   {"g_password", "open sesame"},
                   {"sv_pure", "1"},
                   {"sv_maxRate", "25000"},
                   {"sv_master1", "master.ioquake3.org"},
                   {"sv_master2", "master.example.net"},
                   {"sv_master3", ""},
                   {"sv_master4", ""},
                   {"sv_master5", "localhost"},
                   {"g_friendlyFire", "1"},
                   {"g_allowvote", "1"},
                   {"g_log", "20260304-0506.log"},
                   {"timelimit", "15"},
                   {"fraglimit", "0"},

                   {"g_speed", "300"},
                   {"g_gravity", "700"},
                   {"g_knockback", "900"},
                   {"nextmap", "vstr srv1"},
                   {"mapname", "oa_ctf2"},
                   {"sv_cheats", "0"},
                   {"bot_nochat", "0"},
                   {"bot_minplayers", "0"},
                   {"brindlock_extra", "included"}};
        // The game makes capturelimit only when it loads, so on the first
        // start the rotation's bare "capturelimit 5" sets nothing and the
        // first map has the game's own limit; from the next map on it holds.
        c.nextMap = {
            {"mapname", "ps9ctf"}, {"timelimit", "30"}, {"capturelimit", "7"}, {"nextmap", "vstr srv0"}};
        out << c;
    }
    {
        Combination c;
        c.name = "private team game, one map, hand-picked bots";
        ServerProfile& p = c.profile;
        p.cmbServerType = 1;
        p.cmbGameType = 2;
        p.chkFriendly = 0;
        p.txtMaxPlayers = QStringLiteral("10");
        p.chkDemoRecording = 1;
        p.chkPAKCheat = 0;
        // An emptied field must reach the engine as an empty value and not fall back to the 10000
        // the default options give.
        p.txtMaxRate = QString();
        p.chkLogFile = 1;
        // Without the date box the typed name is used as it stands, blank included.
        p.txtLogFile = QStringLiteral("team game.log");
        p.txtPlayerRespawn = QStringLiteral("7");
        p.txtInactivity = QStringLiteral("240");
        // This and the balance box are on by default, as the last combination shows with 1 for
        // both; here the other position has to arrive as 0.
        p.chkAutoJoin = 0;
        p.chkAutoBalance = 0;
        p.txtQuad = QStringLiteral("4");
        p.txtRespawn = QStringLiteral("3");
        p.cmbBotType = 1;
        p.chkDisableBotChat = 1;
        // The two jump boxes work in opposite directions: this one unticked gives bot_rocketjump
        // 0, while the next one ticked gives bot_groundonly 1.
        p.chkRocketJump = 0;
        p.chkNoBotJump = 1;
        p.botNames = {QStringLiteral("Sarge"), QStringLiteral("Grism"), QStringLiteral("Major"),
                      QStringLiteral("Kyonshi")};
        // The bot lists are matched by index. Grism, at index 1, is not ticked and so is missing
        // from c.bots, which must list exactly the other three.
        p.botSelected = {true, false, true, true};
        // Index 2 is Major, so one bot has another team index than the default.
        p.botTeam[2] = 1;
        p.botSkill = {4, 0, 1, 2};
        c.maps = {mapRecord(QStringLiteral("oa_dm4"), "25", "40", "10", "280", "650", "1200")};
        // With a single map there is no entry for nextmap, and nextMap stays empty, so this row
        // never changes the map.
        c.cvars = {{"g_gametype", "3"},
                   {"sv_maxclients", "10"},
                   {"g_friendlyFire", "0"},
                   // The engine knows this option only as g_synchronousClients.
                   {"g_syncronousClients", "1"},
                   {"sv_pure", "0"},
                   {"sv_maxRate", ""},
                   {"g_log", "team game.log"},
                   {"g_forcerespawn", "7"},
                   {"g_inactivity", "240"},
                   {"g_teamAutoJoin", "0"},
                   {"g_teamForceBalance", "0"},
                   {"g_doWarmup", "0"},
                   {"rconpassword", ""},
                   {"bot_nochat", "1"},
                   {"bot_rocketjump", "0"},
                   {"bot_groundonly", "1"},
                   {"g_quadfactor", "4"},
                   {"g_weaponrespawn", "3"},
                   {"bot_minplayers", "0"},
                   {"timelimit", "25"},
                   {"fraglimit", "40"},
                   {"g_speed", "280"},
                   {"g_gravity", "650"},
                   {"g_knockback", "1200"},
                   {"mapname", "oa_dm4"},
                   {"sv_cheats", "0"}};
        c.bots = {QStringLiteral("Sarge"), QStringLiteral("Major"), QStringLiteral("Kyonshi")};
        out << c;
    }
    {
        Combination c;
        c.name = "listen tourney with cheats, automatic bots";
        // Has to agree with txtMinBots and bot_minplayers below. Nobody else connects to the
        // server, so all three players are bots; which ones the game picks is its own affair.
        c.botCount = 3;
        ServerProfile& p = c.profile;
        p.cmbServerType = 0;
        p.cmbGameType = 1;
        p.chkFriendly = 1; // offered for team games only: no line, the game's own 0
        p.chkCheating = 1;
        p.txtMaxPlayers = QStringLiteral("4");
        p.chkDateLog = 1; // without the log file box: games.log
        p.cmbBotType = 2;
        // The list counts from 0 and the game's skill from 1, so index 1 is expected as g_spskill
        // 2.
        p.cmbAutoBotSkill = 1;
        p.txtMinBots = QStringLiteral("3");
        // Two maps, so that nextmap is set to the second; the change itself is left to the first
        // combination.
        c.maps = {mapRecord(QStringLiteral("oa_dm1"), "10", "5", "10", "320", "800", "1000"),
                  mapRecord(QStringLiteral("oa_dm2"), "12", "7", "10", "320", "800", "1000")};
        c.cvars = {{"g_gametype", "1"},     {"sv_maxclients", "4"}, {"g_friendlyFire", "0"},
                   {"g_log", "games.log"},  {"bot_nochat", "0"},    {"g_spskill", "2"},
                   {"bot_minplayers", "3"}, {"sv_cheats", "1"},     {"mapname", "oa_dm1"},
                   {"timelimit", "10"},     {"fraglimit", "5"},     {"nextmap", "vstr srv1"}};
        out << c;
    }
    {
        Combination c;
        c.name = "default options, one map, no bots";
        // No field of the profile is set, so the values below are the defaults of ServerProfile
        // and of the fixture's map record. Whoever changes a default has to change it here too.
        c.maps = {ScriptFixture::record(QStringLiteral("oa_dm3"))};
        c.cvars = {{"g_gametype", "0"},
                   {"sv_maxclients", "6"},
                   {"sv_hostname", "My Quake 3 Arena Server"},
                   {"g_motd", "Configured with Brindlock"},
                   {"g_log", "games.log"},
                   {"sv_minPing", "0"},
                   {"sv_maxPing", "0"},
                   {"g_forcerespawn", "10"},
                   {"g_inactivity", "180"},
                   {"g_teamAutoJoin", "1"},
                   {"g_teamForceBalance", "1"},
                   {"g_doWarmup", "0"},
                   {"rconpassword", ""},
                   {"sv_pure", "1"},
                   {"sv_maxRate", "10000"},
                   {"sv_master1", AppInfo::DefaultMaster1},
                   {"sv_master2", AppInfo::DefaultMaster2},
                   {"sv_master3", ""},
                   {"bot_groundonly", "0"},
                   {"bot_rocketjump", "1"},
                   {"g_weaponrespawn", "5"},
                   {"g_allowvote", "0"},
                   {"g_quadfactor", "3"},
                   {"bot_minplayers", "0"},
                   {"timelimit", "20"},
                   {"fraglimit", "20"},
                   {"g_speed", "320"},
                   {"g_gravity", "800"},
                   {"g_knockback", "1000"},
                   {"mapname", "oa_dm3"},
                   {"sv_cheats", "0"}};
        out << c;
    }
    return out;
}

} // namespace

// Each test makes its own game folder and starts its own engine, so none depends on another. The
// order within a test is fixed: folder, maps and scripts first, then the engine, then waiting for
// the map, and only then the comparisons, since the engine reads the scripts as it starts.
class TestRealServer : public QObject {
    Q_OBJECT
private slots:
    void rotationWithBotSets();
    void everyOptionTakes_data();
    void everyOptionTakes();
    void quotedTextsAsTheEngineReadsThem();
};

// Lets the writer draw one random bot set for each map, reads back from the scripts which bots it
// drew, then steps the running engine through the rotation and compares map, limits and bots at
// each stop.
void TestRealServer::rotationWithBotSets() {
    // A missing engine fails the test instead of skipping it, so a passed run means the engine
    // really ran.
    if (!QFileInfo(Engine).isExecutable())
        QFAIL("The game server /usr/lib/ioquake3/ioq3ded is not installed (Debian package openarena-server)");

    // The numbers are handed out in place of random ones, so the same bots are drawn in every run.
    ScriptFixture f({0.62, 0.11, 0.47, 0.83, 0.29, 0.95, 0.18, 0.71, 0.55, 0.04, 0.88, 0.36, 0.67});
    // Returns an empty text on success and otherwise the reason, which becomes the failure
    // message.
    const QString made = makeGameFolder(f.ctx.q3Path);
    QVERIFY2(made.isEmpty(), qPrintable(made));

    QStringList selected;
    // The maps are selected in the order of Rotation, so entry i there, bot set i and step i of
    // the first round belong together.
    for (const MapCase& m : Rotation) {
        f.add(ScriptFixture::record(m.file, QStringLiteral("0"), m.frag, m.gravity));
        selected << m.file;
    }
    ServerProfile p;
    p.cmbServerType = 1;
    p.txtMaxPlayers = QStringLiteral("8");
    p.txtServerName = QStringLiteral("Rotation Test");
    p.cmbBotType = 1;
    p.chkAutoSelectBots = 1;
    p.txtRandomBots = QStringLiteral("3");
    p.botNames = GameBots;
    p.botSelected = QList<bool>(GameBots.size(), false);
    // A semicolon inside the quotes stays in the password.
    p.chkRequirePassword = 1;
    p.txtServerPW = QStringLiteral("open; sesame");
    const ConfigWriter::Result written = f.write(p, selected, 0, true, QStringLiteral(" +exec brndlock.cfg"));
    QVERIFY2(written.ok(), qPrintable(written.reason));
    // A box here would mean that the writer had a question or a warning about a profile that
    // should give it no cause.
    QVERIFY(f.prompter.boxes().isEmpty());

    QList<QSet<QString>> sets;
    // The wanted bots are read from the files the engine will execute, so the check does not
    // depend on how the writer draws them.
    for (int i = 0; i < Rotation.size(); ++i)
        sets << botsIn(f.file(QStringLiteral("srvbots/botset%1.cfg").arg(i)));

    // The program started is timeout, with the engine among its arguments, which bounds the
    // engine's life even when a failed check returns before stop().
    Console console;
    QVERIFY(console.start(QStringLiteral("timeout"), engineArguments(f.ctx.q3Path)));

    // The engine puts the colour code ^7 behind a value it prints, so it belongs to the expected
    // answer and not to the password.
    QVERIFY2(console.run(QStringLiteral("g_password"))
                 .contains(QStringLiteral("\"g_password\" is:\"open; sesame^7\"")),
             qPrintable(console.log().right(2000)));

    // Twice round the rotation's start: 1, 2, 3, then back to 1.
    for (int step = 0; step <= Rotation.size(); ++step) {
        // With three maps the steps 0, 1, 2, 3 give the indexes 0, 1, 2, 0; the last one shows
        // that the rotation closes.
        const int i = step % Rotation.size();
        const MapCase& want = Rotation.at(i);
        // The launch has already loaded the first map, so step 0 only looks. A null answer means
        // that the console command got no reply.
        if (step > 0)
            QVERIFY(!console.run(QStringLiteral("vstr nextmap")).isNull());
        ServerState s;
        // Bots join within a few frames of their map's start.
        QDeadlineTimer deadline(HangMs);
        do {
            // All three commands go in one call, so map, bots and limits come from the same
            // answer. Only map and bots are waited for; the limits are judged afterwards.
            s = stateOf(console.run(QStringLiteral("status\nfraglimit\ng_gravity")));
            if (s.map == want.file && s.bots == sets.at(i))
                break;
            // When the time runs out the last state is kept, and the checks below report what was
            // still wrong with it.
            QTest::qWait(100);
        } while (!deadline.hasExpired());
        const QByteArray context = console.log().right(4000).toLatin1();
        QVERIFY2(s.map == want.file, qPrintable(QStringLiteral("step %1: map %2").arg(step).arg(s.map)));
        QCOMPARE(s.frag, want.frag);
        QCOMPARE(s.gravity, want.gravity);
        // A QSet has no fixed order, so the names are sorted to make the two lists in the message
        // easy to compare.
        auto names = [](const QSet<QString>& set) {
            QStringList l(set.begin(), set.end());
            l.sort();
            return l.join(u',');
        };
        QVERIFY2(s.bots == sets.at(i),
                 qPrintable(QStringLiteral("step %1: bots %2, wanted %3\n%4")
                                .arg(step)
                                .arg(names(s.bots), names(sets.at(i)), QString::fromLatin1(context))));
        // The previous set's bots have left, unless drawn again.
        const QSet<QString> before = sets.at((i + Rotation.size() - 1) % Rotation.size());
        // For i = 0 the index above is (0 + 3 - 1) % 3 = 2, the last set. At step 0 that set has
        // not played yet, so its bots must simply be absent; at step 3 they must have gone. Names
        // in both sets are taken out, since those bots may stay.
        for (const QString& gone : before - sets.at(i))
            QVERIFY2(!s.bots.contains(gone), qPrintable(gone));
    }
    console.stop();
}

// A row carries only its index, so Combination need not be made known to Qt's meta types.
void TestRealServer::everyOptionTakes_data() {
    QTest::addColumn<int>("row");
    const QList<Combination> all = combinations();
    for (int i = 0; i < all.size(); ++i)
        QTest::newRow(all.at(i).name) << i;
}

// Every line the writer produced is one the engine takes, and the options
// hold the written values once the first map runs.
void TestRealServer::everyOptionTakes() {
    if (!QFileInfo(Engine).isExecutable())
        QFAIL("The game server /usr/lib/ioquake3/ioq3ded is not installed (Debian package openarena-server)");
    QFETCH(int, row);
    // The list is built again here and c is a copy, so the reference p stays valid to the end of
    // the test.
    const Combination c = combinations().at(row);
    const ServerProfile& p = c.profile;

    ScriptFixture f({0.62, 0.11, 0.47, 0.83, 0.29, 0.95, 0.18, 0.71, 0.55, 0.04, 0.88, 0.36, 0.67});
    const QString made = makeGameFolder(f.ctx.q3Path);
    QVERIFY2(made.isEmpty(), qPrintable(made));
    QStringList selected;
    // The order of c.maps is the order of the rotation; the first becomes srv0 with bot set 0.
    for (const MapRecord& m : c.maps) {
        QVERIFY(f.add(m) > 0);
        selected << m.value(MapRecord::File);
    }
    if (!p.txtCfg.isEmpty()) {
        // The file is closed at the end of this block, so its content is on disk before the engine
        // starts.
        QFile included(f.file(p.txtCfg));
        QVERIFY(included.open(QIODevice::WriteOnly));
        included.write(ScriptFixture::crlf(IncludedLine + u'\n'));
    }
    BotScripts(f.ctx).MakeBotScript(p); // as the launch does; nothing for random sets
    const ConfigWriter::Result written = f.write(p, selected, 0, true, QStringLiteral(" +exec brndlock.cfg"));
    QVERIFY2(written.ok(), qPrintable(written.reason));
    QVERIFY(f.prompter.boxes().isEmpty());

    // Only then is there a bot set script to read; in the other cases the wanted names come from
    // the combination.
    const bool randomSets = p.cmbBotType == 1 && ServerProfile::isSet(p.chkAutoSelectBots);
    const QString firstSet = f.file(QStringLiteral("srvbots/botset0.cfg"));
    const QSet<QString> wantBots =
        randomSets ? botsIn(firstSet) : QSet<QString>(c.bots.begin(), c.bots.end());
    // The set's script also kicks bots, though none has joined yet at the first start. What the
    // engine says about these names is expected, so they are handed to complaints() at the end.
    const QSet<QString> kickedAtStart =
        randomSets ? botsIn(firstSet, QStringLiteral("kick ")) : QSet<QString>();
    // An empty set would equal a server without bots, and the comparison would prove nothing.
    if (randomSets)
        QVERIFY(!wantBots.isEmpty());

    Console console;
    QVERIFY(console.start(QStringLiteral("timeout"), engineArguments(f.ctx.q3Path)));
    // Automatic bots join one by one, ten game seconds apart; a cheat
    // server may run its clock faster.
    if (ServerProfile::isSet(p.chkCheating))
        QVERIFY(!console.run(QStringLiteral("timescale 20")).isNull());
    const QString firstMap = c.maps.first().value(MapRecord::File);
    ServerState s;
    QDeadlineTimer deadline(HangMs);
    do {
        s = stateOf(console.run(QStringLiteral("status")));
        // Automatic bots are counted, the others compared by name. For the default options both
        // sets are empty, so the wait ends as soon as the map runs without a bot.
        if (s.map == firstMap && (c.botCount >= 0 ? s.bots.size() == c.botCount : s.bots == wantBots))
            break;
        QTest::qWait(100);
    } while (!deadline.hasExpired());
    const QByteArray context = console.log().right(3000).toLatin1();
    QVERIFY2(s.map == firstMap, context.constData());
    if (c.botCount >= 0)
        QVERIFY2(s.bots.size() == c.botCount, context.constData());
    else
        QVERIFY2(s.bots == wantBots, context.constData());

    // Stops at the first difference and names it. QVERIFY cannot be used here because it returns
    // without a value, so the failure is recorded by qFail and the caller has to return on false.
    auto holds = [&](const QHash<QString, EngineCvar>& cvars, const Cvars& want) {
        for (const auto& [name, value] : want) {
            // The keys of the table are lower case, so "g_doWarmup" is looked up as "g_dowarmup".
            const auto it = cvars.constFind(name.toLower());
            if (it == cvars.constEnd() || it->value != value) {
                QTest::qFail(
                    qPrintable(
                        QStringLiteral("%1 is \"%2\", written \"%3\"")
                            .arg(name, it == cvars.constEnd() ? QStringLiteral("(none)") : it->value, value)),
                    __FILE__, __LINE__);
                return false;
            }
        }
        return true;
    };
    const QHash<QString, EngineCvar> cvars = cvarsOf(console.run(QStringLiteral("cvarlist")));
    // Guards against an answer that was cut off or empty, which would otherwise look like missing
    // options.
    QVERIFY2(cvars.size() > 100, context.constData());
    if (!holds(cvars, c.cvars))
        return;
    // Every option the configuration sets is one the engine or the game reads.
    for (const QString& l :
         QString::fromLatin1(ScriptFixture::read(f.config())).split(QStringLiteral("\r\n"))) {
        // Other commands in the configuration are no options and have no variable to look up.
        if (!l.startsWith(QStringLiteral("set ")) && !l.startsWith(QStringLiteral("seta ")))
            continue;
        const QString name = l.section(u' ', 1, 1);
        // The engine knows this option only as g_synchronousClients.
        if (name == QLatin1String("g_syncronousClients"))
            continue;
        const auto it = cvars.constFind(name.toLower());
        // The set command creates a variable for a name nobody knows, and it then holds the
        // written value. Being listed is therefore not enough for a misspelt option to be noticed;
        // the engine's mark for variables made by a user tells them apart.
        QVERIFY2(it != cvars.constEnd() && !it->userCreated, qPrintable(l));
    }
    // The game writes its log under the home folder, by the written name.
    const QString logName = cvars.value(QStringLiteral("g_log")).value;
    QVERIFY2(QFileInfo::exists(f.ctx.q3Path + QStringLiteral("/home/baseq3/") + logName),
             qPrintable(logName));

    if (!c.nextMap.isEmpty()) {
        QVERIFY(!console.run(QStringLiteral("vstr nextmap")).isNull());
        const QString secondMap = c.maps.at(1).value(MapRecord::File);
        QDeadlineTimer loaded(HangMs);
        while (stateOf(console.run(QStringLiteral("status"))).map != secondMap && !loaded.hasExpired())
            QTest::qWait(100);
        // The list is fetched again because cvars still shows the state during the first map.
        if (!holds(cvarsOf(console.run(QStringLiteral("cvarlist"))), c.nextMap))
            return;
    }

    console.stop();
    // The engine archives its settings when it ends; the passwords, set but
    // never archived, stay out of that file.
    if (!p.txtConsolePW.isEmpty()) {
        QFile archived(f.ctx.q3Path + QStringLiteral("/home/baseq3/q3config_server.cfg"));
        QVERIFY2(archived.open(QIODevice::ReadOnly), qPrintable(archived.fileName()));
        const QByteArray saved = archived.readAll();
        // Shows that the engine really wrote its settings here, so that the absence of the
        // passwords below means something.
        QVERIFY(saved.contains("seta sv_hostname"));
        QVERIFY2(!saved.contains(p.txtConsolePW.toLatin1()), saved.constData());
        if (ServerProfile::isSet(p.chkRequirePassword))
            QVERIFY2(!saved.contains(p.txtServerPW.toLatin1()), saved.constData());
    }
    // Judged after stop(), so the log also holds what the engine said while it ended.
    const QStringList said = complaints(console.log(), kickedAtStart);
    QVERIFY2(said.isEmpty(), qPrintable(said.join(u'\n')));
}

// What the writer lets through between quotes the engine keeps whole; and
// the server's information, where the server name goes, takes no semicolon
// and no backslash, which is why the name is refused them.
void TestRealServer::quotedTextsAsTheEngineReadsThem() {
    if (!QFileInfo(Engine).isExecutable())
        QFAIL("The game server /usr/lib/ioquake3/ioq3ded is not installed (Debian package openarena-server)");
    ScriptFixture f;
    const QString made = makeGameFolder(f.ctx.q3Path);
    QVERIFY2(made.isEmpty(), qPrintable(made));
    f.add(ScriptFixture::record(QStringLiteral("oa_dm1")));
    ServerProfile p;
    p.cmbServerType = 1;
    // Quotes of the single kind and a colour code are allowed in the name; a semicolon or
    // backslash is kept for the other texts, which do not go into the server's information.
    p.txtServerName = QStringLiteral("Plain 'Name' ^1red");
    p.txtMOTD = QStringLiteral("Frag; then \\o/");
    // The doubled backslash is C++ spelling: the password is r\c;on, with one backslash and one
    // semicolon.
    p.txtConsolePW = QStringLiteral("r\\c;on");
    p.chkRequirePassword = 1;
    p.txtServerPW = QStringLiteral("pa\\ss; word");
    p.chkLogFile = 1;
    p.txtLogFile = QStringLiteral("run;1.log");
    const ConfigWriter::Result written = f.write(p, {QStringLiteral("oa_dm1")});
    QVERIFY2(written.ok(), qPrintable(written.reason));

    Console console;
    QVERIFY(console.start(QStringLiteral("timeout"), engineArguments(f.ctx.q3Path)));
    QDeadlineTimer deadline(HangMs);
    while (stateOf(console.run(QStringLiteral("status"))).map != QLatin1String("oa_dm1") &&
           !deadline.hasExpired())
        QTest::qWait(100);
    const QHash<QString, EngineCvar> cvars = cvarsOf(console.run(QStringLiteral("cvarlist")));
    // The wanted values are the profile's own texts, so any character lost or changed between
    // typing and the engine shows up.
    const Cvars want{{"sv_hostname", p.txtServerName},
                     {"g_motd", p.txtMOTD},
                     {"rconpassword", p.txtConsolePW},
                     {"g_password", p.txtServerPW},
                     {"g_log", p.txtLogFile}};
    for (const auto& [name, value] : want)
        QCOMPARE(cvars.value(name).value, value);
    // Has to come before the names below are tried, because these provoke the very same message.
    QVERIFY2(!console.log().contains(QStringLiteral("Can't use")), qPrintable(console.log().right(2000)));

    // The multiline option lets ^ match at the start of each line of the answer, not only at its
    // beginning.
    static const QRegularExpression listed(QStringLiteral("^sv_hostname\\s"),
                                           QRegularExpression::MultilineOption);
    // The plain name must be listed first; otherwise its absence further down would prove nothing.
    QVERIFY(listed.match(console.run(QStringLiteral("serverinfo"))).hasMatch());
    // These names are typed at the console, past the writer, to see what the engine itself does
    // with them.
    for (const auto& [name, refused] : {std::pair{QStringLiteral("semi;colon"), QStringLiteral("';'")},
                                        std::pair{QStringLiteral("back\\slash"), QStringLiteral("'\\'")}}) {
        // Both commands go in one call, so the refusal and the listing that follows it are in the
        // same answer.
        const QString said = console.run(QStringLiteral("sv_hostname \"%1\"\nserverinfo").arg(name));
        QVERIFY2(said.contains(QStringLiteral("Can't use keys or values with a ") + refused),
                 qPrintable(said));
        // The listing of the server's information has no name then.
        QVERIFY2(!listed.match(said).hasMatch(), qPrintable(said));
    }
    console.stop();
}

// Without a window system, but still with a QCoreApplication, which QProcess and qWait work with.
QTEST_GUILESS_MAIN(TestRealServer)
#include "tst_RealServer.moc"
