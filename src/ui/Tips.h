#pragma once

#include <QDateTime>
#include <QString>
#include <span>

// The tips that the main window's controls show in the status window, and
// the texts that the status window builds itself.
namespace Tips {

// A tip that is built when it is shown, from the state of that moment.
enum class Built {
    None,          // the row's text as it stands
    DateCodedLog,  // the log name a log started now would get
    MasterServers, // the master-server boxes' note
    BotCount,      // the number of ticked bots
    Version,       // the version caption
};

struct Row {
    const char* control; // objectName in the main window's client area
    const char* text;    // "" the website line, "tm" the trademark line
    Built built = Built::None;
};

// Every control that shows a tip, once each. "client" is the window's own
// surface; the five master boxes are txtMaster_0 to txtMaster_4.
std::span<const Row> table();
// The row of a control, null for a control without a tip.
const Row* find(const QString& control);

inline const QString WebsiteLead = QStringLiteral("Visit the Brindlock website at ");
inline const QString TrademarkLine =
    QStringLiteral("Quake and Quake III Arena are registered trademarks of id Software LLC.");

// What the status window shows for a text: the website line for an empty
// one, the trademark line for exactly "tm", any other text as it is.
QString statusText(const QString& text, const QString& webSiteUrl);

QString dateCodedLogTip(const QDateTime& now);
QString masterServersTip();
// The plural stays for every count.
QString botCountTip(int ticked);
QString versionTip(const QString& versionCaption);

} // namespace Tips
