// The status window, its roll in and out, and the tips.
#include "MainWindow.h"

#include "AppInfo.h"
#include "Clock.h"
#include "StatusWindow.h"
#include "TipFilter.h"
#include "Tips.h"

#include <QAction>
#include <QLabel>

namespace {

// The tip of a row, built from the window's state when the row says so.
QString tipOf(const MainWindow& w, const Tips::Row& row) {
    switch (row.built) {
    case Tips::Built::DateCodedLog:
        return Tips::dateCodedLogTip(w.context().clock ? w.context().clock->now()
                                                       : QDateTime::currentDateTime());
    case Tips::Built::MasterServers:
        return Tips::masterServersTip();
    case Tips::Built::BotCount:
        return Tips::botCountTip(w.tickedBots());
    case Tips::Built::Version:
        return Tips::versionTip(w.lblVersion->text());
    case Tips::Built::None:
        break;
    }
    return QString::fromLatin1(row.text);
}

} // namespace

void MainWindow::connectStatusWindow() {
    // A tip is shown as it is written, never read as markup.
    txtTip->setTextFormat(Qt::PlainText);
    txtTip->setText(Tips::statusText(QString(), AppInfo::WebSiteURL));

    m_statusWindow = new StatusWindow(this, centralWidget(), txtTip, btnStatus);
    connect(m_statusWindow, &StatusWindow::rolled, this, [this](bool open) {
        if (QAction* item = menuAction("mnuViewStatusBar"))
            item->setChecked(open);
    });
    onClick(btnStatus, [this] { btnStatus_Click(); });
    // Owned by the surface it watches.
    new TipFilter(centralWidget(), [this](const Tips::Row& row) { ShowTip(tipOf(*this, row)); });
}

void MainWindow::ShowTip(const QString& text) {
    txtTip->setText(Tips::statusText(text, WebSiteURL));
}

void MainWindow::RollOut() {
    if (m_statusWindow)
        m_statusWindow->rollOut();
}

void MainWindow::Rollin() {
    if (m_statusWindow)
        m_statusWindow->rollIn();
}

void MainWindow::btnStatus_Click() {
    if (m_statusWindow)
        m_statusWindow->toggle();
}

void MainWindow::mnuViewStatusBar_Click() {
    // The menu has flipped the check mark already; it shows what the rolls
    // have made, so it changes only when the roll ends.
    if (QAction* item = menuAction("mnuViewStatusBar"); item && m_statusWindow)
        item->setChecked(m_statusWindow->isOpen());
    btnStatus_Click();
}
