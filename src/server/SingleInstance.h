#pragma once

#include <QString>

#include <memory>

class QLockFile;

// Tells whether another copy of the program runs for this user: a lock file
// in the user's runtime folder, held for as long as this object lives. A lock
// left behind by a copy that crashed is cleared when its process is gone.
class SingleInstance {
public:
    // The lock for the named program in the user's runtime folder
    // ($XDG_RUNTIME_DIR, else the platform's runtime location).
    static QString defaultLockPath(const QString& applicationName);

    explicit SingleInstance(QString lockPath);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when another running copy holds the lock. A lock that cannot be
    // made at all (no runtime folder, no permission) does not stop the
    // program: the answer is then false and lockError() says why.
    bool anotherIsRunning();

    // Gives the lock up now, for a program about to end without running
    // destructors.
    void release();

    QString lockError() const { return m_error; }
    const QString& lockPath() const { return m_path; }

private:
    QString m_path;
    QString m_error;
    std::unique_ptr<QLockFile> m_lock;
};
