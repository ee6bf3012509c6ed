#include "MapRecordFile.h"

#include "TextRules.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include <QScopeGuard>

#include <limits>
#include <utility>
#include <vector>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

constexpr int RecordSize = MapRecord::Size;
constexpr int KeyOffset = 30; // File follows Name
constexpr int KeyWidth = 20;
// Far beyond what a catalogue of 16-bit record numbers holds, yet small
// enough to read into memory: a larger file is refused, not read.
constexpr qint64 MaxReadRecords = qint64(1) << 18; // 262,144

// What tells one state of the file from another without reading it.
struct Stamp {
    qint64 size = -1;
    qint64 modified = 0; // nanoseconds where the platform has them
    qint64 changed = 0;
    quint64 device = 0;
    quint64 inode = 0;
    bool operator==(const Stamp&) const = default;
};

#ifdef Q_OS_UNIX
Stamp stampOf(const struct stat& st) {
    Stamp out;
    out.size = st.st_size;
#ifdef Q_OS_LINUX
    out.modified = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    out.changed = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
#else
    out.modified = qint64(st.st_mtime) * 1000000000;
    out.changed = qint64(st.st_ctime) * 1000000000;
#endif
    out.device = quint64(st.st_dev);
    out.inode = quint64(st.st_ino);
    return out;
}
#endif

// Small letters as the 8-bit character set has them.
inline char lowerLatin1(char c) {
    const auto u = static_cast<unsigned char>(c);
    if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7))
        return static_cast<char>(u + 0x20);
    return c;
}

// The bytes without their leading and trailing blanks.
QByteArrayView trimmedBlanks(const char* data, qsizetype size) {
    qsizetype begin = 0;
    while (begin < size && data[begin] == ' ')
        ++begin;
    qsizetype end = size;
    while (end > begin && data[end - 1] == ' ')
        --end;
    return QByteArrayView(data + begin, end - begin);
}

// The key of a name as MapRecordFile::keyOf() makes it, written into `out`
// without an allocation; its length, or -1 when it is longer than any
// record's key can be.
qsizetype keyOfName(const QString& name, char (&out)[KeyWidth]) {
    qsizetype begin = 0;
    qsizetype end = name.size();
    while (begin < end && name.at(begin) == u' ')
        ++begin;
    while (end > begin && name.at(end - 1) == u' ')
        --end;
    if (end - begin > KeyWidth)
        return -1;
    for (qsizetype i = begin; i < end; ++i) {
        // As QString::toLatin1() stores a character beyond 8 bits.
        const char16_t u = name.at(i).unicode();
        out[i - begin] = lowerLatin1(u > 0xff ? '?' : static_cast<char>(u));
    }
    return end - begin;
}

QByteArray keyOfBytes(const char* data, qsizetype size) {
    QByteArray key = trimmedBlanks(data, size).toByteArray();
    for (char& c : key)
        c = lowerLatin1(c);
    return key;
}

#ifdef Q_OS_UNIX
bool writeAllAt(int fd, qint64 offset, const QByteArray& bytes, QString& error) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t put =
            ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), off_t(offset + done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0) {
            error = qt_error_string(put < 0 ? errno : EIO);
            return false;
        }
        done += put;
    }
    return true;
}

// The state of an open catalogue; only a regular file is one. A folder opens
// for reading, and a FIFO or device would read without end or never.
bool stampOfDescriptor(int fd, Stamp& out, QString& error) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error = qt_error_string(errno);
        return false;
    }
    if (S_ISDIR(st.st_mode)) {
        error = qt_error_string(EISDIR);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        error = QStringLiteral("This is not a regular file.");
        return false;
    }
    out = stampOf(st);
    return true;
}
#endif

} // namespace

// The catalogue file while one operation has it open; closed when it goes.
// On Unix it is a bare descriptor: an append is then one open, two fstat, one
// pwrite and one close, with no buffering or probing of the file around them.
class MapRecordFile::OpenFile {
public:
    OpenFile() = default;
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
#ifdef Q_OS_UNIX
    ~OpenFile() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
#endif

    // Read and write, creating the file when missing; a file that may only
    // be read is opened for reading unless forWrite. The stamp is the state
    // of the file as opened.
    bool open(const QString& path, const QByteArray& nativePath, bool forWrite, Stamp& stamp,
              QString& error) {
#ifdef Q_OS_UNIX
        Q_UNUSED(path);
        // Never waiting in open(): a FIFO in the catalogue's place would
        // block there until someone writes to it. stampNow() refuses it.
        m_fd = openRetrying(nativePath.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK);
        if (m_fd < 0) {
            error = qt_error_string(errno);
            // A catalogue that may only be read still reads.
            if (forWrite || errno == ENOENT)
                return false;
            m_fd = openRetrying(nativePath.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
            if (m_fd < 0) {
                if (errno != ENOENT)
                    error = qt_error_string(errno);
                return false;
            }
        }
#else
        Q_UNUSED(nativePath);
        m_file.setFileName(path);
        if (!m_file.open(QIODevice::ReadWrite)) {
            error = m_file.errorString();
            // A catalogue that may only be read still reads.
            if (forWrite || !QFileInfo::exists(path) || !m_file.open(QIODevice::ReadOnly)) {
                if (!forWrite && m_file.error() != QFileDevice::NoError)
                    error = m_file.errorString();
                return false;
            }
        }
#endif
        return stampNow(stamp, error);
    }

    // Exactly the size stated: a device would otherwise read without end.
    bool read(qint64 size, QByteArray& out, QString& error) {
#ifdef Q_OS_UNIX
        out = QByteArray(qsizetype(size), Qt::Uninitialized);
        qsizetype done = 0;
        while (done < out.size()) {
            const ssize_t got = ::read(m_fd, out.data() + done, size_t(out.size() - done));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                error = qt_error_string(errno);
                return false;
            }
            if (got == 0)
                break;
            done += got;
        }
        out.truncate(done);
        return true;
#else
        out = m_file.read(size);
        if (m_file.error() == QFileDevice::NoError)
            return true;
        error = m_file.errorString();
        return false;
#endif
    }

    bool writeAt(qint64 offset, const QByteArray& bytes, QString& error) {
#ifdef Q_OS_UNIX
        return writeAllAt(m_fd, offset, bytes, error);
#else
        if ((m_file.pos() == offset || m_file.seek(offset)) && m_file.write(bytes) == bytes.size() &&
            m_file.flush())
            return true;
        error = m_file.errorString();
        return false;
#endif
    }

    bool stampNow(Stamp& out, QString& error) {
#ifdef Q_OS_UNIX
        return stampOfDescriptor(m_fd, out, error);
#else
        Q_UNUSED(error);
        const QFileInfo info(m_file.fileName());
        out.size = m_file.size();
        out.modified = info.lastModified().toMSecsSinceEpoch();
        out.changed = info.metadataChangeTime().toMSecsSinceEpoch();
        return true;
#endif
    }

#ifdef Q_OS_UNIX
    // Hands the open descriptor over to the caller, who closes it.
    int take() {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }
#endif

private:
#ifdef Q_OS_UNIX
    static int openRetrying(const char* path, int flags) {
        int fd = -1;
        do {
            fd = ::open(path, flags, 0666);
        } while (fd < 0 && errno == EINTR);
        return fd;
    }
    int m_fd = -1;
#else
    QFile m_file;
#endif
};

struct MapRecordFile::Cache {
    bool valid = false;
    Stamp stamp;
    QByteArray bytes; // the whole records, nothing after them
    int count = 0;
    // Key -> number of the first record carrying it; "" -> first deleted.
    // An open-addressing table of record numbers (0: free slot) whose keys
    // are read from the records themselves: building it allocates nothing
    // per record, so even a start-up that looks up three names pays little.
    std::vector<int> table;
    bool indexed = false;
    // While held: the open file, how many holds there are, and the appended
    // records not yet written, which start at byte pendingAt.
    int heldFd = -1;
    int holds = 0;
    QByteArray pending;
    qint64 pendingAt = 0;

    ~Cache() {
#ifdef Q_OS_UNIX
        if (heldFd >= 0)
            ::close(heldFd);
#endif
    }

    const char* at(int n) const {
        return bytes.constData() + qsizetype(n - 1) * RecordSize;
    }
    MapRecord record(int n) const {
        return MapRecord::fromBytes(at(n));
    }
    QByteArray keyAt(int n) const {
        return keyOfBytes(at(n) + KeyOffset, KeyWidth);
    }

    void load(QByteArray data, const Stamp& s) {
        count = static_cast<int>(qMin<qsizetype>(data.size() / RecordSize, std::numeric_limits<int>::max()));
        data.truncate(qsizetype(count) * RecordSize);
        bytes = std::move(data);
        stamp = s;
        table.clear();
        indexed = false;
        valid = true;
    }

    // The key of record n without its blanks; compared in small letters.
    QByteArrayView rawKeyAt(int n) const {
        return trimmedBlanks(at(n) + KeyOffset, KeyWidth);
    }

    static size_t hashOf(QByteArrayView lowered) {
        size_t h = 14695981039346656037ull;
        for (const char c : lowered)
            h = (h ^ uchar(c)) * 1099511628211ull;
        return h;
    }
    bool keyIs(int n, QByteArrayView lowered) const {
        const QByteArrayView raw = rawKeyAt(n);
        if (raw.size() != lowered.size())
            return false;
        for (qsizetype i = 0; i < raw.size(); ++i) {
            if (lowerLatin1(raw[i]) != lowered[i])
                return false;
        }
        return true;
    }

    // The slot holding the record with this key, or the free slot where it
    // would go.
    size_t slotOf(QByteArrayView lowered, size_t hash) const {
        const size_t mask = table.size() - 1;
        size_t i = hash & mask;
        while (table[i] != 0 && !keyIs(table[i], lowered))
            i = (i + 1) & mask;
        return i;
    }

    // Record n goes into the table unless an earlier record has its key.
    void place(int n) {
        char lowered[KeyWidth];
        const QByteArrayView raw = rawKeyAt(n);
        for (qsizetype k = 0; k < raw.size(); ++k)
            lowered[k] = lowerLatin1(raw[k]);
        const QByteArrayView key(lowered, raw.size());
        const size_t i = slotOf(key, hashOf(key));
        if (table[i] == 0)
            table[i] = n;
    }

    // An appended record n, the table grown first when it is half full.
    void addFirst(int n) {
        if (size_t(n) * 2 > table.size()) {
            buildIndex(n);
            return;
        }
        place(n);
    }

    // At least room for the first `upTo` records at half load.
    void buildIndex(int upTo = 0) {
        size_t size = 64;
        while (size < size_t(std::max(count, upTo)) * 4)
            size *= 2;
        table.assign(size, 0);
        for (int n = 1; n <= count; ++n)
            place(n);
        indexed = true;
    }

    int find(QByteArrayView key) {
        if (!indexed)
            buildIndex();
        const int n = table[slotOf(key, hashOf(key))];
        return n == 0 ? -1 : n;
    }

    // The copy and the index after record n reached the file (or its
    // batch): appended as the next record, or rewritten in place. A rewrite
    // that changes the key, which only the map editor and Delete make, has
    // the index built anew at the next lookup.
    void store(int n, bool appended, const QByteArray& record) {
        if (appended) {
            bytes.append(record);
            count = n;
            if (indexed)
                addFirst(n);
            return;
        }
        if (indexed && keyAt(n) != keyOfBytes(record.constData() + KeyOffset, KeyWidth))
            indexed = false;
        bytes.replace(qint64(n - 1) * RecordSize, RecordSize, record);
    }
};

std::shared_ptr<MapRecordFile::Cache> MapRecordFile::cacheFor(const QString& path) {
    static QMutex mutex;
    static QHash<QString, std::weak_ptr<Cache>> caches;
    const QMutexLocker lock(&mutex);
    for (auto it = caches.begin(); it != caches.end();) {
        if (it.value().expired())
            it = caches.erase(it);
        else
            ++it;
    }
    const QString key = QFileInfo(path).absoluteFilePath();
    if (auto existing = caches.value(key).lock())
        return existing;
    auto cache = std::make_shared<Cache>();
    caches.insert(key, cache);
    return cache;
}

MapRecordFile::MapRecordFile(QString path)
    : m_path(std::move(path)), m_nativePath(QFile::encodeName(m_path)), m_cache(cacheFor(m_path)) {}

MapRecordFile::~MapRecordFile() = default;

QByteArray MapRecordFile::keyOf(const QString& name) {
    const QByteArray bytes = TextRules::toLatin1Bytes(TextRules::trimBlanks(name));
    return keyOfBytes(bytes.constData(), bytes.size());
}

bool MapRecordFile::unchanged() const {
#ifdef Q_OS_UNIX
    // One look at the file's state instead of opening it: when it is the
    // state the copy was taken in, opening would read nothing new.
    const Cache& c = *m_cache;
    if (!c.valid)
        return false;
    // A held file changes only through the holder.
    if (c.holds > 0)
        return true;
    struct stat st {};
    return ::stat(m_nativePath.constData(), &st) == 0 && S_ISREG(st.st_mode) && stampOf(st) == c.stamp;
#else
    return false;
#endif
}

bool MapRecordFile::open(OpenFile& file, bool forWrite) {
    if (!forWrite && unchanged())
        return true;
    Cache& c = *m_cache;
    Stamp now;
    if (!file.open(m_path, m_nativePath, forWrite, now, m_error))
        return false;
    if (c.valid && c.stamp == now)
        return true;
    if (now.size > MaxReadRecords * RecordSize) {
        m_error = QStringLiteral("%1 is too large to be a map catalogue: it would hold more than %2 maps")
                      .arg(m_path)
                      .arg(MaxReadRecords);
        c.valid = false;
        return false;
    }
    QByteArray data;
    if (!file.read(now.size, data, m_error)) {
        c.valid = false;
        return false;
    }
    c.load(std::move(data), now);
    return true;
}

int MapRecordFile::count(MapRecord& buffer, bool* ok) {
    OpenFile file;
    const bool opened = open(file, false);
    if (ok)
        *ok = opened;
    if (!opened)
        return 0;
    if (m_cache->count > 0)
        buffer.assignBytes(m_cache->at(m_cache->count));
    return m_cache->count;
}

int MapRecordFile::find(const QString& name, MapRecord& buffer, bool* ok) {
    OpenFile file;
    const bool opened = open(file, false);
    if (ok)
        *ok = opened;
    if (!opened)
        return -1;
    Cache& c = *m_cache;
    // Looked up once per map of an import: the key is made on the stack.
    char key[KeyWidth];
    const qsizetype keySize = keyOfName(name, key);
    // A trimmed name longer than the field never matches: no key is longer.
    const int n = keySize < 0 ? -1 : c.find(QByteArrayView(key, keySize));
    if (n > 0)
        buffer.assignBytes(c.at(n));
    else if (c.count > 0)
        buffer.assignBytes(c.at(c.count));
    return n;
}

bool MapRecordFile::read(int n, MapRecord& buffer) {
    OpenFile file;
    if (!open(file, false))
        return false;
    if (n < 1 || n > m_cache->count) {
        m_error = QStringLiteral("There is no record %1 in %2").arg(n).arg(m_path);
        return false;
    }
    buffer.assignBytes(m_cache->at(n));
    return true;
}

QList<MapRecord> MapRecordFile::readAll(bool* ok) {
    OpenFile file;
    const bool opened = open(file, false);
    if (ok)
        *ok = opened;
    QList<MapRecord> out;
    if (!opened)
        return out;
    out.reserve(m_cache->count);
    for (int n = 1; n <= m_cache->count; ++n)
        out.append(m_cache->record(n));
    return out;
}

QStringList MapRecordFile::files(MapRecord& buffer, bool* ok) {
    std::vector<qint32> ends;
    const QByteArray packed = packedFiles(ends, buffer, ok);
    QStringList out;
    out.reserve(qsizetype(ends.size()));
    qint32 start = 0;
    for (const qint32 end : ends) {
        out.append(QString::fromLatin1(packed.constData() + start, end - start));
        start = end;
    }
    return out;
}

QByteArray MapRecordFile::packedFiles(std::vector<qint32>& ends, MapRecord& buffer, bool* ok) {
    OpenFile file;
    const bool opened = open(file, false);
    if (ok)
        *ok = opened;
    ends.clear();
    QByteArray out;
    if (!opened)
        return out;
    const Cache& c = *m_cache;
    out.reserve(qsizetype(c.count) * KeyWidth);
    ends.reserve(size_t(c.count));
    for (int n = 1; n <= c.count; ++n) {
        const QByteArrayView file = trimmedBlanks(c.at(n) + KeyOffset, KeyWidth);
        if (file.isEmpty())
            continue;
        out.append(file);
        ends.push_back(qint32(out.size()));
    }
    if (c.count > 0)
        buffer.assignBytes(c.at(c.count));
    return out;
}

bool MapRecordFile::write(int n, const MapRecord& buffer) {
    return write(n, false, buffer);
}

bool MapRecordFile::append(const MapRecord& buffer) {
    return write(0, true, buffer);
}

bool MapRecordFile::write(int n, bool atEnd, const MapRecord& buffer) {
    Cache& c = *m_cache;
    // A held file is open already, and its copy in memory is the file.
    const bool held = c.holds > 0 && c.valid;
    OpenFile file;
    if (!held && !open(file, true))
        return false;
    if (atEnd)
        n = c.count + 1;
    const bool append = n == c.count + 1;
    if (n < 1 || n > c.count + 1) {
        m_error = QStringLiteral("There is no record %1 in %2 to write").arg(n).arg(m_path);
        return false;
    }
    if (append && n > MaxRecords) {
        m_error =
            QStringLiteral("The map catalogue is full: it cannot hold more than %1 maps").arg(MaxRecords);
        return false;
    }
    const QByteArray bytes = buffer.toBytes();
    Q_ASSERT(bytes.size() == RecordSize);
    const qint64 offset = qint64(n - 1) * RecordSize;
    if (held)
        return writeHeld(n, append, bytes, offset);
    if (!file.writeAt(offset, bytes, m_error)) {
        // What reached the file is unknown: read it anew next time.
        c.valid = false;
        return false;
    }
    c.store(n, append, bytes);
    if (!file.stampNow(c.stamp, m_error))
        c.valid = false;
    return true;
}

bool MapRecordFile::writeHeld(int n, bool append, const QByteArray& bytes, qint64 offset) {
#ifdef Q_OS_UNIX
    Cache& c = *m_cache;
    if (append) {
        // Seen at once by the lookups; on disk with its batch.
        if (c.pending.isEmpty())
            c.pendingAt = offset;
        c.pending.append(bytes);
        c.store(n, true, bytes);
        return c.pending.size() < qsizetype(AppendBatch) * RecordSize || flushHeld();
    }
    // A rewrite in place goes after the appends before it.
    if (!flushHeld())
        return false;
    if (!writeAllAt(c.heldFd, offset, bytes, m_error)) {
        c.valid = false;
        return false;
    }
    c.store(n, false, bytes);
    if (!stampOfDescriptor(c.heldFd, c.stamp, m_error))
        c.valid = false;
    return true;
#else
    Q_UNUSED(n);
    Q_UNUSED(append);
    Q_UNUSED(bytes);
    Q_UNUSED(offset);
    return false;
#endif
}

bool MapRecordFile::flushHeld() {
#ifdef Q_OS_UNIX
    Cache& c = *m_cache;
    if (c.pending.isEmpty())
        return true;
    const QByteArray batch = std::exchange(c.pending, QByteArray());
    if (!writeAllAt(c.heldFd, c.pendingAt, batch, m_error) ||
        !stampOfDescriptor(c.heldFd, c.stamp, m_error)) {
        // What reached the file is unknown: read it anew next time.
        c.valid = false;
        return false;
    }
    return true;
#else
    return true;
#endif
}

bool MapRecordFile::hold() {
#ifdef Q_OS_UNIX
    Cache& c = *m_cache;
    if (c.holds > 0) {
        ++c.holds;
        return true;
    }
    OpenFile file;
    if (!open(file, true))
        return false;
    c.heldFd = file.take();
    c.holds = 1;
    return true;
#else
    return false;
#endif
}

bool MapRecordFile::flush() {
    Cache& c = *m_cache;
    return c.holds == 0 || flushHeld();
}

bool MapRecordFile::release() {
#ifdef Q_OS_UNIX
    Cache& c = *m_cache;
    if (c.holds == 0)
        return true;
    const bool ok = flushHeld();
    if (--c.holds == 0) {
        ::close(c.heldFd);
        c.heldFd = -1;
    }
    return ok;
#else
    return true;
#endif
}

bool MapRecordFile::cutTrailingPiece() {
    if (!flush())
        return false;
    OpenFile file;
    if (!open(file, true))
        return false;
    Cache& c = *m_cache;
    if (c.stamp.size == qint64(c.count) * RecordSize)
        return true;
#ifdef Q_OS_UNIX
    const int fd = c.holds > 0 ? c.heldFd : file.take();
    const auto closeAfter = qScopeGuard([&] {
        if (c.holds == 0)
            ::close(fd);
    });
    int cut = 0;
    do {
        cut = ::ftruncate(fd, off_t(c.count) * RecordSize);
    } while (cut != 0 && errno == EINTR);
    if (cut != 0) {
        m_error = qt_error_string(errno);
        return false;
    }
    if (!stampOfDescriptor(fd, c.stamp, m_error))
        c.valid = false;
    return true;
#else
    QFile f(m_path);
    if (!f.open(QIODevice::ReadWrite) || !f.resize(qint64(c.count) * RecordSize)) {
        m_error = f.errorString();
        return false;
    }
    c.valid = false;
    return true;
#endif
}

bool MapRecordFile::isFull() {
    MapRecord scratch;
    bool ok = false;
    return count(scratch, &ok) >= MaxRecords && ok;
}
