#include "MapNameCheck.h"

namespace MapNameCheck {

bool isSafe(const QString& name) {
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7f || (u >= 0x80 && u < 0xa0))
            return false;
        if (u == u'"' || u == u';' || u == u'\\' || u == u'/')
            return false;
    }
    return true;
}

} // namespace MapNameCheck
