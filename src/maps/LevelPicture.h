#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// A map's level picture: which file shows it and its pixels. The window
// draws what this finds; nothing here knows a widget.
namespace LevelPicture {

enum class Kind {
    None, // no picture anywhere: the preview stays empty
    Jpeg, // stretched over the preview
    Tga,  // drawn at its own size from the preview's top-left corner
};

struct Source {
    Kind kind = Kind::None;
    QString path;
};

// The picture for an entry of a map list: the first of these files that can
// be read,
//   <program>/Maps/<entry without its blanks>.jpg, then .tga
//   <game>/baseq3/levelshots/<entry as listed>.jpg, then .tga
//   <program>/Maps/DEFAULT.jpg
// The levelshots take the entry with its blanks, so an entry with a blank
// before its name finds no levelshot.
Source find(const QString& programDir, const QString& q3Path, const QString& entry);

// The readable file at root/parts[0]/parts[1]/..., each part taken as
// spelled first and then in any letter case within its folder (archives and
// old installations give "Maps", "DEFAULT.jpg", "OA_DM1.jpg"). Empty when
// there is none; the root is used as given.
QString locate(const QString& root, const QStringList& parts);

// The decoded picture; a null image when the file cannot be read as one.
// JPEG goes through Qt's image reader (the format read from the content),
// TGA through stb_image, which reads the game's TGA files that Qt's own
// reader refuses.
QImage readJpeg(const QString& path);
QImage readTga(const QString& path);
QImage readTga(const QByteArray& data);

} // namespace LevelPicture
