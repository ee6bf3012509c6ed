/*
 * Finds the profile texts that cannot be written between quotes and words a refusal for each. The
 * path runs from refusals, which pairs each box with its text and two conditions, through faultOf,
 * which classifies the text, to boxName and faultText, whose words are joined into one sentence.
 * Nothing is kept between calls and the profile is only read.
 */
#include "QuotedValues.h"

#include "ServerProfile.h"

namespace QuotedValues {

namespace {

QString faultText(Fault f) {
    switch (f) {
    case Fault::None:
        break;
    case Fault::DoubleQuote:
        return QStringLiteral("a double quote (\"), which the game takes as the end of the text: what "
                              "follows it would run as console commands of its own");
    case Fault::ControlCharacter:
        return QStringLiteral("a control character, such as a line break, which the game's console cannot "
                              "take inside a text: a line break ends the command, and what follows it "
                              "would run as commands of its own");
    case Fault::Backslash:
        return QStringLiteral("a backslash (\\), which the game cannot put into the server's information: "
                              "the server would be listed without its name");
    case Fault::Semicolon:
        return QStringLiteral("a semicolon (;), which the game cannot put into the server's information: "
                              "the server would be listed without its name");
    }
    // Reached for Fault::None, which refusals filters out before it asks for words.
    return QString();
}

} // namespace

// The character that comes first decides, not the order of the tests: with serverInfo set, a;b"
// gives Semicolon, without it DoubleQuote. An empty text gives None, and so do characters above
// 0x7f.
Fault faultOf(const QString& value, bool serverInfo) {
    for (const QChar c : value) {
        if (c == u'"')
            return Fault::DoubleQuote;
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return Fault::ControlCharacter;
        if (serverInfo && c == u'\\')
            return Fault::Backslash;
        if (serverInfo && c == u';')
            return Fault::Semicolon;
    }
    return Fault::None;
}

QString boxName(Box box) {
    switch (box) {
    case Box::txtServerName:
        return QStringLiteral("the Server Name box");
    case Box::txtMOTD:
        return QStringLiteral("the Message of the Day box");
    case Box::txtWarmUpTime:
        return QStringLiteral("the warm-up time box (Do Warm-up for ... seconds)");
    case Box::txtConsolePW:
        return QStringLiteral("the Console (rcon) Password box");
    case Box::txtServerPW:
        return QStringLiteral("the server password box (Require Password)");
    case Box::txtLogFile:
        return QStringLiteral("the log file name box (Specify Log Filename)");
    }
    return QString();
}

QList<Refusal> refusals(const ServerProfile& p) {
    // The value is a reference into the profile, so these entries must not outlive the call. A
    // Refusal copies the box, the fault and the sentence, never the text itself, which may be a
    // password.
    struct Quoted {
        Box box;
        const QString& value;
        bool written;
        bool serverInfo;
    };
    // Only 1 counts as set, so a greyed chkDateLog (2) still leaves the typed name in use, while a
    // greyed chkLogFile leaves it out.
    const bool typedLog = ServerProfile::isSet(p.chkLogFile) && !ServerProfile::isSet(p.chkDateLog);
    const Quoted quoted[] = {
        {Box::txtLogFile, p.txtLogFile, typedLog, false},
        {Box::txtServerName, p.txtServerName, true, true},
        {Box::txtMOTD, p.txtMOTD, true, false},
        {Box::txtWarmUpTime, p.txtWarmUpTime, ServerProfile::isSet(p.chkWarmUp), false},
        {Box::txtConsolePW, p.txtConsolePW, true, false},
        {Box::txtServerPW, p.txtServerPW, ServerProfile::isSet(p.chkRequirePassword), false},
    };
    QList<Refusal> out;
    for (const Quoted& q : quoted) {
        if (!q.written)
            continue;
        const Fault f = faultOf(q.value, q.serverInfo);
        if (f == Fault::None)
            continue;
        QString name = boxName(q.box);
        // Needs a name that is not empty, so every Box listed above must have its case in boxName.
        // "the Server Name box" becomes "The Server Name box" to open the sentence.
        name[0] = name.at(0).toUpper();
        out.append({q.box, f, name + QStringLiteral(" holds ") + faultText(f) + u'.'});
    }
    return out;
}

} // namespace QuotedValues
