#include "IniSettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

IniSettingsStore::IniSettingsStore(const QString& filePath)
    : m_filePath(filePath), m_settings(std::make_unique<QSettings>(filePath, QSettings::IniFormat)) {}

QString IniSettingsStore::applicationName() {
    const QString exe = QCoreApplication::applicationFilePath();
    QString base = QFileInfo(exe).completeBaseName();
    if (base.isEmpty())
        base = QStringLiteral("brindlock");
    return base;
}

QString IniSettingsStore::defaultFilePath(const QString& applicationName) {
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || !QDir::isAbsolutePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + u'/' + applicationName + u'/' + applicationName + QStringLiteral(".ini");
}

QString IniSettingsStore::fullKey(const QString& section, const QString& key) {
    // QSettings files keys outside any group under [General] and writes a
    // group of that name as [%General]; keeping "General" keys outside any
    // group gives the file a plain [General] section.
    if (section == QLatin1String("General"))
        return key;
    return section + u'/' + key;
}

bool IniSettingsStore::writeThrough() {
    m_settings->sync();
    QSettings::Status status = m_settings->status();
    if (status == QSettings::FormatError) {
        // A line that is no INI (a hand edit) is skipped when its section is
        // read, and QSettings keeps that status for good, whether the write
        // went through or not. A fresh object over the same file starts
        // clean and writes again what did not reach the file, so its status
        // is the outcome of this write.
        m_settings = std::make_unique<QSettings>(m_filePath, QSettings::IniFormat);
        status = m_settings->status();
    }
    const bool ok = status == QSettings::NoError;
    if (!ok) {
        // Values that did not reach the file are taken back, so they are not
        // read in this run nor written by some later save.
        for (auto it = m_unsynced.cbegin(); it != m_unsynced.cend(); ++it) {
            if (it.value().isValid())
                m_settings->setValue(it.key(), it.value());
            else
                m_settings->remove(it.key());
        }
        // QSettings keeps an error status for good; a new one lets later
        // saves report their own outcome.
        m_settings = std::make_unique<QSettings>(m_filePath, QSettings::IniFormat);
    }
    m_unsynced.clear();
    return ok;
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
    const QString k = fullKey(section, key);
    if (!m_unsynced.contains(k))
        m_unsynced.insert(k, m_settings->value(k));
    m_settings->setValue(k, value);
    if (m_batchDepth > 0)
        return true;
    return writeThrough();
}

bool IniSettingsStore::endBatch() {
    if (m_batchDepth > 0)
        --m_batchDepth;
    if (m_batchDepth > 0)
        return true;
    return writeThrough();
}

bool IniSettingsStore::contains(const QString& section, const QString& key) const {
    return m_settings->contains(fullKey(section, key));
}

QString IniSettingsStore::filePath() const {
    return m_filePath;
}
