#pragma once

#include "ServerProfile.h"

#include <QString>

class Prompter;

// The map editor's two limit boxes, which the checks repair as well.
struct MapLimitFields {
    QString txtMapFragLimit;
    QString txtMapTimeLimit;
};

// The checks run over the server options before they are used. Repairs are
// made in the fields passed in; the window puts them back into its controls.
// Saving the options after a pass is the caller's step.
class Validator {
public:
    // The field the user is taken to (Advanced page, whole text selected,
    // focus given) when a check stops for a value to be changed.
    enum class Focus { None, txtLogFile, txtHunkMegs };

    struct Result {
        bool passed = false;
        Focus focus = Focus::None;
    };

    explicit Validator(Prompter& prompter) : m_prompter(prompter) {}

    Result validate(ServerProfile& profile, MapLimitFields& limits) const;

    static const QString StopTitle; // "Warning!"

private:
    Result runChecks(ServerProfile& p, MapLimitFields& limits) const;
    Result stop(const QString& text) const;

    Prompter& m_prompter;
};
