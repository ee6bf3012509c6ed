#pragma once

#include <QString>

// The per-user store of string values addressed by section and key.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // The stored text; the default when the key or its section is missing.
    // A key stored with an empty text returns the empty text.
    virtual QString read(const QString& section, const QString& key, const QString& def) const = 0;
    QString read(const QString& section, const QString& key, const char* def) const {
        return read(section, key, QString::fromLatin1(def));
    }
    QString read(const QString& section, const QString& key, long long def) const {
        return read(section, key, QString::number(def));
    }
    QString read(const QString& section, const QString& key, bool def) const {
        return read(section, key, def ? QStringLiteral("True") : QStringLiteral("False"));
    }

    // Stores the text so that every later read returns it, in this run and
    // later ones. Returns false when the value could not be stored.
    [[nodiscard]] virtual bool save(const QString& section, const QString& key, const QString& value) = 0;

    // Whether the key exists.
    virtual bool contains(const QString& section, const QString& key) const = 0;

    // Saves between begin and end may reach the disk together at the end;
    // endBatch returns false when they could not be written.
    virtual void beginBatch() {}
    [[nodiscard]] virtual bool endBatch() { return true; }
};

// Groups many saves into one write; the destructor writes what is pending.
class SettingsBatch {
public:
    explicit SettingsBatch(SettingsStore& store) : m_store(store) { m_store.beginBatch(); }
    ~SettingsBatch() {
        if (!m_done)
            (void)m_store.endBatch();
    }
    SettingsBatch(const SettingsBatch&) = delete;
    SettingsBatch& operator=(const SettingsBatch&) = delete;
    [[nodiscard]] bool finish() {
        m_done = true;
        return m_store.endBatch();
    }

private:
    SettingsStore& m_store;
    bool m_done = false;
};
