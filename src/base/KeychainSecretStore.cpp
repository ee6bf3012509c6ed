#include "KeychainSecretStore.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace {

// Starts the job and waits for its finished signal.
void runJob(QKeychain::Job& job) {
    job.setAutoDelete(false);
    // Never fall back to a plain-text copy of the secret.
    job.setInsecureFallback(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// Kept in the keyring, never read back: asking for it tells whether the
// keyring answers at all.
const QString ProbeKey = QStringLiteral("reachability probe");

} // namespace

KeychainSecretStore::KeychainSecretStore(const QString& service) : m_service(service) {}

KeychainSecretStore::Outcome KeychainSecretStore::runRead(const QString& key, QString& secret) {
    QKeychain::ReadPasswordJob job(m_service);
    job.setKey(key);
    runJob(job);
    m_probed = true;
    switch (job.error()) {
    case QKeychain::NoError:
        secret = job.textData();
        return Outcome::Done;
    case QKeychain::EntryNotFound:
        return Outcome::NotFound;
    default:
        m_unreachable = true;
        return Outcome::Failed;
    }
}

std::optional<QString> KeychainSecretStore::read(const QString& key) {
    if (m_unreachable)
        return std::nullopt;
    QString secret;
    if (runRead(key, secret) == Outcome::Done)
        return secret;
    return std::nullopt;
}

bool KeychainSecretStore::write(const QString& key, const QString& secret) {
    if (m_unreachable)
        return false;
    QKeychain::WritePasswordJob job(m_service);
    job.setKey(key);
    job.setTextData(secret);
    runJob(job);
    m_probed = true;
    if (job.error() != QKeychain::NoError) {
        // A keyring that answers reads but refuses to store (no collection,
        // locked and the unlock refused) is no use for keeping secrets.
        m_unreachable = true;
        return false;
    }
    return true;
}

bool KeychainSecretStore::available() {
    if (!m_probed && !m_unreachable) {
        QString ignored;
        runRead(ProbeKey, ignored);
    }
    return !m_unreachable;
}
