#pragma once

#include "SecretStore.h"
#include "SettingsStore.h"

#include <QMap>
#include <QPair>
#include <QStringList>

// A settings store in memory that records every save in order and can be
// told to refuse one key, or every save.
class MemorySettingsStore : public SettingsStore {
public:
    QString read(const QString& section, const QString& key, const QString& def) const override {
        const auto it = m_values.constFind({section, key});
        return it == m_values.cend() ? def : *it;
    }
    using SettingsStore::read;
    bool save(const QString& section, const QString& key, const QString& value) override {
        if (m_failAll || section + u'/' + key == m_failKey)
            return false;
        m_values.insert({section, key}, value);
        m_saved.append(section + u'/' + key);
        return true;
    }
    bool contains(const QString& section, const QString& key) const override {
        return m_values.contains({section, key});
    }
    void set(const QString& section, const QString& key, const QString& value) {
        m_values.insert({section, key}, value);
    }
    void failOn(const QString& sectionAndKey) { m_failKey = sectionAndKey; }
    void failSaves(bool fail) { m_failAll = fail; }
    const QStringList& saved() const { return m_saved; }
    void clearSaved() { m_saved.clear(); }

private:
    QMap<QPair<QString, QString>, QString> m_values;
    QStringList m_saved;
    QString m_failKey;
    bool m_failAll = false;
};

// A secret store in memory; it can be made unreachable, or locked as the
// desktop keyring is when its unlock is refused: it answers, reads find no
// entry and writes fail.
class MemorySecretStore : public SecretStore {
public:
    std::optional<QString> read(const QString& key) override {
        if (!m_reachable || m_locked || !m_secrets.contains(key))
            return std::nullopt;
        return m_secrets.value(key);
    }
    bool write(const QString& key, const QString& secret) override {
        if (!m_reachable || m_locked)
            return false;
        m_secrets.insert(key, secret);
        return true;
    }
    bool available() override { return m_reachable; }

    void setReachable(bool r) { m_reachable = r; }
    void setLocked(bool l) { m_locked = l; }
    QMap<QString, QString> m_secrets;

private:
    bool m_reachable = true;
    bool m_locked = false;
};
