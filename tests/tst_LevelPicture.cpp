// Finding a map's level picture among its five places, and decoding JPEG and
// TGA files, the game's own levelshots among them.
#include "LevelPicture.h"
#include "PictureFixtures.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <zip.h>

using namespace PictureFixtures;

// QTest runs the private slots in the order they are declared. A slot ending in _data is not a
// test of its own: it fills the table for the slot of the same name, so the two names must be
// changed together.
class TestLevelPicture : public QObject {
    Q_OBJECT
private slots:
    void find_data();
    void find();
    void tgaDrawnAsStored();
    void unreadable_data();
    void unreadable();
    void realLevelshots();
};

// files: "p:" below the program folder, "g:" below the game folder; a
// trailing "/" makes a folder. expected: the same form, "" for none.
void TestLevelPicture::find_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("kind");
    const int jpeg = int(LevelPicture::Kind::Jpeg), tga = int(LevelPicture::Kind::Tga),
              none = int(LevelPicture::Kind::None);
    // The order here is the order of preference, so all.mid(n) takes away the n best places and
    // the row must find the next one. all.mid(2), for example, leaves the levelshots JPEG as the
    // first choice.
    const QStringList all{"p:Maps/dm1.jpg", "p:Maps/dm1.tga", "g:baseq3/levelshots/dm1.jpg",
                          "g:baseq3/levelshots/dm1.tga", "p:Maps/DEFAULT.jpg"};

    QTest::newRow("program JPEG before program TGA") << all << "dm1"
                                                     << "p:Maps/dm1.jpg" << jpeg;
    QTest::newRow("program TGA before levelshots JPEG") << all.mid(1) << "dm1"
                                                        << "p:Maps/dm1.tga" << tga;
    QTest::newRow("levelshots JPEG before levelshots TGA") << all.mid(2) << "dm1"
                                                           << "g:baseq3/levelshots/dm1.jpg" << jpeg;
    QTest::newRow("levelshots TGA") << all.mid(3) << "dm1"
                                    << "g:baseq3/levelshots/dm1.tga" << tga;
    QTest::newRow("DEFAULT.jpg when the map has no picture") << all.mid(4) << "dm1"
                                                             << "p:Maps/DEFAULT.jpg" << jpeg;
    QTest::newRow("nothing at all") << QStringList{} << "dm1"
                                    << "" << none;
    QTest::newRow("another map's pictures") << all << "dm2"
                                            << "p:Maps/DEFAULT.jpg" << jpeg;
    QTest::newRow("blanks around the entry: program folder") << QStringList{"p:Maps/dm1.tga"} << " dm1  "
                                                             << "p:Maps/dm1.tga" << tga;
    // The blank is dropped for the program folder, as the row above shows, but it counts for
    // levelshots: " dm1" does not match dm1.jpg there, and the search falls through to
    // DEFAULT.jpg.
    QTest::newRow("blank before the entry: no levelshot")
        << QStringList{"g:baseq3/levelshots/dm1.jpg", "p:Maps/DEFAULT.jpg"} << " dm1"
        << "p:Maps/DEFAULT.jpg" << jpeg;
    QTest::newRow("levelshot in capitals") << QStringList{"g:baseq3/levelshots/OA_DM1.jpg"} << "oa_dm1"
                                           << "g:baseq3/levelshots/OA_DM1.jpg" << jpeg;
    QTest::newRow("entry in capitals, levelshot in small letters")
        << QStringList{"g:baseq3/levelshots/oa_dm1.TGA"} << "OA_DM1"
        << "g:baseq3/levelshots/oa_dm1.TGA" << tga;
    // Both spellings exist side by side, which takes a file system that tells capitals from small
    // letters. The exact spelling must win over the one that matches only when case is ignored.
    QTest::newRow("the spelling as built first")
        << QStringList{"g:baseq3/levelshots/OA_DM1.jpg", "g:baseq3/levelshots/oa_dm1.jpg"} << "oa_dm1"
        << "g:baseq3/levelshots/oa_dm1.jpg" << jpeg;
    QTest::newRow("program pictures in a folder named maps") << QStringList{"p:maps/default.jpg"} << "dm1"
                                                             << "p:maps/default.jpg" << jpeg;
    QTest::newRow("game folders in capitals") << QStringList{"g:BASEQ3/LevelShots/dm1.jpg"} << "dm1"
                                              << "g:BASEQ3/LevelShots/dm1.jpg" << jpeg;
    QTest::newRow("a folder named like the picture is none")
        << QStringList{"p:Maps/dm1.jpg/", "g:baseq3/levelshots/dm1.jpg"} << "dm1"
        << "g:baseq3/levelshots/dm1.jpg" << jpeg;
    // Neither name is spelled exactly dm1.jpg, so both match only without regard to case. The
    // search must pass over the folder and go on to the file instead of stopping at the first
    // match.
    QTest::newRow("a folder spelled otherwise does not hide the file")
        << QStringList{"p:Maps/DM1.JPG/", "p:Maps/dm1.JPG"} << "dm1"
        << "p:Maps/dm1.JPG" << jpeg;
}

void TestLevelPicture::find() {
    QFETCH(QStringList, files);
    QFETCH(QString, entry);
    QFETCH(QString, expected);
    QFETCH(int, kind);
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("program"));
    const QString game = dir.filePath(QStringLiteral("game"));
    QDir().mkpath(program);
    QDir().mkpath(game);
    // Replaces the two-character prefix with the real folder: "p:Maps/dm1.jpg" becomes program +
    // "/Maps/dm1.jpg". Anything that does not begin with p lands below the game folder.
    const auto place = [&](const QString& f) {
        return (f.startsWith(u'p') ? program : game) + u'/' + f.mid(2);
    };
    // The one byte written is no picture, so the rows expect find() to choose by name and by being
    // a file, without decoding the content.
    for (const QString& f : files) {
        if (f.endsWith(u'/'))
            QVERIFY(QDir().mkpath(place(f)));
        else
            QVERIFY(writeBytes(place(f), "x"));
    }
    const LevelPicture::Source found = LevelPicture::find(program, game, entry);
    QCOMPARE(int(found.kind), kind);
    // An empty expectation must not go through place(), which would turn it into the bare game
    // folder path.
    QCOMPARE(found.path, expected.isEmpty() ? QString() : place(expected));
}

// At its own size, top row first, whatever order the file stores its rows in.
void TestLevelPicture::tgaDrawnAsStored() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shot.tga"));
    QVERIFY(writeTga(path, 300, 200, Qt::red, Qt::blue));
    const QImage image = LevelPicture::readTga(path);
    QCOMPARE(image.size(), QSize(300, 200));
    QCOMPARE(QColor(image.pixel(0, 0)), QColor(Qt::red));
    QCOMPARE(QColor(image.pixel(299, 0)), QColor(Qt::red));
    // Row 1 is already blue, which pins the red to row 0 alone. An image turned upside down would
    // show blue at the top and red in row 199, failing the checks on both.
    QCOMPARE(QColor(image.pixel(0, 1)), QColor(Qt::blue));
    QCOMPARE(QColor(image.pixel(150, 199)), QColor(Qt::blue));
}

void TestLevelPicture::unreadable_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("asTga");
    // Filled in the block below, whose temporary folder is gone once the bytes are read. The rows
    // cut their damaged input from this copy.
    QByteArray jpeg;
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.jpg"));
        QVERIFY(writeJpeg(path, Qt::green));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        jpeg = f.readAll();
    }
    // A TGA header is 18 bytes long, with the width in bytes 12 and 13 and the height in bytes 14
    // and 15. The cut keeps the header and drops the pixels.
    QByteArray huge = tga(16, 16, Qt::red, Qt::red).left(18);
    huge[12] = huge[13] = huge[14] = huge[15] = char(0xff); // 65535 x 65535, no pixels
    QTest::newRow("empty JPEG") << QByteArray() << false;
    QTest::newRow("text as JPEG") << QByteArray("no picture here\n") << false;
    QTest::newRow("JPEG header alone") << jpeg.left(20) << false;
    QTest::newRow("empty TGA") << QByteArray() << true;
    QTest::newRow("TGA of no width") << tga(0, 16, Qt::red, Qt::red) << true;
    QTest::newRow("TGA promising more than a preview") << huge << true;
    // The data is longer than a header, so the reader cannot turn it down for its length; the type
    // byte at offset 2 is 0x7f, which is no TGA image type.
    QTest::newRow("TGA of unknown type") << QByteArray(64, char(0x7f)) << true;
}

// A damaged picture decodes to nothing, without failing.
void TestLevelPicture::unreadable() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, asTga);
    QTemporaryDir dir;
    const QString path = dir.filePath(asTga ? QStringLiteral("bad.tga") : QStringLiteral("bad.jpg"));
    QVERIFY(writeBytes(path, bytes));
    QVERIFY((asTga ? LevelPicture::readTga(path) : LevelPicture::readJpeg(path)).isNull());
    // The missing files are tried again on each row, whichever reader that row is for.
    QVERIFY(LevelPicture::readJpeg(dir.filePath(QStringLiteral("missing.jpg"))).isNull());
    QVERIFY(LevelPicture::readTga(dir.filePath(QStringLiteral("missing.tga"))).isNull());
}

// Every levelshot of Debian's OpenArena archives, as a user extracts them
// into the game's levelshots folder.
void TestLevelPicture::realLevelshots() {
    const QDir data(QStringLiteral("/usr/share/games/openarena/baseoa"));
    const QStringList archives = data.entryList({QStringLiteral("*.pk3")}, QDir::Files, QDir::Name);
    // A missing package fails the test instead of skipping it, so a run cannot pass without having
    // decoded real pictures.
    if (archives.isEmpty())
        QFAIL("openarena-data is not installed (Debian package openarena-data)");
    QTemporaryDir dir;
    QStringList failed;
    int jpegs = 0, tgas = 0;
    for (const QString& archive : archives) {
        int err = 0;
        zip_t* z = zip_open(QFile::encodeName(data.filePath(archive)).constData(), ZIP_RDONLY, &err);
        QVERIFY2(z, qPrintable(archive));
        const zip_int64_t n = zip_get_num_entries(z, 0);
        for (zip_int64_t i = 0; i < n; ++i) {
            zip_stat_t st;
            // The buffer is allocated from st.size, so an entry whose size libzip does not report
            // is passed over.
            if (zip_stat_index(z, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
                continue;
            const QString name = QString::fromLatin1(st.name);
            if (!name.startsWith(QStringLiteral("levelshots/"), Qt::CaseInsensitive))
                continue;
            const bool isTga = name.endsWith(QStringLiteral(".tga"), Qt::CaseInsensitive);
            const bool isJpeg = name.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive);
            if (!isTga && !isJpeg)
                continue;
            QByteArray bytes(qsizetype(st.size), '\0');
            zip_file_t* f = zip_fopen_index(z, zip_uint64_t(i), 0);
            QVERIFY2(f, qPrintable(name));
            const zip_int64_t got = zip_fread(f, bytes.data(), st.size);
            zip_fclose(f);
            // zip_fread returns -1 on an error and may return fewer bytes than asked for;
            // comparing with the full size catches both.
            QCOMPARE(got, zip_int64_t(st.size));
            // The running count gives each file a plain name, so the folders and spelling inside
            // the archive do not matter. The ending is kept to match the reader.
            const QString path = dir.filePath(QString::number(jpegs + tgas) + (isTga ? ".tga" : ".jpg"));
            QVERIFY(writeBytes(path, bytes));
            const QImage image = isTga ? LevelPicture::readTga(path) : LevelPicture::readJpeg(path);
            // Bad pictures are collected, not failed at once, so one run names them all, as
            // archive:entry.
            if (image.isNull() || image.width() < 16 || image.height() < 16)
                failed.append(archive + u':' + name);
            (isTga ? tgas : jpegs) += 1;
            QFile::remove(path);
        }
        zip_close(z);
    }
    QVERIFY2(failed.isEmpty(), qPrintable(failed.join(u' ')));
    // Without these two checks the test would pass on archives holding no levelshots, since the
    // failed list would be empty as well.
    QVERIFY(tgas > 0);
    QVERIFY(jpegs > 0);
    qInfo("%d TGA and %d JPEG levelshots decoded", tgas, jpegs);
}

// QTEST_MAIN supplies main(). The .moc include after it brings in the meta-object code that a
// Q_OBJECT class declared in a .cpp file needs.
QTEST_MAIN(TestLevelPicture)
#include "tst_LevelPicture.moc"
