/*
 * Keeps settings as section/key entries of an INI file through QSettings. A save outside a batch
 * is synced to disk at once, while saves inside one wait until endBatch brings the shared depth
 * back to 0.
 */
#include "IniSettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

IniSettingsStore::IniSettingsStore(const QString& filePath)
    : m_settings(std::make_unique<QSettings>(filePath, QSettings::IniFormat)) {}

QString IniSettingsStore::applicationName() {
    const QString exe = QCoreApplication::applicationFilePath();
    QString base = QFileInfo(exe).completeBaseName();
    if (base.isEmpty())
        base = QStringLiteral("brindlock");
    return base;
}

QString IniSettingsStore::defaultFilePath(const QString& applicationName) {
    // The XDG rules have a relative XDG_CONFIG_HOME ignored, so it falls back to ~/.config just
    // like an unset one.
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || !QDir::isAbsolutePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + u'/' + applicationName + u'/' + applicationName + QStringLiteral(".ini");
}

QString IniSettingsStore::fullKey(const QString& section, const QString& key) {
    return section + u'/' + key;
}

QString IniSettingsStore::read(const QString& section, const QString& key, const QString& def) const {
    const QVariant v = m_settings->value(fullKey(section, key));
    if (!v.isValid())
        return def;
    // A hand-edited value with unquoted commas comes back as a list.
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QStringLiteral(", "));
    return v.toString();
}

bool IniSettingsStore::save(const QString& section, const QString& key, const QString& value) {
    m_settings->setValue(fullKey(section, key), value);
    // Inside a batch true says only that the value was handed to QSettings; a failed write shows
    // in the result of endBatch.
    if (m_batchDepth > 0)
        return true;
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

bool IniSettingsStore::endBatch() {
    if (m_batchDepth > 0)
        --m_batchDepth;
    // With batches nested two deep the inner end leaves the depth at 1 and returns without
    // syncing.
    if (m_batchDepth > 0)
        return true;
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

bool IniSettingsStore::contains(const QString& section, const QString& key) const {
    return m_settings->contains(fullKey(section, key));
}

QString IniSettingsStore::filePath() const { return m_settings->fileName(); }
