#include "MapSearchWindow.h"

#include "WindowPlacement.h"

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

    lblHeader = new QLabel(this);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    lblHeader->setGeometry(8, 6, 295, 18);
    QFont bold = lblHeader->font();
    bold.setBold(true);
    lblHeader->setFont(bold);
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setGeometry(8, 26, 295, 18);
}

void MapSearchWindow::showEvent(QShowEvent* event) {
    WindowPlacement::centreOnOwner(this);
    QDialog::showEvent(event);
}
