// The interlocks between options: one named function per rule.
#include "MainWindow.h"

void MainWindow::connectOptionRules() {
    // stub until built
}

void MainWindow::EnableWarmUpTime() {
    // stub until built
}

void MainWindow::EnableLogFileControls() {
    // stub until built
}

void MainWindow::SetBotTypeControls() {
    // stub until built
}

void MainWindow::EnableShutdownOptions() {
    // stub until built
}

void MainWindow::EnablePasswordControls() {
    // stub until built
}

void MainWindow::EnableBotSkill() {
    // stub until built
}

void MainWindow::EnableAutoSelectBots() {
    // stub until built
}

void MainWindow::SetGameType() {
    // stub until built
}

void MainWindow::cmbServerType_Click() {
    // stub until built
}

void MainWindow::chkSpecifyCD_Click() {
    // stub until built
}
