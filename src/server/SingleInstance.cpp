#include "SingleInstance.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include <cstdlib>

QString SingleInstance::defaultLockPath(const QString& applicationName) {
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + u'/' + applicationName + QStringLiteral(".lock");
}

namespace {

// How long a starting copy may take between making its lock file and writing
// its process into it.
constexpr qint64 WriteGraceMs = 10000;

// A lock file that names no process (empty or garbled, as a crash or a power
// cut while it was written leaves it) and is older than a starting copy's
// grace time is no running copy. QLockFile cannot tell it by the process, and
// age alone never counts here, so it would block every later start.
bool namesNoProcess(const QLockFile& lock, const QString& path) {
    qint64 pid = 0;
    QString host;
    QString app;
    if (lock.getLockInfo(&pid, &host, &app))
        return false;
    const QDateTime written = QFileInfo(path).lastModified();
    return written.isValid() && std::abs(written.msecsTo(QDateTime::currentDateTime())) > WriteGraceMs;
}

} // namespace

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
        if (namesNoProcess(*m_lock, m_path) && m_lock->removeStaleLockFile() && m_lock->tryLock(0))
            return false;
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
