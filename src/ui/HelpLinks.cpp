/*
 * Turns a clicked trigger's name into the address or help page path to open. The trigger's row in
 * the link table picks the base, and the caller's current values fill in the rest; nothing is
 * opened or checked for existence here.
 */
#include "HelpLinks.h"

#include <QDir>
#include <cstring>

namespace HelpLinks {

QString helpFolder(const QString& programDir) {
    return programDir + u'/' + QLatin1String(HelpFolder);
}

QString helpPage(const QString& programDir, const QString& file) {
    return QDir::toNativeSeparators(helpFolder(programDir) + u'/' + file);
}

Target target(const char* trigger, const Values& values) {
    for (const Link& link : Links) {
        // Compares the characters, since the caller's pointer need not be the table's own.
        if (std::strcmp(link.trigger, trigger) != 0)
            continue;
        const QString text = QString::fromLatin1(link.text);
        switch (link.base) {
        case Base::WebSite:
            // No separator is added; a row that needs one carries it in its text.
            return {false, values.webSiteUrl + text};
        case Base::FeedbackMail:
            // The subject goes as plain text, blanks and all: the desktop
            // layer encodes the address for the mail program.
            return {false,
                    QStringLiteral("mailto:") + values.feedbackEmail + text.arg(values.versionCaption)};
        case Base::NopSite:
            return {false, values.nopSiteUrl + text};
        case Base::HelpPage:
            return {true, helpPage(values.programDir, text)};
        case Base::ShownTabHelp:
            if (values.shownTab < 0 || values.shownTab >= static_cast<int>(TabPages.size()))
                return {true, QString()};
            // With shownTab 2 this gives maps.htm in the help folder.
            return {true, helpPage(values.programDir,
                                   QString::fromLatin1(TabPages[static_cast<size_t>(values.shownTab)]))};
        }
    }
    // An unknown trigger yields an empty text with isFile false.
    return {};
}

} // namespace HelpLinks
