#include "link/command_frame.h"

#include "platform/codec.h"

QByteArray frameHeader(const QString& header)
{
    if (header.isEmpty())
        return QByteArrayLiteral("00000");
    return plat::toAnsi(header);
}

uint8_t blockCheck(const QByteArray& text)
{
    uint8_t bcc = 0;
    for (char c : text)
        bcc ^= static_cast<uint8_t>(c);
    return static_cast<uint8_t>(bcc ^ kEtx);
}

RequestFrame buildRequestFrame(const QString& command, const QString& header)
{
    RequestFrame frame;
    frame.stx = QByteArray(1, static_cast<char>(kStx));
    frame.text = frameHeader(header) + plat::toAnsi(command.toUpper());
    frame.etx = QByteArray(1, static_cast<char>(kEtx));
    frame.bcc = QByteArray(1, static_cast<char>(blockCheck(frame.text)));
    return frame;
}

namespace {

// Appends the ASCII upper-case form of text (its header part: `upper` false, as given);
// false, with `out` as it was, when text holds a character outside ASCII.
bool appendAscii(QByteArray& out, const QString& text, bool upper)
{
    const qsizetype start = out.size();
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u >= 0x80) {
            out.truncate(start);
            return false;
        }
        char c = static_cast<char>(u);
        if (upper && c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        out.append(c);
    }
    return true;
}

} // namespace

void appendRequestFrame(QByteArray& out, const QString& command, const QString& header)
{
    const qsizetype start = out.size();
    out.reserve(start + command.size() + header.size() + 8);
    out.append(static_cast<char>(kStx));
    if (header.isEmpty())
        out.append("00000", 5);
    else if (!appendAscii(out, header, false))
        out.append(plat::toAnsi(header));
    if (!appendAscii(out, command, true))
        out.append(plat::toAnsi(command.toUpper()));
    uint8_t bcc = 0;
    for (qsizetype i = start + 1; i < out.size(); ++i)
        bcc ^= static_cast<uint8_t>(out.at(i));
    out.append(static_cast<char>(kEtx));
    out.append(static_cast<char>(bcc ^ kEtx));
}
