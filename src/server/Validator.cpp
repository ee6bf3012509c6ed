/*
 * Runs the checks over the server options and the map editor's two limit boxes in a fixed order,
 * ending at the first one that refuses the values or sends the user back to a field. Repairs are
 * written straight into the caller's fields, so later checks judge the repaired values, and a
 * later stop does not take earlier repairs back. Messages and questions go through the prompter,
 * and each repair is passed to the handler if there is one.
 */
#include "Validator.h"

#include "GameKinds.h"
#include "Prompter.h"
#include "TextRules.h"

#include <exception>

using TextRules::leadingNumber;
using TextRules::trimBlanks;

namespace {

const QString Breaks2 = QStringLiteral("\r\r");

// The memory bounds are compared strictly, so a value equal to one raises no question or repair:
// 12, 32 and 56 are enough, and 64 is not too much.
constexpr long long HunkFloor = 12;
constexpr long long HunkCtf = 32;
constexpr long long HunkCeiling = 64;
constexpr long long HunkListen = 56;
constexpr long long MinAutoBots = 1;
constexpr long long MaxAutoBots = 32;

} // namespace

const QString Validator::StopTitle = QStringLiteral("Warning!");

Validator::Result Validator::validate(ServerProfile& profile, MapLimitFields& limits) const {
    try {
        return runChecks(profile, limits);
    } catch (const std::exception&) {
        // The default result is not passed and has no focus field. Repairs made before the
        // exception stay in the profile and the limits.
        return {};
    }
}

void Validator::repair(Field field, QString& target, const QString& text) const {
    // The field is written before the handler runs, so it keeps the new text even when the handler
    // throws.
    target = text;
    if (m_onRepair)
        m_onRepair(field, target);
}

// Only a text of length zero counts as empty here; one made of blanks is kept.
void Validator::defaultWhenEmpty(Field field, QString& target, const QString& text) const {
    if (target.isEmpty())
        repair(field, target, text);
}

// A text that reads as 0 but is not written as "0" ("00", "abc", "") becomes "0".
void Validator::normaliseZero(Field field, QString& target) const {
    // The second test leaves a field that already holds "0" alone, so the handler is not called
    // without a change.
    if (leadingNumber(target) == 0 && target != QStringLiteral("0"))
        repair(field, target, QStringLiteral("0"));
}

// The result names no focus field, so the message itself has to tell the user which value to
// change.
Validator::Result Validator::stop(const QString& text) const {
    m_prompter.tell(text, StopTitle, Prompter::Icon::Critical);
    return {};
}

Validator::Result Validator::runChecks(ServerProfile& p, MapLimitFields& limits) const {
    using Icon = Prompter::Icon;
    using Buttons = Prompter::Buttons;
    using Answer = Prompter::Answer;

    // 1. Log file name
    if (ServerProfile::isSet(p.chkLogFile) && p.chkDateLog == 0 && trimBlanks(p.txtLogFile).isEmpty()) {
        m_prompter.tell(
            QStringLiteral("You have chosen to specify a log filename, but no filename is specified"),
            QStringLiteral("Error"), Icon::None);
        // Nothing has been repaired yet at this point, so the fields are exactly as the caller
        // passed them.
        return {false, Focus::txtLogFile};
    }
    // 2. Server name (blanks count as text)
    if (p.txtServerName.isEmpty())
        return stop(QStringLiteral("Server name is required"));
    // 3. Player limit
    if (p.txtMaxPlayers.isEmpty())
        return stop(QStringLiteral("Maxiumum Player value is required"));
    // 4.-6. Empty boxes get their defaults
    defaultWhenEmpty(Field::txtMapFragLimit, limits.txtMapFragLimit, QStringLiteral("0"));
    defaultWhenEmpty(Field::txtMapTimeLimit, limits.txtMapTimeLimit, QStringLiteral("0"));
    defaultWhenEmpty(Field::txtQuad, p.txtQuad, QStringLiteral("3"));
    defaultWhenEmpty(Field::txtRespawn, p.txtRespawn, QStringLiteral("5"));
    // 7. Memory floor
    if (leadingNumber(p.txtHunkMegs) < HunkFloor)
        repair(Field::txtHunkMegs, p.txtHunkMegs, QString::number(HunkFloor));
    // 8. Memory for CTF
    if (GameType::isCaptureTheFlag(p.cmbGameType) && leadingNumber(p.txtHunkMegs) < HunkCtf) {
        // Any answer but Yes keeps the number and the checks go on. With 16 on a CTF listen
        // server, Yes makes it 32, and check 10 then still asks because 32 is below 56.
        const Answer a = m_prompter.ask(
            QStringLiteral(
                "The amount of allocated memory should be increased to at least 26 for CTF games.") +
                Breaks2 + QStringLiteral("Would you like to set it to 32 beofre starting?"),
            QStringLiteral("Warning"), Buttons::YesNo, Icon::Question);
        if (a == Answer::Yes)
            repair(Field::txtHunkMegs, p.txtHunkMegs, QString::number(HunkCtf));
    }
    // 9. Memory ceiling for private and dedicated servers
    if (ServerType::isServerOnly(p.cmbServerType) && leadingNumber(p.txtHunkMegs) > HunkCeiling) {
        const Answer a = m_prompter.ask(
            QStringLiteral("The amount of allocated memory (") + p.txtHunkMegs +
                QStringLiteral(
                    "MB) far exceeds the typical requirements, would you like to change this first?"),
            QStringLiteral("Warning"), Buttons::YesNo, Icon::None);
        // Yes means the user wants to edit the number, so the run ends here and the later checks
        // wait for the next one.
        if (a == Answer::Yes)
            return {false, Focus::txtHunkMegs};
    }
    // 10. Memory for a listen server
    if (ServerType::isListen(p.cmbServerType) && leadingNumber(p.txtHunkMegs) < HunkListen) {
        const Answer a =
            m_prompter.ask(QStringLiteral("The amount of allocated memory (") + p.txtHunkMegs +
                               QStringLiteral("MB) is lower than recommended for a listen server, would you "
                                              "like to change this first?"),
                           QStringLiteral("Warning"), Buttons::YesNo, Icon::None);
        if (a == Answer::Yes)
            return {false, Focus::txtHunkMegs};
    }
    // 11. Automatic bots
    if (p.cmbBotType == BotType::Automatic) {
        // An empty box reads as 0 and so stops here too.
        const long long bots = leadingNumber(p.txtMinBots);
        if (bots < MinAutoBots || bots > MaxAutoBots)
            return stop(QStringLiteral("You have selected autobots, but the number of bots is invalid.") +
                        Breaks2 +
                        QStringLiteral("Acceptable values are 1 through 32.  (2-4 is recommended)"));
    }
    // 12. Respawn and inactivity
    normaliseZero(Field::txtPlayerRespawn, p.txtPlayerRespawn);
    normaliseZero(Field::txtInactivity, p.txtInactivity);
    // 13. Network address: only its length is tested
    if (p.txtNetIP.size() >= 1 && p.txtNetIP.size() <= 7)
        return stop(QStringLiteral("The specified network IP address does not appear to be valid"));
    // 14. CD drive
    if (ServerProfile::isSet(p.chkSpecifyCD) && p.txtCDROM.size() != 2)
        return stop(
            QStringLiteral("The drive letter you have specified for your CD ROM is invalid.") + Breaks2 +
            QStringLiteral("Either uncheck the box next to it, or enter a valid drive letter (example: D:)"));
    // Declined memory questions end here as well, so a pass does not mean that the memory lies
    // within the recommended bounds.
    return {true, Focus::None};
}
