#pragma once
// Codes of the link beside the shared types: the operation codes of command "3005" and
// the frame error of a reply whose check byte stayed wrong.
#include <QString>

namespace enmResponseCode {
// Frame error of a reply whose check byte did not match after every resend (the amplifier's
// bccError is -1 then). The other frame errors are "90" followed by the reply's end code; a
// damaged reply never reads "9000", the code of a port that did not open.
inline const QString DamagedReply = QStringLiteral("90BC");
} // namespace enmResponseCode

// Operation codes of command "3005" (two characters). The firmware transfer's "50".."54"
// are the updater's.
namespace enmOperationCode {
// Teaching: the step of each mode for a HIGH and a LOW target.
inline const QString OpTeachHigh = QStringLiteral("30");         // position, two-point first step
inline const QString OpTeachHighSecond = QStringLiteral("31");   // two-point second step
inline const QString OpTeachAutoHigh = QStringLiteral("32");     // automatic first step
inline const QString OpTeachAutoHighSecond = QStringLiteral("33");
inline const QString OpTeachLow = QStringLiteral("34");
inline const QString OpTeachLowSecond = QStringLiteral("35");
inline const QString OpTeachAutoLow = QStringLiteral("36");      // types 0 and 6
inline const QString OpTeachAutoLowSecond = QStringLiteral("37");
inline const QString OpSettingStart = QStringLiteral("39");
inline const QString OpInitializeAll = QStringLiteral("3A");
inline const QString OpHysteresisAuto = QStringLiteral("3B");
inline const QString OpScalingExecute = QStringLiteral("41");
inline const QString OpScalingLoad = QStringLiteral("42");
inline const QString OpMonitorFocus = QStringLiteral("43");
inline const QString OpLinearAdjustApply = QStringLiteral("44");
inline const QString OpSet = QStringLiteral("45");
inline const QString OpLinearAdjustEnd = QStringLiteral("46");
// Set and cancel of the measurement page in intensity mode 2 on type 2 (the other types
// send "44" and "45").
inline const QString OpMeasureSetType2 = QStringLiteral("47");
inline const QString OpMeasureCancelType2 = QStringLiteral("48");
// Identification signal of air-particle channels: on is "4F" then "4D", off is "4E".
inline const QString OpIdentifyOn = QStringLiteral("4D");
inline const QString OpIdentifyOff = QStringLiteral("4E");
inline const QString OpIdentifyPrepare = QStringLiteral("4F");
inline const QString OpIfuInitialize = QStringLiteral("55");
inline const QString OpInitializeBank = QStringLiteral("56");
inline const QString OpProofStart = QStringLiteral("60");
inline const QString OpProofEnd = QStringLiteral("61");
inline const QString OpBegin = QStringLiteral("62");
inline const QString OpProofApply = QStringLiteral("63");
inline const QString OpProofDistance = QStringLiteral("66");
inline const QString OpCalculationMode = QStringLiteral("69");
inline const QString OpGraphStart = QStringLiteral("80");
inline const QString OpSamplingPosition = QStringLiteral("83");
inline const QString OpStartUp = QStringLiteral("85");
inline const QString OpLongRun = QStringLiteral("86");
inline const QString OpIfuApply = QStringLiteral("89");
inline const QString OpAfterChange = QStringLiteral("97");
} // namespace enmOperationCode
