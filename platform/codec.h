#pragma once
// The one place where texts cross between memory (QString) and files or the serial
// line (CP932 bytes, the Windows ANSI code page of the original systems).
#include <QByteArray>
#include <QString>

namespace plat {

QByteArray toAnsi(const QString& text);        // unmappable characters become '?'
QString fromAnsi(const QByteArray& bytes);      // invalid sequences become U+FFFD
// The same conversion written into `into`, which keeps its storage where it can (a text
// filled again and again, such as the last reply of the line).
void fromAnsi(QByteArrayView bytes, QString& into);
int ansiLength(const QString& text);            // length in CP932 bytes
// The first character of text that a CP932 file cannot give back as it was: one that
// has no CP932 form ("é", "€"), or one that comes back as another ("¥" as a backslash, "—" as
// "―"). Empty when the whole text survives the round trip.
QString firstCharacterNotInAnsi(const QString& text);
// The longest prefix of text of at most maxBytes CP932 bytes; never splits a
// double-byte character.
QString ansiLeft(const QString& text, int maxBytes);
} // namespace plat

// The head of text up to its first NUL character, cut like plat::ansiLeft to at most
// byteLimit CP932 bytes ("" for a limit of 0 or less).
QString fnkAnsiCut(const QString& text, long byteLimit);
