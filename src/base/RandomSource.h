#pragma once

#include <QRandomGenerator>

// A uniform source of numbers in [0, 1); tests fix it.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
};

class SystemRandom : public RandomSource {
public:
    double next() override { return QRandomGenerator::global()->generateDouble(); }
};
