// Times the start-up import on a large game folder: the map defaults, the
// PK3 search over 1,000 archives, the scan of 2,000 loose map files, an
// import list of 1,000 names and the loading of the lists, on a catalogue of
// 20,000 maps; and, over the same archives, Info-ZIP's "zipinfo -1", which
// only reads their directories. The import must not be slower than that.
// The same run at half the size shows how the time grows: twice the time
// for twice the work is linear, four times would be quadratic.
#include "CatalogueFiles.h"
#include "CatalogueImport.h"
#include "IniSettingsStore.h"
#include "MapDefaults.h"
#include "MapLists.h"
#include "MapListsView.h"
#include "MapRecordFile.h"
#include "MapSearch.h"
#include "MapSearchProgress.h"
#include "PakLister.h"
#include "ScriptedPrompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <array>
#include <zip.h>

namespace {

// The full size; a run at scale s has s times as much of everything.
constexpr int CatalogueSize = 20000;
constexpr int Archives = 1000;
constexpr int MapsPerArchive = 20; // half of them new
constexpr int OtherMembersPerArchive = 30;
constexpr int LooseMaps = 2000;   // half of them new
constexpr int ListedNames = 1000; // half of them new
constexpr int Runs = 5;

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

QByteArray knownName(int i) {
    return "known" + QByteArray::number(i).rightJustified(5, '0');
}

struct Size {
    int catalogue, archives, loose, listed;
    explicit Size(int divisor)
        : catalogue(CatalogueSize / divisor), archives(Archives / divisor), loose(LooseMaps / divisor),
          listed(ListedNames / divisor) {}
    int added() const { return archives * MapsPerArchive / 2 + loose / 2 + listed / 2; }
};

QByteArray catalogueBytes(const Size& size) {
    QByteArray out;
    out.reserve(qsizetype(size.catalogue) * MapRecord::Size);
    MapRecord r;
    MapDefaults().applyTo(r);
    for (int i = 0; i < size.catalogue; ++i) {
        const QString name = QString::fromLatin1(knownName(i));
        r.set(MapRecord::Name, name);
        r.set(MapRecord::File, name);
        out += r.toBytes();
    }
    return out;
}

QByteArray mapListBytes(const Size& size) {
    QByteArray out = "// maps from an installer\r\n";
    for (int i = 0; i < size.listed; ++i)
        out += (i % 2 ? "listed" + QByteArray::number(i) : knownName(i * 7 % size.catalogue)) + "\r\n";
    return out;
}

bool writeArchive(const QString& path, int index, const Size& size) {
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
        ok = add("maps/" + (m % 2 ? "new" + QByteArray::number(n) : knownName(n % size.catalogue)) + ".bsp");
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

bool makeGameFolder(const QString& gameDir, const Size& size) {
    const QString base = gameDir + QStringLiteral("/baseq3");
    if (!QDir().mkpath(base + QStringLiteral("/maps")))
        return false;
    for (int i = 0; i < size.archives; ++i) {
        if (!writeArchive(base + QStringLiteral("/pack%1.pk3").arg(i, 4, 10, QChar(u'0')), i, size))
            return false;
    }
    for (int i = 0; i < size.loose; ++i) {
        const QByteArray name =
            i % 2 ? "loose" + QByteArray::number(i) : knownName((i * 3 + 1) % size.catalogue);
        if (!writeFile(base + QStringLiteral("/maps/") + QString::fromLatin1(name) + QStringLiteral(".bsp"),
                       "bsp"))
            return false;
    }
    return true;
}

enum Phase { Defaults, Search, Scan, ImportList, Load, Total, Lister, Listing, PhaseCount };
const std::array<const char*, PhaseCount> PhaseNames{"map defaults",
                                                     "PK3 search (with its LoadMaps)",
                                                     "maps folder scan",
                                                     "import list",
                                                     "LoadMaps",
                                                     "whole start-up import",
                                                     "the archive lister alone",
                                                     "zipinfo -1 over the same archives"};
using Times = std::array<double, PhaseCount>; // milliseconds

double ms(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e6;
}

// One start-up import as start-up runs it (GetMapsFromBaseDir with the PK3
// search on, then LoadMaps), each step timed, then zipinfo.
bool runOnce(const QString& programDir, const QString& gameDir, const QByteArray& catalogue, const Size& size,
             SettingsStore& settings, Times& times, QTextStream& out) {
    if (!writeFile(CatalogueFiles::mapsDat(programDir), catalogue) ||
        !writeFile(CatalogueFiles::mapList(programDir), mapListBytes(size))) {
        out << "could not write the program folder\n";
        return false;
    }
    ScriptedPrompter prompter;
    NoProgress progress;
    NoLists lists;
    QElapsedTimer total;
    QElapsedTimer step;
    total.start();
    {
        MapRecord buffer;
        MapRecordFile records(CatalogueFiles::mapsDat(programDir));
        CatalogueImport import(programDir, gameDir, prompter, records, buffer);
        MapLists loader(programDir, records, buffer, prompter);
        step.start();
        const MapDefaults defaults = MapDefaults::load(settings);
        times[Defaults] = ms(step);
        step.start();
        MapSearch search(gameDir, prompter, records, buffer, progress);
        const bool searched = search.run(defaults);
        loader.load(lists);
        times[Search] = ms(step);
        step.start();
        const bool scanned = searched && import.scanMapsFolder(defaults);
        times[Scan] = ms(step);
        step.start();
        import.importMapList();
        times[ImportList] = ms(step);
        step.start();
        loader.load(lists);
        times[Load] = ms(step);
        if (!scanned) {
            out << "the import failed\n";
            return false;
        }
    }
    times[Total] = ms(total);
    const int added = lists.available - size.catalogue;
    if (added != size.added() || !prompter.boxes().isEmpty()) {
        out << "the import added " << added << " maps instead of " << size.added() << "\n";
        return false;
    }

    // The lister by itself over the same archives, for comparison.
    step.start();
    const QDir base(gameDir + QStringLiteral("/baseq3"));
    for (const QString& archive : base.entryList({QStringLiteral("*.pk3")}, QDir::Files)) {
        QList<QByteArray> names;
        if (!PakLister::list(base.filePath(archive), names)) {
            out << "could not list " << archive << "\n";
            return false;
        }
    }
    times[Lister] = ms(step);

    step.start();
    QProcess zipinfo;
    zipinfo.setStandardOutputFile(QProcess::nullDevice());
    zipinfo.start(QStringLiteral("zipinfo"),
                  {QStringLiteral("-1"), gameDir + QStringLiteral("/baseq3/*.pk3")});
    if (!zipinfo.waitForFinished(-1) || zipinfo.exitCode() != 0) {
        out << "zipinfo failed\n";
        return false;
    }
    times[Listing] = ms(step);
    return true;
}

// Median of each figure over the runs.
bool measure(const QString& root, const Size& size, Times& median, QTextStream& out) {
    const QString programDir = root + QStringLiteral("/program");
    const QString gameDir = root + QStringLiteral("/game");
    QDir().mkpath(programDir);
    out << "Generating " << size.archives << " archives (" << size.archives * MapsPerArchive << " maps, "
        << size.archives * OtherMembersPerArchive << " other members), " << size.loose
        << " loose maps, a catalogue of " << size.catalogue << " maps and an import list of " << size.listed
        << " names...\n";
    out.flush();
    if (!makeGameFolder(gameDir, size)) {
        out << "could not write the game folder\n";
        return false;
    }
    const QByteArray catalogue = catalogueBytes(size);
    IniSettingsStore settings(root + QStringLiteral("/settings.ini"));
    std::array<QList<double>, PhaseCount> all;
    for (int run = 0; run < Runs; ++run) {
        Times t{};
        if (!runOnce(programDir, gameDir, catalogue, size, settings, t, out))
            return false;
        for (int p = 0; p < PhaseCount; ++p)
            all[size_t(p)].append(t[size_t(p)]);
    }
    for (int p = 0; p < PhaseCount; ++p) {
        QList<double>& v = all[size_t(p)];
        std::sort(v.begin(), v.end());
        median[size_t(p)] = v.at(Runs / 2);
    }
    out << "  " << size.added() << " maps added, " << size.catalogue + size.added()
        << " in the catalogue afterwards; medians of " << Runs << " runs:\n";
    for (int p = 0; p < PhaseCount; ++p)
        out << "  " << QString::fromLatin1(PhaseNames[size_t(p)]).leftJustified(36) << " "
            << QString::number(median[size_t(p)], 'f', 1).rightJustified(8) << " ms\n";
    out << "  ratio import / listing: "
        << QString::number(median[Total] / std::max(median[Listing], 0.001), 'f', 2) << "\n";
    out.flush();
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir half;
    QTemporaryDir full;
    Times halfTimes{};
    Times fullTimes{};
    out << "Half size\n";
    if (!measure(half.path(), Size(2), halfTimes, out))
        return 1;
    out << "Full size\n";
    if (!measure(full.path(), Size(1), fullTimes, out))
        return 1;
    out << "growth from half to full size (2.00 is linear, 4.00 quadratic): import "
        << QString::number(fullTimes[Total] / std::max(halfTimes[Total], 0.001), 'f', 2) << ", zipinfo "
        << QString::number(fullTimes[Listing] / std::max(halfTimes[Listing], 0.001), 'f', 2) << "\n";
    return 0;
}
