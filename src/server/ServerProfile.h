#pragma once

#include "GameKinds.h"

#include <QString>
#include <QStringList>
#include <array>

// The server options as the main window's controls hold them, in plain
// data. Field names are the control names. Check boxes hold 0, 1 or 2
// (greyed); only 1 counts as set. List positions are -1 when nothing is
// selected.
struct ServerProfile {
    static constexpr int RosterTableSize = 100;
    static constexpr int MasterCount = 5;

    // Program settings kept with the profile.
    bool statusWindowOpen = true; // "Settings"/"StatusBar"
    int lastTab = Page::General;  // "Settings"/"LastTab"
    bool checkNewMaps = false;    // "Settings"/"CheckNewMaps"

    // General
    QString txtServerName = QStringLiteral("My Quake 3 Arena Server");
    QString txtMOTD = QStringLiteral("Configured with Brindlock");
    QString txtServerPW;
    QString txtConsolePW;
    int cmbGameType = GameType::FreeForAll;
    QString txtAdminName;
    QString txtAdminEmail;
    QString txtAdminURL;

    // Bots
    int cmbBotType = BotType::Disabled;
    int cmbBotSkill = Skill::HardCore;
    int chkDisableBotChat = 0;
    int chkRocketJump = 1;
    int chkNoBotJump = 0;
    QStringList botNames;                        // the roster, in file order
    QList<bool> botSelected;                     // roster check marks, one per roster entry
    std::array<int, RosterTableSize> botTeam{};  // Team positions
    std::array<int, RosterTableSize> botSkill{}; // Skill positions
    int chkAutoSelectBots = 0;
    QString txtRandomBots;
    int cmbAutoBotSkill = Skill::HardCore;
    QString txtMinBots = QStringLiteral("2");
    int chkRandomBotSkill = 0;

    // Limits
    QString txtMaxPlayers = QStringLiteral("6");
    QString txtPlayerRespawn = QStringLiteral("10");
    QString txtInactivity = QStringLiteral("180");

    // Options
    QString txtQuad = QStringLiteral("3");
    QString txtRespawn = QStringLiteral("5");
    int chkVote = 0;
    int chkDemoRecording = 0;
    int cmbServerType = ServerType::Dedicated;
    int chkCheating = 0;
    int chkPAKCheat = 1;
    int chkFriendly = 0;
    int chkStartState = 0;
    bool optClose = false;
    bool optMinimize = true;
    int chkAutoJoin = 1;
    int chkAutoBalance = 1;
    std::array<QString, MasterCount> txtMaster;
    int chkWarmUp = 0;
    QString txtWarmUpTime = QStringLiteral("20");

    // Network
    QString txtHunkMegs = QStringLiteral("16");
    QString txtNetIP;
    QString txtNetPort;
    QString txtMaxRate = QStringLiteral("10000");
    QString txtCfg;

    // Advanced
    QString txtCmdParameters;        // the box's text
    QStringList cmdParameterHistory; // the box's list, newest first
    int chkNOP = 0;
    int chkSpecifyCD = 0;
    int chkRequirePassword = 0;
    QString txtPrivateClients = QStringLiteral("0");
    QString txtMinPing = QStringLiteral("0");
    QString txtMaxPing = QStringLiteral("0");
    int chkLogFile = 0;
    int chkDateLog = 0;
    QString txtLogFile;
    QString txtCDROM;

    ServerProfile();

    static bool isSet(int checkValue) { return checkValue == 1; }
    int rosterLength() const { return static_cast<int>(botNames.size()); }
    // Team and skill of a roster position; positions beyond the tables give
    // the defaults.
    int teamOf(int position) const;
    int skillOf(int position) const;
};
