// The interlocks between options as the user meets them: the controls'
// enabled states after a start with stored options and after the user
// changes the option that a rule tests; the game type's offer to select the
// matching maps; the synchronous-clients question; "Edit" of the included
// config file.
#include "GameKinds.h"
#include "MapNameList.h"
#include "RulesFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

namespace {

// Does what one line says: "click NAME", "choose NAME ROW", "type NAME TEXT",
// "backspace NAME".
void act(RulesFixture& f, const QString& line) {
    // Splitting keeps empty parts, so extra blanks do not shift the first two words. A line needs
    // at least a verb and a name, because at(1) has no fallback.
    const QStringList words = line.split(u' ');
    const QString& verb = words.at(0);
    const QString& name = words.at(1);
    // Every verb drives a control by name, so the page that holds it is entered first. Code that
    // uses the driver directly has to rely on the page already being open.
    f.enterPageOf(name);
    if (verb == QLatin1String("click")) {
        f.driver->click(name);
    } else if (verb == QLatin1String("choose")) {
        // toInt() gives 0 for a word that is no number, so a mistyped row would choose the first
        // entry and not fail here.
        f.driver->choose(name, words.at(2).toInt());
    } else if (verb == QLatin1String("type")) {
        // Takes everything after the second blank and not just the third word, so blanks in the
        // text survive: "type txtCfg  my" types " my" with its leading blank.
        f.driver->type(name, line.section(u' ', 2));
    } else if (verb == QLatin1String("backspace")) {
        f.driver->keyClick(name, Qt::Key_Backspace);
    } else {
        // QFAIL returns from act() only. The failure is recorded, but the calling test goes on
        // with its next step.
        QFAIL(qPrintable(QStringLiteral("unknown step: ") + line));
    }
}

// "NAME=value": a check box's value or a box's text.
QString valueOf(RulesFixture& f, const QString& name) {
    // The kinds are tried in turn. A failed cast gives null and falls through to the next, and so
    // does a null widget, which ends at the fallback text.
    QWidget* w = f.driver->find(name);
    // A check box is reported as the number from checkValue(), which is why the rows write
    // "chkLogFile=0" or "chkDateLog=1".
    if (auto* check = qobject_cast<QCheckBox*>(w))
        return QString::number(f.window->checkValue(check));
    if (auto* box = qobject_cast<QLineEdit*>(w))
        return box->text();
    // A combo box yields the text it shows and not its row, unlike the "choose" step, which takes
    // the row.
    if (auto* list = qobject_cast<QComboBox*>(w))
        return list->currentText();
    // Made to differ from what a row expects, so that a control of another kind fails the
    // comparison with a readable message.
    return QStringLiteral("<no value>");
}

// What must be disabled after "Disable Bots", whether it was stored or chosen. Both panels are
// listed, while BotList is not: the rows that use this list expect it enabled.
const QStringList DisabledBots{"picManualBots", "picAutoBots",       "cmbBotTeam",        "Label24",
                               "lblBotCount",   "Label33",           "Label34",           "cmbAutoBotSkill",
                               "txtMinBots",    "chkDisableBotChat", "chkAutoSelectBots", "Label31",
                               "txtRandomBots"};
// The three boxes switch together: disabled for game types 0 and 1, enabled for 2 and 3.
const QStringList TeamOptions{"chkFriendly", "chkAutoJoin", "chkAutoBalance"};
// Frame1 is left out on purpose. Server type 1 enables these fields but not Frame1, so the rows
// for types 0 and 2 add it themselves.
const QStringList NetworkFields{"txtNetIP", "txtNetPort", "Label12", "Label13", "Label14"};

} // namespace

// QtTest runs each private slot as a test, except that a slot ending in _data supplies the rows
// for its namesake, which then runs once per row. Each test builds its own RulesFixture, so no
// test depends on what an earlier one left behind.
class TestOptionRules : public QObject {
    Q_OBJECT
private slots:
    void interlocks_data();
    void interlocks();
    void friendlyFireLineFollowsItsBox_data();
    void friendlyFireLineFollowsItsBox();
    void mapSuggestion_data();
    void mapSuggestion();
    void suggestionAsksAgainAndNotAtStart();
    void synchronousClients_data();
    void synchronousClients();
    void synchronousClientsStoredTicked();
    void editIncludedConfig();
    void screenshots();
};

// A row goes through three stages: options stored before the start, steps after it, then the
// expected state. An option that a row doesn't store has its default, and several rows lean on
// that: "ticking warm-up" stores nothing and needs the box to start unticked, since a click only
// toggles it.
void TestOptionRules::interlocks_data() {
    // The values of each row below must follow the order and types of these columns.
    QTest::addColumn<QStringList>("stored");   // "Section/Key=value"
    QTest::addColumn<QStringList>("steps");    // after the start, see act()
    // A control that a row names in neither list is simply not checked, so leaving one out claims
    // nothing about it.
    QTest::addColumn<QStringList>("enabled");  // own state enabled
    QTest::addColumn<QStringList>("disabled"); // own state disabled
    QTest::addColumn<QStringList>("values");   // "NAME=value" kept as they were
    QTest::addColumn<QString>("front");        // the bot panel in front, "" not checked

    // Log file (R2, R3)
    QTest::newRow("log file off at start")
        << QStringList{"Advanced/SpecifyLog=0"} << QStringList{} << QStringList{"chkLogFile"}
        << QStringList{"Frame11", "txtLogFile", "chkDateLog"} << QStringList{} << "";
    // The tick must survive although its box is disabled: a rule changes the enabled state and
    // never the stored value.
    QTest::newRow("stored date-coded log without a log file")
        << QStringList{"Advanced/SpecifyLog=0", "Advanced/DateCodeLog=1"} << QStringList{} << QStringList{}
        << QStringList{"Frame11", "txtLogFile", "chkDateLog"} << QStringList{"chkDateLog=1"} << "";
    QTest::newRow("log file on at start")
        << QStringList{"Advanced/SpecifyLog=1"} << QStringList{}
        << QStringList{"Frame11", "txtLogFile", "chkDateLog"} << QStringList{} << QStringList{} << "";
    // Two rules meet here. The log file enables the group, but the date code keeps the name
    // disabled, so txtLogFile changes lists compared with the row above.
    QTest::newRow("log file on, date-coded at start")
        << QStringList{"Advanced/SpecifyLog=1", "Advanced/DateCodeLog=1"} << QStringList{}
        << QStringList{"Frame11", "chkDateLog"} << QStringList{"txtLogFile"} << QStringList{} << "";
    // The click turns only chkLogFile from 1 to 0. The date tick and the name stay, so ticking the
    // box again would find them unchanged.
    QTest::newRow("unticking the log file keeps the values")
        << QStringList{"Advanced/SpecifyLog=1", "Advanced/DateCodeLog=1", "Advanced/LogName=server.log"}
        << QStringList{"click chkLogFile"} << QStringList{}
        << QStringList{"Frame11", "txtLogFile", "chkDateLog"}
        << QStringList{"chkLogFile=0", "chkDateLog=1", "txtLogFile=server.log"} << "";
    // Enabling the group must not enable the name blindly. The date code was ticked while its own
    // box was disabled, and it still counts.
    QTest::newRow("ticking the log file with the date code ticked")
        << QStringList{"Advanced/DateCodeLog=1"} << QStringList{"click chkLogFile"}
        << QStringList{"Frame11", "chkDateLog"} << QStringList{"txtLogFile"} << QStringList{"chkLogFile=1"}
        << "";
    QTest::newRow("ticking the date code disables the name")
        << QStringList{"Advanced/SpecifyLog=1"} << QStringList{"click chkDateLog"}
        << QStringList{"chkDateLog"} << QStringList{"txtLogFile"} << QStringList{"chkDateLog=1"} << "";
    // The reverse of the row above: the name becomes usable again as soon as the date code is
    // unticked, with the log file still on.
    QTest::newRow("unticking the date code enables the name")
        << QStringList{"Advanced/SpecifyLog=1", "Advanced/DateCodeLog=1"} << QStringList{"click chkDateLog"}
        << QStringList{"txtLogFile", "chkDateLog"} << QStringList{} << QStringList{"chkDateLog=0"} << "";

    // Warm-up (R1), shutdown choice (R4), password (R5), CD drive (R6)
    QTest::newRow("warm-up off at start")
        << QStringList{"Options/WarmUp=0"} << QStringList{} << QStringList{} << QStringList{"txtWarmUpTime"}
        << QStringList{"txtWarmUpTime=20"} << "";
    QTest::newRow("warm-up on at start")
        << QStringList{"Options/WarmUp=1"} << QStringList{} << QStringList{"txtWarmUpTime"} << QStringList{}
        << QStringList{} << "";
    // Covers the change after the start, where the rows before cover the state that the start
    // itself sets up.
    QTest::newRow("ticking warm-up") << QStringList{} << QStringList{"click chkWarmUp"}
                                     << QStringList{"txtWarmUpTime"} << QStringList{} << QStringList{} << "";
    QTest::newRow("shutdown choice off at start")
        << QStringList{} << QStringList{} << QStringList{} << QStringList{"optClose", "optMinimize"}
        << QStringList{} << "";
    QTest::newRow("ticking the start state")
        << QStringList{} << QStringList{"click chkStartState"} << QStringList{"optClose", "optMinimize"}
        << QStringList{} << QStringList{} << "";
    // The password is loaded into its box even though the requirement is off and the box is
    // disabled, so the stored text is not lost.
    QTest::newRow("no password required at start")
        << QStringList{"General/Password=secret"} << QStringList{} << QStringList{}
        << QStringList{"txtServerPW", "txtPrivateClients", "lblPrivateClients"}
        << QStringList{"txtServerPW=secret"} << "";
    QTest::newRow("ticking the password requirement")
        << QStringList{} << QStringList{"click chkRequirePassword"}
        << QStringList{"txtServerPW", "txtPrivateClients", "lblPrivateClients"} << QStringList{}
        << QStringList{} << "";
    QTest::newRow("CD drive ticked at start")
        << QStringList{"Advanced/SpecifyCD=1", "Advanced/CDLetter=D:"} << QStringList{}
        << QStringList{"txtCDROM"} << QStringList{} << QStringList{"txtCDROM=D:"} << "";
    // The drive letter stays in the disabled box after the untick.
    QTest::newRow("unticking the CD drive")
        << QStringList{"Advanced/SpecifyCD=1", "Advanced/CDLetter=D:"} << QStringList{"click chkSpecifyCD"}
        << QStringList{} << QStringList{"txtCDROM"} << QStringList{"txtCDROM=D:"} << "";

    // Bot type (R10) with the two bot check boxes (R7, R8, R9)
    QTest::newRow("Disable Bots at start")
        << QStringList{"Bots/Enabled=0"} << QStringList{}
        << QStringList{"BotList", "Label16", "cmbBotSkill", "chkNoBotJump", "chkRocketJump", "cmbBotType"}
        << DisabledBots << QStringList{} << "picManualBots";
    // Bot type 0 alone leaves the skill controls enabled, as the row above shows. The random-skill
    // tick is what disables them here.
    QTest::newRow("Disable Bots with random skill")
        << QStringList{"Bots/Enabled=0", "Bots/RandomSkill=1"} << QStringList{} << QStringList{"BotList"}
        << QStringList{"Label16", "cmbBotSkill", "txtRandomBots"} << QStringList{} << "";
    QTest::newRow("User-Definable at start")
        << QStringList{"Bots/Enabled=1"} << QStringList{}
        << QStringList{"picManualBots",     "BotList",          "cmbBotSkill", "cmbBotTeam",
                       "Label16",           "Label24",          "lblBotCount", "chkDisableBotChat",
                       "chkAutoSelectBots", "chkRandomBotSkill"}
        << QStringList{"txtRandomBots", "Label31"} << QStringList{} << "picManualBots";
    // Randomizing swaps the two ways to pick bots: the number box becomes enabled and the manual
    // list disabled.
    QTest::newRow("User-Definable with Randomize Bots")
        << QStringList{"Bots/Enabled=1", "Bots/AutoSelBots=1"} << QStringList{}
        << QStringList{"txtRandomBots", "Label31", "chkAutoSelectBots"} << QStringList{"BotList"}
        << QStringList{} << "picManualBots";
    // The opposite swap after a click. The number 4 stays in its box although the box is now
    // disabled.
    QTest::newRow("unticking Randomize Bots")
        << QStringList{"Bots/Enabled=1", "Bots/AutoSelBots=1", "Bots/RandomBotNum=4"}
        << QStringList{"click chkAutoSelectBots"} << QStringList{"BotList"}
        << QStringList{"txtRandomBots", "Label31"} << QStringList{"txtRandomBots=4"} << "";
    QTest::newRow("ticking Randomize Bot Skill")
        << QStringList{"Bots/Enabled=1"} << QStringList{"click chkRandomBotSkill"} << QStringList{}
        << QStringList{"Label16", "cmbBotSkill"} << QStringList{"chkRandomBotSkill=1"} << "";
    // Type 2 leaves BotList enabled but disables the randomize box along with its number and
    // label, whatever the tick says.
    QTest::newRow("Automatic at start")
        << QStringList{"Bots/Enabled=2"} << QStringList{}
        << QStringList{"picAutoBots",       "Label33", "Label34",      "cmbAutoBotSkill", "txtMinBots",
                       "chkDisableBotChat", "BotList", "chkNoBotJump", "chkRocketJump"}
        << QStringList{"chkAutoSelectBots", "Label31", "txtRandomBots"} << QStringList{} << "picAutoBots";
    // Both ticks are stored while type 2 is active. Going back to type 1 must apply them again, so
    // BotList and the skill controls end up disabled and not merely enabled with the panel.
    QTest::newRow("Automatic back to User-Definable follows both check boxes")
        << QStringList{"Bots/Enabled=2", "Bots/AutoSelBots=1", "Bots/RandomSkill=1"}
        << QStringList{"choose cmbBotType 1"}
        << QStringList{"picManualBots", "chkAutoSelectBots", "txtRandomBots", "Label31"}
        << QStringList{"BotList", "Label16", "cmbBotSkill"} << QStringList{"chkAutoSelectBots=1"}
        << "picManualBots";
    // The panel in front depends on the path taken. A start with type 0 shows picManualBots, but
    // changing from 2 to 0 leaves picAutoBots where it was, now disabled.
    QTest::newRow("Automatic to Disable Bots keeps the panel in front")
        << QStringList{"Bots/Enabled=2"} << QStringList{"choose cmbBotType 0"} << QStringList{"BotList"}
        << DisabledBots << QStringList{} << "picAutoBots";

    // Team options (R11)
    QTest::newRow("Free for all at start")
        << QStringList{"General/GameType=0", "Options/FriendlyFire=1"} << QStringList{} << QStringList{}
        << TeamOptions << QStringList{"chkFriendly=1", "chkAutoJoin=1", "chkAutoBalance=1"} << "";
    QTest::newRow("Tournament at start") << QStringList{"General/GameType=1"} << QStringList{}
                                         << QStringList{} << TeamOptions << QStringList{} << "";
    QTest::newRow("Team Play at start") << QStringList{"General/GameType=2"} << QStringList{} << TeamOptions
                                        << QStringList{} << QStringList{} << "";
    QTest::newRow("Capture the Flag at start") << QStringList{"General/GameType=3"} << QStringList{}
                                               << TeamOptions << QStringList{} << QStringList{} << "";
    // Starts on the default game type, so the choice of row 2 is what has to enable the boxes.
    QTest::newRow("choosing Team Play")
        << QStringList{"Options/FriendlyFire=1"} << QStringList{"choose cmbGameType 2"} << TeamOptions
        << QStringList{} << QStringList{"chkFriendly=1"} << "";
    // The three ticks are 1, 0 and 1, a mix that would show up any rule that set or cleared them
    // all while disabling.
    QTest::newRow("choosing Free for all after Capture the Flag keeps the ticks")
        << QStringList{"General/GameType=3", "Options/FriendlyFire=1", "Options/AutoJoin=0"}
        << QStringList{"choose cmbGameType 0"} << QStringList{} << TeamOptions
        << QStringList{"chkFriendly=1", "chkAutoJoin=0", "chkAutoBalance=1"} << "";

    // Server type (R12, R13)
    QTest::newRow("Listen Server at start")
        << QStringList{"Options/ServerType=0", "Network/NetIP=10.0.0.1"} << QStringList{}
        << QStringList{"txtHunkMegs"} << (NetworkFields + QStringList{"Frame1"})
        << QStringList{"txtNetIP=10.0.0.1"} << "";
    // The middle case: the address and port fields are open, yet Frame1 stays disabled. Type 2
    // below enables both.
    QTest::newRow("Private Server at start") << QStringList{"Options/ServerType=1"} << QStringList{}
                                             << NetworkFields << QStringList{"Frame1"} << QStringList{} << "";
    QTest::newRow("Dedicated Server at start")
        << QStringList{"Options/ServerType=2"} << QStringList{} << (NetworkFields + QStringList{"Frame1"})
        << QStringList{} << QStringList{} << "";
    // Repeats the state of a start with type 0, but reached from type 2, where everything was
    // enabled before.
    QTest::newRow("choosing Listen Server")
        << QStringList{"Options/ServerType=2"} << QStringList{"choose cmbServerType 0"} << QStringList{}
        << (NetworkFields + QStringList{"Frame1"}) << QStringList{} << "";
    QTest::newRow("choosing Private Server")
        << QStringList{"Options/ServerType=0"} << QStringList{"choose cmbServerType 1"} << NetworkFields
        << QStringList{"Frame1"} << QStringList{} << "";

    // "Edit" of the include-config box (R14)
    QTest::newRow("no include file at start") << QStringList{} << QStringList{} << QStringList{}
                                              << QStringList{"cmdEditCfg"} << QStringList{} << "";
    QTest::newRow("stored include file") << QStringList{"Network/Config=server.cfg"} << QStringList{}
                                         << QStringList{"cmdEditCfg"} << QStringList{} << QStringList{} << "";
    QTest::newRow("one character typed")
        << QStringList{} << QStringList{"type txtCfg a"} << QStringList{"cmdEditCfg"} << QStringList{}
        << QStringList{"txtCfg=a"} << "";
    // Typing "a" enables the button and the backspace empties the box again, so the rule has to
    // react to each edit and not just to the first. The expected value after "=" is empty.
    QTest::newRow("all characters deleted")
        << QStringList{} << QStringList{"type txtCfg a", "backspace txtCfg"} << QStringList{}
        << QStringList{"cmdEditCfg"} << QStringList{"txtCfg="} << "";
    // The step ends in two blanks: the first separates the name from the text, the second is the
    // character typed. The button looks at whether there is text, without trimming it.
    QTest::newRow("a blank counts as text")
        << QStringList{} << QStringList{"type txtCfg  "} << QStringList{"cmdEditCfg"} << QStringList{}
        << QStringList{"txtCfg= "} << "";
}

// Runs one row: store, start, steps, then the checks. Values and the front panel are read after
// the steps too, so they describe the final state only.
void TestOptionRules::interlocks() {
    QFETCH(QStringList, stored);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, enabled);
    QFETCH(QStringList, disabled);
    QFETCH(QStringList, values);
    QFETCH(QString, front);

    // A new fixture for each row keeps one row's stored options and window out of the next.
    RulesFixture f;
    f.store(stored);
    // The options have to be stored before this call, because the start is what reads them into
    // the controls.
    MainWindow& w = f.start();
    for (const QString& step : steps)
        act(f, step);

    for (const QString& name : enabled)
        QVERIFY2(ownEnabled(f.driver->find(name)), qPrintable(name + QStringLiteral(" is disabled")));
    for (const QString& name : disabled)
        QVERIFY2(!ownEnabled(f.driver->find(name)), qPrintable(name + QStringLiteral(" is enabled")));
    for (const QString& v : values) {
        // Cuts at the first "=" only: the name is before it, and the rest is the value, even if
        // that held another "=" or is empty as in "txtCfg=".
        const QString name = v.section(u'=', 0, 0);
        QCOMPARE(valueOf(f, name), v.section(u'=', 1));
    }
    if (!front.isEmpty()) {
        // Of two siblings the later child lies in front.
        const QObjectList siblings = w.picManualBots->parentWidget()->children();
        // With picManualBots at child 4 and picAutoBots at child 5, the comparison is false and
        // picAutoBots counts as the one in front.
        const bool manualInFront = siblings.indexOf(w.picManualBots) > siblings.indexOf(w.picAutoBots);
        QCOMPARE(manualInFront ? QStringLiteral("picManualBots") : QStringLiteral("picAutoBots"), front);
    }
    // No row may raise a question. That is why the game type steps in the table choose only 0 and
    // 2, which never offer maps.
    QVERIFY(f.prompter.boxes().isEmpty());
}

// The configuration writes the friendly-fire line exactly while its box is
// enabled, and the box is enabled exactly for the team games.
void TestOptionRules::friendlyFireLineFollowsItsBox_data() {
    // The type chosen after the start, not the stored one.
    QTest::addColumn<int>("gameType");
    QTest::addColumn<bool>("line");
    QTest::newRow("Free for all") << 0 << false;
    QTest::newRow("Tournament") << 1 << false;
    QTest::newRow("Team Play") << 2 << true;
    QTest::newRow("Capture the Flag") << 3 << true;
}

// Ties the two effects of one rule together: the state of the box and the line in the written
// configuration must both match the same flag.
void TestOptionRules::friendlyFireLineFollowsItsBox() {
    QFETCH(int, gameType);
    QFETCH(bool, line);
    RulesFixture f;
    // The tick is stored so that a missing line can only come from the disabled box. The start
    // uses another type than the one tested, 3 for type 0 and 0 for the others, so that the choice
    // below is a real change.
    f.store({QStringLiteral("Options/FriendlyFire=1"),
             QStringLiteral("General/GameType=%1").arg(gameType == 0 ? 3 : 0)});
    MainWindow& w = f.start();
    act(f, QStringLiteral("choose cmbGameType %1").arg(gameType));
    QCOMPARE(ownEnabled(w.chkFriendly), line);

    const QString cfg = f.dir.filePath(QStringLiteral("out.cfg"));
    // Written straight to a file in the fixture's folder, so the check covers the text that
    // results and not the window's own save path.
    QVERIFY(w.WriteConfig(cfg, false, QString()).ok());
    QFile file(cfg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // One comparison checks both directions: the line has to be there for types 2 and 3 and absent
    // for 0 and 1.
    QCOMPARE(file.readAll().contains("seta g_friendlyFire 1"), line);
}

// The question comes when the highlighted maps differ in any way from the maps that match the
// chosen type. The rows vary that difference: too few, too many, equal, none to match, and names
// that differ in case.
void TestOptionRules::mapSuggestion_data() {
    QTest::addColumn<QStringList>("available");   // the Available list
    QTest::addColumn<QStringList>("highlighted"); // of those
    QTest::addColumn<int>("gameType");
    QTest::addColumn<QString>("title"); // of the question, "" for none
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QStringList>("selected"); // the Selected list afterwards

    // The Selected list before every row.
    const QStringList before{"q3dm1", "q3ctf1"};
    // The Available maps mix the kinds, and the two lists below keep this order, because the
    // Selected list is compared in order as well.
    const QStringList maps{"q3dm1", "q3ctf1", "q3tourney2", "q3ctf2", "q3tourney4"};
    const QStringList tourney{"q3tourney2", "q3tourney4"};
    const QStringList ctf{"q3ctf1", "q3ctf2"};
    QTest::newRow("Tournament, nothing highlighted: Yes")
        << maps << QStringList{} << 1 << "Tourney Suggestion" << true << tourney;
    // "No" changes nothing: the Selected list stays as the test had filled it.
    QTest::newRow("Tournament, nothing highlighted: No")
        << maps << QStringList{} << 1 << "Tourney Suggestion" << false << before;
    // The highlight already equals the matching set, so there is nothing to offer. The answer
    // given in such a row is never used.
    QTest::newRow("Tournament, the tour maps highlighted") << maps << tourney << 1 << "" << false << before;
    // One of two matching maps is highlighted, so the sets differ and the question comes.
    QTest::newRow("Tournament, one tour map highlighted")
        << maps << QStringList{"q3tourney2"} << 1 << "Tourney Suggestion" << false << before;
    // Both matching maps are highlighted, but q3dm1 is too. Containing the right maps isn't
    // enough; the highlight must be exactly those.
    QTest::newRow("Tournament, another map highlighted too")
        << maps << QStringList{"q3tourney2", "q3tourney4", "q3dm1"} << 1 << "Tourney Suggestion" << false
        << before;
    // With no maps at all, the highlight and the matches are both empty, hence equal, and no
    // question comes.
    QTest::newRow("Tournament, empty list") << QStringList{} << QStringList{} << 1 << "" << false << before;
    // The question looks for "tour", the Tourney button for "tourney".
    QTest::newRow("Tournament, tour asks, Yes selects no tour map")
        << QStringList{"detour", "q3tourney2"} << QStringList{} << 1 << "Tourney Suggestion" << true
        << QStringList{"q3tourney2"};
    // The question's match is case-sensitive: Q3TOURNEY9 is not highlighted, and yet nothing is
    // asked, because only q3tourney2 counts as a match.
    QTest::newRow("Tournament, capitals are no tourney map")
        << QStringList{"Q3TOURNEY9", "q3tourney2"} << QStringList{"q3tourney2"} << 1 << "" << false << before;
    // The highlighted map is no match for the question, so the sets differ and it asks. Yes still
    // ends with that map in the Selected list.
    QTest::newRow("Tournament, capitals highlighted alone: Yes selects them")
        << QStringList{"Q3TOURNEY9"} << QStringList{"Q3TOURNEY9"} << 1 << "Tourney Suggestion" << true
        << QStringList{"Q3TOURNEY9"};
    QTest::newRow("Capture the Flag, nothing highlighted: Yes")
        << maps << QStringList{} << 3 << "CTF Suggestion" << true << ctf;
    QTest::newRow("Capture the Flag, nothing highlighted: No")
        << maps << QStringList{} << 3 << "CTF Suggestion" << false << before;
    QTest::newRow("Capture the Flag, the ctf maps highlighted") << maps << ctf << 3 << "" << false << before;
    // The only map is not counted as a ctf map and isn't highlighted, so both sides are empty and
    // no question comes.
    QTest::newRow("Capture the Flag, capitals are no ctf map")
        << QStringList{"Q3CTF9"} << QStringList{} << 3 << "" << false << before;
    QTest::newRow("Capture the Flag, capitals highlighted alone: Yes selects them")
        << QStringList{"Q3CTF9", "q3dm1"} << QStringList{"Q3CTF9"} << 3 << "CTF Suggestion" << true
        << QStringList{"Q3CTF9"};
    // Many maps with the ctf ones scattered among them: the highlight is
    // compared row by row over the whole list.
    QStringList many, manyCtf;
    // Every seventh map from 3 on is a ctf map: 3, 10, 17 up to 395, which makes 57 of 400. The
    // last one, 399, is not among them, and a row below relies on that.
    for (int i = 0; i < 400; ++i) {
        // The number is padded to three digits, giving names such as "dm000" and "ctf003".
        const QString name =
            (i % 7 == 3 ? QStringLiteral("ctf%1") : QStringLiteral("dm%1")).arg(i, 3, 10, QChar(u'0'));
        many << name;
        if (name.startsWith(QLatin1String("ctf")))
            manyCtf << name;
    }
    QTest::newRow("Capture the Flag, many maps, the scattered ctf maps highlighted")
        << many << manyCtf << 3 << "" << false << before;
    // Drops just ctf003 from the highlight, so a single row among 400 has to be enough to bring up
    // the question.
    QTest::newRow("Capture the Flag, many maps, one ctf map not highlighted")
        << many << manyCtf.mid(1) << 3 << "CTF Suggestion" << false << before;
    // Adds dm399, the very last row, so a comparison that stopped early would miss the difference.
    QTest::newRow("Capture the Flag, many maps, the last map highlighted too")
        << many << (QStringList(manyCtf) << many.last()) << 3 << "CTF Suggestion" << false << before;
    // Type 0 has no matching maps to offer, so it stays silent although the list holds both kinds
    // and nothing is highlighted.
    QTest::newRow("Free for all never asks") << maps << QStringList{} << 0 << "" << false << before;
    QTest::newRow("Team Play never asks") << maps << QStringList{} << 2 << "" << false << before;
}

// Replaces the maps found by the start with the row's own, then chooses the game type and looks at
// the question, both lists and the title.
void TestOptionRules::mapSuggestion() {
    QFETCH(QStringList, available);
    QFETCH(QStringList, highlighted);
    QFETCH(int, gameType);
    QFETCH(QString, title);
    QFETCH(bool, yes);
    QFETCH(QStringList, selected);

    RulesFixture f;
    // Start on a game type that is not the one chosen below.
    f.store({QStringLiteral("General/GameType=%1").arg(gameType == 2 ? 0 : 2)});
    MainWindow& w = f.start();
    {
        // Lives only in this block, so it covers the refilling of the lists and is gone before the
        // game type is chosen.
        MainWindow::Quiet quiet(w);
        w.MapList->clear();
        for (const QString& name : available)
            w.addAvailableMap(name);
        // Goes by the text of each row and not by its position, so the highlight is right whatever
        // order the list keeps its maps in.
        for (int i = 0; i < w.MapList->count(); ++i)
            w.MapList->setRowSelected(i, highlighted.contains(w.MapList->text(i)));
        w.SelMap->clear();
        // Must be the same two names in the same order as "before" in the data function, since
        // rows that expect no change compare with that.
        w.SelMap->addItems({QStringLiteral("q3dm1"), QStringLiteral("q3ctf1")});
    }
    // Queued in every row, also where no question is expected. There the check for empty boxes
    // proves that it was not needed.
    f.prompter.queue(yes ? Prompter::Answer::Yes : Prompter::Answer::No);

    act(f, QStringLiteral("choose cmbGameType %1").arg(gameType));
    // The new game type stands whichever answer is given; the question is about the maps only.
    QCOMPARE(w.cmbGameType->currentIndex(), gameType);
    if (title.isEmpty()) {
        QVERIFY(f.prompter.boxes().isEmpty());
    } else {
        QCOMPARE(f.prompter.boxes().size(), 1);
        const auto& box = f.prompter.boxes().first();
        QCOMPARE(box.title, title);
        // Only types 1 and 3 reach this branch with a title, so anything other than 1 means the
        // CTF wording.
        QCOMPARE(box.text,
                 gameType == 1
                     ? QStringLiteral("Would you like to automatically select all tourney maps only?")
                     : QStringLiteral("Would you like to automatically select all CTF maps only?"));
        QCOMPARE(box.buttons, Prompter::Buttons::YesNo);
        QCOMPARE(box.icon, Prompter::Icon::Question);
    }
    QStringList now;
    for (int i = 0; i < w.SelMap->count(); ++i)
        now.append(w.SelMap->item(i)->text());
    // Compares order as well as content.
    QCOMPARE(now, selected);
    // The count in the title is checked after Yes, when the offer itself has refilled the list:
    // two tourney maps give "2 Maps Selected".
    if (yes)
        QCOMPARE(w.Frame15->title(), QStringLiteral("%1 Maps Selected").arg(selected.size()));
    // The offer reads the highlighting and leaves it alone.
    for (int i = 0; i < w.MapList->count(); ++i)
        QCOMPARE(w.MapList->isRowSelected(i), highlighted.contains(w.MapList->text(i)));
}

// The game type set by the start asks nothing, even with tourney maps to
// offer; each later choice asks, also the same type chosen again.
void TestOptionRules::suggestionAsksAgainAndNotAtStart() {
    RulesFixture f;
    f.store({QStringLiteral("General/GameType=1")});
    MainWindow& w = f.start();
    QCOMPARE(w.cmbGameType->currentIndex(), 1);
    // Without maps no question could come at all, and the check for silence on the next line would
    // prove nothing.
    QVERIFY(w.MapList->count() > 0);
    QVERIFY(f.prompter.boxes().isEmpty());
    QVERIFY(!w.MainLoading);

    // A default and not a queued answer, because more than one question is expected below.
    f.prompter.setDefaultAnswer(Prompter::Answer::Yes);
    act(f, QStringLiteral("choose cmbGameType 0"));
    QVERIFY(f.prompter.boxes().isEmpty());
    act(f, QStringLiteral("choose cmbGameType 1"));
    act(f, QStringLiteral("choose cmbGameType 0"));
    // The second question shows that a Yes does not settle the matter: the highlighting was left
    // as it was, so it still differs from the tourney maps.
    act(f, QStringLiteral("choose cmbGameType 1"));
    // One box for each of the two choices of type 1, none for the two choices of type 0.
    QCOMPARE(f.prompter.boxes().size(), 2);
    QCOMPARE(f.prompter.boxes().at(1).title, QStringLiteral("Tourney Suggestion"));
}

void TestOptionRules::synchronousClients_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes keeps the tick") << true;
    QTest::newRow("No unticks without a second question") << false;
}

// Follows a click through the question to the final tick, then clicks once more to see whether
// that asks again.
void TestOptionRules::synchronousClients() {
    QFETCH(bool, yes);
    RulesFixture f;
    MainWindow& w = f.start();
    f.prompter.queue(yes ? Prompter::Answer::Yes : Prompter::Answer::No);
    act(f, QStringLiteral("click chkDemoRecording"));

    // After No the window takes the tick back itself. That change must not count as another tick
    // by the user, or a second box would be here.
    QCOMPARE(f.prompter.boxes().size(), 1);
    const auto& box = f.prompter.boxes().first();
    QCOMPARE(box.text,
             QStringLiteral("Turning this feature on is likely to cause severe performance issues for your "
                            "clients.\r\rAre you sure you want to do this?"));
    QCOMPARE(box.title, QStringLiteral("Warning"));
    QCOMPARE(box.buttons, Prompter::Buttons::YesNo);
    QCOMPARE(box.icon, Prompter::Icon::Question);
    QCOMPARE(w.checkValue(w.chkDemoRecording), yes ? 1 : 0);

    // Unticking, or ticking again after No, as the case may be.
    f.driver->click(QStringLiteral("chkDemoRecording"));
    // After Yes the box is ticked, so the second click unticks it without asking and the count
    // stays 1. After No it is unticked, so the click ticks it again and a second question comes.
    QCOMPARE(f.prompter.boxes().size(), yes ? 1 : 2);
}

// A stored tick asks during the start; No is what the next save stores.
void TestOptionRules::synchronousClientsStoredTicked() {
    RulesFixture f;
    f.store({QStringLiteral("Options/AllowDemoRecording=1")});
    // Queued before the start, because the question comes while start() is still loading the
    // options.
    f.prompter.queue(Prompter::Answer::No);
    MainWindow& w = f.start();
    QCOMPARE(f.prompter.boxes().size(), 1);
    QCOMPARE(f.prompter.boxes().first().title, QStringLiteral("Warning"));
    QCOMPARE(w.checkValue(w.chkDemoRecording), 0);
    QVERIFY(w.SaveSettings());
    // The fallback is an empty string, so a key that was not written fails here just like a kept
    // "1".
    QCOMPARE(f.settings.read(QStringLiteral("Options"), QStringLiteral("AllowDemoRecording"), QString()),
             QStringLiteral("0"));
}

// The name as it stands, below the game's baseq3, as one argument; when no
// program can be started for it nothing more happens.
void TestOptionRules::editIncludedConfig() {
    // The opener stands in for the program start: it records the path asked for and returns the
    // answer set here.
    RulesFixture f;
    f.store({QStringLiteral("Network/Config=server.cfg")});
    MainWindow& w = f.start();
    act(f, QStringLiteral("click cmdEditCfg"));
    QCOMPARE(f.opener.files, QStringList{f.gameDir + QStringLiteral("/baseq3/server.cfg")});

    // From now on the opener reports that no program could be started.
    f.opener.answer = false;
    // The text typed is " my", added to the stored name, so the box holds "server.cfg my". The
    // blank must stay inside the one path and not split it.
    act(f, QStringLiteral("type txtCfg  my"));
    f.driver->click(QStringLiteral("cmdEditCfg"));
    // The failed attempt is recorded too, so two entries show that the second click did reach the
    // opener.
    QCOMPARE(f.opener.files.size(), 2);
    QCOMPARE(f.opener.files.last(), f.gameDir + QStringLiteral("/baseq3/server.cfg my"));
    // A failed start gives no message, and the window stays open.
    QVERIFY(f.prompter.boxes().isEmpty());
    QVERIFY(w.isVisible());
}

// Pictures of the pages with controls greyed by the rules, for looking at.
void TestOptionRules::screenshots() {
    const QString folder = qEnvironmentVariable("BRINDLOCK_SCREENS");
    // Without the folder the test counts as skipped and not as passed, so ordinary runs write no
    // pictures.
    if (folder.isEmpty())
        QSKIP("set BRINDLOCK_SCREENS to a folder to save pictures of the pages");
    RulesFixture f;
    // Chosen so that several rules disable something at once: type 0 servers the network fields,
    // game type 0 the team options, the two random ticks the bot list and skill, and the log
    // setting its whole group.
    f.store({QStringLiteral("Options/ServerType=0"), QStringLiteral("General/GameType=0"),
             QStringLiteral("Bots/Enabled=1"), QStringLiteral("Bots/AutoSelBots=1"),
             QStringLiteral("Bots/RandomSkill=1"), QStringLiteral("Bots/RandomBotNum=4"),
             QStringLiteral("Advanced/SpecifyLog=0"), QStringLiteral("Advanced/DateCodeLog=1"),
             QStringLiteral("Advanced/LogName=server.log"), QStringLiteral("Network/HunkMegs=1024")});
    MainWindow& w = f.start();
    QDir().mkpath(folder);
    // One control from each page, used only to open that page. The loop below runs over exactly
    // these five entries, so its bound has to change with the list.
    const char* onPage[] = {"txtServerName", "BotList", "MapList", "txtQuad", "txtNetIP"};
    for (int page = 0; page < 5; ++page) {
        f.enterPageOf(QString::fromLatin1(onPage[page]));
        // Lets pending layout and paint events run, so that the picture shows the page just
        // entered.
        QCoreApplication::processEvents();
        // The files are numbered by position in the array, rules-page0.png to rules-page4.png. A
        // picture that can't be saved fails the test.
        QVERIFY(w.grab().save(QStringLiteral("%1/rules-page%2.png").arg(folder).arg(page)));
    }
}

// Supplies main() with the application object that the widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestOptionRules)
#include "tst_OptionRules.moc"
