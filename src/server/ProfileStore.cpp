/*
 * Moves a server profile between the settings store and the program, with its two passwords kept
 * in the keyring and only a marker left in the settings. Loading runs through numbered groups in a
 * fixed order; a value that cannot be used ends its own group, is told in a box, and the next
 * group goes on. Saving first gathers all entries and then writes them as one batch. Both
 * directions share the set of passwords the keyring did not give back, so a save keeps such a
 * password only when the same object did the loading.
 */
#include "ProfileStore.h"

#include "GameKinds.h"
#include "ParameterHistory.h"
#include "Prompter.h"
#include "SecretStore.h"
#include "SettingsStore.h"
#include "TextRules.h"

#include <QList>
#include <exception>

const QString ProfileStore::ContinueSentence =
    QStringLiteral("You may continue, but please notify Tarvick of this error.");

const QString ProfileStore::NoKeyringMessage = QStringLiteral(
    "The desktop keyring (Secret Service) cannot be reached, or it is locked.\r\r"
    "The server password and the console password are kept for this run only: they cannot be read from "
    "or saved to the keyring, and they are never stored in plain text. A password typed now will not be "
    "remembered. Everything else is loaded and saved as usual.");

namespace {

// The section names live as long as the program, which save relies on: its entries hold pointers
// to these constants instead of copies.
const QString Settings = QStringLiteral("Settings");
const QString General = QStringLiteral("General");
const QString Bots = QStringLiteral("Bots");
const QString Limits = QStringLiteral("Limits");
const QString Options = QStringLiteral("Options");
const QString Network = QStringLiteral("Network");
const QString Advanced = QStringLiteral("Advanced");

const QString KeyringPrefix = QStringLiteral("keyring:");

// A stored text that its control cannot use.
struct Unusable : std::exception {
    // The groups of load catch this by its base type and show their own text, so this wording does
    // not reach the user from there.
    const char* what() const noexcept override { return "unusable stored value"; }
};

// Builds a numbered key, with no separator added: "Selected" and 3 give "Selected3", while "Team "
// and 3 give "Team 3". The blank is part of the stored name, and dropping it would orphan the
// values already saved.
QString key(const char* stem, int n) {
    return QString::fromLatin1(stem) + QString::number(n);
}

QString flagText(bool b) {
    return b ? QStringLiteral("True") : QStringLiteral("False");
}

// Reads stored texts and turns them into values by the control's kind,
// throwing Unusable for a text the kind cannot take.
class Reader {
public:
    explicit Reader(const SettingsStore& store) : m_store(store) {}

    QString text(const QString& section, const QString& k, const QString& def) const {
        return m_store.read(section, k, def);
    }

    long long whole(const QString& section, const QString& k, long long def) const {
        long long n = 0;
        // A text that is no number throws instead of falling back to def, so that the user hears
        // of it; def stands in only for a missing key.
        if (!TextRules::parseWholeNumber(m_store.read(section, k, def), n))
            throw Unusable();
        return n;
    }

    int ranged(const QString& section, const QString& k, int def, int min, int max) const {
        const long long n = whole(section, k, def);
        // The range is tested on the long long, before the cast: 4294967297 cut down to a 32-bit
        // int first would pass as 1. A default outside the range would throw as well, whenever its
        // key is missing.
        if (n < min || n > max)
            throw Unusable();
        return static_cast<int>(n);
    }

    // 0 clear, 1 ticked, 2 greyed.
    int check(const QString& section, const QString& k, int def) const {
        return ranged(section, k, def, 0, 2);
    }

    // A position of a list of count entries, -1 for no selection.
    int position(const QString& section, const QString& k, int def, int count) const {
        // For a list of 3 entries this accepts -1, 0, 1 and 2.
        return ranged(section, k, def, -1, count - 1);
    }

    // "True", "False" (any letter case) or a number, 0 being false.
    bool flag(const QString& section, const QString& k, bool def) const {
        const QString t = m_store.read(section, k, def);
        const QString word = TextRules::trimBlanks(t);
        if (word.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (word.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
        // Neither word matched, so the text has to be a number: "2" counts as true, "0" as false,
        // and "yes" throws.
        long long n = 0;
        if (!TextRules::parseWholeNumber(t, n))
            throw Unusable();
        return n != 0;
    }

private:
    const SettingsStore& m_store;
};

} // namespace

ProfileStore::ProfileStore(SettingsStore& settings, SecretStore& secrets, Prompter& prompter)
    : m_settings(settings), m_secrets(secrets), m_prompter(prompter) {}

// The marker names its own entry, such as "keyring:General/Password". readPassword and
// passwordValue compare the whole text with it, so changing its form would make markers already
// stored look like typed passwords.
QString ProfileStore::passwordMarker(const QString& section, const QString& k) {
    return KeyringPrefix + section + u'/' + k;
}

QString ProfileStore::groupText(int group, long long gameType) {
    // The order is that of the groups in load, which number from 1. A group added or moved there
    // needs its text at the same place here, or the box names the wrong setting.
    static const char* const texts[GroupCount] = {
        "Error setting status bar visibility",
        "Error setting last tab",
        "Error setting server name",
        "Error setting MOTD",
        "Error setting Server password",
        "Error setting console password",
        "Error setting Game Type to ",
        "Error setting Admin Properties",
        "Error setting Bot Properties",
        "Error setting auto selected bots",
        "Error setting autobot information",
        "Error setting Max Players",
        "Error setting Player respawn value",
        "Error setting Inactivity timeout",
        "Error setting Quad damage",
        "Error setting weapon respawn",
        "Error setting Vote checkbox",
        "Error setting Synch clients",
        "Error setting server type value",
        "Error setting devmap value",
        "Error setting pure server",
        "Error setting Friendly fire",
        "Error setting Startup state",
        "Error setting Shutdown options",
        "Error setting auto-join/auto-balance",
        "Error setting Master servers",
        "Error setting warm up time information",
        "Error setting memory allocation",
        "Error setting net IP",
        "Error setting net port",
        "Error setting Max rate",
        "Error setting parameters",
        "Error setting NOP status",
        "Error setting CD properties",
        "Error setting password requirements",
        "Error setting private clients",
        "Error setting min/max ping",
        "Error setting log filename information",
    };
    if (group < 1 || group > GroupCount)
        return QString();
    QString text = QString::fromLatin1(texts[group - 1]);
    // Only the game type's text ends in a number: a stored 9 gives "Error setting Game Type to 9".
    if (group == 7)
        text += TextRules::numberText(gameType);
    return text;
}

void ProfileStore::reportGroup(const QString& text) {
    m_prompter.tell(text + QStringLiteral("\r\r") + ContinueSentence, QStringLiteral("Error"),
                    Prompter::Icon::Information);
}

void ProfileStore::tellNoKeyring() {
    if (m_toldNoKeyring)
        return;
    // Set before the box opens and not reset here, so a keyring that fails for both passwords, at
    // loading and again at saving, is told once per object.
    m_toldNoKeyring = true;
    m_prompter.tell(NoKeyringMessage, QStringLiteral("Warning"), Prompter::Icon::Warning);
}

QString ProfileStore::readPassword(const QString& section, const QString& k) {
    const QString stored = m_settings.read(section, k, "");
    // Anything but the marker is a password from before the keyring was
    // used; the next save moves it there.
    if (stored != passwordMarker(section, k))
        return stored;
    const QString entry = section + u'/' + k;
    // A password that is read again clears its unread mark. From then on an empty box at the next
    // save means that the user removed the password, not that it could not be shown.
    if (const auto secret = m_secrets.read(entry)) {
        m_unreadSecrets.remove(entry);
        return *secret;
    }
    // The marker is only stored once the keyring took the password: a
    // keyring that does not give it back is locked (it answers as if there
    // were no entry) or cannot be reached. The box stays empty for this run,
    // and the user is told rather than left with a server without its
    // password.
    m_unreadSecrets.insert(entry);
    tellNoKeyring();
    return QString();
}

// Decides what the settings file gets for a password, and stores the password itself in the
// keyring on the way. The result is either the marker or an empty text, never the password. The
// cases depend on their order: the unread password has to be caught first, since an empty box
// would otherwise overwrite it in the keyring.
QString ProfileStore::passwordValue(const QString& section, const QString& k, const QString& password) {
    const QString stored = m_settings.read(section, k, "");
    const QString marker = passwordMarker(section, k);
    const QString entry = section + u'/' + k;
    // Nothing typed into a box whose stored password could not be read: that
    // password stays in the keyring, also when the keyring opens meanwhile.
    if (password.isEmpty() && stored == marker && m_unreadSecrets.contains(entry))
        return marker;
    // Nothing typed and no marker stored: the keyring holds nothing for this box that the settings
    // know of, so it is left alone and cannot cause a warning.
    if (password.isEmpty() && stored != marker)
        return QString();
    // The marker is returned only after write succeeded, which is what lets readPassword take a
    // marker without a secret as a sign of a locked keyring. Without a keyring the write is not
    // tried.
    if (m_secrets.available() && m_secrets.write(entry, password)) {
        m_unreadSecrets.remove(entry);
        // An empty password gets here only when a marker was stored and the box was emptied on
        // purpose. The entry is then overwritten with the empty text and the marker goes, so the
        // next load does not ask the keyring at all.
        return password.isEmpty() ? QString() : marker;
    }
    // Without a keyring the password stays in the window for this run only.
    // A marker is kept (it holds no secret and still names the last password
    // that was stored safely); a password in plain text is dropped.
    tellNoKeyring();
    return stored == marker ? marker : QString();
}

QString ProfileStore::loadCDLetter() const {
    return m_settings.read(Advanced, QStringLiteral("CDLetter"), "");
}

void ProfileStore::load(ServerProfile& p, const LoadHooks& hooks) {
    // A fresh profile supplies the defaults, not p: a key missing from the store sets its field
    // back to the initial value, whatever p held. An unusable text is different, since the throw
    // comes before the assignment and p keeps its old value.
    const ServerProfile defaults;
    const Reader r(m_settings);
    // The roster has to be in p before this call, because its length decides how many "Selected"
    // keys are read. Flags beyond it are cut off, and new ones start as false until their key is
    // read.
    const int rosterLength = p.rosterLength();
    if (p.botSelected.size() != rosterLength)
        p.botSelected.resize(rosterLength, false);

    // Called after the value has been put into p, so a hook can copy it from there to its control.
    // The index is -1 for single fields and the position for bots and master servers.
    auto shown = [&](ProfileField f, int index = -1) {
        if (hooks.valueRead)
            hooks.valueRead(f, index);
    };
    auto run = [&](ProfileProcedure proc) {
        if (hooks.procedure)
            hooks.procedure(proc);
    };
    // Runs one group and turns a throw into one box. The values read before the bad one stay,
    // while the rest of the group, its procedures included, is skipped. An exception that a hook
    // throws, if derived from std::exception, is reported as a failure of the group too.
    auto group = [&](const QString& text, auto&& body) {
        try {
            body();
        } catch (const std::exception&) {
            reportGroup(text);
        }
    };

    group(groupText(1), [&] {
        p.statusWindowOpen = r.flag(Settings, QStringLiteral("StatusBar"), defaults.statusWindowOpen);
        shown(ProfileField::StatusBar);
    });
    group(groupText(2), [&] {
        // The tab stays a long long until its range is checked. 6, the retired page, equals the
        // page count and would fail the upper limit, so it is let through by name and opens page
        // 0.
        const long long tab = r.whole(Settings, QStringLiteral("LastTab"), defaults.lastTab);
        if (tab != Page::Retired && (tab < 0 || tab >= Page::Count))
            throw Unusable();
        p.lastTab = Page::opened(static_cast<int>(tab));
        shown(ProfileField::SSTab1);
    });
    group(groupText(3), [&] {
        p.txtServerName = r.text(General, QStringLiteral("Name"), defaults.txtServerName);
        shown(ProfileField::txtServerName);
    });
    group(groupText(4), [&] {
        p.txtMOTD = r.text(General, QStringLiteral("Motd"), defaults.txtMOTD);
        shown(ProfileField::txtMOTD);
    });
    group(groupText(5), [&] {
        // A locked keyring does not throw, so it does not fail the group: the field becomes empty
        // and the hook still runs.
        p.txtServerPW = readPassword(General, QStringLiteral("Password"));
        shown(ProfileField::txtServerPW);
    });
    // When the stored game type cannot be read, the next group works with
    // the position the list already has, so the list stays as it was.
    long long gameType = p.cmbGameType;
    group(groupText(6), [&] {
        p.txtConsolePW = readPassword(General, QStringLiteral("RconPassword"));
        shown(ProfileField::txtConsolePW);
        gameType = r.whole(General, QStringLiteral("GameType"), defaults.cmbGameType);
    });
    // The text is built before the body runs. That is why the game type is read in the group
    // before: its number has to be known by now to appear in the message.
    group(groupText(7, gameType), [&] {
        // The old 4 lies just past the last position, 3, so it cannot be mistaken for a current
        // one. It becomes 3 before the range check, which would refuse it. gameType keeps the
        // stored number for the message.
        long long position = gameType;
        // Capture the Flag was stored as its game number once.
        if (gameType == GameType::gameValue(GameType::CaptureTheFlag))
            position = GameType::CaptureTheFlag;
        if (position < -1 || position >= GameType::Count)
            throw Unusable();
        p.cmbGameType = static_cast<int>(position);
        shown(ProfileField::cmbGameType);
    });
    group(groupText(8), [&] {
        p.txtAdminName = r.text(General, QStringLiteral("AdminName"), defaults.txtAdminName);
        shown(ProfileField::txtAdminName);
        p.txtAdminEmail = r.text(General, QStringLiteral("AdminEmail"), defaults.txtAdminEmail);
        shown(ProfileField::txtAdminEmail);
        p.txtAdminURL = r.text(General, QStringLiteral("AdminURL"), defaults.txtAdminURL);
        shown(ProfileField::txtAdminURL);
    });
    group(groupText(9), [&] {
        p.cmbBotType = r.position(Bots, QStringLiteral("Enabled"), defaults.cmbBotType, BotType::Count);
        shown(ProfileField::cmbBotType);
        p.cmbBotSkill = r.position(Bots, QStringLiteral("Skill"), defaults.cmbBotSkill, Skill::Count);
        shown(ProfileField::cmbBotSkill);
        p.chkDisableBotChat = r.check(Bots, QStringLiteral("DisableChat"), defaults.chkDisableBotChat);
        shown(ProfileField::chkDisableBotChat);
        p.chkRocketJump = r.check(Bots, QStringLiteral("RocketJump"), defaults.chkRocketJump);
        shown(ProfileField::chkRocketJump);
        p.chkNoBotJump = r.check(Bots, QStringLiteral("NoBotJumps"), defaults.chkNoBotJump);
        shown(ProfileField::chkNoBotJump);
        // One bad value ends the loop for the whole roster: with "Strength 2" stored as 7, bot 2
        // keeps its old skill, the bots after it keep all they had, and a single box is shown.
        for (int i = 0; i < rosterLength; ++i) {
            p.botSelected[i] = r.flag(Bots, key("Selected", i), false);
            shown(ProfileField::BotList, i);
            // Positions past the tables keep only their check mark.
            if (i >= ServerProfile::RosterTableSize)
                continue;
            const auto at = static_cast<size_t>(i);
            // Team and skill have no "nothing selected" state, so unlike the list positions above
            // they start at 0 and a stored -1 is refused.
            p.botTeam[at] = r.ranged(Bots, key("Team ", i), defaults.botTeam[at], 0, Team::Count - 1);
            shown(ProfileField::BotTeam, i);
            p.botSkill[at] = r.ranged(Bots, key("Strength ", i), defaults.botSkill[at], 0, Skill::Count - 1);
            shown(ProfileField::BotSkill, i);
        }
    });
    group(groupText(10), [&] {
        p.chkAutoSelectBots = r.check(Bots, QStringLiteral("AutoSelBots"), defaults.chkAutoSelectBots);
        shown(ProfileField::chkAutoSelectBots);
        p.txtRandomBots = r.text(Bots, QStringLiteral("RandomBotNum"), defaults.txtRandomBots);
        shown(ProfileField::txtRandomBots);
        // The procedures come after the values of their group, so that they work on the new ones.
        // If "AutoSelBots" is unusable, this one does not run.
        run(ProfileProcedure::EnableAutoSelectBots);
    });
    group(groupText(11), [&] {
        p.cmbAutoBotSkill =
            r.position(Bots, QStringLiteral("AutoBotSkill"), defaults.cmbAutoBotSkill, Skill::Count);
        shown(ProfileField::cmbAutoBotSkill);
        p.txtMinBots = r.text(Bots, QStringLiteral("AutoBotCount"), defaults.txtMinBots);
        shown(ProfileField::txtMinBots);
        p.chkRandomBotSkill = r.check(Bots, QStringLiteral("RandomSkill"), defaults.chkRandomBotSkill);
        shown(ProfileField::chkRandomBotSkill);
        run(ProfileProcedure::EnableBotSkill);
        // Runs here rather than with the bot type in group 9, so the bot type and the values of
        // the automatic bots have both been through loading by now.
        run(ProfileProcedure::SetBotTypeControls);
    });
    group(groupText(12), [&] {
        // The limits are kept as the text of their boxes. Nothing is parsed here, so whoever reads
        // these fields has to expect a text that is not a number.
        p.txtMaxPlayers = r.text(Limits, QStringLiteral("MaxPlayers"), defaults.txtMaxPlayers);
        shown(ProfileField::txtMaxPlayers);
    });
    group(groupText(13), [&] {
        p.txtPlayerRespawn = r.text(Limits, QStringLiteral("PlayerRespawn"), defaults.txtPlayerRespawn);
        shown(ProfileField::txtPlayerRespawn);
    });
    group(groupText(14), [&] {
        p.txtInactivity = r.text(Limits, QStringLiteral("InactivityTimeout"), defaults.txtInactivity);
        shown(ProfileField::txtInactivity);
    });
    group(groupText(15), [&] {
        p.txtQuad = r.text(Options, QStringLiteral("QuadMultiplier"), defaults.txtQuad);
        shown(ProfileField::txtQuad);
    });
    group(groupText(16), [&] {
        p.txtRespawn = r.text(Options, QStringLiteral("WeaponRespawn"), defaults.txtRespawn);
        shown(ProfileField::txtRespawn);
    });
    group(groupText(17), [&] {
        p.chkVote = r.check(Options, QStringLiteral("AllowVoting"), defaults.chkVote);
        shown(ProfileField::chkVote);
    });
    group(groupText(18), [&] {
        p.chkDemoRecording =
            r.check(Options, QStringLiteral("AllowDemoRecording"), defaults.chkDemoRecording);
        shown(ProfileField::chkDemoRecording);
    });
    group(groupText(19), [&] {
        p.cmbServerType =
            r.position(Options, QStringLiteral("ServerType"), defaults.cmbServerType, ServerType::Count);
        shown(ProfileField::cmbServerType);
    });
    group(groupText(20), [&] {
        p.chkCheating = r.check(Options, QStringLiteral("EnableCheats"), defaults.chkCheating);
        shown(ProfileField::chkCheating);
    });
    group(groupText(21), [&] {
        p.chkPAKCheat = r.check(Options, QStringLiteral("CheckClientPAKs"), defaults.chkPAKCheat);
        shown(ProfileField::chkPAKCheat);
    });
    group(groupText(22), [&] {
        p.chkFriendly = r.check(Options, QStringLiteral("FriendlyFire"), defaults.chkFriendly);
        shown(ProfileField::chkFriendly);
    });
    group(groupText(23), [&] {
        p.chkStartState = r.check(Options, QStringLiteral("StartState"), defaults.chkStartState);
        shown(ProfileField::chkStartState);
    });
    group(groupText(24), [&] {
        // The two options are stored as "True" or "False", not as 0 to 2 like the check boxes, and
        // are read independently: nothing here keeps both from being true.
        p.optClose = r.flag(Options, QStringLiteral("StartClose"), defaults.optClose);
        shown(ProfileField::optClose);
        p.optMinimize = r.flag(Options, QStringLiteral("StartMin"), defaults.optMinimize);
        shown(ProfileField::optMinimize);
        run(ProfileProcedure::EnableShutdownOptions);
    });
    group(groupText(25), [&] {
        p.chkAutoJoin = r.check(Options, QStringLiteral("AutoJoin"), defaults.chkAutoJoin);
        shown(ProfileField::chkAutoJoin);
        p.chkAutoBalance = r.check(Options, QStringLiteral("AutoBalance"), defaults.chkAutoBalance);
        shown(ProfileField::chkAutoBalance);
    });
    group(groupText(26), [&] {
        // The keys count from 0 like the array, so the first master server is "Master0".
        for (int b = 0; b < ServerProfile::MasterCount; ++b) {
            const auto at = static_cast<size_t>(b);
            p.txtMaster[at] = r.text(Options, key("Master", b), defaults.txtMaster[at]);
            shown(ProfileField::txtMaster, b);
        }
    });
    group(groupText(27), [&] {
        p.chkWarmUp = r.check(Options, QStringLiteral("WarmUp"), defaults.chkWarmUp);
        shown(ProfileField::chkWarmUp);
        p.txtWarmUpTime = r.text(Options, QStringLiteral("WarmUpTime"), defaults.txtWarmUpTime);
        shown(ProfileField::txtWarmUpTime);
        run(ProfileProcedure::EnableWarmUpTime);
    });
    group(groupText(28), [&] {
        p.txtHunkMegs = r.text(Network, QStringLiteral("HunkMegs"), defaults.txtHunkMegs);
        shown(ProfileField::txtHunkMegs);
    });
    group(groupText(29), [&] {
        p.txtNetIP = r.text(Network, QStringLiteral("NetIP"), defaults.txtNetIP);
        shown(ProfileField::txtNetIP);
    });
    group(groupText(30), [&] {
        p.txtNetPort = r.text(Network, QStringLiteral("NetPort"), defaults.txtNetPort);
        shown(ProfileField::txtNetPort);
    });
    group(groupText(31), [&] {
        p.txtMaxRate = r.text(Network, QStringLiteral("MaxRate"), defaults.txtMaxRate);
        shown(ProfileField::txtMaxRate);
    });
    group(groupText(32), [&] {
        // This fills both the list of earlier parameters and the box's text, but only the text is
        // announced. The hook has to take the list from p in the same call.
        ParameterHistory(m_settings).load(p.cmdParameterHistory, p.txtCmdParameters);
        shown(ProfileField::txtCmdParameters);
    });
    group(groupText(33), [&] {
        p.chkNOP = r.check(Advanced, QStringLiteral("NOP"), defaults.chkNOP);
        shown(ProfileField::chkNOP);
    });
    group(groupText(34), [&] {
        p.chkSpecifyCD = r.check(Advanced, QStringLiteral("SpecifyCD"), defaults.chkSpecifyCD);
        shown(ProfileField::chkSpecifyCD);
    });
    group(groupText(35), [&] {
        p.chkRequirePassword = r.check(Advanced, QStringLiteral("RequirePW"), defaults.chkRequirePassword);
        shown(ProfileField::chkRequirePassword);
    });
    group(groupText(36), [&] {
        p.txtPrivateClients = r.text(Advanced, QStringLiteral("PrivateClients"), defaults.txtPrivateClients);
        shown(ProfileField::txtPrivateClients);
    });
    group(groupText(37), [&] {
        p.txtMinPing = r.text(Advanced, QStringLiteral("MinPing"), defaults.txtMinPing);
        shown(ProfileField::txtMinPing);
        p.txtMaxPing = r.text(Advanced, QStringLiteral("MaxPing"), defaults.txtMaxPing);
        shown(ProfileField::txtMaxPing);
    });
    group(groupText(38), [&] {
        p.chkLogFile = r.check(Advanced, QStringLiteral("SpecifyLog"), defaults.chkLogFile);
        shown(ProfileField::chkLogFile);
        p.chkDateLog = r.check(Advanced, QStringLiteral("DateCodeLog"), defaults.chkDateLog);
        shown(ProfileField::chkDateLog);
        p.txtLogFile = r.text(Advanced, QStringLiteral("LogName"), defaults.txtLogFile);
        shown(ProfileField::txtLogFile);
        // These steps sit in the last group, so an unusable "SpecifyLog" or "DateCodeLog" also
        // skips the CD letter and both procedures. EnablePasswordControls comes at the very end,
        // long after the "RequirePW" check box of group 35 has been read.
        run(ProfileProcedure::EnableLogFileControls);
        p.txtCDROM = loadCDLetter();
        shown(ProfileField::txtCDROM);
        run(ProfileProcedure::EnablePasswordControls);
    });
}

// Works in two phases: gathering the entries, which already reads the stored markers and writes
// the keyring, and then writing the settings. The keyring therefore has the new passwords even
// when a settings write fails afterwards.
bool ProfileStore::save(const ServerProfile& p) {
    struct Entry {
        const QString* section;
        QString key;
        QString value;
    };
    QList<Entry> entries;
    entries.reserve(80 + 3 * p.rosterLength());
    // Stores the address of section, so only the constants at the top may be passed; a temporary
    // would be gone before the entries are written. Key and value are copied.
    auto text = [&](const QString& section, const QString& k, const QString& value) {
        entries.append({&section, k, value});
    };
    auto number = [&](const QString& section, const QString& k, long long n) {
        text(section, k, QString::number(n));
    };
    auto flag = [&](const QString& section, const QString& k, bool b) { text(section, k, flagText(b)); };

    // load does not read this key, nor "Config" further down. The caller has to put both values
    // into p by itself, or a save replaces the stored ones with whatever p holds.
    flag(Settings, QStringLiteral("CheckNewMaps"), p.checkNewMaps);
    flag(Settings, QStringLiteral("StatusBar"), p.statusWindowOpen);
    number(Settings, QStringLiteral("LastTab"), p.lastTab);

    text(General, QStringLiteral("Name"), p.txtServerName);
    text(General, QStringLiteral("Motd"), p.txtMOTD);
    text(General, QStringLiteral("Password"),
         passwordValue(General, QStringLiteral("Password"), p.txtServerPW));
    text(General, QStringLiteral("RconPassword"),
         passwordValue(General, QStringLiteral("RconPassword"), p.txtConsolePW));
    number(General, QStringLiteral("GameType"), p.cmbGameType);
    text(General, QStringLiteral("AdminName"), p.txtAdminName);
    text(General, QStringLiteral("AdminEmail"), p.txtAdminEmail);
    text(General, QStringLiteral("AdminURL"), p.txtAdminURL);

    number(Bots, QStringLiteral("Enabled"), p.cmbBotType);
    number(Bots, QStringLiteral("Skill"), p.cmbBotSkill);
    number(Bots, QStringLiteral("DisableChat"), p.chkDisableBotChat);
    number(Bots, QStringLiteral("RocketJump"), p.chkRocketJump);
    number(Bots, QStringLiteral("NoBotJumps"), p.chkNoBotJump);
    number(Bots, QStringLiteral("AutoBotSkill"), p.cmbAutoBotSkill);
    text(Bots, QStringLiteral("AutoBotCount"), p.txtMinBots);
    number(Bots, QStringLiteral("RandomSkill"), p.chkRandomBotSkill);
    for (int i = 0; i < p.rosterLength(); ++i) {
        // p is const and cannot be resized as in load, so a flag list shorter than the roster is
        // read as false from its end on.
        flag(Bots, key("Selected", i), i < p.botSelected.size() && p.botSelected[i]);
        // Mirrors load: bots past the tables have a flag but no team or skill, and reading the
        // arrays there would run past their end.
        if (i >= ServerProfile::RosterTableSize)
            continue;
        number(Bots, key("Team ", i), p.botTeam[static_cast<size_t>(i)]);
        number(Bots, key("Strength ", i), p.botSkill[static_cast<size_t>(i)]);
    }
    number(Bots, QStringLiteral("AutoSelBots"), p.chkAutoSelectBots);
    text(Bots, QStringLiteral("RandomBotNum"), p.txtRandomBots);

    text(Limits, QStringLiteral("MaxPlayers"), p.txtMaxPlayers);
    text(Limits, QStringLiteral("PlayerRespawn"), p.txtPlayerRespawn);
    text(Limits, QStringLiteral("InactivityTimeout"), p.txtInactivity);

    text(Options, QStringLiteral("QuadMultiplier"), p.txtQuad);
    text(Options, QStringLiteral("WeaponRespawn"), p.txtRespawn);
    number(Options, QStringLiteral("AllowVoting"), p.chkVote);
    number(Options, QStringLiteral("AllowDemoRecording"), p.chkDemoRecording);
    number(Options, QStringLiteral("ServerType"), p.cmbServerType);
    number(Options, QStringLiteral("EnableCheats"), p.chkCheating);
    number(Options, QStringLiteral("CheckClientPAKs"), p.chkPAKCheat);
    number(Options, QStringLiteral("FriendlyFire"), p.chkFriendly);
    number(Options, QStringLiteral("StartState"), p.chkStartState);
    flag(Options, QStringLiteral("StartClose"), p.optClose);
    flag(Options, QStringLiteral("StartMin"), p.optMinimize);
    number(Options, QStringLiteral("AutoJoin"), p.chkAutoJoin);
    number(Options, QStringLiteral("AutoBalance"), p.chkAutoBalance);
    number(Options, QStringLiteral("WarmUp"), p.chkWarmUp);
    text(Options, QStringLiteral("WarmUpTime"), p.txtWarmUpTime);
    for (int b = 0; b < ServerProfile::MasterCount; ++b)
        text(Options, key("Master", b), p.txtMaster[static_cast<size_t>(b)]);

    text(Network, QStringLiteral("HunkMegs"), p.txtHunkMegs);
    text(Network, QStringLiteral("NetIP"), p.txtNetIP);
    text(Network, QStringLiteral("NetPort"), p.txtNetPort);
    text(Network, QStringLiteral("MaxRate"), p.txtMaxRate);
    text(Network, QStringLiteral("Config"), p.txtCfg);

    // Only the box's text is written. The "Parameter" keys belong to ParameterHistory::save, which
    // shifts them, and a save of the profile leaves them as they are.
    text(Advanced, QStringLiteral("CDLine"), p.txtCmdParameters);
    number(Advanced, QStringLiteral("NOP"), p.chkNOP);
    number(Advanced, QStringLiteral("SpecifyCD"), p.chkSpecifyCD);
    text(Advanced, QStringLiteral("CDLetter"), p.txtCDROM);
    number(Advanced, QStringLiteral("RequirePW"), p.chkRequirePassword);
    text(Advanced, QStringLiteral("PrivateClients"), p.txtPrivateClients);
    text(Advanced, QStringLiteral("MinPing"), p.txtMinPing);
    text(Advanced, QStringLiteral("MaxPing"), p.txtMaxPing);
    number(Advanced, QStringLiteral("SpecifyLog"), p.chkLogFile);
    number(Advanced, QStringLiteral("DateCodeLog"), p.chkDateLog);
    text(Advanced, QStringLiteral("LogName"), p.txtLogFile);

    // Opened only now, so that the passwords' settings reads and keyring writes are finished
    // before the first entry goes out.
    SettingsBatch batch(m_settings);
    for (const Entry& e : entries) {
        // The first refused entry ends the save; those before it have already been handed to the
        // store and are not taken back.
        if (!m_settings.save(*e.section, e.key, e.value))
            return false;
    }
    // The INI store answers true to each save while a batch is open and reports disk errors when
    // it ends, so this result must not be ignored.
    return batch.finish();
}
