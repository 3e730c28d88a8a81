#pragma once
// The request frame: STX, 5-character header, upper-case command text, ETX and the block
// check character (exclusive-or of header and command bytes, then of ETX).
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace lnk {

constexpr uint8_t kStx = 0x02;
constexpr uint8_t kEtx = 0x03;

// The header actually written: "00000" when the caller passes an empty text.
QByteArray frameHeader(const QString& header);
// Exclusive-or of the bytes, then exclusive-or ETX.
uint8_t blockCheck(const QByteArray& text);

// The four pieces written to the port, in order: STX, header + command, ETX, BCC.
struct RequestFrame {
    QByteArray stx;
    QByteArray text;
    QByteArray etx;
    QByteArray bcc;
    QByteArray joined() const { return stx + text + etx + bcc; }
};
RequestFrame buildRequestFrame(const QString& command, const QString& header);
// The same frame as one run of bytes, appended to `out`: what goes on the line. An ASCII
// command and header are taken character by character, without a text conversion.
void appendRequestFrame(QByteArray& out, const QString& command, const QString& header);
// The frame of an ASCII command and header written at `to`, when it fits in `capacity`
// bytes: the number of bytes written; 0 otherwise, and what stands at `to` is no frame.
qsizetype putRequestFrame(char* to, qsizetype capacity, const QString& command, const QString& header);

} // namespace lnk
