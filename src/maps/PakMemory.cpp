/*
 * Keeps the member names of each archive together with its size, modification time and inode, in
 * one file made of a magic line, a serialized body and the body's SHA-256. Two tables keep the
 * runs apart: load() fills the one recall() answers from, keep() fills the other, and save()
 * writes that second one out. So load() comes before the first recall(), and save() after the last
 * keep().
 */
#include "PakMemory.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QSaveFile>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QDateTime>
#include <QFileInfo>
#endif

namespace {

const QByteArray Magic("brindlock archive memory\n");
constexpr quint32 Version = 1;
constexpr QCryptographicHash::Algorithm Digest = QCryptographicHash::Sha256;

} // namespace

std::optional<PakMemory::Identity> PakMemory::identityOf(const QString& path) {
#ifdef Q_OS_UNIX
    // Opened, not only looked at: an archive that can no longer be read is
    // listed, and so reported, as before.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    // fstat() asks the open descriptor, so the values belong to the very file that opened. A
    // directory opens read-only too; S_ISREG turns it away.
    struct stat st {};
    const bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    if (!ok)
        return std::nullopt;
    // Seconds are widened to 64 bits before scaling, so a narrower time_t cannot overflow: 2 s and
    // 5 ns become 2000000005.
    return Identity{static_cast<qint64>(st.st_size),
                    static_cast<qint64>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec,
                    static_cast<quint64>(st.st_ino)};
#else
    const QFileInfo info(path);
    QFile f(path);
    if (!info.isFile() || !f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return Identity{info.size(), info.lastModified().toMSecsSinceEpoch() * 1'000'000, 0};
#endif
}

PakMemory::PakMemory(QString file) : m_file(std::move(file)) {}

void PakMemory::load() {
    m_loaded.clear();
    QFile f(m_file);
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QByteArray all = f.readAll();
    const qsizetype digestSize = QCryptographicHash::hashLength(Digest);
    // The slices below need this length: with a 25-byte magic and a 32-byte digest, anything under
    // 57 bytes is dropped.
    if (!all.startsWith(Magic) || all.size() < Magic.size() + digestSize)
        return;
    const QByteArray body = all.sliced(Magic.size(), all.size() - Magic.size() - digestSize);
    if (QCryptographicHash::hash(body, Digest) != all.last(digestSize))
        return;

    QDataStream in(body);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 version = 0;
    quint32 archives = 0;
    in >> version >> archives;
    if (version != Version)
        return;
    QHash<QString, Entry> loaded;
    for (quint32 a = 0; a < archives && in.status() == QDataStream::Ok; ++a) {
        QString name;
        Entry entry;
        quint32 members = 0;
        in >> name >> entry.identity.size >> entry.identity.modifiedNs >> entry.identity.inode >> members;
        // Each member takes at least its length field: a larger count is damage.
        if (in.status() != QDataStream::Ok || members > body.size() / 4)
            return;
        entry.members.reserve(members);
        for (quint32 m = 0; m < members && in.status() == QDataStream::Ok; ++m) {
            QByteArray member;
            in >> member;
            entry.members.append(member);
        }
        loaded.insert(name, entry);
    }
    // A name stored twice leaves fewer entries than the count says. m_loaded is set only after the
    // whole body has passed.
    if (in.status() != QDataStream::Ok || !in.atEnd() || loaded.size() != static_cast<qsizetype>(archives))
        return;
    m_loaded = std::move(loaded);
}

std::optional<QList<QByteArray>> PakMemory::recall(const QString& archive, const Identity& identity) const {
    const auto it = m_loaded.constFind(archive);
    // An archive remembered without members gives an empty list; nothing means it is unknown or
    // has changed.
    if (it == m_loaded.cend() || it->identity != identity)
        return std::nullopt;
    return it->members;
}

void PakMemory::keep(const QString& archive, const Identity& identity, const QList<QByteArray>& members) {
    m_kept.insert(archive, Entry{identity, members});
}

bool PakMemory::save() {
    if (m_kept == m_loaded)
        return true;
    QByteArray body;
    {
        QDataStream out(&body, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_0);
        out << Version << static_cast<quint32>(m_kept.size());
        for (auto it = m_kept.cbegin(); it != m_kept.cend(); ++it) {
            out << it.key() << it->identity.size << it->identity.modifiedNs << it->identity.inode
                << static_cast<quint32>(it->members.size());
            for (const QByteArray& member : it->members)
                out << member;
        }
    }
    // QSaveFile remembers a failed write and commit() then returns false with the old file still
    // in place, so the single writes go unchecked.
    QSaveFile f(m_file);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(Magic);
    f.write(body);
    f.write(QCryptographicHash::hash(body, Digest));
    if (!f.commit())
        return false;
    // Another save() without new keeps then writes nothing. This replaces the table recall()
    // reads, so no other thread may be recalling now.
    m_loaded = m_kept;
    return true;
}
