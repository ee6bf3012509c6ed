#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

// The mouse press now on its way to a control, and the release that
// belongs to it, reach nothing: the click whose focus change was undone
// does not act either (a button is not pressed, a list entry not chosen).
// It ends itself at the release, or when the event loop next turns.
class CancelledClick : public QObject {
public:
    static void start(QWidget* target) { new CancelledClick(target); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
            break;
        default:
            return false;
        }
        auto* w = qobject_cast<QWidget*>(watched);
        if (!m_target || !w || (w != m_target && !m_target->isAncestorOf(w)))
            return false;
        if (event->type() == QEvent::MouseButtonRelease)
            finish();
        return true;
    }

private:
    explicit CancelledClick(QWidget* target) : QObject(qApp), m_target(target) {
        qApp->installEventFilter(this);
        QTimer::singleShot(0, this, [this] { finish(); });
    }
    void finish() {
        qApp->removeEventFilter(this);
        m_target = nullptr;
        deleteLater();
    }

    QPointer<QWidget> m_target;
};
