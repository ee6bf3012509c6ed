#pragma once

#include <QString>
#include <QStringList>

// The plain files of a folder whose names match a wildcard pattern such as
// "*.cfg" (letter case ignored, as the game's files come in any case), in
// name order. A missing or unreadable folder lists nothing.
namespace FileListing {

QStringList matching(const QString& folder, const QString& pattern);

} // namespace FileListing
