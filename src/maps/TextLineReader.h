#pragma once

#include <QString>
#include <QStringList>

// Reads one of the program's 8-bit text files line by line. CR LF ends a
// line, and so do a lone LF or CR, since the files may come from editors of
// any platform. A last line without an end still counts; nothing follows the
// last line end.
namespace TextLineReader {

// False when the file cannot be opened or read; error then says why.
bool read(const QString& path, QStringList& lines, QString* error = nullptr);

QStringList split(const QByteArray& data);

} // namespace TextLineReader
