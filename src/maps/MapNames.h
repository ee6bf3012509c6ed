#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// Names packed in one buffer of characters with the place where each one
// ends: a catalogue's tens of thousands of names without an allocation per
// name, handed on by moving the two buffers.
struct MapNames {
    // Not an aggregate: a braced list of names is a QStringList.
    MapNames() = default;

    QString chars;
    // A catalogue's names come to well under 2^31 characters.
    std::vector<qint32> ends;

    qsizetype size() const { return qsizetype(ends.size()); }
    bool isEmpty() const { return ends.empty(); }
    qsizetype start(qsizetype i) const { return i == 0 ? 0 : ends[size_t(i - 1)]; }
    QString at(qsizetype i) const { return chars.mid(start(i), ends[size_t(i)] - start(i)); }
    QStringList toStringList() const {
        QStringList out;
        out.reserve(size());
        for (qsizetype i = 0; i < size(); ++i)
            out.append(at(i));
        return out;
    }
};
