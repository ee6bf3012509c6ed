/*
 * Turns a question put to the Prompter interface into a modal QMessageBox and its result back into
 * an Answer. Each call builds its own box on the stack and blocks in exec until the user has
 * answered.
 */
#include "MessageBoxPrompter.h"

#include <QMessageBox>

Prompter::Answer MessageBoxPrompter::ask(const QString& text, const QString& title, Buttons buttons,
                                         Icon icon) {
    QMessageBox box(m_parent);
    box.setWindowTitle(title);
    // A carriage return is a line break; two make one empty line.
    QString shown = text;
    // The pairs go first: replacing single carriage returns first would turn each "\r\n" into two
    // line breaks.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    box.setText(shown);
    // Keeps Qt from reading a text that looks like markup, such as a file name with angle
    // brackets, as rich text.
    box.setTextFormat(Qt::PlainText);
    switch (icon) {
    case Icon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Icon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case Icon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    }
    switch (buttons) {
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    // Escape presses Cancel where there is one, No in a Yes/No box, and Ok where that is the only
    // button.
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        return Answer::Ok;
    }
}
