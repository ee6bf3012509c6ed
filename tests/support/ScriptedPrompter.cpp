/*
 * Notes the box before choosing an answer, so even a box answered from the queue or by default can
 * be checked afterwards.
 */
#include "ScriptedPrompter.h"

Prompter::Answer ScriptedPrompter::ask(const QString& text, const QString& title, Buttons buttons,
                                       Icon icon) {
    m_boxes.append({text, title, buttons, icon});
    if (!m_answers.isEmpty())
        return m_answers.takeFirst();
    if (m_hasDefault)
        return m_default;
    switch (buttons) {
    case Buttons::Ok:
    case Buttons::OkCancel:
        return Answer::Ok;
    case Buttons::YesNo:
    case Buttons::YesNoCancel:
        return Answer::No;
    }
    // Covers a button value that has no case above.
    return Answer::Ok;
}
