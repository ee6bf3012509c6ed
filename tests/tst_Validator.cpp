/*
 * Runs Validator on prepared profiles, with a scripted prompter in place of message boxes. Each
 * table row changes a default profile, queues the answers to the questions it expects, and then
 * compares the boxes shown, the result, the field to focus and chosen values. Since the validator
 * both repairs and stops, the values left behind also show how far it got and in which order the
 * checks ran. Two further tests watch the repair callback: when it is told of a change, and what
 * happens when it throws.
 */
#include "Prompter.h"
#include "ScriptedPrompter.h"
#include "ServerProfile.h"
#include "Validator.h"

#include <QtTest>

#include <functional>
#include <stdexcept>

using Setup = std::function<void(ServerProfile&, MapLimitFields&)>;
// Test columns store their values in QVariant, which needs these types to be known to the
// meta-type system. The macro has to stand at global scope, so the aliases are kept out of the
// unnamed namespace below.
Q_DECLARE_METATYPE(Setup)
using Answers = QList<Prompter::Answer>;
Q_DECLARE_METATYPE(Answers)

namespace {

using Icon = Prompter::Icon;
using Buttons = Prompter::Buttons;
using A = Prompter::Answer;

QString iconName(Icon i) {
    // No default case, so a compiler can point to a new icon that has no name here. The empty name
    // after the switch is for values outside the enumeration.
    switch (i) {
    case Icon::None:
        return QStringLiteral("none");
    case Icon::Information:
        return QStringLiteral("information");
    case Icon::Warning:
        return QStringLiteral("warning");
    case Icon::Critical:
        return QStringLiteral("critical");
    case Icon::Question:
        return QStringLiteral("question");
    }
    return {};
}

QString buttonsName(Buttons b) {
    switch (b) {
    case Buttons::Ok:
        return QStringLiteral("ok");
    case Buttons::OkCancel:
        return QStringLiteral("okcancel");
    case Buttons::YesNo:
        return QStringLiteral("yesno");
    case Buttons::YesNoCancel:
        return QStringLiteral("yesnocancel");
    }
    return {};
}

// One box as "title|icon|buttons|text", so a failing comparison shows it whole.
QString box(const QString& title, Icon icon, Buttons buttons, const QString& text) {
    return title + u'|' + iconName(icon) + u'|' + buttonsName(buttons) + u'|' + text;
}

// The usual form of a box that ends the check. Its title has an exclamation mark and the
// questions' title has none, and the comparison sees that difference.
QString stopBox(const QString& text) {
    return box("Warning!", Icon::Critical, Buttons::Ok, text);
}

// The spelling and the bare carriage returns belong to the expected text. The text speaks of 26,
// but the question comes for anything below 32: the table asks at 31 and passes at 32.
QString ctfQuestion() {
    return box("Warning", Icon::Question, Buttons::YesNo,
               "The amount of allocated memory should be increased to at least 26 for CTF games.\r\r"
               "Would you like to set it to 32 beofre starting?");
}

// The amount is passed in because the question names what is in the box at that moment, which may
// already be a repaired value.
QString ceilingQuestion(const QString& megs) {
    return box("Warning", Icon::None, Buttons::YesNo,
               "The amount of allocated memory (" + megs +
                   "MB) far exceeds the typical requirements, would you like to change this first?");
}

// Same form as the ceiling question; only the text tells the two apart in a failing comparison.
QString listenQuestion(const QString& megs) {
    return box("Warning", Icon::None, Buttons::YesNo,
               "The amount of allocated memory (" + megs +
                   "MB) is lower than recommended for a listen server, would you like to change this first?");
}

const QString AutoBotsStop = "You have selected autobots, but the number of bots is invalid.\r\r"
                             "Acceptable values are 1 through 32.  (2-4 is recommended)";
const QString NetIpStop = "The specified network IP address does not appear to be valid";
const QString CdStop = "The drive letter you have specified for your CD ROM is invalid.\r\r"
                       "Either uncheck the box next to it, or enter a valid drive letter (example: D:)";

QString field(const ServerProfile& p, const MapLimitFields& m, const QString& name) {
    // Built on each call, so it reads the profile as it is after the check and not an earlier
    // state.
    const QHash<QString, QString> values{
        {"txtHunkMegs", p.txtHunkMegs},         {"txtQuad", p.txtQuad},
        {"txtRespawn", p.txtRespawn},           {"txtPlayerRespawn", p.txtPlayerRespawn},
        {"txtInactivity", p.txtInactivity},     {"txtMapFragLimit", m.txtMapFragLimit},
        {"txtMapTimeLimit", m.txtMapTimeLimit}, {"txtServerName", p.txtServerName},
    };
    // A name used in the table must be listed above. The assertion catches a missing one in debug
    // builds; otherwise the lookup gives an empty text, which a row that expects "" would accept.
    Q_ASSERT(values.contains(name));
    return values.value(name);
}

// A listen server without automatic bots whose boxes are all empty except
// the server name and the player limit.
void emptyListenServer(ServerProfile& p, MapLimitFields& m) {
    // In these tests server type 0 is a listen server, 1 a private and 2 a dedicated one. A listen
    // server is chosen because the repaired memory of 12 then leads to a question, which divides
    // the repairs into those before and those after it.
    p.cmbServerType = 0;
    p.cmbBotType = 0;
    p.txtQuad.clear();
    p.txtRespawn.clear();
    p.txtHunkMegs.clear();
    p.txtPlayerRespawn.clear();
    p.txtInactivity.clear();
    p.txtMinBots.clear();
    p.txtMaxRate.clear();
    p.txtWarmUpTime.clear();
    m.txtMapFragLimit.clear();
    m.txtMapTimeLimit.clear();
}

} // namespace

class TestValidator : public QObject {
    Q_OBJECT
private slots:
    void checks_data();
    void checks();
    void repairsAreToldAsTheyAreMade();
    void failingRepairEndsWithoutABox();
};

// A row gives the changes to the default profile, the answers in the order of the questions, and
// the expected outcome. Fields that are not named in the last column are not compared, so an empty
// map means that the values do not matter in that row.
void TestValidator::checks_data() {
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<bool>("passed");
    QTest::addColumn<int>("focus");
    QTest::addColumn<QVariantMap>("fields"); // field name -> value afterwards

    // The focus is kept as a number, so the enumeration needs no meta-type of its own and a
    // failing comparison prints its value.
    const int none = int(Validator::Focus::None);
    const int hunk = int(Validator::Focus::txtHunkMegs);
    const int logFile = int(Validator::Focus::txtLogFile);
    const auto nothing = [](ServerProfile&, MapLimitFields&) {};
    // What each empty box becomes. Quad, respawn and memory get values of their own; both map
    // limits, player respawn and inactivity become 0.
    const QVariantMap repaired{{"txtQuad", "3"},         {"txtRespawn", "5"},      {"txtHunkMegs", "12"},
                               {"txtMapFragLimit", "0"}, {"txtMapTimeLimit", "0"}, {"txtPlayerRespawn", "0"},
                               {"txtInactivity", "0"}};

    // Nearly all the other rows rest on this one: they change a few fields and count on the rest
    // passing without a box. Memory of 16 would bring up the listen-server question, so the
    // default cannot be a listen server.
    QTest::newRow("default profile passes silently")
        << Setup(nothing) << Answers{} << QStringList{} << true << none
        << QVariantMap{{"txtHunkMegs", "16"}, {"txtQuad", "3"}, {"txtPlayerRespawn", "10"}};

    // Empty boxes: the repairs are made, then the listen-server question
    // names the repaired 12.
    QTest::newRow("empty listen server, No goes on")
        << Setup(emptyListenServer) << Answers{A::No} << QStringList{listenQuestion("12")} << true << none
        << repaired;
    // Yes to the question ends the check at once, so what was repaired before it stays and what
    // comes later is left empty.
    QVariantMap stoppedEarly = repaired;
    stoppedEarly["txtPlayerRespawn"] = ""; // check 12 comes after the question
    stoppedEarly["txtInactivity"] = "";
    QTest::newRow("empty listen server, Yes takes the user to the memory")
        << Setup(emptyListenServer) << Answers{A::Yes} << QStringList{listenQuestion("12")} << false << hunk
        << stoppedEarly;

    // Game type 3 is the CTF game in this table. 16 is above the floor of 12 but below both 32 and
    // 56, so each of the two questions can come up.
    const auto ctfListen16 = [](ServerProfile& p, MapLimitFields&) {
        p.cmbGameType = 3;
        p.cmbServerType = 0;
        p.txtHunkMegs = "16";
    };
    // Yes stores 32, which is still below the 56 that a listen server needs, so a second question
    // follows and names the new value. Its No keeps 32 and the check passes.
    QTest::newRow("ctf listen: Yes sets 32, then the listen question names 32")
        << Setup(ctfListen16) << Answers{A::Yes, A::No} << QStringList{ctfQuestion(), listenQuestion("32")}
        << true << none << QVariantMap{{"txtHunkMegs", "32"}};
    // The same answer has two meanings: No to the first question leaves the value alone, and Yes
    // to the second stops and sends the user to the memory box.
    QTest::newRow("ctf listen: No keeps 16, Yes then stops")
        << Setup(ctfListen16) << Answers{A::No, A::Yes} << QStringList{ctfQuestion(), listenQuestion("16")}
        << false << hunk << QVariantMap{{"txtHunkMegs", "16"}};

    // Returns a setup that runs later, in checks(), so the arguments are captured by value. The
    // pointer to the text may be kept because the rows pass string literals.
    const auto server = [](int type, int game, const char* megs) {
        return Setup([=](ServerProfile& p, MapLimitFields&) {
            p.cmbServerType = type;
            p.cmbGameType = game;
            p.txtHunkMegs = QString::fromLatin1(megs);
        });
    };
    // The floor is 12 and is applied without a question. A dedicated server and game type 0 keep
    // the other memory questions out of these rows.
    QTest::newRow("floor: 11 becomes 12") << server(2, 0, "11") << Answers{} << QStringList{} << true << none
                                          << QVariantMap{{"txtHunkMegs", "12"}};
    QTest::newRow("floor: 12 stays") << server(2, 0, "12") << Answers{} << QStringList{} << true << none
                                     << QVariantMap{{"txtHunkMegs", "12"}};
    // The number at the start of the text counts. As 12 is enough, the box is not rewritten and
    // keeps its letters.
    QTest::newRow("floor: 12MB text kept as typed") << server(2, 0, "12MB") << Answers{} << QStringList{}
                                                    << true << none << QVariantMap{{"txtHunkMegs", "12MB"}};
    QTest::newRow("ctf: 32 passes") << server(2, 3, "32") << Answers{} << QStringList{} << true << none
                                    << QVariantMap{};
    QTest::newRow("ctf: 31 asks") << server(2, 3, "31") << Answers{A::No} << QStringList{ctfQuestion()}
                                  << true << none << QVariantMap{{"txtHunkMegs", "31"}};
    // The floor comes first: 5 becomes 12, then 12 is below 32 and the question is asked, and Yes
    // makes it 32. A private server gets no listen question afterwards.
    QTest::newRow("ctf after the floor: 5 becomes 12 and asks")
        << server(1, 3, "5") << Answers{A::Yes} << QStringList{ctfQuestion()} << true << none
        << QVariantMap{{"txtHunkMegs", "32"}};
    QTest::newRow("dedicated 64 passes")
        << server(2, 0, "64") << Answers{} << QStringList{} << true << none << QVariantMap{};
    // The ceiling is 64, which still passes. No leaves the amount as it is and the check goes on.
    QTest::newRow("dedicated 65 asks, No goes on")
        << server(2, 0, "65") << Answers{A::No} << QStringList{ceilingQuestion("65")} << true << none
        << QVariantMap{};
    QTest::newRow("private 65 asks, Yes stops")
        << server(1, 0, "65") << Answers{A::Yes} << QStringList{ceilingQuestion("65")} << false << hunk
        << QVariantMap{};
    // The ceiling applies to private and dedicated servers; a listen server has just the lower
    // limit.
    QTest::newRow("listen 200 is not asked about the ceiling")
        << server(0, 0, "200") << Answers{} << QStringList{} << true << none << QVariantMap{};
    QTest::newRow("listen 56 passes")
        << server(0, 0, "56") << Answers{} << QStringList{} << true << none << QVariantMap{};
    // With the row above this sets the lower limit for a listen server: 56 passes and 55 asks.
    QTest::newRow("listen 55 asks") << server(0, 0, "55") << Answers{A::No}
                                    << QStringList{listenQuestion("55")} << true << none << QVariantMap{};
    // Type -1 means that nothing is selected. 200 would exceed the ceiling of a dedicated server,
    // but without a type no question is asked.
    QTest::newRow("no server type: neither memory question")
        << server(-1, 0, "200") << Answers{} << QStringList{} << true << none << QVariantMap{};

    // Bot type 2 stands for automatic bots and 1 for user-defined ones; the count is tested for
    // type 2 only.
    const auto bots = [](int type, const char* count) {
        return Setup([=](ServerProfile& p, MapLimitFields&) {
            p.cmbBotType = type;
            p.txtMinBots = QString::fromLatin1(count);
        });
    };
    QTest::newRow("autobots 0 stops")
        << bots(2, "0") << Answers{} << QStringList{stopBox(AutoBotsStop)} << false << none << QVariantMap{};
    // An empty count is not repaired like other empty boxes; it stops the check just as 0 does.
    QTest::newRow("autobots empty stops")
        << bots(2, "") << Answers{} << QStringList{stopBox(AutoBotsStop)} << false << none << QVariantMap{};
    QTest::newRow("autobots 1 passes")
        << bots(2, "1") << Answers{} << QStringList{} << true << none << QVariantMap{};
    QTest::newRow("autobots 32 passes")
        << bots(2, "32") << Answers{} << QStringList{} << true << none << QVariantMap{};
    // The upper end of the range: 32 passes in the row above and 33 stops.
    QTest::newRow("autobots 33 stops")
        << bots(2, "33") << Answers{} << QStringList{stopBox(AutoBotsStop)} << false << none << QVariantMap{};
    QTest::newRow("user-defined bots 0 not tested")
        << bots(1, "0") << Answers{} << QStringList{} << true << none << QVariantMap{};

    const auto times = [](const char* respawn, const char* inactivity) {
        return Setup([=](ServerProfile& p, MapLimitFields&) {
            p.txtPlayerRespawn = QString::fromLatin1(respawn);
            p.txtInactivity = QString::fromLatin1(inactivity);
        });
    };
    // Texts whose number is 0 are rewritten as a plain "0", whether they hold extra zeros or no
    // number at all.
    QTest::newRow("respawn 00 and abc become 0")
        << times("00", "abc") << Answers{} << QStringList{} << true << none
        << QVariantMap{{"txtPlayerRespawn", "0"}, {"txtInactivity", "0"}};
    // "0x" starts with the number 0 and is rewritten, while 10 is a number above 0 and keeps its
    // text.
    QTest::newRow("respawn 10 left alone") << times("10", "0x") << Answers{} << QStringList{} << true << none
                                           << QVariantMap{{"txtPlayerRespawn", "10"}, {"txtInactivity", "0"}};

    const auto netIp = [](const char* ip) {
        return Setup([=](ServerProfile& p, MapLimitFields&) { p.txtNetIP = QString::fromLatin1(ip); });
    };
    // The limit lies between 7 and 8 characters, as the passing row below shows.
    QTest::newRow("ip of 7 characters stops")
        << netIp("1.2.3.4") << Answers{} << QStringList{stopBox(NetIpStop)} << false << none << QVariantMap{};
    QTest::newRow("ip of 1 character stops")
        << netIp("x") << Answers{} << QStringList{stopBox(NetIpStop)} << false << none << QVariantMap{};
    QTest::newRow("ip of 8 characters passes")
        << netIp("10.0.0.1") << Answers{} << QStringList{} << true << none << QVariantMap{};

    const auto cd = [](int specify, const char* drive) {
        return Setup([=](ServerProfile& p, MapLimitFields&) {
            p.chkSpecifyCD = specify;
            p.txtCDROM = QString::fromLatin1(drive);
        });
    };
    // The limit lies between one and two characters: "D" stops, while "D:" and even "xy" pass.
    QTest::newRow("cd drive letter alone stops")
        << cd(1, "D") << Answers{} << QStringList{stopBox(CdStop)} << false << none << QVariantMap{};
    QTest::newRow("cd drive D: passes")
        << cd(1, "D:") << Answers{} << QStringList{} << true << none << QVariantMap{};
    QTest::newRow("cd drive any two characters pass")
        << cd(1, "xy") << Answers{} << QStringList{} << true << none << QVariantMap{};
    QTest::newRow("cd drive not tested when unchecked")
        << cd(0, "D") << Answers{} << QStringList{} << true << none << QVariantMap{};
    // A check box in its third state has the value 2. Only 1 counts as checked, so the empty drive
    // is not looked at.
    QTest::newRow("cd drive greyed box is not set")
        << cd(2, "") << Answers{} << QStringList{} << true << none << QVariantMap{};

    const auto log = [](int logOn, int dated, const char* name) {
        return Setup([=](ServerProfile& p, MapLimitFields&) {
            p.chkLogFile = logOn;
            p.chkDateLog = dated;
            p.txtLogFile = QString::fromLatin1(name);
            p.txtQuad.clear(); // shows that nothing after the stop runs
        });
    };
    // Differs from the other stops in title and icon, so stopBox() does not fit, and unlike them
    // it sends the user to the box concerned.
    const QString logBox = box("Error", Icon::None, Buttons::Ok,
                               "You have chosen to specify a log filename, but no filename is specified");
    // A name of blanks counts as none. The quad box is still empty afterwards, so the log check
    // runs before that repair.
    QTest::newRow("log name of blanks stops before any repair")
        << log(1, 0, "   ") << Answers{} << QStringList{logBox} << false << logFile
        << QVariantMap{{"txtQuad", ""}};
    // The name is made from the date, so the empty box is accepted, and the check goes on to set
    // the quad value to 3.
    QTest::newRow("date-coded log name needs no name")
        << log(1, 1, "") << Answers{} << QStringList{} << true << none << QVariantMap{{"txtQuad", "3"}};
    QTest::newRow("log off needs no name")
        << log(0, 0, "") << Answers{} << QStringList{} << true << none << QVariantMap{};
    QTest::newRow("log name given passes")
        << log(1, 0, " a.log ") << Answers{} << QStringList{} << true << none << QVariantMap{};

    // The frag limit is emptied as a marker. It stays empty, so the server name is tested before
    // the map limits are repaired.
    QTest::newRow("empty server name stops before repairs") << Setup([](ServerProfile& p, MapLimitFields& m) {
        p.txtServerName.clear();
        m.txtMapFragLimit.clear();
    }) << Answers{} << QStringList{stopBox("Server name is required")}
                                                            << false << none
                                                            << QVariantMap{{"txtMapFragLimit", ""}};
    // Unlike the log name, a server name of blanks is accepted and kept as typed; only an empty
    // one stops.
    QTest::newRow("server name of blanks passes")
        << Setup([](ServerProfile& p, MapLimitFields&) { p.txtServerName = "   "; }) << Answers{}
        << QStringList{} << true << none << QVariantMap{{"txtServerName", "   "}};
    QTest::newRow("empty player limit stops")
        << Setup([](ServerProfile& p, MapLimitFields&) { p.txtMaxPlayers.clear(); }) << Answers{}
        << QStringList{stopBox("Maxiumum Player value is required")} << false << none << QVariantMap{};
    // Texts written between double quotes: the last check, after every repair.
    const QString quoteRefused = box(
        "Warning", Icon::Warning, Buttons::Ok,
        "The Server Name box holds a double quote (\"), which the game takes as the end of the text: what "
        "follows it would run as console commands of its own.\r\rPlease change it.");
    // The quad box is repaired to 3 although the check fails in the end, which places the refusal
    // after the repairs. The focus goes to the box with the quote.
    QTest::newRow("quoted server name refused after the repairs")
        << Setup([](ServerProfile& p, MapLimitFields&) {
               p.txtServerName = "x\"; echo INJECTED; \"y";
               p.txtQuad.clear();
           })
        << Answers{} << QStringList{quoteRefused} << false << int(Validator::Focus::txtServerName)
        << QVariantMap{{"txtQuad", "3"}};
    // Both the address and the server name would stop the check. The address is tested earlier, so
    // its box is the one shown.
    QTest::newRow("an earlier stop comes before the quoted text")
        << Setup([](ServerProfile& p, MapLimitFields&) {
               p.txtServerName = "x\"y";
               p.txtNetIP = "1.2";
           })
        << Answers{} << QStringList{stopBox(NetIpStop)} << false << none << QVariantMap{};
    // The same rule for another box and another kind of character: the text of the refusal and the
    // focus both change with them.
    QTest::newRow("control character in the message of the day")
        << Setup([](ServerProfile& p, MapLimitFields&) { p.txtMOTD = "a\x01b"; }) << Answers{}
        << QStringList{box(
               "Warning", Icon::Warning, Buttons::Ok,
               "The Message of the Day box holds a control character, such as a line break, which "
               "the game's console cannot take inside a text: a line break ends the command, and "
               "what follows it would run as commands of its own.\r\rPlease change it.")}
        << false << int(Validator::Focus::txtMOTD) << QVariantMap{};
    // Both the bot count and the address are bad. The bot count is tested first, and the check
    // ends there without looking for further faults to report.
    QTest::newRow("only the first stop is shown") << Setup([](ServerProfile& p, MapLimitFields&) {
        p.cmbBotType = 2;
        p.txtMinBots = "0";
        p.txtNetIP = "1.2";
    }) << Answers{} << QStringList{stopBox(AutoBotsStop)}
                                                  << false << none << QVariantMap{};
}

void TestValidator::checks() {
    QFETCH(Setup, setup);
    QFETCH(Answers, answers);
    QFETCH(QStringList, boxes);
    QFETCH(bool, passed);
    QFETCH(int, focus);
    QFETCH(QVariantMap, fields);

    ServerProfile profile;
    // Valid limits, so a row that does not touch them sees no repair there. The setup below
    // changes them where a row needs it.
    MapLimitFields limits{"20", "20"};
    setup(profile, limits);
    // The answers are queued before the check starts, because the validator asks while it runs and
    // takes them in this order.
    ScriptedPrompter prompter;
    for (const A a : answers)
        prompter.queue(a);

    // The profile and the limits are changed in place, so the repaired values are read from the
    // same objects afterwards.
    const Validator::Result r = Validator(prompter).validate(profile, limits);

    QStringList shown;
    for (const auto& b : prompter.boxes())
        shown << box(b.title, b.icon, b.buttons, b.text);
    // Compared first and as whole texts: a wrong, missing or extra box explains most differences
    // in the result, the focus or the values that follow.
    QCOMPARE(shown, boxes);
    QCOMPARE(r.passed, passed);
    QCOMPARE(int(r.focus), focus);
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        QCOMPARE(field(profile, limits, it.key()), it.value().toString());
}

// Records each repair together with the number of boxes shown so far, which fixes the order of
// repairs and questions.
void TestValidator::repairsAreToldAsTheyAreMade() {
    ServerProfile profile;
    // The empty frag limit is repaired and reported; the time limit of 7 is valid and must not
    // turn up in the list.
    MapLimitFields limits{"", "7"};
    profile.cmbServerType = 0;
    profile.cmbGameType = 3;
    // 8 is below the floor and becomes 12, which brings up the CTF question. Yes makes it 32, and
    // that is still low enough for the listen question. The memory is therefore reported twice.
    profile.txtHunkMegs = "8";
    profile.txtInactivity = "00";
    ScriptedPrompter prompter;
    prompter.queue(A::Yes); // raise to 32 for CTF
    prompter.queue(A::No);  // keep it for the listen server
    QStringList told;
    // The box count is read at the moment of the call. Repairs collected and reported at the end
    // would all show 2 boxes.
    const auto onRepair = [&](Validator::Field f, const QString& text) {
        told << QStringLiteral("%1=%2 after %3 boxes").arg(int(f)).arg(text).arg(prompter.boxes().size());
    };
    QVERIFY(Validator(prompter, onRepair).validate(profile, limits).passed);
    using F = Validator::Field;
    // The list must match exactly, so fields that needed no repair, such as the default quad
    // value, must not be reported.
    QCOMPARE(told, (QStringList{QStringLiteral("%1=0 after 0 boxes").arg(int(F::txtMapFragLimit)),
                                QStringLiteral("%1=12 after 0 boxes").arg(int(F::txtHunkMegs)),
                                QStringLiteral("%1=32 after 1 boxes").arg(int(F::txtHunkMegs)),
                                QStringLiteral("%1=0 after 2 boxes").arg(int(F::txtInactivity))}));
}

void TestValidator::failingRepairEndsWithoutABox() {
    ServerProfile profile;
    // An empty frag limit makes the first repair come before the bot count is tested, so the
    // callback throws before any stop is reached.
    MapLimitFields limits{"", ""};
    profile.cmbBotType = 2;
    profile.txtMinBots = "0"; // would stop with a box
    ScriptedPrompter prompter;
    // The exception must not leave validate(). It has to come back as an ordinary failed result,
    // without a focus and without a box.
    const auto failing = [](Validator::Field, const QString&) { throw std::runtime_error("no such box"); };
    const Validator::Result r = Validator(prompter, failing).validate(profile, limits);
    QVERIFY(!r.passed);
    QCOMPARE(int(r.focus), int(Validator::Focus::None));
    // A check that went on after the exception would reach the bot count of 0 and show its box.
    QVERIFY(prompter.boxes().isEmpty());
}

// The scripted prompter replaces real message boxes, so no graphical application is needed.
QTEST_GUILESS_MAIN(TestValidator)
#include "tst_Validator.moc"
