#pragma once

#include <QString>
#include <optional>

// The protected per-user store for the two passwords (the desktop keyring on
// Linux). Entries are named by a key such as "General/Password".
class SecretStore {
public:
    virtual ~SecretStore() = default;
    // The secret; nullopt when there is none or the store cannot be reached.
    virtual std::optional<QString> read(const QString& key) = 0;
    // False when the store cannot be reached or refuses the secret.
    [[nodiscard]] virtual bool write(const QString& key, const QString& secret) = 0;
    // Whether the store can be reached at all.
    virtual bool available() = 0;
};
