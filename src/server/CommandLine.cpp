#include "CommandLine.h"

#include "AppInfo.h"
#include "GameKinds.h"
#include "GameLayout.h"
#include "ServerProfile.h"
#include "TextRules.h"

namespace CommandLine {

namespace {

QString quoted(const QString& s) {
    return u'"' + s + u'"';
}

} // namespace

QString parameterText(const ServerProfile& p, const QDateTime& launchTime) {
    QString t;
    // 1. Server type
    t += QStringLiteral(" +set dedicated ") + QString::number(ServerType::dedicatedValue(p.cmbServerType));
    // 2. Start time for the statistics service
    if (ServerProfile::isSet(p.chkNOP))
        t += QStringLiteral(" +sets gamestartup ") +
             quoted(launchTime.toString(QStringLiteral("MM/dd/yyyy")) + u' ' +
                    launchTime.toString(QStringLiteral("HH:mm")));
    // 3.-5.
    t += QStringLiteral(" +sets configured_by ") + AppInfo::VersionTag;
    t += QStringLiteral(" +set com_hunkmegs ") + p.txtHunkMegs;
    if (p.cmbBotType == BotType::Disabled)
        t += QStringLiteral(" +set bot_enable 0");
    // 6. Only whether a password is needed; the password itself is in the
    // owner-only server configuration.
    t += QStringLiteral(" +set g_needpass ") +
         quoted(ServerProfile::isSet(p.chkRequirePassword) ? QStringLiteral("1") : QStringLiteral("0"));
    // 7.-8.
    if (!p.txtNetIP.isEmpty())
        t += QStringLiteral(" +set net_ip ") + p.txtNetIP;
    if (!p.txtNetPort.isEmpty())
        t += QStringLiteral(" +set net_port ") + p.txtNetPort;
    // 9. The user's own parameters; blanks alone still add the lone blank.
    if (!p.txtCmdParameters.isEmpty())
        t += u' ' + TextRules::trimBlanks(p.txtCmdParameters);
    // 10.
    if (ServerProfile::isSet(p.chkSpecifyCD))
        t += QStringLiteral(" +set fs_cdpath ") + p.txtCDROM + QStringLiteral("\\Quake3\\");
    // 11.-13. A box of blanks still counts as filled.
    if (!p.txtAdminName.isEmpty())
        t += QStringLiteral(" +sets admin_name ") + p.txtAdminName;
    if (!p.txtAdminEmail.isEmpty())
        t += QStringLiteral(" +sets admin_email ") + p.txtAdminEmail;
    if (!p.txtAdminURL.isEmpty())
        t += QStringLiteral(" +sets admin_website ") + p.txtAdminURL;
    // 14.
    t += QStringLiteral(" +exec ") + GameLayout::ServerConfig;
    return t;
}

QString triedCommandLine(const QString& q3Exe, const QString& parameterText) {
    return q3Exe + parameterText;
}

QStringList splitArguments(const QString& text) {
    QStringList args;
    const qsizetype n = text.size();
    qsizetype i = 0;
    const auto isBlank = [&](qsizetype at) { return text.at(at) == u' ' || text.at(at) == u'\t'; };
    while (i < n) {
        if (isBlank(i)) {
            ++i;
            continue;
        }
        QString arg;
        if (text.at(i) == u'"') {
            // A quoted argument runs to the next quote (or the end) and
            // keeps its blanks; an empty pair is an empty argument.
            for (++i; i < n && text.at(i) != u'"'; ++i)
                arg.append(text.at(i));
            if (i < n)
                ++i;
        } else {
            // A plain argument ends at a blank or where a quote begins,
            // as in the game's own reading: ab"c d"e is ab, c d and e.
            for (; i < n && !isBlank(i) && text.at(i) != u'"'; ++i)
                arg.append(text.at(i));
        }
        args.append(arg);
    }
    return args;
}

} // namespace CommandLine
