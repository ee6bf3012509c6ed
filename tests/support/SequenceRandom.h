#pragma once

#include "RandomSource.h"

#include <QList>

// Repeats a given sequence of values; with none given it always yields 0.
class SequenceRandom : public RandomSource {
public:
    explicit SequenceRandom(QList<double> values = {}) : m_values(std::move(values)) {}
    double next() override {
        if (m_values.isEmpty())
            return 0.0;
        const double v = m_values.at(m_pos % m_values.size());
        ++m_pos;
        return v;
    }

private:
    QList<double> m_values;
    qsizetype m_pos = 0;
};
