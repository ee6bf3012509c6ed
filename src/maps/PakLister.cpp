#include "PakLister.h"

#include <QFile>
#include <QtGlobal>
#include <cstring>
#include <ctime>
#include <zip.h>

namespace PakLister {

// libzip turns every member's date into local time as it reads the
// directory, and without TZ the C library looks at /etc/localtime again for
// each of them: that made listing three times slower than reading the
// directory. TZ naming that same file keeps local time as it was and lets
// the C library read it once.
void settleLocalTime() {
#ifdef Q_OS_UNIX
    static const bool settled = [] {
        if (qEnvironmentVariableIsSet("TZ"))
            return false;
        qputenv("TZ", ":/etc/localtime");
        tzset();
        return true;
    }();
    (void)settled;
#endif
}

bool list(const QString& path, QList<QByteArray>& names, QString* error) {
    names.clear();
    settleLocalTime();
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!archive) {
        if (error) {
            zip_error_t e;
            zip_error_init_with_code(&e, code);
            *error = QString::fromLocal8Bit(zip_error_strerror(&e));
            zip_error_fini(&e);
        }
        return false;
    }
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    names.reserve(count > 0 ? static_cast<qsizetype>(count) : 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        // The raw bytes: the names go into 8-bit records and scripts and
        // must reach the game exactly as the archive holds them.
        const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        if (!name)
            continue;
        names.append(QByteArray(name, static_cast<qsizetype>(strnlen(name, MaxNameBytes))));
    }
    // Read-only: discard never writes anything back.
    zip_discard(archive);
    return true;
}

} // namespace PakLister
