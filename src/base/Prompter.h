#pragma once

#include <QString>

// Every message box and question of the program goes through a Prompter, so
// that tests can answer and check them. A carriage return in a text is a line
// break when shown.
class Prompter {
public:
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
    enum class Icon { None, Information, Warning, Critical, Question };
    enum class Answer { Ok, Cancel, Yes, No };

    virtual ~Prompter() = default;
    virtual Answer ask(const QString& text, const QString& title, Buttons buttons, Icon icon) = 0;

    // A box with one OK button.
    void tell(const QString& text, const QString& title, Icon icon) { ask(text, title, Buttons::Ok, icon); }
};
