#include "MapRecord.h"

#include "TextRules.h"

MapRecord::MapRecord() {
    for (int f = 0; f < FieldCount; ++f)
        m_fields[static_cast<size_t>(f)] = QString(Width[static_cast<size_t>(f)], u' ');
}

void MapRecord::set(Field f, const QString& value) {
    const int w = Width[static_cast<size_t>(f)];
    // Held as it will be stored: one 8-bit character per position.
    QString v = TextRules::fromLatin1Bytes(TextRules::toLatin1Bytes(value.left(w)));
    if (v.size() < w)
        v += QString(w - v.size(), u' ');
    m_fields[static_cast<size_t>(f)] = v;
}

QString MapRecord::value(Field f) const {
    return TextRules::trimBlanks(raw(f));
}

bool MapRecord::isDeleted() const {
    return value(File).isEmpty();
}

QByteArray MapRecord::toBytes() const {
    QByteArray out;
    out.reserve(Size);
    for (const QString& f : m_fields) {
        // One byte per character; characters outside 8 bits become '?'.
        out += TextRules::toLatin1Bytes(f);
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
