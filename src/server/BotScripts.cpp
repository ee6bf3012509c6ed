#include "BotScripts.h"

#include "GameKinds.h"
#include "GameLayout.h"
#include "Prompter.h"
#include "RandomSource.h"
#include "ServerProfile.h"
#include "TextFileWriter.h"
#include "TextRules.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int TableSize = static_cast<int>(std::tuple_size_v<ScriptContext::BotTable>);
// A draw that keeps landing on taken positions (a stuck or badly seeded
// source) must still end: after this many tries the next free position is
// taken.
constexpr int MaxRedraws = 1000;

const QString EndOfFile = QStringLiteral("// end of file");
const QString SkillRandomized = QStringLiteral("// Bot skill randomized");

int floorPosition(double r, int limit) {
    const int p = static_cast<int>(std::floor(r * limit));
    return std::clamp(p, 0, limit - 1);
}

} // namespace

const QString BotScripts::WarningTitle = QStringLiteral("Warning");
const QString BotScripts::BotScriptError = QStringLiteral("An error occured while creating the bot script");

QString BotScripts::botSetError(int scriptNum) {
    return BotScriptError + u' ' + GameLayout::botSetExecName(scriptNum);
}

QString BotScripts::TeamName(int team) {
    return u' ' + Team::addBotWord(team);
}

QString BotScripts::botLine(const QString& name, int skill, int team) {
    return GameLayout::AddBot + name + u' ' + TextRules::numberText(skill) + TeamName(team);
}

long long BotScripts::setSize(long long largest, double r) {
    // In floating point, so that no stored count can overflow.
    const double k = std::floor(r * (static_cast<double>(largest) - 1.0)) + 2.0;
    return static_cast<long long>(std::clamp(k, -1.0, 1e9));
}

int BotScripts::drawableBots(int rosterLength) {
    return std::clamp(rosterLength, 0, TableSize);
}

int BotScripts::randomSkill() {
    return Skill::gameValue(floorPosition(m_ctx.random.next(), Skill::Count));
}

QList<int> BotScripts::draw(ScriptContext::BotTable& table, int count, int limit) {
    QList<int> drawn;
    for (int i = 0; i < count; ++i) {
        int p = floorPosition(m_ctx.random.next(), limit);
        for (int tries = 0; table[static_cast<size_t>(p)] == -1 && tries < MaxRedraws; ++tries)
            p = floorPosition(m_ctx.random.next(), limit);
        // count never passes limit, so a free position is left.
        while (table[static_cast<size_t>(p)] == -1)
            p = (p + 1) % limit;
        table[static_cast<size_t>(p)] = -1;
        drawn.append(p);
    }
    return drawn;
}

void BotScripts::warn(const QString& text) {
    m_ctx.prompter.tell(text, WarningTitle, Prompter::Icon::Information);
}

void BotScripts::MakeBotScript(const ServerProfile& p) {
    if (ServerProfile::isSet(p.chkAutoSelectBots))
        return;
    TextFileWriter out(GameLayout::baseFile(m_ctx.q3Path, GameLayout::BotScript),
                       TextFileWriter::Access::OwnerOnly);
    out << QStringLiteral("// Bot script created by ") + m_ctx.versionCaption;
    const bool randomSkills = ServerProfile::isSet(p.chkRandomBotSkill);
    if (randomSkills)
        out << SkillRandomized;
    out << QString();
    bool failed = false;
    const int length = p.rosterLength();
    for (int pos = 0; pos < length; ++pos) {
        if (pos >= p.botSelected.size() || !p.botSelected.at(pos))
            continue;
        if (pos >= TableSize) { // no team or skill kept for it
            failed = true;
            break;
        }
        const int skill = randomSkills ? randomSkill() : Skill::gameValue(p.skillOf(pos));
        out << botLine(p.botNames.at(pos), skill, p.teamOf(pos));
    }
    if (!failed)
        out << QString() << EndOfFile;
    // What was written up to a failure stays written.
    if (!out.commit() || failed)
        warn(BotScriptError);
}

void BotScripts::MakeRandomBotScript(const ServerProfile& p, int scriptNum, int mapCount) {
    const int length = p.rosterLength();
    const int limit = drawableBots(length);
    // A set never holds more distinct bots than the roster (as far as the
    // tables reach) can give.
    const long long wanted = setSize(TextRules::leadingNumber(p.txtRandomBots), m_ctx.random.next());
    const int k = static_cast<int>(std::clamp<long long>(wanted, 0, limit));
    const bool randomSkills = ServerProfile::isSet(p.chkRandomBotSkill);

    const QString path = GameLayout::baseFile(m_ctx.q3Path, GameLayout::BotSetFolder + u'/' +
                                                                GameLayout::botSetFile(scriptNum));
    // A set that cannot be created ends here, before any bot is drawn: the
    // tables keep what the sets before it added, so the next set still
    // removes the bots that are on the server.
    if (!TextFileWriter::canCreate(path)) {
        warn(botSetError(scriptNum));
        return;
    }
    TextFileWriter out(path, TextFileWriter::Access::OwnerOnly);
    out << QStringLiteral("// Automated Bot script created by ") + m_ctx.versionCaption;
    if (randomSkills)
        out << SkillRandomized;
    out << QString();

    auto nameAt = [&](int pos) { return pos < length ? p.botNames.at(pos) : QString(); };
    if (scriptNum == 0) {
        m_ctx.lastSetBots.fill(0);
        for (const int pos : draw(m_ctx.lastSetBots, k, limit))
            out << GameLayout::Kick + nameAt(pos);
    } else {
        for (int pos = 0; pos < limit; ++pos)
            if (m_ctx.setBots[static_cast<size_t>(pos)] == -1)
                out << GameLayout::Kick + nameAt(pos);
    }

    const ScriptContext::BotTable* adding = &m_ctx.lastSetBots;
    if (scriptNum != mapCount - 1) {
        m_ctx.setBots.fill(0);
        draw(m_ctx.setBots, k, limit);
        adding = &m_ctx.setBots;
    }
    int added = 0;
    for (int pos = 0; pos < limit; ++pos) {
        if ((*adding)[static_cast<size_t>(pos)] != -1)
            continue;
        // Without random skills a bot plays at its roster skill.
        const int skill =
            randomSkills ? randomSkill() : Skill::gameValue(std::clamp(p.skillOf(pos), 0, Skill::Count - 1));
        ++added;
        out << botLine(nameAt(pos), skill, added % 2 == 1 ? Team::Blue : Team::Red);
    }
    out << QString() << EndOfFile;
    if (!out.commit())
        warn(botSetError(scriptNum));
}
