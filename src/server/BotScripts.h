#pragma once

#include "ScriptContext.h"

#include <QString>

struct ServerProfile;

// The bot scripts: srvbots.cfg for the hand-picked bots of the roster, and
// one random bot set srvbots/botsetN.cfg per map of the rotation. Their
// failures are told in a box of their own and never stop the caller.
class BotScripts {
public:
    explicit BotScripts(ScriptContext& ctx) : m_ctx(ctx) {}

    // Writes <game>/baseq3/srvbots.cfg with every ticked roster bot; does
    // nothing when the bots are picked at random.
    void MakeBotScript(const ServerProfile& p);

    // Writes bot set scriptNum (0 to mapCount - 1) of a rotation of mapCount
    // maps: it removes the bots of the set before it and adds a fresh random
    // set; the last set adds the bots that set 0 removes. Reads and changes
    // the context's SetBots and LastSetBots.
    void MakeRandomBotScript(const ServerProfile& p, int scriptNum, int mapCount);

    // " blue" for team 1, " red" for any other value.
    static QString TeamName(int team);
    // "addbot Alpha  3 red"
    static QString botLine(const QString& name, int skill, int team);

    // The number of bots a random set draws for a largest count and a draw
    // r in [0, 1), before it is limited to the roster: floor(r * (M - 1)) + 2.
    static long long setSize(long long largest, double r);
    // The most bots a random set can hold for a roster of this length.
    static int drawableBots(int rosterLength);

    static const QString WarningTitle;   // "Warning"
    static const QString BotScriptError; // the hand-picked script's failure
    static QString botSetError(int scriptNum);

private:
    int randomSkill();
    // Marks count distinct positions below limit in the table, in the order
    // drawn, and returns them.
    QList<int> draw(ScriptContext::BotTable& table, int count, int limit);
    void warn(const QString& text);

    ScriptContext& m_ctx;
};
