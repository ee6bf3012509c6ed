// The Selected list's operations, the map pop-up menu's commands, the map
// dialog commands and Delete Map.
#include "MainWindow.h"

void MainWindow::connectSelectedMaps() {
    // stub until built
}

void MainWindow::cmdMapClearAll_Click() {
    // stub until built
}

void MainWindow::cmdMapCtf_Click() {
    // stub until built
}

void MainWindow::cmdMapDm_Click() {
    // stub until built
}

void MainWindow::cmdMapTourney_Click() {
    // stub until built
}

void MainWindow::mnuMapSelect_Click() {
    // stub until built
}

void MainWindow::mnuMapNew_Click() {
    // stub until built
}

void MainWindow::mnuMapEdit_Click() {
    // stub until built
}

void MainWindow::mnuMapDelete_Click() {
    // stub until built
}

void MainWindow::mnuMapsSelectAll_Click() {
    // stub until built
}
