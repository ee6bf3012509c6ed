// The interlocks between options: one named function per rule. They only
// set enabled states (and which bot panel lies in front); values, texts and
// selections stay as they are.
#include "MainWindow.h"

#include "DesktopOpener.h"
#include "GameKinds.h"
#include "GameLayout.h"
#include "MapNameList.h"
#include "Prompter.h"
#include "TextRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

void enable(std::initializer_list<QWidget*> controls, bool on) {
    for (QWidget* w : controls)
        w->setEnabled(on);
}

// Whether the Available list's highlighting differs from "exactly the maps
// whose name holds the word" (letters compared as they are).
bool highlightDiffers(const MapNameList* list, const QString& word) {
    const QList<int> highlighted = list->selectedRows();
    auto next = highlighted.cbegin();
    for (int row = 0; row < list->count(); ++row) {
        const bool isHighlighted = next != highlighted.cend() && *next == row;
        if (isHighlighted)
            ++next;
        if (list->text(row).contains(word, Qt::CaseSensitive) != isHighlighted)
            return true;
    }
    return false;
}

} // namespace

void MainWindow::connectOptionRules() {
    onClick(chkWarmUp, [this] { EnableWarmUpTime(); });
    onClick(chkLogFile, [this] { EnableLogFileControls(); });
    onClick(chkDateLog, [this] { EnableLogFileControls(); });
    onClick(chkStartState, [this] { EnableShutdownOptions(); });
    onClick(chkRequirePassword, [this] { EnablePasswordControls(); });
    onClick(chkRandomBotSkill, [this] { EnableBotSkill(); });
    onClick(chkAutoSelectBots, [this] { EnableAutoSelectBots(); });
    onClick(cmbBotType, [this] { SetBotTypeControls(); });
    onClick(chkSpecifyCD, [this] { chkSpecifyCD_Click(); });
    onClick(cmbServerType, [this] { cmbServerType_Click(); });
    onClick(cmbGameType, [this] { cmbGameType_Click(); });
    onClick(chkDemoRecording, [this] { chkDemoRecording_Click(); });
    onChange(txtCfg, [this] { txtCfg_Change(); });
    onClick(txtCfg, [this] { txtCfg_Click(); });
    onClick(cmdEditCfg, [this] { cmdEditCfg_Click(); });
}

// R1
void MainWindow::EnableWarmUpTime() {
    txtWarmUpTime->setEnabled(checkValue(chkWarmUp) == 1);
}

// R2, then R3
void MainWindow::EnableLogFileControls() {
    const bool logFile = checkValue(chkLogFile) == 1;
    enable({Frame11, txtLogFile, chkDateLog}, logFile);
    if (checkValue(chkDateLog) == 1)
        txtLogFile->setEnabled(false);
    else if (logFile)
        txtLogFile->setEnabled(true);
}

// R10, then R7, then R8 and R9
void MainWindow::SetBotTypeControls() {
    switch (cmbBotType->currentIndex()) {
    case BotType::Disabled:
        enable({BotList, cmbBotSkill, cmbBotTeam, Label16, Label24, lblBotCount, picManualBots, picAutoBots,
                Label33, Label34, cmbAutoBotSkill, txtMinBots, chkDisableBotChat, chkAutoSelectBots, Label31,
                txtRandomBots},
               false);
        break;
    case BotType::UserDefinable:
        picManualBots->raise();
        enable({picManualBots, BotList, cmbBotSkill, cmbBotTeam, Label16, Label24, lblBotCount,
                chkDisableBotChat},
               true);
        break;
    case BotType::Automatic:
        picAutoBots->raise();
        enable({picAutoBots, Label33, Label34, cmbAutoBotSkill, txtMinBots, chkDisableBotChat}, true);
        enable({chkAutoSelectBots, Label31, txtRandomBots}, false);
        break;
    default:
        break;
    }
    EnableBotSkill();
    EnableAutoSelectBots();
}

// R4
void MainWindow::EnableShutdownOptions() {
    enable({optClose, optMinimize}, checkValue(chkStartState) == 1);
}

// R5
void MainWindow::EnablePasswordControls() {
    enable({txtServerPW, txtPrivateClients, lblPrivateClients}, checkValue(chkRequirePassword) == 1);
}

// R7
void MainWindow::EnableBotSkill() {
    enable({Label16, cmbBotSkill}, checkValue(chkRandomBotSkill) != 1);
}

// R8, and R9 while R8's test holds
void MainWindow::EnableAutoSelectBots() {
    if (cmbBotType->currentIndex() == BotType::UserDefinable) {
        chkAutoSelectBots->setEnabled(true);
        const bool random = checkValue(chkAutoSelectBots) == 1;
        enable({txtRandomBots, Label31}, random);
        BotList->setEnabled(!random);
    } else {
        enable({chkAutoSelectBots, txtRandomBots, Label31}, false);
        BotList->setEnabled(true);
    }
}

// R11, then R12. The configuration writer offers friendly fire for the
// same game types (GameType::isTeamGame).
void MainWindow::SetGameType() {
    enable({chkFriendly, chkAutoJoin, chkAutoBalance}, GameType::isTeamGame(cmbGameType->currentIndex()));
    Frame1->setEnabled(ServerType::isDedicated(cmbServerType->currentIndex()));
}

// R13, then R12
void MainWindow::cmbServerType_Click() {
    const int type = cmbServerType->currentIndex();
    enable({txtNetIP, txtNetPort, Label12, Label13, Label14}, !ServerType::isListen(type));
    Frame1->setEnabled(ServerType::isDedicated(type));
}

// R6
void MainWindow::chkSpecifyCD_Click() {
    txtCDROM->setEnabled(checkValue(chkSpecifyCD) == 1);
}

void MainWindow::cmbGameType_Click() {
    // The load step's own write of the game type offers nothing; the load
    // step applies the rules itself when the options are in.
    if (MainLoading) {
        MainLoading = false;
        return;
    }
    SetGameType();

    const int type = cmbGameType->currentIndex();
    if (type == GameType::Tournament && highlightDiffers(MapList, QStringLiteral("tour"))) {
        if (m_ctx.prompter->ask(
                QStringLiteral("Would you like to automatically select all tourney maps only?"),
                QStringLiteral("Tourney Suggestion"), Prompter::Buttons::YesNo,
                Prompter::Icon::Question) == Prompter::Answer::Yes) {
            cmdMapClearAll_Click();
            cmdMapTourney_Click();
        }
    } else if (type == GameType::CaptureTheFlag && highlightDiffers(MapList, QStringLiteral("ctf"))) {
        if (m_ctx.prompter->ask(QStringLiteral("Would you like to automatically select all CTF maps only?"),
                                QStringLiteral("CTF Suggestion"), Prompter::Buttons::YesNo,
                                Prompter::Icon::Question) == Prompter::Answer::Yes) {
            cmdMapClearAll_Click();
            cmdMapCtf_Click();
        }
    }
    MainLoading = false;
}

void MainWindow::chkDemoRecording_Click() {
    if (checkValue(chkDemoRecording) != 1)
        return;
    const QString br(TextRules::BoxBreak);
    const Prompter::Answer answer = m_ctx.prompter->ask(
        QStringLiteral(
            "Turning this feature on is likely to cause severe performance issues for your clients.") +
            br + br + QStringLiteral("Are you sure you want to do this?"),
        QStringLiteral("Warning"), Prompter::Buttons::YesNo, Prompter::Icon::Question);
    // Unticking runs this handler once more, which then asks nothing.
    if (answer != Prompter::Answer::Yes)
        setCheck(chkDemoRecording, 0);
}

// R14
void MainWindow::txtCfg_Change() {
    cmdEditCfg->setEnabled(!txtCfg->currentText().isEmpty());
}

void MainWindow::txtCfg_Click() {
    txtCfg_Change();
}

void MainWindow::cmdEditCfg_Click() {
    const QString name = txtCfg->currentText();
    if (name.isEmpty())
        return;
    // The name as it stands, untrimmed and untested. When no program can be
    // started for the file, nothing more happens.
    if (m_ctx.opener)
        (void)m_ctx.opener->openFile(GameLayout::baseFile(Q3Path, name));
}
