#include "XdgDesktopOpener.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

bool XdgDesktopOpener::openFile(const QString& path) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return false;
    // A file URL, never a command line: the path cannot become options or
    // words of the program that opens it.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

bool XdgDesktopOpener::openUrl(const QString& url) {
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid() || parsed.scheme().isEmpty())
        return false;
    return QDesktopServices::openUrl(parsed);
}
