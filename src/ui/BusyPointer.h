#pragma once

#include <QWidget>

// The hourglass over a window while work runs; gone with the pointer, or
// earlier by release() (before a box is shown, say).
class BusyPointer {
public:
    explicit BusyPointer(QWidget* w) : m_w(w) { m_w->setCursor(Qt::WaitCursor); }
    ~BusyPointer() { release(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
    void release() {
        if (m_w) {
            m_w->unsetCursor();
            m_w = nullptr;
        }
    }

private:
    QWidget* m_w;
};
