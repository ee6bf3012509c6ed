#include "MapRecord.h"

#include "TextRules.h"

#include <algorithm>

MapRecord::MapRecord() {
    for (int f = 0; f < FieldCount; ++f)
        m_fields[static_cast<size_t>(f)] = QString(Width[static_cast<size_t>(f)], u' ');
}

void MapRecord::set(Field f, const QString& value) {
    const int w = Width[static_cast<size_t>(f)];
    // Held as it will be stored: one 8-bit character per position, '?' for
    // a character beyond 8 bits, as storing it turns it. Written into the
    // field's own storage: an import sets every field of thousands of
    // records.
    QString& field = m_fields[static_cast<size_t>(f)];
    field.resize(w);
    QChar* out = field.data();
    const qsizetype n = std::min<qsizetype>(value.size(), w);
    const QChar* in = value.constData();
    for (qsizetype i = 0; i < n; ++i)
        out[i] = in[i].unicode() > 0xff ? QChar(u'?') : in[i];
    for (qsizetype i = n; i < w; ++i)
        out[i] = QChar(u' ');
}

QString MapRecord::value(Field f) const {
    return TextRules::trimBlanks(raw(f));
}

bool MapRecord::isDeleted() const {
    return value(File).isEmpty();
}

QByteArray MapRecord::toBytes() const {
    qsizetype size = 0;
    for (const QString& f : m_fields)
        size += f.size();
    QByteArray out(size, Qt::Uninitialized);
    char* at = out.data();
    for (const QString& f : m_fields) {
        // One byte per character; characters outside 8 bits become '?'.
        for (const QChar c : f)
            *at++ = c.unicode() > 0xff ? '?' : char(c.unicode());
    }
    return out;
}

MapRecord MapRecord::fromBytes(const char* data) {
    // Every field is set by assignBytes: no blank fill first.
    MapRecord r{Unfilled{}};
    r.assignBytes(data);
    return r;
}

void MapRecord::assignBytes(const char* data) {
    for (int f = 0; f < FieldCount; ++f) {
        const int w = Width[static_cast<size_t>(f)];
        QString& field = m_fields[static_cast<size_t>(f)];
        field.resize(w);
        QChar* out = field.data();
        for (int i = 0; i < w; ++i)
            out[i] = QChar(static_cast<uchar>(data[i]));
        data += w;
    }
}
