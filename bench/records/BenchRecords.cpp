// Times the catalogue operations an import makes: one lookup per map, and an
// append for each new one, on a catalogue of 20,000 records.
#include "MapRecordFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

MapRecord makeRecord(int i) {
    MapRecord r;
    r.set(MapRecord::Name, QStringLiteral("Map number %1").arg(i));
    r.set(MapRecord::File, QStringLiteral("map%1").arg(i));
    r.set(MapRecord::FragLimit, QStringLiteral("20"));
    r.set(MapRecord::TimeLimit, QStringLiteral("20"));
    r.set(MapRecord::CaptureLimit, QStringLiteral("10"));
    r.set(MapRecord::Gravity, QStringLiteral("800"));
    r.set(MapRecord::Speed, QStringLiteral("320"));
    r.set(MapRecord::Knockback, QStringLiteral("1000"));
    return r;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int records = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20000;
    QTextStream out(stdout);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("maps.dat"));
    MapRecord buffer;

    QElapsedTimer timer;
    timer.start();
    {
        // As the import does it: the file held, each map looked up and
        // appended when missing.
        MapRecordFile file(path);
        MapRecordFile::Hold hold(file);
        for (int i = 1; i <= records; ++i) {
            if (file.find(QStringLiteral("map%1").arg(i), buffer) < 0) {
                buffer = makeRecord(i);
                if (!file.append(buffer)) {
                    out << "write failed: " << file.errorString() << Qt::endl;
                    return 1;
                }
            }
        }
    }
    out << records << " lookups and appends into an empty catalogue: " << timer.elapsed() << " ms"
        << Qt::endl;

    timer.restart();
    int found = 0;
    {
        // A fresh object reads the file once, then answers from memory.
        MapRecordFile file(path);
        for (int i = records; i >= 1; --i)
            found += file.find(QStringLiteral("MAP%1 ").arg(i), buffer) > 0 ? 1 : 0;
    }
    out << records << " finds on a " << records << "-record file: " << timer.elapsed() << " ms (" << found
        << " found)" << Qt::endl;

    timer.restart();
    {
        MapRecordFile file(path);
        const QList<MapRecord> all = file.readAll();
        out << "reading all " << all.size() << " records: " << timer.elapsed() << " ms" << Qt::endl;
    }

    timer.restart();
    {
        // Rewriting every record's limits in place, as the map defaults do.
        MapRecordFile file(path);
        for (int i = 1; i <= records; ++i) {
            file.read(i, buffer);
            buffer.set(MapRecord::FragLimit, QStringLiteral("30"));
            file.write(i, buffer);
        }
    }
    out << records << " reads and rewrites in place: " << timer.elapsed() << " ms" << Qt::endl;
    return found == records ? 0 : 1;
}
