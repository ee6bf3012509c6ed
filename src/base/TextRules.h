#pragma once

#include <QByteArray>
#include <QString>

// Text rules shared by every reader and writer of the program.
namespace TextRules {

// Removes leading and trailing space characters (0x20) only; tabs and other
// whitespace stay, unlike QString::trimmed().
QString trimBlanks(const QString& s);
QString trimLeadingBlanks(const QString& s);
QString trimTrailingBlanks(const QString& s);

// The number formed by the leading digits of a text (after leading blanks,
// with an optional sign), 0 when there are none. Saturates instead of
// overflowing.
long long leadingNumber(const QString& s);

// A number as it appears in messages, script lines and the command line:
// one leading blank when it is not negative (" 20", "-1").
QString numberText(long long n);

// Strict parse of a whole stored number: optional blanks, optional sign,
// digits, optional blanks. Returns false when the text is not such a number.
bool parseWholeNumber(const QString& s, long long& out);

// 8-bit text: every byte maps to one character and back unchanged.
QByteArray toLatin1Bytes(const QString& s);
QString fromLatin1Bytes(const QByteArray& b);

// Message-box line break: a single carriage return.
inline constexpr char16_t BoxBreak = u'\r';

} // namespace TextRules
