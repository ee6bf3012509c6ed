#pragma once

#include <QString>

// Opens a file or an address with the desktop's default program.
class DesktopOpener {
public:
    virtual ~DesktopOpener() = default;
    // False when nothing could be started for it.
    [[nodiscard]] virtual bool openFile(const QString& path) = 0;
    [[nodiscard]] virtual bool openUrl(const QString& url) = 0;
};
