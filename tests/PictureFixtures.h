#pragma once

// Small level pictures for the tests: JPEG files written by Qt, TGA files
// written byte by byte as the game's tools write them.

#include "FileBytes.h"

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace PictureFixtures {

inline bool writeJpeg(const QString& path, QColor colour, QSize size = QSize(64, 48)) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path, "JPG");
}

// An uncompressed 24-bit TGA stored bottom row first (the format's usual
// origin): the top row in `top`, every other row in `rest`.
inline QByteArray tga(int width, int height, QColor top, QColor rest) {
    QByteArray out(18, '\0');
    out[2] = 2; // uncompressed true colour
    out[12] = char(width & 0xff);
    out[13] = char(width >> 8);
    out[14] = char(height & 0xff);
    out[15] = char(height >> 8);
    out[16] = 24;
    for (int row = height - 1; row >= 0; --row) {
        const QColor c = row == 0 ? top : rest;
        for (int x = 0; x < width; ++x) {
            out.append(char(c.blue()));
            out.append(char(c.green()));
            out.append(char(c.red()));
        }
    }
    return out;
}

using FileBytes::writeBytes;

inline bool writeTga(const QString& path, int width, int height, QColor top, QColor rest) {
    return writeBytes(path, tga(width, height, top, rest));
}

// JPEG is lossy: a colour read back is near the one written.
inline bool near(QColor a, QColor b) {
    return qAbs(a.red() - b.red()) < 24 && qAbs(a.green() - b.green()) < 24 && qAbs(a.blue() - b.blue()) < 24;
}

} // namespace PictureFixtures
