#include "SingleInstance.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

QString SingleInstance::defaultLockPath(const QString& applicationName) {
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + u'/' + applicationName + QStringLiteral(".lock");
}

SingleInstance::SingleInstance(QString lockPath) : m_path(std::move(lockPath)) {}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::anotherIsRunning() {
    if (m_lock && m_lock->isLocked())
        return false;
    m_lock = std::make_unique<QLockFile>(m_path);
    // Age alone never makes a lock stale: only a dead owner does, which
    // QLockFile checks by the process id it recorded.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0)) {
        m_error.clear();
        return false;
    }
    switch (m_lock->error()) {
    case QLockFile::LockFailedError:
        m_error.clear();
        return true;
    case QLockFile::PermissionError:
        m_error = QStringLiteral("No permission to create %1").arg(m_path);
        break;
    default:
        m_error = QStringLiteral("Cannot create %1").arg(m_path);
        break;
    }
    m_lock.reset();
    return false;
}

void SingleInstance::release() {
    if (m_lock && m_lock->isLocked())
        m_lock->unlock();
}
