#include "MapRecordFile.h"

#include "TextRules.h"

#include <QFile>

MapRecordFile::MapRecordFile(QString path) : m_path(std::move(path)) {}

int MapRecordFile::count(MapRecord& buffer, bool* ok) {
    QFile f(m_path);
    if (!f.open(QIODevice::ReadWrite)) {
        m_error = f.errorString();
        if (ok)
            *ok = false;
        return 0;
    }
    const QByteArray data = f.readAll();
    const int n = static_cast<int>(data.size() / MapRecord::Size);
    if (n > 0)
        buffer = MapRecord::fromBytes(data.constData() + qsizetype(n - 1) * MapRecord::Size);
    if (ok)
        *ok = true;
    return n;
}

int MapRecordFile::find(const QString& name, MapRecord& buffer, bool* ok) {
    QFile f(m_path);
    if (!f.open(QIODevice::ReadWrite)) {
        m_error = f.errorString();
        if (ok)
            *ok = false;
        return -1;
    }
    if (ok)
        *ok = true;
    const QByteArray data = f.readAll();
    const int n = static_cast<int>(data.size() / MapRecord::Size);
    const QString key = TextRules::trimBlanks(name).toLower();
    for (int i = 0; i < n; ++i) {
        MapRecord r = MapRecord::fromBytes(data.constData() + qsizetype(i) * MapRecord::Size);
        if (r.value(MapRecord::File).toLower() == key) {
            buffer = r;
            return i + 1;
        }
        if (i == n - 1)
            buffer = r;
    }
    return -1;
}

bool MapRecordFile::read(int n, MapRecord& buffer) {
    QFile f(m_path);
    if (!f.open(QIODevice::ReadWrite)) {
        m_error = f.errorString();
        return false;
    }
    if (n < 1 || !f.seek(qint64(n - 1) * MapRecord::Size))
        return false;
    const QByteArray data = f.read(MapRecord::Size);
    if (data.size() != MapRecord::Size)
        return false;
    buffer = MapRecord::fromBytes(data.constData());
    return true;
}

bool MapRecordFile::write(int n, const MapRecord& buffer) {
    QFile f(m_path);
    if (!f.open(QIODevice::ReadWrite)) {
        m_error = f.errorString();
        return false;
    }
    const qint64 whole = f.size() / MapRecord::Size;
    if (n < 1 || n > whole + 1 || n > MaxRecords) {
        m_error = QStringLiteral("Record number out of range");
        return false;
    }
    if (!f.seek(qint64(n - 1) * MapRecord::Size))
        return false;
    const QByteArray bytes = buffer.toBytes();
    if (f.write(bytes) != bytes.size() || !f.flush()) {
        m_error = f.errorString();
        return false;
    }
    return true;
}
