// The profile snapshot: the controls read into a ServerProfile, and a
// profile put back into the controls through the set* helpers.
#include "MainWindow.h"

#include "GameKinds.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>

// Copies the window's controls and a few of its fields into a ServerProfile, and puts such a
// profile back. The script writers take their settings from profile(), which changes nothing in
// the window. applyProfile() goes the other way, mostly through the set* helpers, in a fixed order
// that handlers may rely on. BotTeam, BotSkill and MapCheckAtStartup are window fields that both
// directions use, so a new option needs a line in each method to survive the round trip.
ServerProfile MainWindow::profile() const {
    ServerProfile p;
    // The check mark follows the rolled signal, so during a roll it still tells the state before
    // it. The field answers only when the menu has no such item.
    const QAction* status = menuAction("mnuViewStatusBar");
    p.statusWindowOpen = status ? status->isChecked() : StatusWindowShown;
    p.lastTab = SSTab1->currentIndex();
    const QAction* mapCheck = menuAction("mnuSettingsMapCheck");
    p.checkNewMaps = mapCheck ? mapCheck->isChecked() : MapCheckAtStartup;

    p.txtServerName = txtServerName->text();
    p.txtMOTD = txtMOTD->text();
    p.txtServerPW = txtServerPW->text();
    p.txtConsolePW = txtConsolePW->text();
    // The position is stored, not the text; with no entry chosen it is -1 and goes back through
    // setListIndex as -1.
    p.cmbGameType = cmbGameType->currentIndex();
    p.txtAdminName = txtAdminName->text();
    p.txtAdminEmail = txtAdminEmail->text();
    p.txtAdminURL = txtAdminURL->text();

    p.cmbBotType = cmbBotType->currentIndex();
    p.cmbBotSkill = cmbBotSkill->currentIndex();
    p.chkDisableBotChat = checkValue(chkDisableBotChat);
    p.chkRocketJump = checkValue(chkRocketJump);
    p.chkNoBotJump = checkValue(chkNoBotJump);
    // Emptied first so that entry i of both lists is row i of BotList, whatever a new
    // ServerProfile starts with.
    p.botNames.clear();
    p.botSelected.clear();
    for (int i = 0; i < BotList->count(); ++i) {
        const QListWidgetItem* item = BotList->item(i);
        p.botNames.append(item->text());
        // Three rows with only the second ticked give false, true, false; a partly checked row
        // would count as not picked.
        p.botSelected.append(item->checkState() == Qt::Checked);
    }
    // These two come from the window's fields, not from a control, so a change counts only once it
    // has been stored there.
    p.botTeam = BotTeam;
    p.botSkill = BotSkill;
    p.chkAutoSelectBots = checkValue(chkAutoSelectBots);
    p.txtRandomBots = txtRandomBots->text();
    p.cmbAutoBotSkill = cmbAutoBotSkill->currentIndex();
    p.txtMinBots = txtMinBots->text();
    p.chkRandomBotSkill = checkValue(chkRandomBotSkill);

    // Numbers travel as the text typed, neither parsed nor checked, so an empty field stays empty
    // and whoever uses the profile must cope with that.
    p.txtMaxPlayers = txtMaxPlayers->text();
    p.txtPlayerRespawn = txtPlayerRespawn->text();
    p.txtInactivity = txtInactivity->text();

    p.txtQuad = txtQuad->text();
    p.txtRespawn = txtRespawn->text();
    p.chkVote = checkValue(chkVote);
    p.chkDemoRecording = checkValue(chkDemoRecording);
    p.cmbServerType = cmbServerType->currentIndex();
    p.chkCheating = checkValue(chkCheating);
    p.chkPAKCheat = checkValue(chkPAKCheat);
    p.chkFriendly = checkValue(chkFriendly);
    p.chkStartState = checkValue(chkStartState);
    p.optClose = optClose->isChecked();
    p.optMinimize = optMinimize->isChecked();
    p.chkAutoJoin = checkValue(chkAutoJoin);
    p.chkAutoBalance = checkValue(chkAutoBalance);
    // The number of boxes sets the bound, here and in applyProfile(), so the profile's txtMaster
    // must have at least as many elements.
    for (size_t i = 0; i < txtMaster.size(); ++i)
        p.txtMaster[i] = txtMaster[i]->text();
    p.chkWarmUp = checkValue(chkWarmUp);
    p.txtWarmUpTime = txtWarmUpTime->text();

    p.txtHunkMegs = txtHunkMegs->text();
    p.txtNetIP = txtNetIP->text();
    p.txtNetPort = txtNetPort->text();
    p.txtMaxRate = txtMaxRate->text();
    p.txtCfg = txtCfg->currentText();

    // The text in the box is kept apart from the history below, as it need not be one of the
    // entries; it is not added to them here.
    p.txtCmdParameters = txtCmdParameters->currentText();
    p.cmdParameterHistory.clear();
    for (int i = 0; i < txtCmdParameters->count(); ++i)
        p.cmdParameterHistory.append(txtCmdParameters->itemText(i));
    p.chkNOP = checkValue(chkNOP);
    p.chkSpecifyCD = checkValue(chkSpecifyCD);
    p.chkRequirePassword = checkValue(chkRequirePassword);
    p.txtPrivateClients = txtPrivateClients->text();
    p.txtMinPing = txtMinPing->text();
    p.txtMaxPing = txtMaxPing->text();
    p.chkLogFile = checkValue(chkLogFile);
    p.chkDateLog = checkValue(chkDateLog);
    p.txtLogFile = txtLogFile->text();
    p.txtCDROM = txtCDROM->text();
    return p;
}

// BotList must be filled beforehand: rows are ticked by position, none are added and botNames is
// not compared. With three rows and the marks true, true, the third row is unticked; marks beyond
// the last row are ignored. The status window is left as it is, since statusWindowOpen is not
// read.
void MainWindow::applyProfile(const ServerProfile& p) {
    // In the order the stored options are loaded, so handlers see the same
    // state as during a load.
    setTab(Page::opened(p.lastTab));
    setBoxText(txtServerName, p.txtServerName);
    setBoxText(txtMOTD, p.txtMOTD);
    setBoxText(txtServerPW, p.txtServerPW);
    setBoxText(txtConsolePW, p.txtConsolePW);
    setListIndex(cmbGameType, p.cmbGameType);
    setBoxText(txtAdminName, p.txtAdminName);
    setBoxText(txtAdminEmail, p.txtAdminEmail);
    setBoxText(txtAdminURL, p.txtAdminURL);

    setListIndex(cmbBotType, p.cmbBotType);
    setListIndex(cmbBotSkill, p.cmbBotSkill);
    setCheck(chkDisableBotChat, p.chkDisableBotChat);
    setCheck(chkRocketJump, p.chkRocketJump);
    setCheck(chkNoBotJump, p.chkNoBotJump);
    // Positions the profile has no mark for are not picked.
    for (int i = 0; i < BotList->count(); ++i)
        setItemChecked(BotList, i, i < p.botSelected.size() && p.botSelected.at(i));
    // Assigned after the ticks, so a handler run by a tick still sees the previous values.
    BotTeam = p.botTeam;
    BotSkill = p.botSkill;
    setCheck(chkAutoSelectBots, p.chkAutoSelectBots);
    setBoxText(txtRandomBots, p.txtRandomBots);
    setListIndex(cmbAutoBotSkill, p.cmbAutoBotSkill);
    setBoxText(txtMinBots, p.txtMinBots);
    setCheck(chkRandomBotSkill, p.chkRandomBotSkill);

    setBoxText(txtMaxPlayers, p.txtMaxPlayers);
    setBoxText(txtPlayerRespawn, p.txtPlayerRespawn);
    setBoxText(txtInactivity, p.txtInactivity);

    setBoxText(txtQuad, p.txtQuad);
    setBoxText(txtRespawn, p.txtRespawn);
    setCheck(chkVote, p.chkVote);
    setCheck(chkDemoRecording, p.chkDemoRecording);
    setListIndex(cmbServerType, p.cmbServerType);
    setCheck(chkCheating, p.chkCheating);
    setCheck(chkPAKCheat, p.chkPAKCheat);
    setCheck(chkFriendly, p.chkFriendly);
    setCheck(chkStartState, p.chkStartState);
    setOption(optClose, p.optClose);
    setOption(optMinimize, p.optMinimize);
    setCheck(chkAutoJoin, p.chkAutoJoin);
    setCheck(chkAutoBalance, p.chkAutoBalance);
    for (size_t i = 0; i < txtMaster.size(); ++i)
        setBoxText(txtMaster[i], p.txtMaster[i]);
    setCheck(chkWarmUp, p.chkWarmUp);
    setBoxText(txtWarmUpTime, p.txtWarmUpTime);

    setBoxText(txtHunkMegs, p.txtHunkMegs);
    setBoxText(txtNetIP, p.txtNetIP);
    setBoxText(txtNetPort, p.txtNetPort);
    setBoxText(txtMaxRate, p.txtMaxRate);

    {
        // Keeps the refill quiet, as the box passes through states that belong to neither the old
        // profile nor the new one. The braces end the quiet before the text is set.
        Quiet q(*this);
        txtCmdParameters->clear();
        txtCmdParameters->addItems(p.cmdParameterHistory);
        // Qt makes the first entry current when an empty box is filled. With the history "a", "b"
        // the box would show "a"; -1 leaves it with no entry chosen.
        txtCmdParameters->setCurrentIndex(-1);
    }
    // Must follow the refill, because clear() also empties the edit line.
    setBoxText(txtCmdParameters, p.txtCmdParameters);
    setCheck(chkNOP, p.chkNOP);
    setCheck(chkSpecifyCD, p.chkSpecifyCD);
    setCheck(chkRequirePassword, p.chkRequirePassword);
    setBoxText(txtPrivateClients, p.txtPrivateClients);
    setBoxText(txtMinPing, p.txtMinPing);
    setBoxText(txtMaxPing, p.txtMaxPing);
    setCheck(chkLogFile, p.chkLogFile);
    setCheck(chkDateLog, p.chkDateLog);
    setBoxText(txtLogFile, p.txtLogFile);
    setBoxText(txtCDROM, p.txtCDROM);
    setBoxText(txtCfg, p.txtCfg);

    // Field and menu item are set together, since profile() reads the item when there is one and
    // the field otherwise. The field goes first, so anything that reacts to the check mark finds
    // the new value.
    MapCheckAtStartup = p.checkNewMaps;
    if (QAction* a = menuAction("mnuSettingsMapCheck"))
        a->setChecked(p.checkNewMaps);
}
