#pragma once

#include <QString>

namespace FolderAccess {

// errno-style number why a folder cannot be made the working folder of a
// started program (missing, not a folder, no search permission), 0 when it can.
int enterError(const QString& folder);

} // namespace FolderAccess
