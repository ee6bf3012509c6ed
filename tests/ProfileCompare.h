/*
 * Supports save-and-load checks on a profile: one function fills a profile with telling values,
 * the other compares two profiles field by field. A field the load drops or mixes up then shows as
 * a difference instead of hiding behind an equal default. A new stored field needs a line in both
 * functions, since nothing here finds it by itself.
 */
#pragma once

#include "ServerProfile.h"

#include <QtTest>

// Compares every stored field of two profiles (the roster names excepted:
// the load takes them from the caller).
inline void compareStoredFields(const ServerProfile& got, const ServerProfile& want) {
// QCOMPARE prints its arguments as written, so a failure names the field, such as got.txtMOTD. It
// also returns from this function at the first difference: later fields go unchecked, and the
// calling test runs on.
#define SAME(field) QCOMPARE(got.field, want.field)
    SAME(statusWindowOpen);
    SAME(lastTab);
    SAME(txtServerName);
    SAME(txtMOTD);
    SAME(txtServerPW);
    SAME(txtConsolePW);
    SAME(cmbGameType);
    SAME(txtAdminName);
    SAME(txtAdminEmail);
    SAME(txtAdminURL);
    SAME(cmbBotType);
    SAME(cmbBotSkill);
    SAME(chkDisableBotChat);
    SAME(chkRocketJump);
    SAME(chkNoBotJump);
    SAME(botSelected);
    SAME(chkAutoSelectBots);
    SAME(txtRandomBots);
    SAME(cmbAutoBotSkill);
    SAME(txtMinBots);
    SAME(chkRandomBotSkill);
    SAME(txtMaxPlayers);
    SAME(txtPlayerRespawn);
    SAME(txtInactivity);
    SAME(txtQuad);
    SAME(txtRespawn);
    SAME(chkVote);
    SAME(chkDemoRecording);
    SAME(cmbServerType);
    SAME(chkCheating);
    SAME(chkPAKCheat);
    SAME(chkFriendly);
    SAME(chkStartState);
    SAME(optClose);
    SAME(optMinimize);
    SAME(chkAutoJoin);
    SAME(chkAutoBalance);
    SAME(chkWarmUp);
    SAME(txtWarmUpTime);
    SAME(txtHunkMegs);
    SAME(txtNetIP);
    SAME(txtNetPort);
    SAME(txtMaxRate);
    SAME(txtCmdParameters);
    SAME(cmdParameterHistory);
    SAME(chkNOP);
    SAME(chkSpecifyCD);
    SAME(chkRequirePassword);
    SAME(txtPrivateClients);
    SAME(txtMinPing);
    SAME(txtMaxPing);
    SAME(chkLogFile);
    SAME(chkDateLog);
    SAME(txtLogFile);
    SAME(txtCDROM);
#undef SAME
    for (size_t b = 0; b < got.txtMaster.size(); ++b)
        QCOMPARE(got.txtMaster[b], want.txtMaster[b]);
    // One index serves both containers, so botSkill must be at least as long as botTeam.
    for (size_t i = 0; i < got.botTeam.size(); ++i) {
        QCOMPARE(got.botTeam[i], want.botTeam[i]);
        QCOMPARE(got.botSkill[i], want.botSkill[i]);
    }
}

// A profile in which every stored field differs from its default.
inline ServerProfile everyFieldChanged(int rosterLength) {
    ServerProfile p;
    p.statusWindowOpen = false;
    p.lastTab = 4;
    p.txtServerName = QString(); // a cleared text must come back empty
    // The blanks at both ends show whether the text comes back untrimmed.
    p.txtMOTD = QStringLiteral("  Welcome, friends  ");
    p.txtServerPW = QStringLiteral("join me");
    p.txtConsolePW = QStringLiteral("rc0n!");
    p.cmbGameType = 3;
    p.txtAdminName = QStringLiteral("Ann Admin");
    p.txtAdminEmail = QStringLiteral("ann@example.org");
    // The semicolon and the equals sign have a meaning in INI syntax and must survive as plain
    // text.
    p.txtAdminURL = QStringLiteral("http://example.org/a;b=c");
    p.cmbBotType = 1;
    // Qt's combo box index for no selection, so a negative number has to survive too.
    p.cmbBotSkill = -1;
    p.chkDisableBotChat = 1;
    p.chkRocketJump = 0;
    p.chkNoBotJump = 1;
    // Names and ticks grow together, so an index means the same bot in both. A roster of 5 ticks
    // bots 0 and 3; a roster of 0 leaves both lists as they were.
    for (int i = 0; i < rosterLength; ++i) {
        p.botNames.append(QStringLiteral("Bot%1").arg(i));
        p.botSelected.append(i % 3 == 0);
    }
    for (size_t i = 0; i < p.botTeam.size(); ++i) {
        p.botTeam[i] = static_cast<int>(i % 2);
        // The shift keeps skill and slot number apart: slots 0 to 4 get 2, 3, 4, 0, 1.
        p.botSkill[i] = static_cast<int>((i + 2) % 5);
    }
    p.chkAutoSelectBots = 1;
    p.txtRandomBots = QStringLiteral("4");
    p.cmbAutoBotSkill = 0;
    p.txtMinBots = QString();
    p.chkRandomBotSkill = 1;
    p.txtMaxPlayers = QStringLiteral("16");
    p.txtPlayerRespawn = QStringLiteral("3");
    p.txtInactivity = QStringLiteral("0");
    p.txtQuad = QStringLiteral("4");
    p.txtRespawn = QStringLiteral("1");
    p.chkVote = 1;
    p.chkDemoRecording = 1;
    p.cmbServerType = 0;
    p.chkCheating = 1;
    p.chkPAKCheat = 0;
    p.chkFriendly = 1;
    p.chkStartState = 1;
    p.optClose = true;
    p.optMinimize = false;
    p.chkAutoJoin = 0;
    // The grey state, which storing a mere yes or no would lose.
    p.chkAutoBalance = 2;
    // The empty first entry shows whether the others keep their places.
    p.txtMaster = {QString(), QStringLiteral("m2"), QStringLiteral("m3"), QStringLiteral("m4"),
                   QStringLiteral("m5")};
    p.chkWarmUp = 1;
    p.txtWarmUpTime = QStringLiteral("45");
    p.txtHunkMegs = QStringLiteral("128");
    p.txtNetIP = QStringLiteral("127.0.0.1");
    p.txtNetPort = QStringLiteral("27961");
    p.txtMaxRate = QStringLiteral("25000");
    p.txtCmdParameters = QStringLiteral("+set sv_fps 30");
    p.cmdParameterHistory = {}; // the history keys are not part of the save
    p.chkNOP = 1;
    p.chkSpecifyCD = 1;
    p.chkRequirePassword = 1;
    p.txtPrivateClients = QStringLiteral("2");
    p.txtMinPing = QStringLiteral("5");
    p.txtMaxPing = QStringLiteral("400");
    p.chkLogFile = 1;
    p.chkDateLog = 1;
    p.txtLogFile = QStringLiteral("games.log");
    p.txtCDROM = QStringLiteral("D:");
    return p;
}
