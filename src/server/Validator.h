#pragma once

#include "ServerProfile.h"

#include <QString>

#include <functional>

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
    // The field the user is taken to (its page shown, whole text selected,
    // focus given) when a check stops for a value to be changed.
    enum class Focus {
        None,
        txtLogFile,
        txtHunkMegs,
        txtServerName,
        txtMOTD,
        txtWarmUpTime,
        txtConsolePW,
        txtServerPW
    };

    struct Result {
        bool passed = false;
        Focus focus = Focus::None;
    };

    // The boxes a check may repair.
    enum class Field {
        txtMapFragLimit,
        txtMapTimeLimit,
        txtQuad,
        txtRespawn,
        txtHunkMegs,
        txtPlayerRespawn,
        txtInactivity
    };
    // Told of each repair as it is made, so that the window shows it before
    // the next question comes up. A handler that throws ends the checks with
    // false.
    using RepairHandler = std::function<void(Field field, const QString& text)>;

    explicit Validator(Prompter& prompter, RepairHandler onRepair = {})
        : m_prompter(prompter), m_onRepair(std::move(onRepair)) {}

    Result validate(ServerProfile& profile, MapLimitFields& limits) const;

    static const QString StopTitle;    // "Warning!"
    static const QString RefusedTitle; // "Warning": a quoted text that would not stay in its quotes

private:
    Result runChecks(ServerProfile& p, MapLimitFields& limits) const;
    Result stop(const QString& text) const;
    void repair(Field field, QString& target, const QString& text) const;
    void defaultWhenEmpty(Field field, QString& target, const QString& text) const;
    void normaliseZero(Field field, QString& target) const;

    Prompter& m_prompter;
    RepairHandler m_onRepair;
};
