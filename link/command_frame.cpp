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
