#pragma once

#include <QString>
#include <QStringList>

// The kinds that the main window's fixed lists offer, each by its position in
// its list, with the texts the list shows and what the game reads for it.
// The profile keeps list positions as plain numbers (-1 when nothing is
// selected, which matches no kind), so the positions below compare with them
// directly and the stored numbers stay what they are.

namespace GameType {

enum Position : int { FreeForAll, Tournament, TeamPlay, CaptureTheFlag };
inline constexpr int Count = 4;
inline const QStringList Texts{QStringLiteral("Free for all"), QStringLiteral("Tournament"),
                               QStringLiteral("Team Play"), QStringLiteral("Capture the Flag")};

// Team Play and Capture the Flag are the games played in teams.
constexpr bool isTeamGame(int position) {
    return position == TeamPlay || position == CaptureTheFlag;
}
constexpr bool isCaptureTheFlag(int position) {
    return position == CaptureTheFlag;
}
// g_gametype: 0, 1, 3, 4 (the game's 2 is single player, never offered);
// -1 when no game type is selected.
constexpr int gameValue(int position) {
    switch (position) {
    case FreeForAll:
        return 0;
    case Tournament:
        return 1;
    case TeamPlay:
        return 3;
    case CaptureTheFlag:
        return 4;
    }
    return -1;
}

} // namespace GameType

namespace ServerType {

enum Position : int { Listen, Private, Dedicated };
inline constexpr int Count = 3;
inline const QStringList Texts{QStringLiteral("Listen Server"), QStringLiteral("Private Server"),
                               QStringLiteral("Dedicated Server")};

constexpr bool isListen(int position) {
    return position == Listen;
}
// The public server, announced to the master servers.
constexpr bool isDedicated(int position) {
    return position == Dedicated;
}
// Private and dedicated servers run without a player of their own.
constexpr bool isServerOnly(int position) {
    return position == Private || position == Dedicated;
}
// The game's dedicated variable: 0, 1, 2; no selection runs a listen server.
constexpr int dedicatedValue(int position) {
    if (position == Private)
        return 1;
    return position >= Dedicated ? 2 : 0;
}

} // namespace ServerType

namespace BotType {

enum Position : int { Disabled, UserDefinable, Automatic };
inline constexpr int Count = 3;
inline const QStringList Texts{QStringLiteral("Disable Bots"), QStringLiteral("User-Definable"),
                               QStringLiteral("Automatic")};

// User-definable and automatic bots play; no selection counts as neither.
constexpr bool isEnabled(int position) {
    return position == UserDefinable || position == Automatic;
}

} // namespace BotType

// The skill of the manual bots (per roster entry) and of the automatic bots.
namespace Skill {

enum Position : int { ICanWin, BringItOn, HurtMePlenty, HardCore, Nightmare };
inline constexpr int Count = 5;
inline const QStringList Texts{QStringLiteral("I can win"), QStringLiteral("Bring it on"),
                               QStringLiteral("Hurt me plenty"), QStringLiteral("Hard core"),
                               QStringLiteral("Nightmare!")};

// The game's skill number, 1 to 5 (g_spskill, addbot).
constexpr int gameValue(int position) {
    return position + 1;
}

} // namespace Skill

namespace Team {

enum Position : int { Red, Blue };
inline constexpr int Count = 2;
inline const QStringList Texts{QStringLiteral("Red"), QStringLiteral("Blue")};

// The team word of addbot; anything but blue plays red.
inline QString addBotWord(int team) {
    return team == Blue ? QStringLiteral("blue") : QStringLiteral("red");
}

} // namespace Team

// The pages of the main window's tab strip.
namespace Page {

enum Position : int { General, Bots, Maps, Options, Advanced, About };
inline constexpr int Count = 6;
// Older versions stored a seventh page that is gone; it opens General.
inline constexpr int Retired = 6;
constexpr int opened(int stored) {
    if (stored == Retired)
        return General;
    return stored;
}

} // namespace Page
