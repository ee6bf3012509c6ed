#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The bot roster file botlist.txt: one bot name per line, 8-bit text. Blank
// lines and lines whose first two characters are "//" are skipped; a name
// keeps its inner blanks and loses the blanks around it. Teams and skills
// belong to roster positions, kept in tables of TableSize entries.
namespace BotRoster {

inline constexpr int TableSize = 100;
inline const QString FileName = QStringLiteral("botlist.txt");

// Texts of the roster.
inline const QString ReadError = QStringLiteral("Error reading botlist.txt");
inline const QString OpenError = QStringLiteral("Error opening botlist.txt!");
inline const QString OpenErrorTitle = QStringLiteral("Warning");
inline const QString NoBotsTip = QStringLiteral("No bots selected.  Select the bots you want to add to your "
                                                "server, and then click the 'Create Bot Script' button.");

// dataDir/botlist.txt
QString filePath(const QString& dataDir);

// The name a line gives, or none for a blank or comment line.
std::optional<QString> nameOfLine(const QString& line);

// The names of a file's contents, in file order. Lines end at CR LF, LF or
// CR; the text after the last line end, if any, is the last line.
QStringList namesOf(const QByteArray& contents);

struct Loaded {
    QStringList names; // what was read, also when reading failed part way
    bool ok = false;   // false: missing, unreadable, or without any line
};
Loaded load(const QString& path);

// The roster count label: "No bots selected", "1 bot selected",
// "3 bots selected".
QString countText(int ticked);

// Whether a roster position has an entry in the team and skill tables.
inline bool hasTableEntry(int position) {
    return position >= 0 && position < TableSize;
}

} // namespace BotRoster
