// The map editor on the Maps page: the clicks in the two lists, the
// write-back into the record it is tied to, and the level picture.
#include "MainWindow.h"

void MainWindow::connectMapEditor() {
    // stub until built
}

void MainWindow::MapList_Click() {
    // stub until built
}

void MainWindow::SelMap_Click() {
    // stub until built
}
