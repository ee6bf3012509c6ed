#pragma once

#include <QString>

// Map file names come from the game folder, downloaded archives and import
// lists. A name that could change what a console script line does (a double
// quote, a semicolon, a slash or backslash, a line break or another control
// character) is refused everywhere a name enters the catalogue or a script.
namespace MapNameCheck {

bool isSafe(const QString& name);

// The name with each control character replaced by '?', for a message or a
// status line that names a refused name.
QString shown(const QString& name);

} // namespace MapNameCheck
