// Measures the start-up against what it stands on, side by side in one run
// with interleaved rounds, each figure a ratio with its median and range:
//
// - the start-up import (map defaults, PK3 search over 1,000 archives, scan
//   of 2,000 loose maps, an import list of 1,000 names, list loading, on a
//   catalogue of 20,000 maps) against Info-ZIP's "zipinfo -1" over the same
//   archives, and against a bare reader of their central directories;
// - the program's listing of those archives through libzip alone, against
//   the same two: the part of the import that the library bounds;
// - the same import through the main window, with its progress window,
//   against the import alone;
// - whole starts of the program (bench_window), process start to the main
//   window's first frame: the first start with that import against
//   zipinfo, a later start with "Search for new maps at startup" on against
//   the same start with it off, and a start against a bare Qt window
//   started the same way;
// - resident memory five seconds after the window is shown, against the
//   bare window.
//
// The import at half size shows how its time grows: twice the time for
// twice the work is linear. "--save-catalogue <file>" instead writes the
// maps.dat of one import at a tenth of the size, to compare two builds.
#include "AppContext.h"
#include "CatalogueFiles.h"
#include "CatalogueImport.h"
#include "IniSettingsStore.h"
#include "MainWindow.h"
#include "MapDefaults.h"
#include "MapLists.h"
#include "MapListsView.h"
#include "MapNameList.h"
#include "MapRecordFile.h"
#include "MapSearch.h"
#include "MapSearchProgress.h"
#include "PakLister.h"
#include "ScriptedPrompter.h"
#include "UserFolder.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <zip.h>

namespace {

// The full size; a run at scale s has s times as much of everything.
constexpr int CatalogueSize = 20000;
constexpr int Archives = 1000;
constexpr int MapsPerArchive = 20; // half of them new
constexpr int OtherMembersPerArchive = 30;
constexpr int LooseMaps = 2000;   // half of them new
constexpr int ListedNames = 1000; // half of them new

class NoProgress : public MapSearchProgress {
public:
    void setHeader(const QString&) override {}
    void setStatus(const QString&) override {}
    void step() override {}
};

class NoLists : public MapListsView {
public:
    void setAvailableNames(MapNames names) override { available = int(names.size()); }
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

// A bare reader of zip central directories: open, read the end record and
// the directory, walk the names. What any lister must do at least.
bool rawListing(const QString& path, QList<QByteArray>& names) {
    names.clear();
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const off_t size = ::lseek(fd, 0, SEEK_END);
    const off_t tail = std::min<off_t>(size, 22 + 65535);
    QByteArray end(qsizetype(tail), Qt::Uninitialized);
    bool ok = ::pread(fd, end.data(), size_t(tail), size - tail) == tail;
    qsizetype at = ok ? end.lastIndexOf(QByteArray("PK\x05\x06", 4)) : -1;
    ok = at >= 0 && at + 22 <= end.size();
    const auto u16 = [](const char* p) { return quint32(uchar(p[0])) | quint32(uchar(p[1])) << 8; };
    const auto u32 = [&](const char* p) { return u16(p) | u16(p + 2) << 16; };
    if (ok) {
        const char* e = end.constData() + at;
        const quint32 count = u16(e + 10);
        const quint32 dirSize = u32(e + 12);
        const quint32 dirOffset = u32(e + 16);
        QByteArray dir(qsizetype(dirSize), Qt::Uninitialized);
        ok = ::pread(fd, dir.data(), dirSize, off_t(dirOffset)) == ssize_t(dirSize);
        const char* p = dir.constData();
        const char* stop = p + dir.size();
        names.reserve(count);
        for (quint32 i = 0; ok && i < count; ++i) {
            ok = p + 46 <= stop && u32(p) == 0x02014b50;
            if (!ok)
                break;
            const quint32 nameSize = u16(p + 28);
            const quint32 skip = 46 + nameSize + u16(p + 30) + u16(p + 32);
            ok = p + skip <= stop;
            if (ok)
                names.append(QByteArray(p + 46, qsizetype(nameSize)));
            p += skip;
        }
    }
    ::close(fd);
    return ok;
}

double ms(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e6;
}

struct Set {
    QString root, programDir, gameDir;
    Size size;
    QByteArray catalogue, mapList;
    Set(const QString& r, int divisor) : root(r), size(divisor) {}
    bool make(QTextStream& out) {
        programDir = root + QStringLiteral("/program");
        gameDir = root + QStringLiteral("/game");
        QDir().mkpath(programDir);
        out << "Generating " << size.archives << " archives (" << size.archives * MapsPerArchive << " maps, "
            << size.archives * OtherMembersPerArchive << " other members), " << size.loose
            << " loose maps, a catalogue of " << size.catalogue << " maps and an import list of "
            << size.listed << " names...\n";
        out.flush();
        catalogue = catalogueBytes(size);
        mapList = mapListBytes(size);
        return makeGameFolder(gameDir, size);
    }
    // A first start: nothing remembered of the archives either.
    bool reset(const QString& folder) const {
        QFile::remove(CatalogueFiles::pakCache(folder));
        return writeFile(CatalogueFiles::mapsDat(folder), catalogue) &&
               writeFile(CatalogueFiles::mapList(folder), mapList);
    }
    QStringList archives() const {
        QStringList out;
        const QDir base(gameDir + QStringLiteral("/baseq3"));
        for (const QString& a : base.entryList({QStringLiteral("*.pk3")}, QDir::Files))
            out.append(base.filePath(a));
        return out;
    }
};

// The start-up import as start-up runs it, without a window: GetMapsFromBaseDir
// with the PK3 search on, then LoadMaps.
double importAlone(const Set& set, SettingsStore& settings, QTextStream& out) {
    if (!set.reset(set.programDir))
        return -1;
    ScriptedPrompter prompter;
    NoProgress progress;
    NoLists lists;
    QElapsedTimer t;
    t.start();
    {
        MapRecord buffer;
        MapRecordFile records(CatalogueFiles::mapsDat(set.programDir));
        CatalogueImport import(set.programDir, set.gameDir, prompter, records, buffer);
        MapDefaults defaults;
        int current = 0;
        // The search ends with LoadMaps.
        const auto search = [&] {
            MapSearch pakSearch(set.gameDir, prompter, records, buffer, progress);
            const bool ok = pakSearch.run(defaults);
            NoLists searched;
            MapLists(set.programDir, records, buffer, prompter).load(searched);
            return ok;
        };
        import.run(settings, defaults, true, search, current);
        MapLists(set.programDir, records, buffer, prompter).load(lists);
    }
    const double elapsed = ms(t);
    if (lists.available - set.size.catalogue != set.size.added() || !prompter.boxes().isEmpty()) {
        out << "the import added " << lists.available - set.size.catalogue << " maps instead of "
            << set.size.added() << "\n";
        return -1;
    }
    return elapsed;
}

// The same through the main window: its start-up step with the progress
// window, then its LoadMaps.
double importWithWindow(const Set& set, SettingsStore& settings, QTextStream& out) {
    if (!set.reset(set.programDir))
        return -1;
    ScriptedPrompter prompter;
    AppContext ctx;
    ctx.settings = &settings;
    ctx.prompter = &prompter;
    ctx.factoryDir = set.programDir;
    ctx.dataDir = set.programDir;
    MainWindow w(ctx);
    w.Q3Path = set.gameDir;
    w.connectCatalogue();
    w.MapCheckAtStartup = true;
    QElapsedTimer t;
    t.start();
    w.GetMapsFromBaseDir();
    w.LoadMaps();
    const double elapsed = ms(t);
    if (w.MapList->count() - set.size.catalogue != set.size.added() || !prompter.boxes().isEmpty()) {
        out << "the window's import added " << w.MapList->count() - set.size.catalogue << " maps\n";
        return -1;
    }
    return elapsed;
}

double zipinfo(const Set& set) {
    QElapsedTimer t;
    t.start();
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(QStringLiteral("zipinfo"), {QStringLiteral("-1"), set.gameDir + QStringLiteral("/baseq3/*.pk3")});
    if (!p.waitForFinished(-1) || p.exitCode() != 0)
        return -1;
    return ms(t);
}

double rawReader(const Set& set) {
    QElapsedTimer t;
    t.start();
    QList<QByteArray> names;
    for (const QString& a : set.archives()) {
        if (!rawListing(a, names))
            return -1;
    }
    return ms(t);
}

// The program's own listing of the same archives through libzip, as the PK3
// search makes it: the part of the import that the library's reading bounds.
double pakListing(const Set& set) {
    QElapsedTimer t;
    t.start();
    QList<QByteArray> names;
    for (const QString& a : set.archives()) {
        if (!PakLister::list(a, names))
            return -1;
    }
    return ms(t);
}

// A window started as a process: milliseconds from the start to its first
// frame, and the resident memory when asked for.
struct Start {
    double ms = -1;
    double rssKb = -1;
};

Start startWindow(const QStringList& args, const QProcessEnvironment& env) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const auto t0 = std::chrono::steady_clock::now().time_since_epoch();
    p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/bench_window"), args);
    Start s;
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return s;
    for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
        if (line.startsWith("frame "))
            s.ms = double(line.mid(6).toLongLong() -
                          std::chrono::duration_cast<std::chrono::nanoseconds>(t0).count()) /
                   1e6;
        else if (line.startsWith("rss "))
            s.rssKb = line.mid(4).toDouble();
    }
    return s;
}

// The program folder and settings of bench_window's starts.
struct Installed {
    QString programDir, configDir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    bool make(const QString& root, const Set& set) {
        programDir = root + QStringLiteral("/installed");
        configDir = root + QStringLiteral("/config");
        // The factory files as the build installs them; without them every
        // start would stop at a message box.
        const QString from = UserFolder::factoryDirOf(QCoreApplication::applicationDirPath());
        QDir().mkpath(programDir + QStringLiteral("/Maps"));
        for (const char* f : {"instmaps.dat", "botlist.txt", "Maps/DEFAULT.jpg"}) {
            if (!QFile::copy(from + u'/' + QLatin1String(f), programDir + u'/' + QLatin1String(f)))
                return false;
        }
        const QString exe = set.gameDir + QStringLiteral("/ioq3ded");
        if (!writeFile(exe, "#!/bin/sh\nexit 0\n"))
            return false;
        QFile::setPermissions(exe, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), configDir);
        IniSettingsStore settings(settingsFile());
        return settings.save(QStringLiteral("Settings"), QStringLiteral("Path"), set.gameDir) &&
               settings.save(QStringLiteral("Settings"), QStringLiteral("Exe"), QStringLiteral("ioq3ded"));
    }
    // Where bench_window's settings store looks with this XDG_CONFIG_HOME.
    QString settingsFile() const { return configDir + QStringLiteral("/bench_window/bench_window.ini"); }
    bool searchAtStart(bool on) const {
        IniSettingsStore settings(settingsFile());
        return settings.save(QStringLiteral("Settings"), QStringLiteral("CheckNewMaps"),
                             on ? QStringLiteral("True") : QStringLiteral("False"));
    }
};

struct Figure {
    const char* name;
    QList<double> a, b; // per round: the measured side, what it is measured against
};

double median(QList<double> v) {
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v.at(v.size() / 2);
}

void print(QTextStream& out, const Figure& f, const char* unit) {
    QList<double> ratios;
    for (qsizetype i = 0; i < f.a.size() && i < f.b.size(); ++i)
        ratios.append(f.a.at(i) / std::max(f.b.at(i), 1e-9));
    std::sort(ratios.begin(), ratios.end());
    out << "  " << QString::fromLatin1(f.name).leftJustified(62) << " "
        << QString::number(median(ratios), 'f', 2).rightJustified(6) << " ("
        << QString::number(ratios.value(0), 'f', 2) << "-"
        << QString::number(ratios.value(ratios.size() - 1), 'f', 2) << ")   "
        << QString::number(median(f.a), 'f', 1) << " against " << QString::number(median(f.b), 'f', 1) << " "
        << unit << "\n";
}

bool saveCatalogue(const QString& target, QTextStream& out) {
    QTemporaryDir root;
    Set set(root.path(), 10);
    IniSettingsStore settings(root.path() + QStringLiteral("/settings.ini"));
    if (!set.make(out) || importAlone(set, settings, out) < 0)
        return false;
    QFile::remove(target);
    return QFile::copy(CatalogueFiles::mapsDat(set.programDir), target);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = app.arguments();
    if (args.value(1) == u"--save-catalogue")
        return saveCatalogue(args.value(2), out) ? 0 : 1;
    if (QGuiApplication::platformName() == u"offscreen")
        out << "Warning: offscreen platform; the window figures want a display (xvfb-run)\n";
    const int rounds = args.value(1).toInt() > 0 ? args.value(1).toInt() : 15;
    const int rssRounds = args.value(2).toInt() > 0 ? args.value(2).toInt() : 5;

    QTemporaryDir root;
    Set full(root.path() + QStringLiteral("/full"), 1);
    Set half(root.path() + QStringLiteral("/half"), 2);
    Installed installed;
    if (!full.make(out) || !half.make(out) || !installed.make(root.path(), full)) {
        out << "could not write the folders\n";
        return 1;
    }
    IniSettingsStore settings(root.path() + QStringLiteral("/settings.ini"));

    Figure vsZipinfo{"import / zipinfo -1 over the same archives", {}, {}};
    Figure vsRaw{"import / a raw reader of the central directories", {}, {}};
    Figure withWindow{"start-up import with its progress window / the import alone", {}, {}};
    Figure firstStart{"first start with the import, to the first frame / zipinfo -1", {}, {}};
    Figure laterStart{"later start, search on and nothing new / search off", {}, {}};
    Figure vsBare{"start to the main window's first frame / a bare Qt window", {}, {}};
    Figure memory{"resident memory 5 s after the window is shown / the bare window", {}, {}};
    Figure listingVsZipinfo{"  of it, the archives' listing through libzip / zipinfo -1", {}, {}};
    Figure listingVsRaw{"  of it, the archives' listing through libzip / the raw reader", {}, {}};
    Figure growth{"import at full size / at half size (2.00 is linear)", {}, {}};
    QList<Figure*> figures{&vsZipinfo,  &vsRaw,      &listingVsZipinfo, &listingVsRaw, &withWindow,
                           &firstStart, &laterStart, &vsBare,           &growth};

    const QStringList program{QStringLiteral("brindlock"), installed.programDir};
    out << "Rounds: " << rounds << " (memory: " << rssRounds << ")\n";
    out.flush();
    for (int r = 0; r < rounds; ++r) {
        const double import = importAlone(full, settings, out);
        const double zip = zipinfo(full);
        const double raw = rawReader(full);
        const double listing = pakListing(full);
        const double window = importWithWindow(full, settings, out);
        const double halfImport = importAlone(half, settings, out);
        const bool ready = full.reset(installed.programDir) && installed.searchAtStart(true);
        const Start first = startWindow(program, installed.env);
        const Start laterOn = startWindow(program, installed.env);
        installed.searchAtStart(false);
        const Start laterOff = startWindow(program, installed.env);
        const Start bare = startWindow({QStringLiteral("bare")}, installed.env);
        if (import < 0 || zip < 0 || raw < 0 || listing < 0 || window < 0 || halfImport < 0 || !ready ||
            first.ms < 0 || laterOn.ms < 0 || laterOff.ms < 0 || bare.ms < 0) {
            out << "round " << r << " failed\n";
            return 1;
        }
        vsZipinfo.a << import;
        vsZipinfo.b << zip;
        vsRaw.a << import;
        vsRaw.b << raw;
        listingVsZipinfo.a << listing;
        listingVsZipinfo.b << zip;
        listingVsRaw.a << listing;
        listingVsRaw.b << raw;
        withWindow.a << window;
        withWindow.b << import;
        firstStart.a << first.ms;
        firstStart.b << zip;
        laterStart.a << laterOn.ms;
        laterStart.b << laterOff.ms;
        vsBare.a << laterOff.ms;
        vsBare.b << bare.ms;
        growth.a << import;
        growth.b << halfImport;
        out << ".";
        out.flush();
    }
    out << "\n";
    for (int r = 0; r < rssRounds; ++r) {
        const Start program5s = startWindow(program + QStringList{QStringLiteral("--rss")}, installed.env);
        const Start bare5s = startWindow({QStringLiteral("bare"), QStringLiteral("--rss")}, installed.env);
        if (program5s.rssKb < 0 || bare5s.rssKb < 0) {
            out << "memory round " << r << " failed\n";
            return 1;
        }
        memory.a << program5s.rssKb;
        memory.b << bare5s.rssKb;
    }
    out << "Ratios: median (range over the rounds)   medians of both sides\n";
    for (const Figure* f : figures)
        print(out, *f, "ms");
    print(out, memory, "kB");
    return 0;
}
