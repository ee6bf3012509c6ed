/*
 * Turns the roster file into a list of bot names and words the label that counts the ticked ones.
 * load reads the file in one go, namesOf cuts the bytes into lines, and nameOfLine decides whether
 * a line gives a name.
 */
#include "BotRoster.h"

#include "TextRules.h"

#include <QFile>

namespace BotRoster {

QString filePath(const QString& dataDir) {
    return dataDir + u'/' + FileName;
}

std::optional<QString> nameOfLine(const QString& line) {
    // Only "//" at the very start makes a comment.
    if (line.startsWith(QStringLiteral("//")))
        return std::nullopt;
    // Trimming comes after the comment test, so "  // Alpha" is kept as the name "// Alpha".
    QString name = TextRules::trimBlanks(line);
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

QStringList namesOf(const QByteArray& contents) {
    QStringList names;
    qsizetype start = 0;
    const qsizetype size = contents.size();
    while (start < size) {
        qsizetype end = start;
        while (end < size && contents[end] != '\r' && contents[end] != '\n')
            ++end;
        if (auto name = nameOfLine(TextRules::fromLatin1Bytes(contents.mid(start, end - start))))
            names.append(*name);
        // Steps onto the LF of a CR LF, so that the pair counts as one line end.
        if (end < size && contents[end] == '\r' && end + 1 < size && contents[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    return names;
}

Loaded load(const QString& path) {
    Loaded out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return out;
    const QByteArray contents = file.readAll();
    // Names are taken before the read is judged, so a partial read still gives what it got. A file
    // of comments alone is ok with an empty list.
    out.names = namesOf(contents);
    // A file without a single line is as bad as a missing one.
    out.ok = file.error() == QFileDevice::NoError && !contents.isEmpty();
    return out;
}

QString countText(int ticked) {
    if (ticked <= 0)
        return QStringLiteral("No bots selected");
    if (ticked == 1)
        return QStringLiteral("1 bot selected");
    return QString::number(ticked) + QStringLiteral(" bots selected");
}

} // namespace BotRoster
