// The input rules of the text boxes: select on focus, the digit filter,
// the typed length and the leave checks.
#include "MainWindow.h"

void MainWindow::connectFieldRules() {
    // stub until built
}
