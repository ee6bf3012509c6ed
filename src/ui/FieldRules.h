#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>
#include <span>

class QKeyEvent;
class QLineEdit;
class QWidget;

// The input rules of the main window's text boxes, read from one table
// keyed by objectName by one event filter:
// - every box of the table selects its whole text when it gets the focus
//   (by Tab, a click or code);
// - a digit box takes no typed character but the digits and Backspace; a
//   rejected character beeps. Pasted and stored texts are taken unchanged;
// - a box's maximum length limits what the user types or pastes, never what
//   the program puts in;
// - a box with a leave check tests its text when the focus moves from it to
//   another control of the window; when the test fails the move is undone
//   and the box has the focus again with its text selected.
class FieldRules : public QObject {
public:
    enum class Leave { None, LogFileName, RandomBots };
    struct Row {
        const char* name;
        int maxLength; // 0: none
        bool digitsOnly;
        Leave leave;
    };
    static std::span<const Row> rows();
    // The maximum length of the box of that name, 0 when it has none.
    static int maxLength(const QString& name);

    // Runs a box's leave check; true when its text passes. A failing check
    // has shown its message.
    using LeaveCheck = std::function<bool(Leave)>;
    // Installs the rules on the window's boxes of the table.
    FieldRules(QWidget* window, LeaveCheck check, std::function<void()> beep);

    // The whole text selected.
    static void selectText(QLineEdit* box);
    // Puts a text into a box as it is, whatever the box's maximum length.
    static void putText(QLineEdit* box, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static bool typedCharacterPasses(const QKeyEvent* key);
    // Runs the box's leave check when the focus moves to another control of
    // the window; false when the box has the focus again.
    bool leaving(QLineEdit* box, const Row& row, int reason);

    QWidget* m_window;
    LeaveCheck m_check;
    std::function<void()> m_beep;
    QHash<const QObject*, const Row*> m_rows;
    // The box that a click has just given the focus: that press is the
    // focus's own and places no cursor.
    QPointer<QLineEdit> m_focusClick;
    // The box that had the focus when the window went to the back.
    QPointer<QLineEdit> m_focusAtDeactivation;
    // A leave check is running (its message box takes the focus).
    bool m_checking = false;
};
