#include "MapSearchWindow.h"

#include "WindowPlacement.h"

#include <QCloseEvent>
#include <QLabel>

MapSearchWindow::MapSearchWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmMapSearch"));
    setWindowTitle(QStringLiteral("Map Search"));
    // No control box: the window closes when the search ends, not by the user.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QFont small = font();
    small.setPointSize(8);
    setFont(small);
    setFixedSize(4665 / 15, 750 / 15); // 311 x 50

    // Twips as the design gives them, 15 to a pixel.
    lblHeader = new QLabel(this);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    lblHeader->setGeometry(180 / 15, 120 / 15, 4215 / 15, 255 / 15);
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setGeometry(180 / 15, 360 / 15, 4335 / 15, 315 / 15);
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
