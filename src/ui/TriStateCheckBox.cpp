/*
 * Overrides the step Qt takes on a click, leaving setCheckState free to grey the box.
 */
#include "TriStateCheckBox.h"

TriStateCheckBox::TriStateCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {
    setTristate(true);
}

void TriStateCheckBox::nextCheckState() {
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}
