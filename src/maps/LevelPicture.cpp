#include "LevelPicture.h"

#include "CatalogueFiles.h"
#include "GameLayout.h"
#include "TextRules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>

#include <climits>

// Only the TGA reader, from memory: the file is read through Qt, so that
// paths keep their encoding, and nothing else of stb is compiled in.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_TGA
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_FAILURE_USERMSG
// The library is kept as its authors wrote it; its warnings are not ours.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace LevelPicture {

namespace {

const QString ProgramPictures = QStringLiteral("Maps");
const QString DefaultPicture = QStringLiteral("DEFAULT.jpg");
const QString JpegSuffix = QStringLiteral(".jpg");
const QString TgaSuffix = QStringLiteral(".tga");

// A preview is a few hundred pixels; a header that promises more than this
// is a damaged file, and decoding it would only allocate the promise.
constexpr long long MaxPixels = 4096LL * 4096LL;

// The folders listed while one picture is looked for: the candidates share
// their folders, and a game folder holds hundreds of archives.
using Listings = QHash<QString, QStringList>;

// The other spellings of name in a folder, in name order; the folder is
// only listed when the name as spelled is not there.
QStringList otherSpellings(const QDir& dir, const QString& name, Listings& listings) {
    auto listed = listings.find(dir.path());
    if (listed == listings.end())
        listed = listings.insert(
            dir.path(),
            dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name));
    QStringList out;
    for (const QString& entry : std::as_const(*listed)) {
        if (entry != name && entry.compare(name, Qt::CaseInsensitive) == 0)
            out.append(entry);
    }
    return out;
}

QString locateBelow(const QString& folder, const QStringList& parts, qsizetype at, Listings& listings) {
    const QDir dir(folder);
    const bool last = at == parts.size() - 1;
    const auto tryPath = [&](const QString& spelling) -> QString {
        const QString path = dir.filePath(spelling);
        if (last)
            return CatalogueFiles::fileExists(path) ? path : QString();
        return QFileInfo(path).isDir() ? locateBelow(path, parts, at + 1, listings) : QString();
    };
    const QString& name = parts.at(at);
    if (QString found = tryPath(name); !found.isEmpty())
        return found;
    for (const QString& spelling : otherSpellings(dir, name, listings)) {
        if (QString found = tryPath(spelling); !found.isEmpty())
            return found;
    }
    return QString();
}

QString locate(const QString& root, const QStringList& parts, Listings& listings) {
    if (root.isEmpty() || parts.isEmpty())
        return QString();
    // A part that is itself a path ("a/b") is taken as spelled only.
    for (const QString& part : parts) {
        if (part.contains(u'/')) {
            const QString path = root + u'/' + parts.join(u'/');
            return CatalogueFiles::fileExists(path) ? path : QString();
        }
    }
    return locateBelow(root, parts, 0, listings);
}

} // namespace

QString locate(const QString& root, const QStringList& parts) {
    Listings listings;
    return locate(root, parts, listings);
}

Source find(const QString& programDir, const QString& q3Path, const QString& entry) {
    const QString trimmed = TextRules::trimBlanks(entry);
    const struct {
        const QString& root;
        QStringList parts;
        Kind kind;
    } candidates[] = {
        {programDir, {ProgramPictures, trimmed + JpegSuffix}, Kind::Jpeg},
        {programDir, {ProgramPictures, trimmed + TgaSuffix}, Kind::Tga},
        {q3Path, {GameLayout::BaseFolder, GameLayout::LevelShotsFolder, entry + JpegSuffix}, Kind::Jpeg},
        {q3Path, {GameLayout::BaseFolder, GameLayout::LevelShotsFolder, entry + TgaSuffix}, Kind::Tga},
        {programDir, {ProgramPictures, DefaultPicture}, Kind::Jpeg},
    };
    Listings listings;
    for (const auto& c : candidates) {
        const QString path = locate(c.root, c.parts, listings);
        if (!path.isEmpty())
            return {c.kind, path};
    }
    return {};
}

QImage readJpeg(const QString& path) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

QImage readTga(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > INT_MAX)
        return QImage();
    return readTga(file.readAll());
}

QImage readTga(const QByteArray& data) {
    if (data.isEmpty() || data.size() > INT_MAX)
        return QImage();
    const auto* bytes = reinterpret_cast<const stbi_uc*>(data.constData());
    const int length = int(data.size());
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(bytes, length, &width, &height, &channels))
        return QImage();
    if (width <= 0 || height <= 0 || static_cast<long long>(width) * height > MaxPixels)
        return QImage();
    stbi_uc* pixels = stbi_load_from_memory(bytes, length, &width, &height, &channels, 4);
    if (!pixels)
        return QImage();
    QImage image(pixels, width, height, width * 4, QImage::Format_RGBA8888);
    QImage copy = image.copy();
    stbi_image_free(pixels);
    return copy;
}

} // namespace LevelPicture
