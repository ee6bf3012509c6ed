/*
 * Checks the bot script files that BotScripts writes, for hand-picked bots and for random sets,
 * one set per map. Each test builds a ScriptFixture, calls the writer, then compares the files,
 * the bot tables or the message boxes. The BotScripts objects are temporaries, so what one set
 * hands to the next lives in the fixture: setBots holds the bots the next set must kick,
 * lastSetBots those the first set kicks. Sets therefore have to be made in map order.
 */
#include "ScriptFixture.h"

#include "BotScripts.h"
#include "ServerProfile.h"

#include <QFileInfo>
#include <QSet>
#include <QTest>

namespace {

ServerProfile randomBots(const QStringList& names, const QString& largest = QStringLiteral("4")) {
    ServerProfile p;
    p.cmbBotType = 1;
    p.chkAutoSelectBots = 1;
    p.txtRandomBots = largest;
    p.botNames = names;
    p.botSelected = QList<bool>(names.size(), false);
    return p;
}

QStringList roster(int n) {
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << QStringLiteral("Bot%1").arg(i);
    return out;
}

const QStringList Phonetic{QStringLiteral("Alpha"), QStringLiteral("Bravo"), QStringLiteral("Charlie"),
                           QStringLiteral("Delta"), QStringLiteral("Echo"),  QStringLiteral("Foxtrot")};

// Gives the rest of each line that starts with the prefix: "addbot Alpha  5 blue" comes back as
// "Alpha  5 blue".
constexpr auto linesOf = &ScriptFixture::linesOf;

} // namespace

class TestBotScripts : public QObject {
    Q_OBJECT
private slots:
    void randomSetWorkedExample();
    void handPickedScript();
    void setSizes_data();
    void setSizes();
    void singleMapSetReplacesItsOwnBots();
    void rosterSkillWithoutRandomSkill();
    void failuresAreTold();
    void setThatCannotBeWrittenDrawsNoBots();
};

void TestBotScripts::randomSetWorkedExample() {
    // k = 2; positions 0 and 4 of six; skills 4 and 1.
    ScriptFixture f({0.0, 0.0, 0.7, 0.6, 0.0});
    // The writer does not create srvbots itself; without the folder it reports an error, as
    // failuresAreTold() checks.
    QDir().mkpath(f.file(QStringLiteral("srvbots")));
    // In a bot table -1 marks a bot that belongs to the set and 0 one that does not. Charlie and
    // Foxtrot play the set of the map before, so set 1 starts by kicking them.
    f.setBots[2] = -1;
    f.setBots[5] = -1;
    // The draws are used in the order count, positions, skills. With a largest count of 4, 0.0
    // gives two bots; 0.0 and 0.7 times six names give positions 0 and 4; 0.6 and 0.0 times five
    // give 3 and 0, written as skills 4 and 1.
    ServerProfile p = randomBots(Phonetic);
    p.chkRandomBotSkill = 1;
    p.botTeam.fill(1); // the roster's teams play no part
    BotScripts(f.ctx).MakeRandomBotScript(p, 1, 3);
    QCOMPARE(ScriptFixture::read(f.file(QStringLiteral("srvbots/botset1.cfg"))),
             ScriptFixture::crlf(QStringLiteral("// Automated Bot script created by Version 2.07\n"
                                                "// Bot skill randomized\n"
                                                "\n"
                                                "kick Charlie\n"
                                                "kick Foxtrot\n"
                                                "addbot Alpha  4 blue\n"
                                                "addbot Echo  1 red\n"
                                                "\n"
                                                "// end of file\n")));
    // The old entries 2 and 5 are gone: the table now holds this set's bots, ready for the next
    // set to kick.
    ScriptContext::BotTable expected{};
    expected[0] = expected[4] = -1;
    QCOMPARE(f.setBots, expected);
    QVERIFY(f.prompter.boxes().isEmpty());
}

void TestBotScripts::handPickedScript() {
    ScriptFixture f;
    ServerProfile p;
    p.cmbBotType = 1;
    p.botNames = Phonetic;
    p.botSelected = {true, false, true, false, false, false};
    // The profile counts skills from 0 and the script from 1, so 2 becomes 3 and 4 becomes 5. Team
    // 0 is written as red, team 1 as blue.
    p.botTeam[0] = 0;
    p.botSkill[0] = 2;
    p.botTeam[2] = 1;
    p.botSkill[2] = 4;
    BotScripts(f.ctx).MakeBotScript(p);
    QCOMPARE(ScriptFixture::read(f.file(QStringLiteral("srvbots.cfg"))),
             ScriptFixture::crlf(QStringLiteral("// Bot script created by Version 2.07\n\n"
                                                "addbot Alpha  3 red\n"
                                                "addbot Charlie  5 blue\n\n"
                                                "// end of file\n")));

    // Random skill: the note once, a fresh skill on every line.
    f.random = SequenceRandom({0.99, 0.0});
    // 0.99 and 0.0 lie at the two ends of the draw and give the highest skill, 5, and the lowest,
    // 1, in place of the 3 and 5 from the profile.
    p.chkRandomBotSkill = 1;
    BotScripts(f.ctx).MakeBotScript(p);
    QCOMPARE(ScriptFixture::read(f.file(QStringLiteral("srvbots.cfg"))),
             ScriptFixture::crlf(
                 QStringLiteral("// Bot script created by Version 2.07\n// Bot skill randomized\n\n"
                                "addbot Alpha  5 red\n"
                                "addbot Charlie  1 blue\n\n"
                                "// end of file\n")));

    // Nobody ticked.
    p.chkRandomBotSkill = 0;
    p.botSelected.fill(false);
    BotScripts(f.ctx).MakeBotScript(p);
    QCOMPARE(
        ScriptFixture::read(f.file(QStringLiteral("srvbots.cfg"))),
        ScriptFixture::crlf(QStringLiteral("// Bot script created by Version 2.07\n\n\n// end of file\n")));

    // Random sets: no hand-picked script at all.
    QFile::remove(f.file(QStringLiteral("srvbots.cfg")));
    p.chkAutoSelectBots = 1;
    BotScripts(f.ctx).MakeBotScript(p);
    QVERIFY(!QFileInfo::exists(f.file(QStringLiteral("srvbots.cfg"))));
    QVERIFY(f.prompter.boxes().isEmpty());
}

void TestBotScripts::setSizes_data() {
    QTest::addColumn<QString>("largest");
    QTest::addColumn<int>("rosterLength");
    QTest::addColumn<double>("draw"); // every draw gives this value
    QTest::addColumn<int>("bots");
    // The expected counts fit floor(2 + (largest - 1) * draw), cut to the roster length and to
    // 100, with nobody when the result is negative. An empty largest count works out as 0: draw
    // 0.5 gives floor(1.5), one bot, and draw 0 gives two. For 4 and 0.99 it is floor(4.97), four
    // bots.
    QTest::newRow("empty largest count: one bot") << "" << 6 << 0.5 << 1;
    QTest::newRow("empty largest count, draw 0: two") << "" << 6 << 0.0 << 2;
    QTest::newRow("largest 1: two") << "1" << 6 << 0.9 << 2;
    QTest::newRow("largest 4, top draw") << "4" << 6 << 0.99 << 4;
    QTest::newRow("more than the roster: the whole roster") << "6" << 4 << 0.99 << 4;
    QTest::newRow("empty roster: nobody") << "6" << 0 << 0.99 << 0;
    QTest::newRow("past the tables: 100 at most") << "99999999999999999999" << 150 << 0.99 << 100;
    QTest::newRow("negative largest count: nobody") << "-7" << 6 << 0.99 << 0;
}

void TestBotScripts::setSizes() {
    QFETCH(QString, largest);
    QFETCH(int, rosterLength);
    QFETCH(double, draw);
    QFETCH(int, bots);
    // A source stuck on one value: every draw after the first lands on a
    // taken position, and drawing must still end.
    ScriptFixture f({draw});
    QDir().mkpath(f.file(QStringLiteral("srvbots")));
    const ServerProfile p = randomBots(roster(rosterLength), largest);
    BotScripts(f.ctx).MakeRandomBotScript(p, 0, 2);
    const QByteArray script = ScriptFixture::read(f.file(QStringLiteral("srvbots/botset0.cfg")));
    const QStringList kicks = linesOf(script, QStringLiteral("kick "));
    const QStringList adds = linesOf(script, QStringLiteral("addbot "));
    // Set 0 of two kicks the bots in lastSetBots and adds its own; with every draw alike both
    // lists have the same length.
    QCOMPARE(kicks.size(), bots);
    QCOMPARE(adds.size(), bots);
    // The QSet drops repeated names, so this fails if a bot was drawn twice.
    QCOMPARE(QSet<QString>(kicks.begin(), kicks.end()).size(), bots);
    for (const QString& a : adds)
        QVERIFY2(rosterLength > 0 && a.section(u' ', 0, 0).startsWith(QStringLiteral("Bot")), qPrintable(a));
    QCOMPARE(int(std::count(f.lastSetBots.begin(), f.lastSetBots.end(), -1)), bots);
    QVERIFY(f.prompter.boxes().isEmpty());
}

void TestBotScripts::singleMapSetReplacesItsOwnBots() {
    // k = 3 of six; positions 5, 1, 3 in that order; the first-set list is
    // both removed (in drawing order) and added (in list order, teams alternating).
    ScriptFixture f({0.99, 0.9, 0.2, 0.5});
    QDir().mkpath(f.file(QStringLiteral("srvbots")));
    // 0.99 gives floor(2 + 2 * 0.99), three bots; 0.9, 0.2 and 0.5 times six give the positions 5,
    // 1 and 3.
    ServerProfile p = randomBots(Phonetic, QStringLiteral("3"));
    p.botSkill.fill(2);
    // With a single map, set 0 is the first and the last set at once, so it kicks the same bots
    // that it adds again.
    BotScripts(f.ctx).MakeRandomBotScript(p, 0, 1);
    QCOMPARE(ScriptFixture::read(f.file(QStringLiteral("srvbots/botset0.cfg"))),
             ScriptFixture::crlf(QStringLiteral("// Automated Bot script created by Version 2.07\n\n"
                                                "kick Foxtrot\n"
                                                "kick Bravo\n"
                                                "kick Delta\n"
                                                "addbot Bravo  3 blue\n"
                                                "addbot Delta  3 red\n"
                                                "addbot Foxtrot  3 blue\n\n"
                                                "// end of file\n")));
}

void TestBotScripts::rosterSkillWithoutRandomSkill() {
    ScriptFixture f({0.0, 0.0, 0.5});
    QDir().mkpath(f.file(QStringLiteral("srvbots")));
    ServerProfile p = randomBots(Phonetic, QStringLiteral("2"));
    p.botSkill[0] = 4;
    p.botSkill[3] = -1; // no skill chosen: the lowest
    BotScripts(f.ctx).MakeRandomBotScript(p, 0, 2);
    QCOMPARE(linesOf(ScriptFixture::read(f.file(QStringLiteral("srvbots/botset0.cfg"))),
                     QStringLiteral("addbot ")),
             QStringList({QStringLiteral("Alpha  5 blue"), QStringLiteral("Delta  1 red")}));
}

void TestBotScripts::failuresAreTold() {
    ScriptFixture f({0.5});
    // No srvbots folder.
    BotScripts(f.ctx).MakeRandomBotScript(randomBots(Phonetic), 0, 2);
    QCOMPARE(f.prompter.boxes().size(), 1);
    QCOMPARE(f.prompter.boxes().first().title, QStringLiteral("Warning"));
    QCOMPARE(f.prompter.boxes().first().icon, Prompter::Icon::Information);
    QCOMPARE(f.prompter.boxes().first().text,
             QStringLiteral("An error occured while creating the bot script srvbots\\botset0.cfg"));
    QCOMPARE(f.lastSetBots, ScriptContext::BotTable{}); // nobody drawn for the first-set list

    // A ticked bot past the tables: the bots before it are written, then the box.
    f.prompter.clear();
    ServerProfile p;
    p.cmbBotType = 1;
    // Names 0 to 100 make 101 bots, one more than the tables hold, so index 100 is the first that
    // does not fit.
    p.botNames = roster(101);
    p.botSelected = QList<bool>(101, false);
    p.botSelected[1] = p.botSelected[100] = true;
    BotScripts(f.ctx).MakeBotScript(p);
    QCOMPARE(f.prompter.boxes().size(), 1);
    QCOMPARE(f.prompter.boxes().first().text,
             QStringLiteral("An error occured while creating the bot script"));
    QCOMPARE(f.prompter.boxes().first().title, QStringLiteral("Warning"));
    // The script has no end line here: writing stops at bot 100, and what was written before it
    // stays in the file.
    QCOMPARE(
        ScriptFixture::read(f.file(QStringLiteral("srvbots.cfg"))),
        ScriptFixture::crlf(QStringLiteral("// Bot script created by Version 2.07\n\naddbot Bot1  2 red\n")));
}

void TestBotScripts::setThatCannotBeWrittenDrawsNoBots() {
    // Three maps, two bots a set; the file of set 1 cannot be created, so its
    // exec adds nobody and the bots of set 0 stay on the server: set 2 must
    // remove those.
    ScriptFixture f({0.1, 0.3, 0.6, 0.9, 0.2, 0.5, 0.8, 0.4});
    // A folder with the name of the script makes opening that file fail, and mkpath creates
    // srvbots on the way for the other two sets.
    QDir().mkpath(f.file(QStringLiteral("srvbots/botset1.cfg")));
    // With a largest count of 2 the size is floor(2 + draw), which is 2 for every draw below 1, so
    // the set sizes do not depend on the scripted values.
    const ServerProfile p = randomBots(Phonetic, QStringLiteral("2"));
    BotScripts(f.ctx).MakeRandomBotScript(p, 0, 3);
    const QStringList added0 = linesOf(ScriptFixture::read(f.file(QStringLiteral("srvbots/botset0.cfg"))),
                                       QStringLiteral("addbot "));
    // Copies taken after set 0, since the failing call for set 1 must leave both tables as they
    // were.
    const ScriptContext::BotTable setBots = f.setBots;
    const ScriptContext::BotTable lastSetBots = f.lastSetBots;
    BotScripts(f.ctx).MakeRandomBotScript(p, 1, 3);
    QCOMPARE(f.prompter.boxes().size(), 1);
    QCOMPARE(f.prompter.boxes().first().text,
             QStringLiteral("An error occured while creating the bot script srvbots\\botset1.cfg"));
    QCOMPARE(f.setBots, setBots);
    QCOMPARE(f.lastSetBots, lastSetBots);
    BotScripts(f.ctx).MakeRandomBotScript(p, 2, 3);
    QStringList kicked2 =
        linesOf(ScriptFixture::read(f.file(QStringLiteral("srvbots/botset2.cfg"))), QStringLiteral("kick "));
    QStringList names0;
    for (const QString& a : added0)
        names0 << a.section(u' ', 0, 0);
    // Both lists follow roster order, so they can be compared as they stand; the size check keeps
    // two empty lists from passing.
    QCOMPARE(kicked2, names0);
    QCOMPARE(names0.size(), 2);
}

QTEST_GUILESS_MAIN(TestBotScripts)
#include "tst_BotScripts.moc"
