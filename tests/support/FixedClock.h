#pragma once

#include "Clock.h"

// A clock that stands still at the time it is given.
class FixedClock : public Clock {
public:
    explicit FixedClock(QDateTime t) : m_time(std::move(t)) {}
    QDateTime now() const override { return m_time; }
    void set(const QDateTime& t) { m_time = t; }

private:
    QDateTime m_time;
};
