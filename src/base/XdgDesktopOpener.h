#pragma once

#include "DesktopOpener.h"

#include <QUrl>

// Opens files and addresses with the desktop's default programs
// (QDesktopServices, which on Linux goes through xdg-open or the desktop
// portal). Needs a running QGuiApplication.
class XdgDesktopOpener : public DesktopOpener {
public:
    // A missing file is refused: the default program could only fail on it,
    // and nobody would hear of it.
    [[nodiscard]] bool openFile(const QString& path) override;
    // An address that does not parse is refused.
    [[nodiscard]] bool openUrl(const QString& url) override;

    // The address as handed on, read as a web browser or mail program reads
    // a typed one: blanks (a mail's subject) are encoded, and a backslash in
    // a web address stands for a slash. Invalid when it is refused.
    static QUrl addressFor(const QString& url);
};
