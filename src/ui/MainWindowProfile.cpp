/*
 * Moves the saved server profile, the command parameter history and the CD letter between storage
 * and the window's controls. On load, ProfileStore drives the order: it calls one hook for each
 * value read, which puts that value into its control, and a second hook that runs the enable
 * rules. Both hooks work on this window and on one local ServerProfile. Saving goes the other way,
 * handing the store whatever profile() returns. The parameter history and the CD letter can also
 * be loaded without the rest of the profile, through the same two helpers that the full load uses.
 */
#include "MainWindow.h"
#include "ParameterHistory.h"
#include "ProfileStore.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <stdexcept>

namespace {

// A value the control does not take fails the group it was read in.
void require(bool accepted) {
    // Thrown inside the valueRead hook, this travels out into ProfileStore::load. If setListIndex
    // returns false for a stored cmbGameType, for example, the hook ends there, while controls
    // written by earlier calls keep their new values.
    if (!accepted)
        throw std::runtime_error("value not accepted by its control");
}

// Replaces the drop-down entries and then the shown text. The two are separate inputs, so the text
// is not taken from the list.
void showHistory(MainWindow& w, const QStringList& list, const QString& text) {
    {
        // Quiet covers only the rebuilding of the list, so the passing states of clearing and
        // refilling are not taken for user input. It ends with the inner block, before the final
        // text is written.
        MainWindow::Quiet quiet(w);
        w.txtCmdParameters->clear();
        w.txtCmdParameters->addItems(list);
        // Qt makes the first entry current when items are added to an empty combo box. Without
        // this reset the box would be left on entry 0.
        w.txtCmdParameters->setCurrentIndex(-1);
    }
    w.setBoxText(w.txtCmdParameters, text);
}

// Used by both the full load and LoadCDLetter. An empty letter leaves the box empty instead of
// keeping the previous one.
void showCDLetter(MainWindow& w, const QString& letter) {
    w.txtCDROM->setEnabled(true);
    w.setBoxText(w.txtCDROM, QString());
    if (!letter.isEmpty())
        w.setBoxText(w.txtCDROM, letter);
    // Ends with the same rule as chkSpecifyCD_Click, replacing the temporary enabling above. With
    // the check mark at 0 the box holds the letter but is disabled; with 1 it can be edited.
    w.txtCDROM->setEnabled(w.checkValue(w.chkSpecifyCD) == 1);
}

} // namespace

ProfileStore& MainWindow::profileStore() {
    // Built on first use and then shared by loading, saving and the CD letter. The settings,
    // secrets and prompter pointers are dereferenced here, so they must be set before the first
    // call.
    if (!m_profileStore)
        m_profileStore = std::make_shared<ProfileStore>(*m_ctx.settings, *m_ctx.secrets, *m_ctx.prompter);
    return *m_profileStore;
}

void MainWindow::LoadSettings() {
    // A separate copy: load fills it and the hook below reads from it, field by field.
    ServerProfile p = profile();
    ProfileStore::LoadHooks hooks;
    // Holds p by reference, so it may run only while LoadSettings is active. A field must already
    // be stored in p when the hook is called for it.
    hooks.valueRead = [&](ProfileField field, int i) {
        // The index matters only for the fields with several entries: BotList, BotTeam, BotSkill
        // and txtMaster. The other cases ignore it.
        const auto at = static_cast<size_t>(i);
        switch (field) {
        case ProfileField::StatusBar:
            StatusWindowShown = p.statusWindowOpen;
            // The roll sets the check mark at its end.
            if (p.statusWindowOpen)
                RollOut();
            else
                Rollin();
            break;
        case ProfileField::SSTab1:
            // Tab and list positions are checked through require; texts, check marks and option
            // buttons are written without such a test.
            require(setTab(p.lastTab));
            break;
        case ProfileField::txtServerName:
            setBoxText(txtServerName, p.txtServerName);
            break;
        case ProfileField::txtMOTD:
            setBoxText(txtMOTD, p.txtMOTD);
            break;
        case ProfileField::txtServerPW:
            setBoxText(txtServerPW, p.txtServerPW);
            break;
        case ProfileField::txtConsolePW:
            setBoxText(txtConsolePW, p.txtConsolePW);
            break;
        case ProfileField::cmbGameType:
            // If this write reaches cmbGameType_Click while MainLoading is set, that handler
            // clears the flag and returns, so no map selection is suggested during loading.
            require(setListIndex(cmbGameType, p.cmbGameType));
            break;
        case ProfileField::txtAdminName:
            setBoxText(txtAdminName, p.txtAdminName);
            break;
        case ProfileField::txtAdminEmail:
            setBoxText(txtAdminEmail, p.txtAdminEmail);
            break;
        case ProfileField::txtAdminURL:
            setBoxText(txtAdminURL, p.txtAdminURL);
            break;
        case ProfileField::cmbBotType:
            require(setListIndex(cmbBotType, p.cmbBotType));
            break;
        case ProfileField::cmbBotSkill:
            require(setListIndex(cmbBotSkill, p.cmbBotSkill));
            break;
        case ProfileField::chkDisableBotChat:
            setCheck(chkDisableBotChat, p.chkDisableBotChat);
            break;
        case ProfileField::chkRocketJump:
            setCheck(chkRocketJump, p.chkRocketJump);
            break;
        case ProfileField::chkNoBotJump:
            setCheck(chkNoBotJump, p.chkNoBotJump);
            break;
        case ProfileField::BotList:
            // The index is a row of the roster, so LoadBotList has to come first: it recreates
            // every entry unticked and would drop ticks set earlier.
            setItemChecked(BotList, i, p.botSelected.at(i));
            break;
        case ProfileField::BotTeam:
            // Goes into the table, not into a box. The team and skill boxes pick up these values
            // when BotList_Click runs for a row.
            BotTeam.at(at) = p.botTeam.at(at);
            break;
        case ProfileField::BotSkill:
            BotSkill.at(at) = p.botSkill.at(at);
            break;
        case ProfileField::chkAutoSelectBots:
            setCheck(chkAutoSelectBots, p.chkAutoSelectBots);
            break;
        case ProfileField::txtRandomBots:
            setBoxText(txtRandomBots, p.txtRandomBots);
            break;
        case ProfileField::cmbAutoBotSkill:
            require(setListIndex(cmbAutoBotSkill, p.cmbAutoBotSkill));
            break;
        case ProfileField::txtMinBots:
            setBoxText(txtMinBots, p.txtMinBots);
            break;
        case ProfileField::chkRandomBotSkill:
            setCheck(chkRandomBotSkill, p.chkRandomBotSkill);
            break;
        case ProfileField::txtMaxPlayers:
            setBoxText(txtMaxPlayers, p.txtMaxPlayers);
            break;
        case ProfileField::txtPlayerRespawn:
            setBoxText(txtPlayerRespawn, p.txtPlayerRespawn);
            break;
        case ProfileField::txtInactivity:
            setBoxText(txtInactivity, p.txtInactivity);
            break;
        case ProfileField::txtQuad:
            setBoxText(txtQuad, p.txtQuad);
            break;
        case ProfileField::txtRespawn:
            setBoxText(txtRespawn, p.txtRespawn);
            break;
        case ProfileField::chkVote:
            setCheck(chkVote, p.chkVote);
            break;
        case ProfileField::chkDemoRecording:
            setCheck(chkDemoRecording, p.chkDemoRecording);
            break;
        case ProfileField::cmbServerType:
            require(setListIndex(cmbServerType, p.cmbServerType));
            break;
        case ProfileField::chkCheating:
            setCheck(chkCheating, p.chkCheating);
            break;
        case ProfileField::chkPAKCheat:
            setCheck(chkPAKCheat, p.chkPAKCheat);
            break;
        case ProfileField::chkFriendly:
            setCheck(chkFriendly, p.chkFriendly);
            break;
        case ProfileField::chkStartState:
            setCheck(chkStartState, p.chkStartState);
            break;
        case ProfileField::optClose:
            setOption(optClose, p.optClose);
            break;
        case ProfileField::optMinimize:
            setOption(optMinimize, p.optMinimize);
            break;
        case ProfileField::chkAutoJoin:
            setCheck(chkAutoJoin, p.chkAutoJoin);
            break;
        case ProfileField::chkAutoBalance:
            setCheck(chkAutoBalance, p.chkAutoBalance);
            break;
        case ProfileField::txtMaster:
            setBoxText(txtMaster.at(at), p.txtMaster.at(at));
            break;
        case ProfileField::chkWarmUp:
            setCheck(chkWarmUp, p.chkWarmUp);
            break;
        case ProfileField::txtWarmUpTime:
            setBoxText(txtWarmUpTime, p.txtWarmUpTime);
            break;
        case ProfileField::txtHunkMegs:
            setBoxText(txtHunkMegs, p.txtHunkMegs);
            break;
        case ProfileField::txtNetIP:
            setBoxText(txtNetIP, p.txtNetIP);
            break;
        case ProfileField::txtNetPort:
            setBoxText(txtNetPort, p.txtNetPort);
            break;
        case ProfileField::txtMaxRate:
            setBoxText(txtMaxRate, p.txtMaxRate);
            break;
        case ProfileField::txtCmdParameters:
            showHistory(*this, p.cmdParameterHistory, p.txtCmdParameters);
            break;
        case ProfileField::chkNOP:
            setCheck(chkNOP, p.chkNOP);
            break;
        case ProfileField::chkSpecifyCD:
            setCheck(chkSpecifyCD, p.chkSpecifyCD);
            break;
        case ProfileField::chkRequirePassword:
            setCheck(chkRequirePassword, p.chkRequirePassword);
            break;
        case ProfileField::txtPrivateClients:
            setBoxText(txtPrivateClients, p.txtPrivateClients);
            break;
        case ProfileField::txtMinPing:
            setBoxText(txtMinPing, p.txtMinPing);
            break;
        case ProfileField::txtMaxPing:
            setBoxText(txtMaxPing, p.txtMaxPing);
            break;
        case ProfileField::chkLogFile:
            setCheck(chkLogFile, p.chkLogFile);
            break;
        case ProfileField::chkDateLog:
            setCheck(chkDateLog, p.chkDateLog);
            break;
        case ProfileField::txtLogFile:
            setBoxText(txtLogFile, p.txtLogFile);
            break;
        case ProfileField::txtCDROM:
            showCDLetter(*this, p.txtCDROM);
            break;
        }
    };
    // The rules read the controls as they stand, so the values they depend on must be written
    // first. With chkWarmUp already loaded as 1, EnableWarmUpTime enables txtWarmUpTime; called
    // earlier, it would follow the old check mark.
    hooks.procedure = [this](ProfileProcedure procedure) {
        switch (procedure) {
        case ProfileProcedure::EnableAutoSelectBots:
            EnableAutoSelectBots();
            break;
        case ProfileProcedure::EnableBotSkill:
            EnableBotSkill();
            break;
        case ProfileProcedure::SetBotTypeControls:
            SetBotTypeControls();
            break;
        case ProfileProcedure::EnableShutdownOptions:
            EnableShutdownOptions();
            break;
        case ProfileProcedure::EnableWarmUpTime:
            EnableWarmUpTime();
            break;
        case ProfileProcedure::EnableLogFileControls:
            EnableLogFileControls();
            break;
        case ProfileProcedure::EnablePasswordControls:
            EnablePasswordControls();
            break;
        }
    };
    profileStore().load(p, hooks);
}

bool MainWindow::SaveSettings() {
    // The store's result is passed on unchanged, so the caller has to act on a false.
    return profileStore().save(profile());
}

void MainWindow::LoadCDLetter() {
    showCDLetter(*this, profileStore().loadCDLetter());
}

void MainWindow::LoadParameterList() {
    QStringList list;
    QString text;
    // Works on the same settings object as the profile store, but through a short-lived object of
    // its own.
    ParameterHistory(*m_ctx.settings).load(list, text);
    showHistory(*this, list, text);
}

bool MainWindow::SaveParameterList() {
    QStringList list;
    // Entries are collected from top to bottom, so the saved order is the displayed one. The text
    // in the box is handed over separately, as it need not match an entry.
    for (int i = 0; i < txtCmdParameters->count(); ++i)
        list.append(txtCmdParameters->itemText(i));
    return ParameterHistory(*m_ctx.settings).save(list, txtCmdParameters->currentText());
}
