#include "UserFolder.h"

#include "BotRoster.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace UserFolder {

QString factoryDirOf(const QString& executableDir) {
    return QDir::cleanPath(executableDir + QStringLiteral("/../share/brindlock"));
}

bool prepare(const QString& factoryDir, const QString& dataDir, QString* error) {
    if (!QDir().mkpath(dataDir)) {
        if (error)
            *error = QStringLiteral("Unable to create the folder ") + QDir::toNativeSeparators(dataDir);
        return false;
    }
    const QString bots = BotRoster::filePath(dataDir);
    const QString factoryBots = BotRoster::filePath(factoryDir);
    // A bot list that is there is the user's, whatever it holds: only a
    // missing one is copied.
    if (QFileInfo::exists(bots) || QFileInfo(bots).isSymLink() || !QFileInfo::exists(factoryBots))
        return true;
    QFile copy(factoryBots);
    if (!copy.copy(bots)) {
        if (error)
            *error = copy.errorString();
        return false;
    }
    // The factory file may be read-only; the user's copy is for editing.
    QFile::setPermissions(bots, QFile::permissions(bots) | QFileDevice::WriteOwner);
    return true;
}

} // namespace UserFolder
