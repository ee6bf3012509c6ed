#include "MapSearchWindow.h"

#include "FormGeometry.h"
#include "WindowPlacement.h"

#include <QCloseEvent>
#include <QLabel>

using FormGeometry::px;

MapSearchWindow::MapSearchWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmMapSearch"));
    setWindowTitle(QStringLiteral("Map Search"));
    // No control box: the window closes when the search ends, not by the user.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    FormGeometry::useDialogFont(this);
    setFixedSize(px(4665), px(750)); // 311 x 50

    lblHeader = new QLabel(this);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    lblHeader->setGeometry(px(180), px(120), px(4215), px(255));
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setGeometry(px(180), px(360), px(4335), px(315));
}

void MapSearchWindow::showEvent(QShowEvent* event) {
    WindowPlacement::centreOnOwner(this);
    QDialog::showEvent(event);
}

void MapSearchWindow::reject() {}

// The search's own close is accepted as it is: the base class would route it
// through reject() as well.
void MapSearchWindow::closeEvent(QCloseEvent* event) {
    event->setAccepted(!event->spontaneous());
}
