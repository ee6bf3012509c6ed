#pragma once

#include <QString>

// The program's own fixed texts and built-in values.
namespace AppInfo {

inline const QString ProgramName = QStringLiteral("Brindlock");
inline constexpr int VersionMajor = 2;
inline constexpr int VersionMinor = 0;
inline constexpr int VersionRevision = 7;
// "Version 2.07": the major number, ".", then minor and revision run together.
inline const QString VersionCaption =
    QStringLiteral("Version %1.%2%3").arg(VersionMajor).arg(VersionMinor).arg(VersionRevision);
// "Brindlock_2.07", as the command line carries it.
inline const QString VersionTag =
    QStringLiteral("Brindlock_%1.%2%3").arg(VersionMajor).arg(VersionMinor).arg(VersionRevision);

// Public master servers offered in the first two master boxes.
inline const QString DefaultMaster1 = QStringLiteral("master.ioquake3.org");
inline const QString DefaultMaster2 = QStringLiteral("master.maverickservers.com");

// The link addresses are chosen when the program is configured (the CMake
// cache variables of the same names).
inline const QString WebSiteURL = QStringLiteral(BRINDLOCK_WEBSITE_URL);
inline const QString FeedbackEmail = QStringLiteral(BRINDLOCK_FEEDBACK_EMAIL);
inline const QString NopSiteURL = QStringLiteral(BRINDLOCK_NOP_SITE_URL);

} // namespace AppInfo
