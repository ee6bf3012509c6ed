#pragma once

#include "ServerProfile.h"

#include <QSet>
#include <QString>
#include <functional>

class SettingsStore;
class SecretStore;
class Prompter;

// The values that a profile load puts into the window, one call each, in
// the order they are read. Roster values and master boxes carry their index.
enum class ProfileField {
    StatusBar, // statusWindowOpen: true opens the status window, false closes it
    SSTab1,    // lastTab
    txtServerName,
    txtMOTD,
    txtServerPW,
    txtConsolePW,
    cmbGameType,
    txtAdminName,
    txtAdminEmail,
    txtAdminURL,
    cmbBotType,
    cmbBotSkill,
    chkDisableBotChat,
    chkRocketJump,
    chkNoBotJump,
    BotList,  // botSelected[index]
    BotTeam,  // botTeam[index]
    BotSkill, // botSkill[index]
    chkAutoSelectBots,
    txtRandomBots,
    cmbAutoBotSkill,
    txtMinBots,
    chkRandomBotSkill,
    txtMaxPlayers,
    txtPlayerRespawn,
    txtInactivity,
    txtQuad,
    txtRespawn,
    chkVote,
    chkDemoRecording,
    cmbServerType,
    chkCheating,
    chkPAKCheat,
    chkFriendly,
    chkStartState,
    optClose,
    optMinimize,
    chkAutoJoin,
    chkAutoBalance,
    txtMaster, // txtMaster[index]
    chkWarmUp,
    txtWarmUpTime,
    txtHunkMegs,
    txtNetIP,
    txtNetPort,
    txtMaxRate,
    txtCmdParameters, // cmdParameterHistory and txtCmdParameters together
    chkNOP,
    chkSpecifyCD,
    chkRequirePassword,
    txtPrivateClients,
    txtMinPing,
    txtMaxPing,
    chkLogFile,
    chkDateLog,
    txtLogFile,
    txtCDROM, // the CD drive box: fill it and set its enabled state by chkSpecifyCD
};

// The window's enable procedures that a load runs at fixed points.
enum class ProfileProcedure {
    EnableAutoSelectBots,
    EnableBotSkill,
    SetBotTypeControls,
    EnableShutdownOptions,
    EnableWarmUpTime,
    EnableLogFileControls,
    EnablePasswordControls,
};

// Loads the server profile from the settings store and saves it back. The
// two passwords live in the secret store; the settings value then holds a
// marker naming the keyring entry, never the password.
class ProfileStore {
public:
    // The window's part in a load. A hook that throws a std::exception fails
    // the group it runs in, like an unusable stored text.
    struct LoadHooks {
        // The value has just been put into the profile: show it at once (and
        // run the control's handler).
        std::function<void(ProfileField field, int index)> valueRead;
        std::function<void(ProfileProcedure procedure)> procedure;
    };

    static constexpr int GroupCount = 38;

    static const QString ContinueSentence;
    static const QString NoKeyringMessage;

    ProfileStore(SettingsStore& settings, SecretStore& secrets, Prompter& prompter);

    // Reads every stored value into the profile in its fixed order of groups.
    // A group that meets an unusable stored text shows one error box and the
    // load goes on with the next group; the values that group read before the
    // failure stay in the profile, the rest of it keeps what it held. The
    // roster length is profile.rosterLength(); botSelected is sized to it.
    void load(ServerProfile& profile, const LoadHooks& hooks = {});

    // Writes the profile in its fixed order; false at the first write that
    // fails. "Path", "Exe" and the parameter history keys are not written.
    [[nodiscard]] bool save(const ServerProfile& profile);

    // The stored CD drive text ("Advanced"/"CDLetter", default "").
    QString loadCDLetter() const;

    // The error text of group 1..38 (group 7 carries the stored game type).
    static QString groupText(int group, long long gameType = 0);
    // The settings value that stands for a password kept in the keyring.
    static QString passwordMarker(const QString& section, const QString& key);

private:
    QString readPassword(const QString& section, const QString& key);
    QString passwordValue(const QString& section, const QString& key, const QString& password);
    void tellNoKeyring();
    void reportGroup(const QString& text);

    SettingsStore& m_settings;
    SecretStore& m_secrets;
    Prompter& m_prompter;
    bool m_toldNoKeyring = false;
    // Keyring entries named by a stored marker that the keyring did not give.
    QSet<QString> m_unreadSecrets;
};
