#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

struct ServerProfile;

// The game's command line built from the server options.
namespace CommandLine {

// The parameter text: every piece begins with one blank, values go in as
// the boxes hold them. The player password never goes on the command line
// (any local user can read it there); the server configuration sets it.
QString parameterText(const ServerProfile& profile, const QDateTime& launchTime);

// The command line as tried, for messages: the executable's name as stored,
// then the parameter text.
QString triedCommandLine(const QString& q3Exe, const QString& parameterText);

// Splits a parameter text into arguments the way the game reads its command
// line: blanks and tabs separate, double quotes group and are removed, an
// empty pair of quotes is an empty argument, and a quote also ends the
// argument before it. The game joins its arguments again and quotes those
// that hold a blank, so each arrives as one value.
QStringList splitArguments(const QString& text);

} // namespace CommandLine
