// Times the start-up import on a large game folder: the map defaults, the
// PK3 search over 1,000 archives, the scan of 2,000 loose map files, an
// import list of 1,000 names and the loading of the lists, on a catalogue of
// 20,000 maps; and, over the same archives, Info-ZIP's "zipinfo -1", which
// only reads their directories. The import must not be slower than that.
#include "CatalogueFiles.h"
#include "CatalogueImport.h"
#include "IniSettingsStore.h"
#include "MapDefaults.h"
#include "MapLists.h"
#include "MapListsView.h"
#include "MapRecordFile.h"
#include "MapSearch.h"
#include "MapSearchProgress.h"
#include "ScriptedPrompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <zip.h>

namespace {

constexpr int CatalogueSize = 20000;
constexpr int Archives = 1000;
constexpr int MapsPerArchive = 20; // half of them new
constexpr int OtherMembersPerArchive = 30;
constexpr int LooseMaps = 2000; // half of them new
constexpr int ListedNames = 1000; // half of them new

class NoProgress : public MapSearchProgress {
public:
    void setHeader(const QString&) override {}
    void setStatus(const QString&) override {}
    void step() override {}
};

class NoLists : public MapListsView {
public:
    void setAvailableMaps(const QStringList& entries) override { available = int(entries.size()); }
    void selectAvailableMap(int) override {}
    int selectedMapCount() const override { return 0; }
    void setSelectedMaps(const QStringList&) override {}
    void selectSelectedMap(int) override {}
    void setCurrentMapRecord(int) override {}
    void setMapCaptions(const QString&, const QString&) override {}
    int available = 0;
};

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QByteArray catalogueBytes() {
    QByteArray out;
    out.reserve(qsizetype(CatalogueSize) * MapRecord::Size);
    MapRecord r;
    MapDefaults().applyTo(r);
    for (int i = 0; i < CatalogueSize; ++i) {
        const QString name = QStringLiteral("known%1").arg(i, 5, 10, QChar(u'0'));
        r.set(MapRecord::Name, name);
        r.set(MapRecord::File, name);
        out += r.toBytes();
    }
    return out;
}

QByteArray mapListBytes() {
    QByteArray out = "// maps from an installer\r\n";
    for (int i = 0; i < ListedNames; ++i) {
        out += i % 2 ? QStringLiteral("listed%1\r\n").arg(i).toLatin1()
                     : QStringLiteral("known%1\r\n").arg(i * 7, 5, 10, QChar(u'0')).toLatin1();
    }
    return out;
}

bool writeArchive(const QString& path, int index) {
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!z)
        return false;
    static const char content[] = "member contents";
    auto add = [&](const QByteArray& name) {
        zip_source_t* src = zip_source_buffer(z, content, sizeof content - 1, 0);
        const zip_int64_t at = zip_file_add(z, name.constData(), src, ZIP_FL_ENC_RAW);
        if (at < 0) {
            zip_source_free(src);
            return false;
        }
        return zip_set_file_compression(z, zip_uint64_t(at), ZIP_CM_STORE, 0) == 0;
    };
    bool ok = true;
    for (int m = 0; m < MapsPerArchive && ok; ++m) {
        const int n = index * MapsPerArchive + m;
        const QByteArray name = m % 2 ? QByteArray("maps/new") + QByteArray::number(n) + ".bsp"
                                      : QByteArray("maps/known") + QByteArray::number(n).rightJustified(5, '0') +
                                            ".bsp";
        ok = add(name);
    }
    for (int m = 0; m < OtherMembersPerArchive && ok; ++m) {
        const QByteArray n = QByteArray::number(index) + "_" + QByteArray::number(m);
        ok = add(m % 3 == 0   ? "levelshots/shot" + n + ".jpg"
                 : m % 3 == 1 ? "textures/pack/wall" + n + ".tga"
                              : "scripts/arena" + n + ".arena");
    }
    if (!ok) {
        zip_discard(z);
        return false;
    }
    return zip_close(z) == 0;
}

// Catalogue and import list as before each run; the game folder stays.
bool resetProgramFolder(const QString& programDir, const QByteArray& catalogue) {
    return writeFile(CatalogueFiles::mapsDat(programDir), catalogue) &&
           writeFile(CatalogueFiles::mapList(programDir), mapListBytes());
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir dir;
    const QString programDir = dir.filePath(QStringLiteral("program"));
    const QString gameDir = dir.filePath(QStringLiteral("game"));
    const QString base = gameDir + QStringLiteral("/baseq3");
    QDir().mkpath(programDir);
    QDir().mkpath(base + QStringLiteral("/maps"));

    out << "Generating " << Archives << " archives, " << LooseMaps << " loose maps, a catalogue of "
        << CatalogueSize << " maps and an import list of " << ListedNames << " names...\n";
    out.flush();
    for (int i = 0; i < Archives; ++i) {
        if (!writeArchive(base + QStringLiteral("/pack%1.pk3").arg(i, 4, 10, QChar(u'0')), i)) {
            out << "could not write the archives\n";
            return 1;
        }
    }
    for (int i = 0; i < LooseMaps; ++i) {
        const QString name = i % 2 ? QStringLiteral("loose%1").arg(i)
                                   : QStringLiteral("known%1").arg(i * 3 + 1, 5, 10, QChar(u'0'));
        if (!writeFile(base + QStringLiteral("/maps/") + name + QStringLiteral(".bsp"), "bsp")) {
            out << "could not write the maps folder\n";
            return 1;
        }
    }
    const QByteArray catalogue = catalogueBytes();
    IniSettingsStore settings(dir.filePath(QStringLiteral("settings.ini")));
    const int expectedAdded = Archives * MapsPerArchive / 2 + LooseMaps / 2 + ListedNames / 2;

    constexpr int Runs = 3;
    QList<qint64> importTimes;
    QList<qint64> listingTimes;
    for (int run = 0; run < Runs; ++run) {
        if (!resetProgramFolder(programDir, catalogue)) {
            out << "could not write the program folder\n";
            return 1;
        }
        ScriptedPrompter prompter;
        NoProgress progress;
        NoLists lists;
        QElapsedTimer timer;
        timer.start();
        {
            // As start-up does it, with the PK3 search switched on.
            MapRecord buffer;
            MapRecordFile records(CatalogueFiles::mapsDat(programDir));
            MapDefaults defaults;
            int current = 0;
            CatalogueImport import(programDir, gameDir, prompter, records, buffer);
            MapLists loader(programDir, records, buffer, prompter);
            import.run(settings, defaults, true,
                       [&] {
                           MapSearch search(gameDir, prompter, records, buffer, progress);
                           const bool ok = search.run(defaults);
                           loader.load(lists);
                           return ok;
                       },
                       current);
            loader.load(lists);
        }
        importTimes.append(timer.elapsed());

        const int added = lists.available - CatalogueSize;
        if (added != expectedAdded || !prompter.boxes().isEmpty()) {
            out << "the import added " << added << " maps instead of " << expectedAdded << "\n";
            return 1;
        }

        timer.restart();
        QProcess zipinfo;
        zipinfo.setStandardOutputFile(QProcess::nullDevice());
        zipinfo.start(QStringLiteral("zipinfo"), {QStringLiteral("-1"), base + QStringLiteral("/*.pk3")});
        if (!zipinfo.waitForFinished(-1) || zipinfo.exitCode() != 0) {
            out << "zipinfo failed\n";
            return 1;
        }
        listingTimes.append(timer.elapsed());
    }
    std::sort(importTimes.begin(), importTimes.end());
    std::sort(listingTimes.begin(), listingTimes.end());
    const qint64 importMs = importTimes.at(Runs / 2);
    const qint64 listingMs = listingTimes.at(Runs / 2);
    out << "start-up import (" << expectedAdded << " maps added): " << importMs << " ms (median of " << Runs
        << ")\n";
    out << "zipinfo -1 over the same archives: " << listingMs << " ms (median of " << Runs << ")\n";
    out << "ratio import / listing: " << QString::number(double(importMs) / double(std::max<qint64>(listingMs, 1)), 'f', 2)
        << "\n";
    return 0;
}
