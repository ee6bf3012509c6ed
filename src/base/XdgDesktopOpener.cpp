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

QUrl XdgDesktopOpener::addressFor(const QString& url) {
    QString text = url;
    const QString scheme = text.section(u':', 0, 0).toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        text.replace(u'\\', u'/');
    const QUrl parsed(text, QUrl::TolerantMode);
    if (!parsed.isValid() || parsed.scheme().isEmpty())
        return QUrl();
    return parsed;
}

bool XdgDesktopOpener::openUrl(const QString& url) {
    const QUrl address = addressFor(url);
    if (!address.isValid())
        return false;
    return QDesktopServices::openUrl(address);
}
