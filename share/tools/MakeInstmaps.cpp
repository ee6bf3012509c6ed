// Builds the factory catalogue instmaps.dat from its readable table. Run by
// the build; any fault in the table stops the build with its line number, so
// a value never gets cut to its field's width unnoticed.
#include "MapNameCheck.h"
#include "MapRecord.h"
#include "TextRules.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QSet>
#include <QStringList>

#include <cstdio>

namespace {

// Always returns 1, so main can report a fault and end with a failing exit status in a single
// return statement.
int fail(const QString& where, const QString& what) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(where), qPrintable(what));
    return 1;
}

// Accepts only ASCII 0 to 9, so an empty cell, "-5" or "1.5" fails, as do digits of other scripts.
bool isDigits(const QString& s) {
    if (s.isEmpty())
        return false;
    for (QChar c : s) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return fail(QStringLiteral("make_instmaps"),
                    QStringLiteral("usage: make_instmaps <table.txt> <instmaps.dat>"));
    QFile in(args.at(1));
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(args.at(1), in.errorString());

    // Table column -> record field.
    static constexpr MapRecord::Field Columns[] = {
        MapRecord::File,         MapRecord::Name,    MapRecord::FragLimit, MapRecord::TimeLimit,
        MapRecord::CaptureLimit, MapRecord::Gravity, MapRecord::Speed,     MapRecord::Knockback,
    };
    // Records gather here in table order and reach the disk only after the whole table has passed.
    QByteArray out;
    QSet<QString> seen;
    int lineNo = 0;
    while (!in.atEnd()) {
        ++lineNo;
        const QString line = QString::fromUtf8(in.readLine()).remove(u'\n').remove(u'\r');
        const QString where = QStringLiteral("%1:%2").arg(args.at(1)).arg(lineNo);
        // Skipped lines have already been counted, so reported numbers match the table as an
        // editor shows it.
        if (TextRules::trimBlanks(line).isEmpty() || TextRules::trimBlanks(line).startsWith(u'#'))
            continue;
        const QStringList cells = line.split(u'|');
        // split keeps empty cells, so "a||b" gives three and a trailing bar adds one. The exact
        // count keeps cells.at(c) in range below.
        if (cells.size() != MapRecord::FieldCount)
            return fail(
                where,
                QStringLiteral("%1 columns, expected %2").arg(cells.size()).arg(MapRecord::FieldCount));
        MapRecord record;
        for (int c = 0; c < MapRecord::FieldCount; ++c) {
            const QString value = TextRules::trimBlanks(cells.at(c));
            const MapRecord::Field field = Columns[c];
            if (value.size() > MapRecord::Width[static_cast<size_t>(field)])
                return fail(where, QStringLiteral("\"%1\" is wider than its field").arg(value));
            // Relies on the order of the Field enum: FragLimit and whatever follows it must be
            // numeric, and the text fields must come before it.
            if (field >= MapRecord::FragLimit && !isDigits(value))
                return fail(where, QStringLiteral("\"%1\" is not a number").arg(value));
            // Latin-1 and UTF-8 bytes agree only for 7-bit text: "é" is one byte in the first and
            // two in the second. This also makes the character count tested above equal the byte
            // count.
            if (TextRules::toLatin1Bytes(value) != value.toLatin1() || value.toLatin1() != value.toUtf8())
                return fail(where, QStringLiteral("\"%1\" is not plain 7-bit text").arg(value));
            record.set(field, value);
        }
        const QString file = record.value(MapRecord::File);
        if (file.isEmpty() || !MapNameCheck::isSafe(file))
            return fail(where, QStringLiteral("\"%1\" is not a usable map file name").arg(file));
        if (record.value(MapRecord::Name).isEmpty())
            return fail(where, QStringLiteral("map %1 has no name").arg(file));
        // Names differing only in case count as the same map, so "Abc" after "abc" is refused.
        if (seen.contains(file.toLower()))
            return fail(where, QStringLiteral("map %1 is listed twice").arg(file));
        seen.insert(file.toLower());
        out += record.toBytes();
    }
    if (out.isEmpty())
        return fail(args.at(1), QStringLiteral("no maps"));

    // QSaveFile replaces the target only on commit, so a failed write leaves an earlier catalogue
    // as it was.
    QSaveFile dat(args.at(2));
    if (!dat.open(QIODevice::WriteOnly) || dat.write(out) != out.size() || !dat.commit())
        return fail(args.at(2), dat.errorString());
    return 0;
}
