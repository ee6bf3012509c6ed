#pragma once

#include "Prompter.h"

#include <QList>

// Records every box it is shown and answers from a queue. With the queue
// empty it gives the default answer when one is set, else Ok for boxes with an
// Ok button and No for questions.
class ScriptedPrompter : public Prompter {
public:
    struct Box {
        QString text;
        QString title;
        Buttons buttons;
        Icon icon;
    };

    Answer ask(const QString& text, const QString& title, Buttons buttons, Icon icon) override;

    void queue(Answer a) { m_answers.append(a); }
    void setDefaultAnswer(Answer a) {
        m_default = a;
        m_hasDefault = true;
    }
    const QList<Box>& boxes() const { return m_boxes; }
    void clear() {
        m_boxes.clear();
        m_answers.clear();
    }

private:
    QList<Box> m_boxes;
    QList<Answer> m_answers;
    Answer m_default = Answer::Ok;
    bool m_hasDefault = false;
};
