#pragma once

#include "SecretStore.h"

// The secret store as the desktop keyring (the Secret Service through
// QtKeychain). Calls block until the keyring answers: each one runs a local
// event loop that takes no user input, so no window event is handled in the
// middle of a load or a save. Once the keyring has proved unreachable it is
// not asked again in this run, so a missing keyring costs one failed call.
class KeychainSecretStore : public SecretStore {
public:
    // Entries are stored under this service name (the application's name).
    explicit KeychainSecretStore(const QString& service);

    std::optional<QString> read(const QString& key) override;
    [[nodiscard]] bool write(const QString& key, const QString& secret) override;
    bool available() override;

    const QString& service() const { return m_service; }

private:
    enum class Outcome { Done, NotFound, Failed };
    Outcome runRead(const QString& key, QString& secret);

    QString m_service;
    bool m_probed = false;
    bool m_unreachable = false;
};
