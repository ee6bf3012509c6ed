/*
 * Trims and converts text without changing its input; the two number readers differ in that
 * leadingNumber takes the digits it can and clamps, while parseWholeNumber rejects the whole text
 * on one stray character or overflow.
 */
#include "TextRules.h"

#include <limits>

namespace TextRules {

QString trimLeadingBlanks(const QString& s) {
    qsizetype i = 0;
    while (i < s.size() && s.at(i) == u' ')
        ++i;
    return s.mid(i);
}

QString trimTrailingBlanks(const QString& s) {
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == u' ')
        --n;
    return s.left(n);
}

QString trimBlanks(const QString& s) {
    return trimTrailingBlanks(trimLeadingBlanks(s));
}

long long leadingNumber(const QString& s) {
    qsizetype i = 0;
    while (i < s.size() && s.at(i) == u' ')
        ++i;
    bool negative = false;
    if (i < s.size() && (s.at(i) == u'-' || s.at(i) == u'+')) {
        negative = s.at(i) == u'-';
        ++i;
    }
    constexpr long long max = std::numeric_limits<long long>::max();
    long long value = 0;
    for (; i < s.size() && s.at(i) >= u'0' && s.at(i) <= u'9'; ++i) {
        const int digit = s.at(i).unicode() - u'0';
        // Tested before multiplying, as signed overflow is undefined: after 922337203685477580 a 7
        // still fits and gives the maximum, but an 8 lowers the limit to 922337203685477579 and
        // clamps.
        if (value > (max - digit) / 10) {
            value = max;
            break;
        }
        value = value * 10 + digit;
    }
    // Clamping before the sign is applied keeps the negation in range; the lowest result is
    // -9223372036854775807.
    return negative ? -value : value;
}

QString numberText(long long n) {
    QString digits = QString::number(n);
    return n >= 0 ? QStringLiteral(" ") + digits : digits;
}

bool parseWholeNumber(const QString& s, long long& out) {
    const QString t = trimBlanks(s);
    if (t.isEmpty())
        return false;
    qsizetype i = 0;
    if (t.at(0) == u'-' || t.at(0) == u'+')
        i = 1;
    if (i >= t.size())
        return false;
    for (qsizetype j = i; j < t.size(); ++j) {
        if (t.at(j) < u'0' || t.at(j) > u'9')
            return false;
    }
    bool ok = false;
    // Digits alone can still be too large; then ok is false and out is overwritten with 0.
    out = t.toLongLong(&ok);
    return ok;
}

QByteArray toLatin1Bytes(const QString& s) {
    return s.toLatin1();
}

QString fromLatin1Bytes(const QByteArray& b) {
    return QString::fromLatin1(b);
}

} // namespace TextRules
