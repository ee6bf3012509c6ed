/*
 * Animates the height of a client area in small steps and keeps a bar and a label fitted to it.
 * The roll requests go through start, which works out the number of steps; the timer then drives
 * advance, which picks a step from the elapsed time, until finish records and announces the
 * result. Each height set by a roll, like each resize from elsewhere, ends in place.
 */
#include "StatusWindow.h"

#include <QEvent>
#include <QLabel>
#include <QWidget>
#include <algorithm>

using namespace StatusGeometry;

StatusWindow::StatusWindow(QWidget* window, QWidget* client, QLabel* tip, QWidget* bar)
    : QObject(window), m_window(window), m_client(client), m_tip(tip), m_bar(bar) {
    m_timer.setInterval(TickMilliseconds);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &StatusWindow::advance);
    m_window->installEventFilter(this);
    m_client->installEventFilter(this);
}

void StatusWindow::rollOut() {
    start(+1);
}

void StatusWindow::rollIn() {
    start(-1);
}

void StatusWindow::toggle() {
    if (windowHeight() < ToggleThreshold)
        rollOut();
    else
        rollIn();
}

int StatusWindow::windowHeight() const {
    return outerHeight(m_client->height());
}

void StatusWindow::setWindowHeight(int outerTwips) {
    m_client->setFixedHeight(clientHeight(outerTwips));
    // A hidden widget gets its resize event only when shown; the roll on the
    // hidden window at start-up needs the bar placed now.
    place();
}

void StatusWindow::start(int direction) {
    if (rolling())
        return;
    m_from = windowHeight();
    m_direction = direction;
    const int room = direction > 0 ? RollOutEnd - m_from : m_from - RollInEnd;
    // The first step is the present height, hence the + 1. From 5790 outwards the room is 665,
    // giving 665 / 6 + 1 = 111 steps that end at 5790 + 110 * 6 = 6450. Already past the end means
    // zero steps: the height stays, but finish still runs.
    m_steps = room < 0 ? 0 : room / Step + 1;
    if (m_steps == 0 || !m_window->isVisible()) {
        // Nobody can see the steps: straight to the last one.
        if (m_steps > 0)
            applyStep(m_from + m_direction * Step * (m_steps - 1));
        finish();
        return;
    }
    applyStep(m_from);
    m_clock.start();
    m_timer.start();
}

void StatusWindow::advance() {
    // The steps that are due by now; a late tick catches up at once.
    const auto due = static_cast<int>(m_clock.nsecsElapsed() / (1000LL * StepMicroseconds));
    // The cap makes a late tick land on the last step's height, not beyond it.
    const int step = std::min(due, m_steps - 1);
    applyStep(m_from + m_direction * Step * step);
    if (step == m_steps - 1) {
        m_timer.stop();
        finish();
    }
}

void StatusWindow::applyStep(int outerTwips) {
    setWindowHeight(outerTwips);
    if (m_direction > 0) {
        if (m_tip->isHidden() && windowHeight() > ShowAbove) {
            m_tip->show();
            // The place call inside setWindowHeight skipped the label while it was hidden, so it
            // is sized now.
            place();
        }
    } else if (!m_tip->isHidden() && tipHeight() * TwipsPerPixel < HideBelow) {
        m_tip->hide();
    }
}

void StatusWindow::finish() {
    // Stored before the signal, so that a slot asking isOpen gets the new state.
    m_open = m_direction > 0;
    emit rolled(m_open);
}

int StatusWindow::barTop() const {
    return m_client->height() - m_bar->height();
}

int StatusWindow::tipHeight() const {
    return barTop() - m_tip->y();
}

void StatusWindow::place() {
    if (m_window->isMinimized())
        return;
    m_bar->move(m_bar->x(), barTop());
    if (!m_tip->isHidden())
        m_tip->resize(m_tip->width(), std::max(0, tipHeight()));
}

bool StatusWindow::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == m_client && event->type() == QEvent::Resize) ||
        (watched == m_window && event->type() == QEvent::WindowStateChange))
        place();
    return QObject::eventFilter(watched, event);
}
