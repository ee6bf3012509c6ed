// The bot roster on the Bots page: its names come from botlist.txt, its
// teams and skills belong to positions in BotTeam and BotSkill.
#include "MainWindow.h"

#include "BotRoster.h"
#include "DesktopOpener.h"
#include "Prompter.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

static_assert(BotRoster::TableSize == ServerProfile::RosterTableSize);

namespace {

// Shows a stored table value in its box; a value the box has no entry for
// shows no entry.
int shownPosition(const QComboBox* box, int value) {
    return value >= 0 && value < box->count() ? value : -1;
}

} // namespace

void MainWindow::connectRoster() {
    onClick(BotList, [this] { BotList_Click(); });
    onMouseUp(BotList, [this](QMouseEvent*) { BotList_MouseUp(); });
    onClick(cmbBotTeam, [this] { cmbBotTeam_Click(); });
    onClick(cmbBotSkill, [this] { cmbBotSkill_Click(); });
    onClick(btnBotRefresh, [this] { btnBotRefresh_Click(); });
    onClick(btnEditBotList, [this] { btnEditBotList_Click(); });
    // A tick set or cleared from the keyboard is counted as well; ticks set
    // from code (under Quiet) are counted by whoever sets them. A tick set
    // with the mouse on another entry's check mark makes that entry current,
    // as a click on its name does, so the team and skill boxes follow it.
    connect(BotList, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (m_quiet != 0)
            return;
        if (item != BotList->currentItem())
            setListIndex(BotList, BotList->row(item)); // runs BotList_Click, which counts
        else
            Countbots();
    });
}

void MainWindow::LoadBotList() {
    const BotRoster::Loaded loaded = BotRoster::load(BotRoster::filePath(m_ctx.dataDir));
    {
        Quiet q(*this);
        BotList->clear();
        for (const QString& name : loaded.names) {
            auto* item = new QListWidgetItem(name);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
            BotList->addItem(item);
        }
        BotList->setCurrentRow(-1);
    }
    if (!loaded.ok && m_ctx.prompter)
        m_ctx.prompter->tell(BotRoster::ReadError, QString(), Prompter::Icon::None);
}

int MainWindow::tickedBots() const {
    int ticked = 0;
    for (int i = 0; i < BotList->count(); ++i) {
        if (BotList->item(i)->checkState() == Qt::Checked)
            ++ticked;
    }
    return ticked;
}

void MainWindow::Countbots() {
    const int ticked = tickedBots();
    if (ticked == 0)
        ShowTip(BotRoster::NoBotsTip);
    lblBotCount->setText(BotRoster::countText(ticked));
}

void MainWindow::BotList_Click() {
    const int p = BotList->currentRow();
    if (BotRoster::hasTableEntry(p)) {
        setListIndex(cmbBotTeam, shownPosition(cmbBotTeam, BotTeam[static_cast<size_t>(p)]));
        setListIndex(cmbBotSkill, shownPosition(cmbBotSkill, BotSkill[static_cast<size_t>(p)]));
    } else if (p >= 0) {
        // Past the tables: nothing to show, nothing to store.
        setListIndex(cmbBotTeam, -1);
        setListIndex(cmbBotSkill, -1);
    }
    Countbots();
}

void MainWindow::BotList_MouseUp() {
    Countbots();
}

void MainWindow::cmbBotTeam_Click() {
    const int p = BotList->currentRow();
    const int chosen = cmbBotTeam->currentIndex();
    if (BotRoster::hasTableEntry(p) && chosen >= 0)
        BotTeam[static_cast<size_t>(p)] = chosen;
}

void MainWindow::cmbBotSkill_Click() {
    const int p = BotList->currentRow();
    const int chosen = cmbBotSkill->currentIndex();
    if (BotRoster::hasTableEntry(p) && chosen >= 0)
        BotSkill[static_cast<size_t>(p)] = chosen;
}

void MainWindow::btnBotRefresh_Click() {
    LoadBotList();
}

void MainWindow::btnEditBotList_Click() {
    const QString path = BotRoster::filePath(m_ctx.dataDir);
    if ((!m_ctx.opener || !m_ctx.opener->openFile(path)) && m_ctx.prompter)
        m_ctx.prompter->tell(BotRoster::OpenError, BotRoster::OpenErrorTitle, Prompter::Icon::Information);
}
