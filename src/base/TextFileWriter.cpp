#include "TextFileWriter.h"

#include "TextRules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

TextFileWriter::TextFileWriter(QString path, Access access) : m_path(std::move(path)), m_access(access) {}

QByteArray TextFileWriter::encode(const QStringList& lines) {
    QByteArray out;
    for (const QString& l : lines) {
        out += TextRules::toLatin1Bytes(l);
        out += "\r\n";
    }
    return out;
}

bool TextFileWriter::canCreate(const QString& path) {
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    return folder.isDir() && !target.isDir() && folder.isWritable();
}

void TextFileWriter::removeLeftovers(const QString& path) {
    const QFileInfo target(path);
    // A temporary file is the final name followed by a dot and six random
    // letters. Numbers in the name may differ: a rotation of fewer maps
    // never writes mapset95.cfg again.
    static const QRegularExpression Digits(QStringLiteral("\\d+"));
    const QStringList parts = target.fileName().split(Digits);
    QString pattern;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            pattern += QStringLiteral("\\d+");
        pattern += QRegularExpression::escape(parts[i]);
    }
    const QRegularExpression leftover(QStringLiteral("\\A") + pattern + QStringLiteral("\\.[A-Za-z]{6}\\z"));
    QDir folder(target.absolutePath());
    const QStringList names = folder.entryList(QDir::Files | QDir::NoSymLinks);
    for (const QString& name : names) {
        if (leftover.match(name).hasMatch())
            folder.remove(name);
    }
}

bool TextFileWriter::commit() {
    removeLeftovers(m_path);
    QSaveFile file(m_path);
    // A file that was left unwritable by the owner cannot be replaced
    // through a rename on every platform; keep the simple path then.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly)) {
        m_error = file.error();
        m_errorString = file.errorString();
        return false;
    }
    if (m_access == Access::OwnerOnly)
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray data = encode(m_lines);
    if (file.write(data) != data.size() || !file.commit()) {
        m_error = file.error() == QFileDevice::NoError ? QFileDevice::WriteError : file.error();
        m_errorString = file.errorString();
        return false;
    }
    if (m_access == Access::OwnerOnly)
        QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}
