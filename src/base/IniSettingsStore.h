#pragma once

#include "SettingsStore.h"

#include <QHash>
#include <QSettings>
#include <QVariant>
#include <memory>

// The settings store as an INI file, written through at every save so that a
// program that ends at once loses nothing.
class IniSettingsStore : public SettingsStore {
public:
    explicit IniSettingsStore(const QString& filePath);

    // <configuration folder>/<application>/<application>.ini, the
    // configuration folder being $XDG_CONFIG_HOME or ~/.config.
    static QString defaultFilePath(const QString& applicationName);
    // The executable's base name.
    static QString applicationName();

    QString read(const QString& section, const QString& key, const QString& def) const override;
    using SettingsStore::read;
    [[nodiscard]] bool save(const QString& section, const QString& key, const QString& value) override;
    bool contains(const QString& section, const QString& key) const override;

    void beginBatch() override { ++m_batchDepth; }
    [[nodiscard]] bool endBatch() override;

    QString filePath() const;

private:
    static QString fullKey(const QString& section, const QString& key);
    bool writeThrough();
    QString m_filePath;
    std::unique_ptr<QSettings> m_settings;
    // What each key held before the saves that are not yet in the file.
    QHash<QString, QVariant> m_unsynced;
    int m_batchDepth = 0;
};
