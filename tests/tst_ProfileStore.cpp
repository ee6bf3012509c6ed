/*
 * Checks how a server profile travels between its fields, a settings store and a store for
 * secrets. A load works in groups: unusable text brings up one error box and ends its group, while
 * the other groups are still read. A save writes its keys in a fixed order and stops at the first
 * write that fails. Passwords belong in the secret store, with only a marker in the settings, and
 * both stay as they were when the keyring cannot be used. The number of bot names decides how many
 * roster keys are read, so the tests set the names before they load.
 */
#include "IniSettingsStore.h"
#include "ProfileCompare.h"
#include "ProfileStore.h"
#include "ProfileTestStores.h"
#include "ScriptedPrompter.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <stdexcept>

namespace {

// The ending shared by the expected error texts. They are compared in full, so the wording and the
// line breaks have to match exactly.
const QString Continue = QStringLiteral("\r\rYou may continue, but please notify Tarvick of this error.");

// A profile whose fields all differ from the defaults, with a small roster,
// so that a load that leaves a field alone shows.
ServerProfile dirtyProfile(int rosterLength = 3) {
    return everyFieldChanged(rosterLength);
}

// Gives the texts in the order shown, so one comparison checks the number, the order and the
// wording of the boxes.
QStringList boxTexts(const ScriptedPrompter& prompter) {
    QStringList texts;
    for (const auto& box : prompter.boxes())
        texts.append(box.text);
    return texts;
}

} // namespace

// Each slot builds its own stores, prompter and profile, so no slot depends on another having run.
class TestProfileStore : public QObject {
    Q_OBJECT
private slots:
    void emptyStoreGivesEveryDefault();
    void saveThenLoadRestoresEveryField();
    void savedTextsByKind();
    void gameType_data();
    void gameType();
    void lastTab_data();
    void lastTab();
    void flagsTakeWordsAndNumbers_data();
    void flagsTakeWordsAndNumbers();
    void unusableTextFailsOnlyItsGroup_data();
    void unusableTextFailsOnlyItsGroup();
    void valuesBeforeAFailureStay();
    void failingHookFailsItsGroup();
    void loadShowsValuesAndRunsProceduresInOrder();
    void saveOrder();
    void saveStopsAtFirstFailingWrite();
    void saveToUnwritableFileFails();
    void rosterBeyondTheTables();
    void rosterKeysFollowPositions();
    void passwordsWithoutKeyring();
    void lockedKeyringKeepsStoredPasswords();
};

void TestProfileStore::emptyStoreGivesEveryDefault() {
    MemorySettingsStore settings;
    MemorySecretStore secrets;
    ScriptedPrompter prompter;
    ProfileStore store(settings, secrets, prompter);

    // Starting from changed values shows that an absent key sets its field to the default and does
    // not merely leave it alone.
    ServerProfile p = dirtyProfile(3);
    store.load(p);

    // The expected values come from a newly made profile. The literal checks further down still
    // notice when a default itself is changed.
    ServerProfile want;
    want.botSelected = {false, false, false};
    // Table entries past the roster are not read.
    const ServerProfile dirty = dirtyProfile(3);
    // Positions 0 to 2 must have gone back to the defaults. From position 3 on, the tables must
    // still hold what they held before the load.
    std::copy(dirty.botTeam.begin() + 3, dirty.botTeam.end(), want.botTeam.begin() + 3);
    std::copy(dirty.botSkill.begin() + 3, dirty.botSkill.end(), want.botSkill.begin() + 3);
    compareStoredFields(p, want);
    QVERIFY(prompter.boxes().isEmpty());
    // The ones worth naming.
    QCOMPARE(p.cmbServerType, 2);
    QCOMPARE(p.cmbBotType, 0);
    QCOMPARE(p.cmbBotSkill, 3);
    QCOMPARE(p.cmbAutoBotSkill, 3);
    QCOMPARE(p.chkRocketJump, 1);
    QCOMPARE(p.chkPAKCheat, 1);
    QCOMPARE(p.chkAutoJoin, 1);
    QCOMPARE(p.chkAutoBalance, 1);
    QVERIFY(p.optMinimize && !p.optClose);
    QVERIFY(p.statusWindowOpen);
    QCOMPARE(p.lastTab, 0);
    QCOMPARE(p.txtServerName, QStringLiteral("My Quake 3 Arena Server"));
    QCOMPARE(p.botTeam[1], 0);
    QCOMPARE(p.botSkill[1], 1);
}

void TestProfileStore::saveThenLoadRestoresEveryField() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("brindlock.ini"));
    MemorySecretStore secrets;
    ScriptedPrompter prompter;
    // A roster of 100 uses the team and skill tables to their last entry.
    const ServerProfile saved = everyFieldChanged(100);
    {
        // The block destroys the first settings store before the file is opened again, so the
        // values must have reached the disk.
        IniSettingsStore settings(file);
        ProfileStore store(settings, secrets, prompter);
        QVERIFY(store.save(saved));
    }
    // A later run: a new store on the same file.
    IniSettingsStore settings(file);
    // The secret store is the same object as before, since the ini file does not hold the
    // passwords themselves.
    ProfileStore store(settings, secrets, prompter);
    ServerProfile loaded;
    // The bot names do not come from the settings. Without them the roster would be empty and none
    // of its keys would be read.
    loaded.botNames = saved.botNames;
    store.load(loaded);
    compareStoredFields(loaded, saved);
    QVERIFY(prompter.boxes().isEmpty());
}

void TestProfileStore::savedTextsByKind() {
    MemorySettingsStore settings;
    MemorySecretStore secrets;
    ScriptedPrompter prompter;
    ProfileStore store(settings, secrets, prompter);
    ServerProfile p = everyFieldChanged(2);
    p.checkNewMaps = true;
    p.txtCfg = QStringLiteral("extra.cfg");
    QVERIFY(store.save(p));

    // Pins the stored form of each kind of value: flags as the words True and False, list
    // positions and check boxes as decimal numbers, with -1 for a list without a selection.
    // Existing settings files depend on these forms.
    QCOMPARE(settings.read("Settings", "CheckNewMaps", ""), QStringLiteral("True"));
    QCOMPARE(settings.read("Settings", "StatusBar", ""), QStringLiteral("False"));
    QCOMPARE(settings.read("Settings", "LastTab", ""), QStringLiteral("4"));
    QCOMPARE(settings.read("Bots", "Skill", ""), QStringLiteral("-1"));
    QCOMPARE(settings.read("Options", "AutoBalance", ""), QStringLiteral("2"));
    QCOMPARE(settings.read("Options", "StartClose", ""), QStringLiteral("True"));
    QCOMPARE(settings.read("Bots", "Selected0", ""), QStringLiteral("True"));
    QCOMPARE(settings.read("Bots", "Selected1", ""), QStringLiteral("False"));
    QCOMPARE(settings.read("Bots", "Team 1", ""), QStringLiteral("1"));
    QCOMPARE(settings.read("Bots", "Strength 1", ""), QStringLiteral("3"));
    QCOMPARE(settings.read("Network", "Config", ""), QStringLiteral("extra.cfg"));
    QCOMPARE(settings.read("Advanced", "CDLine", ""), QStringLiteral("+set sv_fps 30"));
    // The fallback "default" would come back if the key were absent, so an empty result shows that
    // an empty name was really written.
    QCOMPARE(settings.read("General", "Name", "default"), QString());
}

void TestProfileStore::gameType_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("boxes");
    // The list stands at 2 before the load.
    QTest::newRow("free for all") << "0" << 0 << QStringList();
    QTest::newRow("capture the flag") << "3" << 3 << QStringList();
    // The old number 4 is taken as position 3 without a box, so older settings keep their game
    // type.
    QTest::newRow("old capture the flag number") << "4" << 3 << QStringList();
    QTest::newRow("no selection") << "-1" << -1 << QStringList();
    // The number is printed with a place for its sign, which gives two blanks before 7 and one
    // before -2. The list stays at 2.
    QTest::newRow("no such position")
        << "7" << 2 << QStringList{QStringLiteral("Error setting Game Type to  7") + Continue};
    QTest::newRow("negative") << "-2" << 2
                              << QStringList{QStringLiteral("Error setting Game Type to -2") + Continue};
    // Text that is no number at all is expected to bring the console password message, which does
    // not repeat the stored text.
    QTest::newRow("a word") << "Tourney" << 2
                            << QStringList{QStringLiteral("Error setting console password") + Continue};
}

void TestProfileStore::gameType() {
    QFETCH(QString, stored);
    QFETCH(int, position);
    QFETCH(QStringList, boxes);
    MemorySettingsStore settings;
    MemorySecretStore secrets;
    ScriptedPrompter prompter;
    settings.set("General", "GameType", stored);
    // This key is read after the game type, so its value shows that the load went on after the
    // error box.
    settings.set("General", "AdminName", "after");
    ProfileStore store(settings, secrets, prompter);
    ServerProfile p;
    p.cmbGameType = 2;
    store.load(p);
    QCOMPARE(p.cmbGameType, position);
    QCOMPARE(boxTexts(prompter), boxes);
    for (const auto& box : prompter.boxes()) {
        QCOMPARE(box.title, QStringLiteral("Error"));
        QCOMPARE(box.buttons, Prompter::Buttons::Ok);
        QCOMPARE(box.icon, Prompter::Icon::Information);
    }
    QCOMPARE(p.txtAdminName, QStringLiteral("after"));
}

// The list stands at 3 before the load. Page 6 is turned into 0 without a box, while 7, -1 and a
// word leave the 3 in place and bring up one box.
void TestProfileStore::lastTab_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("boxes");
    QTest::newRow("last page") << "5" << 5 << 0;
    QTest::newRow("old seventh page") << "6" << 0 << 0;
    QTest::newRow("no such page") << "7" << 3 << 1;
    QTest::newRow("negative") << "-1" << 3 << 1;
    QTest::newRow("a word") << "Bots" << 3 << 1;
}

void TestProfileStore::lastTab() {
    QFETCH(QString, stored);
    QFETCH(int, page);
    QFETCH(int, boxes);
    MemorySettingsStore settings;
    MemorySecretStore secrets;
    ScriptedPrompter prompter;
    settings.set("Settings", "LastTab", stored);
    ProfileStore store(settings, secrets, prompter);
    ServerProfile p;
    p.lastTab = 3;
    store.load(p);
    QCOMPARE(p.lastTab, page);
    QCOMPARE(prompter.boxes().size(), boxes);
    // The list of boxes is empty in the good rows, so its first element may only be asked for when
    // one is expected.
    if (boxes)
        QCOMPARE(prompter.boxes().first().text, QStringLiteral("Error setting last tab") + Continue);
}

// The words are read without regard to letter case. As a number, zero is false and any of the
// others tried here is true.
void TestProfileStore::flagsTakeWordsAndNumbers_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("value");
    QTest::newRow("True") << "True" << true;
    QTest::newRow("False") << "False" << false;
    QTest::newRow("other case") << "TRUE" << true;
    QTest::newRow("zero") << "0" << false;
    QTest::newRow("minus one") << "-1" << true;
    QTest::newRow("five") << "5" << true;
}

void TestProfileStore::flagsTakeWordsAndNumbers() {
    QFETCH(QString, stored);
    QFETCH(bool, value);
    MemorySettingsStore settings;
    MemorySecretStore secrets;
    ScriptedPrompter prompter;
    settings.set("Settings", "StatusBar", stored);
    settings.set("Bots", "Selected1", stored);
    ProfileStore store(settings, secrets, prompter);
    ServerProfile p = dirtyProfile(2);
    // Both flags start as the opposite of the expected value, so a load that skipped them would
    // fail the test.
    p.statusWindowOpen = !value;
    p.botSelected = {true, !value};
    store.load(p);
    QVERIFY(prompter.boxes().isEmpty());
    QCOMPARE(p.statusWindowOpen, value);
    // Nothing is stored for position 0, so it falls back to false although it was true before the
    // load.
    QCOMPARE(p.botSelected, (QList<bool>{false, value}));
}

// Each row stores one text that its field cannot take and names the box of the group which that
// field belongs to.
void TestProfileStore::unusableTextFailsOnlyItsGroup_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("box");
    QTest::newRow("flag") << "Settings"
                          << "StatusBar"
                          << "Maybe"
                          << "Error setting status bar visibility";
    QTest::newRow("list position too high") << "Bots"
                                            << "Enabled"
                                            << "3"
                                            << "Error setting Bot Properties";
    QTest::newRow("check box 5") << "Bots"
                                 << "AutoSelBots"
                                 << "5"
                                 << "Error setting auto selected bots";
    QTest::newRow("check box word") << "Options"
                                    << "AllowDemoRecording"
                                    << "yes"
                                    << "Error setting Synch clients";
    QTest::newRow("server type") << "Options"
                                 << "ServerType"
                                 << "Dedicated"
                                 << "Error setting server type value";
    QTest::newRow("option button") << "Options"
                                   << "StartMin"
                                   << "yes"
                                   << "Error setting Shutdown options";
    // Only whole numbers are accepted for a check box, so "1.0" fails although its value would
    // fit.
    QTest::newRow("decimal") << "Options"
                             << "WarmUp"
                             << "1.0"
                             << "Error setting warm up time information";
    // A key that is present but empty counts as unusable text. Only an absent key gives the
    // default without a box.
    QTest::newRow("empty check box") << "Advanced"
                                     << "SpecifyLog"
                                     << ""
                                     << "Error setting log filename information";
    // A team is 0 or 1, so 2 is the first value beyond the range.
    QTest::newRow("bot team") << "Bots"
                              << "Team 1"
                              << "2"
                              << "Error setting Bot Properties";
    // A stored strength may go up to 4, so 5 is one too high.
    QTest::newRow("bot skill") << "Bots"
                               << "Strength 0"
                               << "5"
                               << "Error setting Bot Properties";
    QTest::newRow("auto bot skill") << "Bots"
                                    << "AutoBotSkill"
                                    << "-2"
                                    << "Error setting autobot information";
}

void TestProfileStore::unusableTextFailsOnlyItsGroup() {
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(QString, box);
    MemorySettingsStore settings;
    MemorySecretStore secrets;
    ScriptedPrompter prompter;
    // Three good values from different places in the load act as witnesses: one is read early, one
    // late and one at the very end. They show that a failure anywhere ends only its own group.
    settings.set("General", "Name", "first");   // group 3
    settings.set("Advanced", "MaxPing", "77");  // group 37
    settings.set("Advanced", "CDLetter", "E:"); // read at the end of group 38
    settings.set(section, key, stored);
    ProfileStore store(settings, secrets, prompter);
    ServerProfile p = dirtyProfile(2);
    store.load(p);

    // Exactly one box, so a failure is reported once and does not set off errors in later groups.
    QCOMPARE(boxTexts(prompter), QStringList{box + Continue});
    QCOMPARE(p.txtServerName, QStringLiteral("first"));
    QCOMPARE(p.txtMaxPing, QStringLiteral("77"));
    // The log settings and CDLetter are in one group. When SpecifyLog fails, the load leaves that
    // group before it gets to CDLetter, so "E:" does not arrive.
    if (box != QLatin1String("Error setting log filename information"))
        QCOMPARE(p.txtCDROM, QStringLiteral("E:"));
    else
        QCOMPARE(p.txtCDROM, QStringLiteral("D:")); // the rest of the failing group is lost
}

// Follows a failure in the middle of the roster. Position 0 is read in full. At position 1 the
// selection is taken, then the team "blue" fails, so strength 1 and the whole of position 2 are
// not read any more.
void TestProfileStore::valuesBeforeAFailureStay() {
    MemorySettingsStore settings;
    MemorySecretStore secrets;
    ScriptedPrompter prompter;
    settings.set("Bots", "Enabled", "2");
    settings.set("Bots", "Selected0", "True");
    settings.set("Bots", "Team 0", "1");
    settings.set("Bots", "Strength 0", "4");
    settings.set("Bots", "Selected1", "True");
    settings.set("Bots", "Team 1", "blue");
    settings.set("Bots", "Strength 1", "0");
    settings.set("Bots", "Selected2", "True");
    settings.set("Bots", "AutoSelBots", "1");
    ProfileStore store(settings, secrets, prompter);
    ServerProfile p;
    p.botNames = {"a", "b", "c"};
    // Values set beforehand, to show that the failing team and the strength after it keep what
    // they had.
    p.botTeam[1] = 0;
    p.botSkill[1] = 2;
    store.load(p);

    QCOMPARE(boxTexts(prompter), QStringList{QStringLiteral("Error setting Bot Properties") + Continue});
    QCOMPARE(p.cmbBotType, 2);
    // The third flag is false although True is stored for it, because the group ended at position
    // 1.
    QCOMPARE(p.botSelected, (QList<bool>{true, true, false}));
    QCOMPARE(p.botTeam[0], 1);
    QCOMPARE(p.botSkill[0], 4);
    QCOMPARE(p.botTeam[1], 0);
    QCOMPARE(p.botSkill[1], 2);
    // AutoSelBots is in the next group and is read as usual.
    QCOMPARE(p.chkAutoSelectBots, 1);
}

void TestProfileStore::failingHookFailsItsGroup() {
    MemorySettingsStore settings;
    MemorySecretStore secrets;
    ScriptedPrompter prompter;
    settings.set("Options", "WarmUp", "1");
    settings.set("Options", "WarmUpTime", "30");
    ProfileStore store(settings, secrets, prompter);
    QStringList procedures;
    ProfileStore::LoadHooks hooks;
    // Called after a value has been put into the profile. An exception thrown here counts as a
    // failure of the group, just like unusable text.
    hooks.valueRead = [](ProfileField f, int) {
        if (f == ProfileField::chkWarmUp)
            throw std::runtime_error("handler failed");
    };
    hooks.procedure = [&](ProfileProcedure proc) {
        if (proc == ProfileProcedure::EnableWarmUpTime)
            procedures.append("EnableWarmUpTime");
    };
    ServerProfile p;
    store.load(p, hooks);
    QCOMPARE(boxTexts(prompter),
             QStringList{QStringLiteral("Error setting warm up time information") + Continue});
    QCOMPARE(p.chkWarmUp, 1);                        // read before the failure
    QCOMPARE(p.txtWarmUpTime, QStringLiteral("20")); // lost with the rest of its group
    // The procedure belongs to the end of the group, so it must not run after a failure inside it.
    QVERIFY(procedures.isEmpty());
}

void TestProfileStore::loadShowsValuesAndRunsProceduresInOrder() {
    MemorySettingsStore settings;
    MemorySecretStore secrets;
    ScriptedPrompter prompter;
    ProfileStore store(settings, secrets, prompter);
    QStringList seen;
    ProfileStore::LoadHooks hooks;
    // An index of -1 marks a field that is not part of an array. The log gets "7" for such a field
    // with number 7, "7.1" for element 1 of an array and "P2" for procedure 2.
    hooks.valueRead = [&](ProfileField f, int index) {
        seen.append(QString::number(static_cast<int>(f)) +
                    (index >= 0 ? u'.' + QString::number(index) : QString()));
    };
    hooks.procedure = [&](ProfileProcedure proc) {
        seen.append(u'P' + QString::number(static_cast<int>(proc)));
    };
    ServerProfile p;
    p.botNames = {"a", "b"};
    store.load(p, hooks);

    // Builds the same texts as the hook above, so the expected order can be written with the names
    // of the fields.
    auto f = [](ProfileField field, int index = -1) {
        return QString::number(static_cast<int>(field)) +
               (index >= 0 ? u'.' + QString::number(index) : QString());
    };
    auto proc = [](ProfileProcedure pr) { return u'P' + QString::number(static_cast<int>(pr)); };
    using F = ProfileField;
    using P = ProfileProcedure;
    // The order matters to whoever drives controls from the hooks: a procedure comes after the
    // values of its group, and each bot's selection, team and strength come together. CheckNewMaps
    // and Config, which a save writes, have no entry here, so they do not reach the hook.
    const QStringList want = {
        f(F::StatusBar),
        f(F::SSTab1),
        f(F::txtServerName),
        f(F::txtMOTD),
        f(F::txtServerPW),
        f(F::txtConsolePW),
        f(F::cmbGameType),
        f(F::txtAdminName),
        f(F::txtAdminEmail),
        f(F::txtAdminURL),
        f(F::cmbBotType),
        f(F::cmbBotSkill),
        f(F::chkDisableBotChat),
        f(F::chkRocketJump),
        f(F::chkNoBotJump),
        f(F::BotList, 0),
        f(F::BotTeam, 0),
        f(F::BotSkill, 0),
        f(F::BotList, 1),
        f(F::BotTeam, 1),
        f(F::BotSkill, 1),
        f(F::chkAutoSelectBots),
        f(F::txtRandomBots),
        proc(P::EnableAutoSelectBots),
        f(F::cmbAutoBotSkill),
        f(F::txtMinBots),
        f(F::chkRandomBotSkill),
        proc(P::EnableBotSkill),
        proc(P::SetBotTypeControls),
        f(F::txtMaxPlayers),
        f(F::txtPlayerRespawn),
        f(F::txtInactivity),
        f(F::txtQuad),
        f(F::txtRespawn),
        f(F::chkVote),
        f(F::chkDemoRecording),
        f(F::cmbServerType),
        f(F::chkCheating),
        f(F::chkPAKCheat),
        f(F::chkFriendly),
        f(F::chkStartState),
        f(F::optClose),
        f(F::optMinimize),
        proc(P::EnableShutdownOptions),
        f(F::chkAutoJoin),
        f(F::chkAutoBalance),
        f(F::txtMaster, 0),
        f(F::txtMaster, 1),
        f(F::txtMaster, 2),
        f(F::txtMaster, 3),
        f(F::txtMaster, 4),
        f(F::chkWarmUp),
        f(F::txtWarmUpTime),
        proc(P::EnableWarmUpTime),
        f(F::txtHunkMegs),
        f(F::txtNetIP),
        f(F::txtNetPort),
        f(F::txtMaxRate),
        f(F::txtCmdParameters),
        f(F::chkNOP),
        f(F::chkSpecifyCD),
        f(F::chkRequirePassword),
        f(F::txtPrivateClients),
        f(F::txtMinPing),
        f(F::txtMaxPing),
        f(F::chkLogFile),
        f(F::chkDateLog),
        f(F::txtLogFile),
        proc(P::EnableLogFileControls),
        f(F::txtCDROM),
        proc(P::EnablePasswordControls),
    };
    QCOMPARE(seen, want);
}

void TestProfileStore::saveOrder() {
    MemorySettingsStore settings;
    MemorySecretStore secrets;
    ScriptedPrompter prompter;
    ProfileStore store(settings, secrets, prompter);
    ServerProfile p = everyFieldChanged(2);
    QVERIFY(store.save(p));
    // Not the order of the load: here the automatic bot settings come before the roster, warm-up
    // comes before the master servers, and CDLetter directly follows SpecifyCD.
    const QStringList want = {
        "Settings/CheckNewMaps",
        "Settings/StatusBar",
        "Settings/LastTab",
        "General/Name",
        "General/Motd",
        "General/Password",
        "General/RconPassword",
        "General/GameType",
        "General/AdminName",
        "General/AdminEmail",
        "General/AdminURL",
        "Bots/Enabled",
        "Bots/Skill",
        "Bots/DisableChat",
        "Bots/RocketJump",
        "Bots/NoBotJumps",
        "Bots/AutoBotSkill",
        "Bots/AutoBotCount",
        "Bots/RandomSkill",
        "Bots/Selected0",
        "Bots/Team 0",
        "Bots/Strength 0",
        "Bots/Selected1",
        "Bots/Team 1",
        "Bots/Strength 1",
        "Bots/AutoSelBots",
        "Bots/RandomBotNum",
        "Limits/MaxPlayers",
        "Limits/PlayerRespawn",
        "Limits/InactivityTimeout",
        "Options/QuadMultiplier",
        "Options/WeaponRespawn",
        "Options/AllowVoting",
        "Options/AllowDemoRecording",
        "Options/ServerType",
        "Options/EnableCheats",
        "Options/CheckClientPAKs",
        "Options/FriendlyFire",
        "Options/StartState",
        "Options/StartClose",
        "Options/StartMin",
        "Options/AutoJoin",
        "Options/AutoBalance",
        "Options/WarmUp",
        "Options/WarmUpTime",
        "Options/Master0",
        "Options/Master1",
        "Options/Master2",
        "Options/Master3",
        "Options/Master4",
        "Network/HunkMegs",
        "Network/NetIP",
        "Network/NetPort",
        "Network/MaxRate",
        "Network/Config",
        "Advanced/CDLine",
        "Advanced/NOP",
        "Advanced/SpecifyCD",
        "Advanced/CDLetter",
        "Advanced/RequirePW",
        "Advanced/PrivateClients",
        "Advanced/MinPing",
        "Advanced/MaxPing",
        "Advanced/SpecifyLog",
        "Advanced/DateCodeLog",
        "Advanced/LogName",
    };
    // The whole list is compared, so a key that is added, dropped or written twice fails the test
    // as well as one out of place.
    QCOMPARE(settings.saved(), want);
}

void TestProfileStore::saveStopsAtFirstFailingWrite() {
    MemorySettingsStore settings;
    MemorySecretStore secrets;
    ScriptedPrompter prompter;
    settings.set("Limits", "MaxPlayers", "8");
    // The failing key lies between AutoSelBots, which must be the last one written, and
    // MaxPlayers, which must keep its old value.
    settings.failOn("Bots/RandomBotNum");
    ProfileStore store(settings, secrets, prompter);
    QVERIFY(!store.save(everyFieldChanged(1)));
    QCOMPARE(settings.saved().last(), QStringLiteral("Bots/AutoSelBots"));
    QCOMPARE(settings.read("Limits", "MaxPlayers", ""), QStringLiteral("8"));
}

void TestProfileStore::saveToUnwritableFileFails() {
    QTemporaryDir dir;
    // A file where the settings folder should be: nothing can be written.
    QFile blocker(dir.filePath(QStringLiteral("brindlock")));
    // Opening it for writing creates the empty file. A path that leads through a regular file
    // cannot be created even by root, for whom a folder without write permission would be no
    // obstacle.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    IniSettingsStore settings(dir.filePath(QStringLiteral("brindlock/brindlock.ini")));
    MemorySecretStore secrets;
    ScriptedPrompter prompter;
    ProfileStore store(settings, secrets, prompter);
    QVERIFY(!store.save(ServerProfile()));
}

// The team and strength tables have 100 entries, while the selection grows with the roster. With
// 102 bots, positions 100 and 101 have a Selected key but neither of the other two.
void TestProfileStore::rosterBeyondTheTables() {
    MemorySettingsStore settings;
    MemorySecretStore secrets;
    ScriptedPrompter prompter;
    ProfileStore store(settings, secrets, prompter);
    ServerProfile p = everyFieldChanged(102);
    p.botSelected[101] = true;
    QVERIFY(store.save(p));
    QVERIFY(!settings.contains("Bots", "Team 100"));
    QVERIFY(!settings.contains("Bots", "Strength 101"));
    QCOMPARE(settings.read("Bots", "Selected101", ""), QStringLiteral("True"));

    // Besides having no place in the table, 9 is no valid team. If it were read, an error box
    // would appear, and none is expected.
    settings.set("Bots", "Team 100", "9"); // never read: no table entry
    ServerProfile loaded;
    loaded.botNames = p.botNames;
    store.load(loaded);
    QVERIFY(prompter.boxes().isEmpty());
    QCOMPARE(loaded.botSelected, p.botSelected);
    // Asking for the team of a position past the table gives 0 and does not reach outside it.
    QCOMPARE(loaded.teamOf(100), 0);
}

// The roster keys belong to positions, not names: a shorter roster leaves
// the keys past its end alone, and a longer one reads them again.
void TestProfileStore::rosterKeysFollowPositions() {
    MemorySettingsStore settings;
    MemorySecretStore secrets;
    ScriptedPrompter prompter;
    ProfileStore store(settings, secrets, prompter);
    ServerProfile three;
    three.botNames = {"Sarge", "Doom", "Major"};
    three.botSelected = {false, true, true};
    // Only position 2 gets a team and a strength of its own, so they can be recognised later under
    // another name.
    three.botTeam[2] = 1;
    three.botSkill[2] = 4;
    QVERIFY(store.save(three));

    // Reordered and shorter: position 0 is now Major and gets Sarge's marks.
    ServerProfile two;
    two.botNames = {"Major", "Doom"};
    store.load(two);
    QCOMPARE(two.botSelected, (QList<bool>{false, true}));
    two.botTeam[0] = 1;
    // Writes positions 0 and 1 only. The keys for position 2 keep what the first save put there.
    QVERIFY(store.save(two));
    QCOMPARE(settings.read("Bots", "Selected2", ""), QStringLiteral("True"));
    QCOMPARE(settings.read("Bots", "Team 2", ""), QStringLiteral("1"));
    QCOMPARE(settings.read("Bots", "Strength 2", ""), QStringLiteral("4"));

    ServerProfile again;
    again.botNames = {"Major", "Doom", "Sarge"};
    store.load(again);
    // Sarge now stands at position 2 and takes over the marks that were saved for Major there:
    // selected, team 1, strength 4. Team 1 at position 0 comes from the second save.
    QCOMPARE(again.botSelected, (QList<bool>{false, true, true}));
    QCOMPARE(again.botTeam[0], 1);
    QCOMPARE(again.botTeam[2], 1);
    QCOMPARE(again.botSkill[2], 4);
    QVERIFY(prompter.boxes().isEmpty());
}

void TestProfileStore::passwordsWithoutKeyring() {
    MemorySettingsStore settings;
    MemorySecretStore secrets;
    ScriptedPrompter prompter;
    const QString marker = ProfileStore::passwordMarker("General", "RconPassword");
    QCOMPARE(marker, QStringLiteral("keyring:General/RconPassword"));
    // One password is stored as plain text and the other as a marker, so both forms meet an
    // unreachable keyring.
    settings.set("General", "Password", "plain old");
    settings.set("General", "RconPassword", marker);
    secrets.m_secrets.insert("General/RconPassword", "from keyring");
    secrets.setReachable(false);
    ProfileStore store(settings, secrets, prompter);

    ServerProfile p;
    store.load(p);
    QCOMPARE(p.txtServerPW, QStringLiteral("plain old")); // read from the settings as it stands
    QCOMPARE(p.txtConsolePW, QString());                  // the keyring cannot be asked
    QCOMPARE(prompter.boxes().size(), 1);
    QCOMPARE(prompter.boxes().first().title, QStringLiteral("Warning"));
    QCOMPARE(prompter.boxes().first().text,
             QStringLiteral(
                 "The desktop keyring (Secret Service) cannot be reached, or it is locked.\r\rThe server "
                 "password and the console password are kept for this run only: they cannot be read "
                 "from or saved to the keyring, and they are never stored in plain text. A password "
                 "typed now will not be remembered. Everything else is loaded and saved as usual."));

    p.txtConsolePW = QStringLiteral("typed now");
    p.txtServerName = QStringLiteral("kept");
    // Saved twice to show that the warning given at the load is not repeated, and that a second
    // save does not undo what the first one left in place.
    QVERIFY(store.save(p));
    QVERIFY(store.save(p));
    QCOMPARE(prompter.boxes().size(), 1);                            // told once in the run
    // The plain text is removed even though the keyring cannot take the password over, so it is
    // gone for good, as the later run shows.
    QCOMPARE(settings.read("General", "Password", "?"), QString());  // no password in the clear
    // The typed password is dropped, but the marker has to stay. Without it the secret still lying
    // in the keyring would not be found in a later run.
    QCOMPARE(settings.read("General", "RconPassword", "?"), marker); // the entry stays named
    QCOMPARE(settings.read("General", "Name", "?"), QStringLiteral("kept"));

    // The keyring back in a later run: the plain password went, the one kept
    // safely before is still there.
    secrets.setReachable(true);
    // A new store and a new prompter stand for a new run, since the warning is given once per run.
    ScriptedPrompter later;
    ProfileStore next(settings, secrets, later);
    ServerProfile q;
    next.load(q);
    QCOMPARE(q.txtServerPW, QString());
    QCOMPARE(q.txtConsolePW, QStringLiteral("from keyring"));
    QVERIFY(later.boxes().isEmpty());

    // With the keyring there, a save moves the passwords into it; a cleared
    // password leaves no marker.
    q.txtServerPW = QStringLiteral("new one");
    q.txtConsolePW = QString();
    QVERIFY(next.save(q));
    QCOMPARE(settings.read("General", "Password", "?"), ProfileStore::passwordMarker("General", "Password"));
    QCOMPARE(secrets.m_secrets.value("General/Password"), QStringLiteral("new one"));
    // An empty password clears the marker in the settings and the secret itself. Reading a missing
    // entry from the map also gives an empty text, so the check below holds whether the entry was
    // removed or emptied.
    QCOMPARE(settings.read("General", "RconPassword", "?"), QString());
    QCOMPARE(secrets.m_secrets.value("General/RconPassword"), QString());
}

// A locked keyring answers as if it held no entry. The user is told at the
// load, and a save leaves the stored passwords alone, also when the keyring
// has been opened in the meantime; only a password typed in the run replaces
// its stored one.
void TestProfileStore::lockedKeyringKeepsStoredPasswords() {
    MemorySettingsStore settings;
    MemorySecretStore secrets;
    ScriptedPrompter prompter;
    const QString serverMarker = ProfileStore::passwordMarker("General", "Password");
    const QString rconMarker = ProfileStore::passwordMarker("General", "RconPassword");
    settings.set("General", "Password", serverMarker);
    settings.set("General", "RconPassword", rconMarker);
    secrets.m_secrets.insert("General/Password", "join me");
    secrets.m_secrets.insert("General/RconPassword", "rc0n!");
    // Unlike the unreachable keyring above, this one can be asked, but it gives no sign of the
    // entries it holds.
    secrets.setLocked(true);
    ProfileStore store(settings, secrets, prompter);

    ServerProfile p;
    store.load(p);
    QCOMPARE(p.txtServerPW, QString());
    QCOMPARE(p.txtConsolePW, QString());
    QCOMPARE(prompter.boxes().size(), 1);
    QCOMPARE(prompter.boxes().first().text, ProfileStore::NoKeyringMessage);

    // Both fields are empty only because they could not be read. This save must not take them for
    // passwords the user has cleared.
    QVERIFY(store.save(p));
    secrets.setLocked(false);
    p.txtConsolePW = QStringLiteral("typed now");
    // The keyring is open now, but the server password in the profile is still the empty one from
    // the failed read. The store has to remember that from the load and write only the console
    // password, which has changed since.
    QVERIFY(store.save(p));
    QCOMPARE(settings.read("General", "Password", "?"), serverMarker);
    QCOMPARE(secrets.m_secrets.value("General/Password"), QStringLiteral("join me"));
    QCOMPARE(settings.read("General", "RconPassword", "?"), rconMarker);
    QCOMPARE(secrets.m_secrets.value("General/RconPassword"), QStringLiteral("typed now"));
    QCOMPARE(prompter.boxes().size(), 1);

    ServerProfile q;
    // A fresh store reads both back: the untouched server password and the newly typed console
    // password.
    ProfileStore(settings, secrets, prompter).load(q);
    QCOMPARE(q.txtServerPW, QStringLiteral("join me"));
    QCOMPARE(q.txtConsolePW, QStringLiteral("typed now"));
}

QTEST_GUILESS_MAIN(TestProfileStore)
#include "tst_ProfileStore.moc"
