/*
 * Loads a whole file into memory and cuts its bytes into lines, each slice turned from Latin-1
 * into text. read does the file access and hands the bytes to split, which needs no file of its
 * own.
 */
#include "TextLineReader.h"

#include "TextRules.h"

#include <QFile>

namespace TextLineReader {

QStringList split(const QByteArray& data) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = data.size();
    qsizetype i = 0;
    while (i < n) {
        const char c = data.at(i);
        if (c == '\r' || c == '\n') {
            lines.append(TextRules::fromLatin1Bytes(data.mid(start, i - start)));
            // CR LF is stepped over as one end: "a\r\nb" gives a and b, where a single step would
            // put an empty line between them.
            i += (c == '\r' && i + 1 < n && data.at(i + 1) == '\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < n)
        lines.append(TextRules::fromLatin1Bytes(data.mid(start)));
    return lines;
}

bool read(const QString& path, QStringList& lines, QString* error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    const QByteArray data = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        if (error)
            *error = f.errorString();
        return false;
    }
    // Assigned only after a complete read, so a failure leaves the caller's list as it was.
    lines = split(data);
    return true;
}

} // namespace TextLineReader
