#pragma once

#include <QString>

// Map file names come from the game folder, downloaded archives and import
// lists. A name that could change what a console script line does (a double
// quote, a semicolon, a slash or backslash, a line break or another control
// character) is refused everywhere a name enters the catalogue or a script.
namespace MapNameCheck {

bool isSafe(const QString& name);

// Why the game could not load a map of this name from a script line:
// Unsafe as for isSafe; Blank for a blank inside the name (the console ends
// a word there: "sp quit" loads "sp"); NotAscii for a character above 127
// (the console ends a word there too: "caf\u00e9" loads "caf"). Blanks
// around the name are no fault: readers trim them.
enum class Fault { None, Unsafe, Blank, NotAscii };
Fault loadFault(const QString& name);

// The name with each control character replaced by '?', for a message or a
// status line that names a refused name.
QString shown(const QString& name);

} // namespace MapNameCheck
