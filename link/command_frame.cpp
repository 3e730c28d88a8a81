/*
 * Builds the bytes of a request frame in two ways. buildRequestFrame converts the header and the
 * upper-cased command through the platform codec into four separate pieces. putRequestFrame writes
 * an all-ASCII frame straight into a caller's buffer. appendRequestFrame tries the direct path
 * first and falls back to the codec path when putRequestFrame returns 0. Both paths give the same
 * check byte.
 */
#include "link/command_frame.h"

#include "platform/codec.h"

QByteArray lnk::frameHeader(const QString& header)
{
    // An empty header stands for "00000"; any other header is written as given, whatever its
    // length, and is never upper-cased.
    if (header.isEmpty())
        return QByteArrayLiteral("00000");
    return plat::toAnsi(header);
}

uint8_t lnk::blockCheck(const QByteArray& text)
{
    uint8_t bcc = 0;
    for (char c : text)
        bcc ^= static_cast<uint8_t>(c);
    // Folding ETX in last gives the same value as starting from ETX, as putRequestFrame does; text
    // "A" (0x41) gives 0x41 ^ 0x03 = 0x42.
    return static_cast<uint8_t>(bcc ^ lnk::kEtx);
}

lnk::RequestFrame lnk::buildRequestFrame(const QString& command, const QString& header)
{
    lnk::RequestFrame frame;
    frame.stx = QByteArray(1, static_cast<char>(lnk::kStx));
    frame.text = lnk::frameHeader(header) + plat::toAnsi(command.toUpper());
    frame.etx = QByteArray(1, static_cast<char>(lnk::kEtx));
    frame.bcc = QByteArray(1, static_cast<char>(lnk::blockCheck(frame.text)));
    return frame;
}

namespace {

// Writes text's characters as bytes at `to`, upper case when `upper`; the position after
// them, or nullptr at the first character that is not ASCII.
[[gnu::hot]]
char* putAscii(char* to, const QString& text, bool upper)
{
    const auto* from = reinterpret_cast<const char16_t*>(text.constData());
    const auto* const end = from + text.size();
    for (; from < end; ++from) {
        const char16_t ch = *from;
        // A UTF-16 unit of 0x80 or above stops the copy, and this includes surrogate halves; bytes
        // already written stay in the buffer.
        if (ch >= 0x80)
            return nullptr;
        char c = static_cast<char>(ch);
        if (upper && c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        *to++ = c;
    }
    return to;
}

// Bytes of the frame of an ASCII command and header: STX, header, command, ETX, check.
qsizetype asciiFrameSize(const QString& command, const QString& header)
{
    // Counts UTF-16 units, which equal bytes only for ASCII; the 2 is ETX plus the check byte. An
    // empty header with command "02018000" gives 1 + 5 + 8 + 2 = 16.
    return 1 + (header.isEmpty() ? 5 : header.size()) + command.size() + 2;
}

} // namespace

[[gnu::hot]]
qsizetype lnk::putRequestFrame(char* to, qsizetype capacity, const QString& command,
                               const QString& header)
{
    const bool defaultHeader = header.isEmpty();
    const qsizetype size = asciiFrameSize(command, header);
    if (size > capacity)
        return 0;
    char* const first = to;
    *to++ = static_cast<char>(lnk::kStx);
    if (defaultHeader) {
        for (int i = 0; i < 5; ++i)
            *to++ = '0';
    } else {
        to = putAscii(to, header, false);
    }
    // After a failed header, to is nullptr and the command is not written.
    if (to)
        to = putAscii(to, command, true);
    if (!to)
        return 0;
    uint8_t bcc = lnk::kEtx;
    // Starts past STX, so only header and command bytes enter the check.
    for (const char* p = first + 1; p < to; ++p)
        bcc ^= static_cast<uint8_t>(*p);
    *to++ = static_cast<char>(lnk::kEtx);
    *to = static_cast<char>(bcc);
    return size;
}

void lnk::appendRequestFrame(QByteArray& out, const QString& command, const QString& header)
{
    const qsizetype start = out.size();
    const qsizetype size = asciiFrameSize(command, header);
    // Grows out by exactly the frame size, so the direct write can fail only on a non-ASCII
    // character.
    out.resize(start + size);
    if (lnk::putRequestFrame(out.data() + start, size, command, header) == size)
        return;
    // A text with a character outside ASCII goes through the codec.
    out.resize(start);
    const lnk::RequestFrame frame = lnk::buildRequestFrame(command, header);
    out.append(frame.stx).append(frame.text).append(frame.etx).append(frame.bcc);
}
