#pragma once
// Small shared types of the amplifier link.
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

// The bytes of a reply as the parser stores them: 0 the echoed main request code, 1 the
// sub-request code, 2 and 3 the response code, 4 onward the data.
namespace lnk {
using ByteArray = std::vector<uint8_t>;
} // namespace lnk

// Response codes a transaction hands back (4 characters; "90" + end code for a frame error).
namespace enmResponseCode {
inline const QString Normal = QStringLiteral("0000");
inline const QString NoReply = QStringLiteral("9999");
inline const QString LinkBusy = QStringLiteral("9998");
inline const QString HeadNotConnected = QStringLiteral("1103");
inline const QString SettingError = QStringLiteral("2203");
inline const QString WrongMode = QStringLiteral("2204");
inline const QString IllegalCommand = QStringLiteral("2205");
inline const QString UnitError6 = QStringLiteral("2206");
inline const QString UnitError7 = QStringLiteral("2207");
inline const QString AcceptedSilently = QStringLiteral("230F");
inline const QString WrongController = QStringLiteral("6666");
inline const QString PortNotOpened = QStringLiteral("9000");
} // namespace enmResponseCode

// End codes of a reply frame.
namespace enmEndCode {
inline const QString Normal = QStringLiteral("00");
inline const QString CommandError = QStringLiteral("0F");
inline const QString SendAgain = QStringLiteral("FF");
inline const QString NoResponseCode = QStringLiteral("11");
} // namespace enmEndCode

// Parameter value forms of the builders and decoders.
enum enmParamFormat : int { FormatSigned = 0, FormatByte = 1, FormatLong = 2 };

namespace lnk {
// What an exchange hands back: the response code and the reply bytes of its last frame.
// An answer leaves its reply's storage to the next exchange of its thread when it goes,
// so that a reply is copied into storage already there instead of a new allocation.
struct Answer {
    QString code;
    ByteArray reply;

    Answer() = default;
    Answer(QString answerCode, ByteArray replyBytes) : code(std::move(answerCode)), reply(std::move(replyBytes)) {}
    Answer(const Answer&) = default;
    Answer(Answer&&) noexcept = default;
    Answer& operator=(const Answer&) = default;
    Answer& operator=(Answer&&) noexcept = default;
    ~Answer();

    // An empty answer on the storage the last answer left (none before the first).
    static Answer onLeftStorage();
};
} // namespace lnk
