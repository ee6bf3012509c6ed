/*
 * Tests map names character by character for what would upset a console line, and makes refused
 * names fit to display.
 */
#include "MapNameCheck.h"

#include "TextRules.h"

namespace MapNameCheck {

namespace {
bool isControl(char16_t u) {
    return u < 0x20 || u == 0x7f || (u >= 0x80 && u < 0xa0);
}
} // namespace

bool isSafe(const QString& name) {
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (isControl(u) || u == u'"' || u == u';' || u == u'\\' || u == u'/')
            return false;
    }
    return true;
}

// The checks run in order and the first hit wins: a name with both an accented letter and an inner
// blank gives NotAscii, not Blank.
Fault loadFault(const QString& name) {
    if (!isSafe(name))
        return Fault::Unsafe;
    for (const QChar c : name) {
        if (c.unicode() > 0x7f)
            return Fault::NotAscii;
    }
    if (TextRules::trimBlanks(name).contains(u' '))
        return Fault::Blank;
    return Fault::None;
}

QString shown(const QString& name) {
    QString out = name;
    for (QChar& c : out)
        if (isControl(c.unicode()))
            c = u'?';
    return out;
}

} // namespace MapNameCheck
