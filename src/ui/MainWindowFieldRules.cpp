// The input rules of the text boxes: select on focus, the digit filter,
// the typed length and the leave checks (the table and its filter are
// FieldRules).
#include "MainWindow.h"

#include "FieldRules.h"
#include "Prompter.h"
#include "TextRules.h"

#include <QApplication>
#include <QLineEdit>

// Calling this again has no effect, because the rules object from the first call is kept.
void MainWindow::connectFieldRules() {
    if (m_fieldRules)
        return;
    // The first callback answers whether the focus may leave a box. A box without a leave check
    // gets true.
    m_fieldRules = new FieldRules(
        this,
        [this](FieldRules::Leave leave) {
            switch (leave) {
            case FieldRules::Leave::LogFileName:
                return txtLogFile_LostFocus();
            case FieldRules::Leave::RandomBots:
                return txtRandomBots_LostFocus();
            case FieldRules::Leave::None:
                break;
            }
            return true;
        },
        [this] {
            // Looked up at each rejected character, so a replacement set after this call still
            // takes effect.
            if (beep)
                beep();
            else
                QApplication::beep();
        });
}

void MainWindow::SelectText(QLineEdit* sText) {
    FieldRules::selectText(sText);
}

bool MainWindow::txtLogFile_LostFocus() {
    // Nine characters are refused. The first one found ends the check, so "a/b:c" brings one
    // message, not two. An empty name passes.
    static const QString refused = QStringLiteral("/\\:*?\"><|");
    const QString name = txtLogFile->text();
    for (const QChar c : refused) {
        if (name.contains(c)) {
            const QString br(TextRules::BoxBreak);
            m_ctx.prompter->tell(
                QStringLiteral("A filename cannot contain any of the following characters:") + br + br +
                    QStringLiteral("\\ / : * ? \" > < |"),
                QStringLiteral("Invalid filename"), Prompter::Icon::Critical);
            return false;
        }
    }
    return true;
}

bool MainWindow::txtRandomBots_LostFocus() {
    const long long players = TextRules::leadingNumber(txtMaxPlayers->text());
    const long long bots = TextRules::leadingNumber(txtRandomBots->text());
    // Equal numbers pass: 8 bots with 8 players is accepted, while 12 bots with 8 players shows
    // the message and answers false. Neither box is changed.
    if (bots <= players)
        return true;
    const QString br(TextRules::BoxBreak);
    // The message quotes the players box as typed, not the number read from it.
    m_ctx.prompter->tell(
        QStringLiteral(
            "This number exceeds the maximum number of players you have specified for the server (") +
            txtMaxPlayers->text() + QStringLiteral(").") + br + br +
            QStringLiteral("It is suggested that this number be less than the maximum players."),
        QStringLiteral("Warning"), Prompter::Icon::Information);
    return false;
}
