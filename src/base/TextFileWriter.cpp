#include "TextFileWriter.h"

#include "TextRules.h"

#include <QFile>
#include <QFileInfo>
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

bool TextFileWriter::commit() {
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
