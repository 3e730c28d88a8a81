#pragma once
// The command builders: every screen talks to the amplifier system through these. Each
// forms its command text, runs the transaction with its own timeout and message rule,
// decodes what its caller needs and returns the 4-character response code ("0000" =
// executed). Offline every builder returns "0000" at once, sends nothing, leaves its
// output arguments as they were and hands back no reply bytes. A run-time fault (a value that cannot be converted, a
// reply too short to decode) shows message 432 and gives "9999".
#include "link/link_types.h"

#include <QString>

namespace lnk { class Amplifier; }

// Parameter read "0201" + code + hex4(channel) + "8001"; value decoded by format.
QString fnkReadParam(lnk::Amplifier& amp, const QString& code, int channel, double& value, int format = FormatSigned);
// The same with the response messages suppressed and no message on a fault.
QString fnkReadParamQuiet(lnk::Amplifier& amp, const QString& code, int channel, double& value, int format = FormatSigned);
// A parameter read that hands back bits 7, 6, 5 and 4 of reply byte 12 (0 or 1 each).
QString fnkReadParamFlags(lnk::Amplifier& amp, const QString& code, int channel, int& bit7, int& bit6, int& bit5, int& bit4);
// Parameter write "0202" + code + hex4(channel) + "8001" + value text (byteFlag non-zero:
// byte form, else sign and magnitude). Code "8002" waits 1000 ms before it is sent.
QString fnkWriteParam(lnk::Amplifier& amp, const QString& code, int channel, double value, int byteFlag = 0,
                      const QString& header = {});

// Operation "3005" + op + hex2(channel) + info; 5000 ms, 300 ms for "97".
QString fnkSendOperation(lnk::Amplifier& amp, const QString& op, int channel, const QString& info = QStringLiteral("0000"),
                         int noDialog = 0);
// The after-change operation ("97", channel 0, information "0000") that ends a change of
// settings, the start-up and a screen switch. Nobody looks at its answer, so its response
// messages are suppressed for every sender (the default); quiet false lets them appear.
QString fnkSendAfterChange(lnk::Amplifier& amp, bool quiet = true);
// Operation with value: "3005" + op + hex2(channel) + hex4(|value|).
QString fnkSendOperationValue(lnk::Amplifier& amp, const QString& op, int channel, double value);
// Unit operation "3005" + op + "00" + hex4(argument); 10000 ms, "85" 5000 ms, "86" 60000 ms.
// The reply bytes come back with the code (after a failure those of the last frame).
lnk::Answer fnkSendUnitOperation(lnk::Amplifier& amp, const QString& op, const QString& argument);
// Variable-area read "0101" + area + hex4(channel or address) + "00" + hex4(count); the
// reply bytes come back with the code (after a failure those of the last frame).
lnk::Answer fnkReadArea(lnk::Amplifier& amp, const QString& area, int channelOrAddress, long count, int noDialog = 0);

// Slot entries of a bank. number holds a number on entry; on return (online) it holds
// the family letter followed by hex3 of the number ("10" of family "C" gives "C00A").
QString fnkReadSlotParam(lnk::Amplifier& amp, const QString& family, QString& number, int slot, double& value, int format);
QString fnkWriteSlotParam(lnk::Amplifier& amp, const QString& family, QString& number, int slot, double value, int format);
QString fnkReadSlotUnit(lnk::Amplifier& amp, int slot, double& value, int format);
QString fnkWriteSlotUnit(lnk::Amplifier& amp, int slot, double value, int byteFlag);
// A system setting: "0201A" + hex3(number) + unit as 4 decimal digits + "8001". A value
// argument holding 0 is set to 2 first.
QString fnkReadSysParam(lnk::Amplifier& amp, double number, double& value, int format);
QString fnkProbeSysParam(lnk::Amplifier& amp, double number);

// Makes a bank current: parameter "8000" of the unit, byte form. bank -1 takes the
// current bank of the configuration set (0..2).
QString fnkSelectBank(lnk::Amplifier& amp, long configSet, long bank);

// Reads the processing time of the unit into processTime (set to 0 first; the reply's
// elements 5..7 on "0000"). False after a fault (message 432 with text 20501). The
// response code goes to response when one is given.
bool fnkReadProcessTime(lnk::Amplifier& amp, double& processTime, QString* response = nullptr);

// Controller status "0601" (raw reply): gStrUnitStatus and gLngStatusChCount.
lnk::Answer fnkReadStatus(lnk::Amplifier& amp, const QString& command);
// Controller attributes "0501" (raw reply): the model check (a model that is not ours
// ends the program after message 419) and the version texts.
lnk::Answer fnkReadModelInfo(lnk::Amplifier& amp, const QString& command);

// Sets CALCULATION FUNCTION ("8002") of the current channel with channel 1 as partner.
// Steps for a channel of type 4 or 6 are skipped. False (after message 432) when a step
// does not answer "0000".
bool fnkSetCalculationMode(lnk::Amplifier& amp, long mode);

namespace lnk {

// The parsing of the two controller replies, apart from the exchange.
struct ControllerStatus {
    QString status;
    int32_t channelCount = 0;
};
// False when the reply is too short or the count is not hexadecimal.
bool parseControllerStatus(const ByteArray& reply, ControllerStatus& out);

struct ControllerVersions {
    QString version;    // gStrUnitVersion
    QString versionB;   // gStrUnitVersionB
    QString versionA;   // gStrUnitVersionA
    bool hasB = false;  // the B and A versions are only set when the text holds "B"
};
ControllerVersions parseVersionText(const QString& text);


// The graph's output selection at a start with more than one wave, each sent as a raw
// transaction (7000 ms, messages allowed): wave `wave` follows the judgement unit
// `judgeUnit` ("A010" of the unit), then the number of waves ("A011"). The transaction's
// code: a null text offline.
QString selectGraphOutput(lnk::Amplifier& amp, int wave, int judgeUnit);
QString setGraphWaveCount(lnk::Amplifier& amp, int waveCount);

// The scaling windows' live read of one element of a channel, a raw transaction (5000
// ms, messages allowed): area "C0" for the types that read it wide, else the live-value
// timers' prefix (gStrVarReadCmd). A null code offline.
Answer readScalingLive(lnk::Amplifier& amp, int ampType, int channel, const QString& livePrefix);

} // namespace lnk
