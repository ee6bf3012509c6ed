// The status window, its roll in and out, and the tips.
#include "MainWindow.h"

void MainWindow::connectStatusWindow() {
    // stub until built
}

void MainWindow::ShowTip(const QString&) {
    // stub until built
}

void MainWindow::RollOut() {
    // stub until built
}

void MainWindow::Rollin() {
    // stub until built
}

void MainWindow::btnStatus_Click() {
    // stub until built
}

void MainWindow::mnuViewStatusBar_Click() {
    // stub until built
}
