#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

// What the map search took from each archive at its last run, so that an
// archive that has not changed since is not read again. Kept in one small
// file of the user's data folder; a file that cannot be trusted in every
// byte is ignored and written afresh.
class PakMemory {
public:
    // What tells a file apart from its earlier self without reading it.
    struct Identity {
        qint64 size = -1;
        qint64 modifiedNs = 0;
        quint64 inode = 0;
        bool operator==(const Identity&) const = default;
    };
    // Nothing when the file cannot be opened for reading. Safe from any thread.
    static std::optional<Identity> identityOf(const QString& path);

    explicit PakMemory(QString file);

    // Reads the file; an unreadable, unknown or damaged one leaves the
    // memory empty.
    void load();
    // The member names remembered for the archive, when its identity is the
    // one they were taken under. It reads only what load() read, so several
    // threads may ask at once while another keeps.
    std::optional<QList<QByteArray>> recall(const QString& archive, const Identity& identity) const;
    // What this run took from the archive; archives not kept in this run
    // are dropped at save().
    void keep(const QString& archive, const Identity& identity, const QList<QByteArray>& members);
    // Writes the archives kept in this run, whole or not at all; nothing is
    // written when they are what was loaded.
    bool save();

private:
    struct Entry {
        Identity identity;
        QList<QByteArray> members;
        bool operator==(const Entry&) const = default;
    };
    QString m_file;
    QHash<QString, Entry> m_loaded;
    QHash<QString, Entry> m_kept;
};
