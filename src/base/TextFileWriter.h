#pragma once

#include <QFileDevice>
#include <QString>
#include <QStringList>

// Writes one of the program's text files: one item per line, CR LF after
// every line (the last one too), 8-bit text. The file is written to a
// temporary file and renamed into place, so a failure never leaves half a
// file where a good one stood.
class TextFileWriter {
public:
    enum class Access { Shared, OwnerOnly };

    explicit TextFileWriter(QString path, Access access = Access::Shared);

    void line(const QString& text) { m_lines.append(text); }
    TextFileWriter& operator<<(const QString& text) {
        m_lines.append(text);
        return *this;
    }
    const QStringList& lines() const { return m_lines; }

    // Writes the file; on failure returns false and keeps the error.
    [[nodiscard]] bool commit();
    QFileDevice::FileError error() const { return m_error; }
    QString errorString() const { return m_errorString; }

    static QByteArray encode(const QStringList& lines);

    // Whether a file can be created or replaced at path: its folder is
    // there and writable, and the name is not a folder.
    static bool canCreate(const QString& path);

    // Removes what an interrupted replacement (a kill, a power cut) left
    // beside path's folder: the temporary files of the program's own writes
    // of a name like path's ("mapset95.cfg.DQZTGb" beside "mapset0.cfg").
    // Called before each replacement; never touches another kind of file.
    static void removeLeftovers(const QString& path);

private:
    QString m_path;
    Access m_access;
    QStringList m_lines;
    QFileDevice::FileError m_error = QFileDevice::NoError;
    QString m_errorString;
};
