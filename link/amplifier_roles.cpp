// The roles the screens see of the amplifier, over the link's routines.
#include "link/amplifier.h"

#include "link/bank_transfer.h"
#include "link/command_builders.h"
#include "link/defaults.h"
#include "link/group_readers.h"
#include "link/link_close.h"
#include "link/link_codes.h"
#include "link/system_image.h"
#include "link/read_all.h"
#include "link/serial_link.h"
#include "platform/vb_number.h"

namespace lnk {

LiveRead Amplifier::readMeasurements(ReadingAsker asker, bool quiet)
{
    LiveRead read;
    // The unit number held in the image picks what is read; quiet gives -1 as the last argument,
    // otherwise 0.
    Answer answer = fnkReadArea(*this, QStringLiteral("F0"), image_.gIntUnitNo, 1, quiet ? -1 : 0);
    // Only the code is moved out, so answer.reply is still whole when the feed publishes it.
    read.code = std::move(answer.code);
    // Any code other than "0000" returns the LiveRead with decoded and readings as it was built,
    // and the feed is not touched.
    if (read.code == QLatin1String("0000"))
        read.decoded = feed_.publish(asker, answer.reply, read.readings);
    return read;
}

Answer Amplifier::readWind(int channel)
{
    // Area "DF" of the given channel, with the same last argument 1 as the other single-area reads
    // here.
    return fnkReadArea(*this, QStringLiteral("DF"), channel, 1);
}

QString Amplifier::readAcu(int k, double& value)
{
    // The parameter number is 31 + k made into text by vbStr, so k = 2 asks for number 33 of
    // family "C" at slot 44 in format 2.
    QString number = plat::vbStr(int64_t{31 + k});
    return fnkReadSlotParam(*this, QStringLiteral("C"), number, 44, value, 2);
}

bool Amplifier::lineIsDown()
{
    // Qualified with lnk:: so the call reaches the link's free function; unqualified, lookup would
    // find this member and fail to match the argument.
    return lnk::lineIsDown(*this);
}

QString Amplifier::readParam(const QString& code, int channel, double& value, int format)
{
    return fnkReadParam(*this, code, channel, value, format);
}

QString Amplifier::writeParam(const QString& code, int channel, double value, int byteFlag)
{
    return fnkWriteParam(*this, code, channel, value, byteFlag);
}

QString Amplifier::sendOperation(const QString& op, int channel, const QString& info, int noDialog)
{
    return fnkSendOperation(*this, op, channel, info, noDialog);
}

QString Amplifier::sendAfterChange()
{
    return fnkSendAfterChange(*this);
}

bool Amplifier::probeChannel(int channel)
{
    // fnkProbeChannel takes the channel as int16_t, so the int is narrowed here.
    return fnkProbeChannel(*this, static_cast<int16_t>(channel));
}

bool Amplifier::readTypeBlock(int type, int16_t endFlag)
{
    return readBlockOfType(*this, type, endFlag);
}

bool Amplifier::readGroup(int page, int16_t endFlag)
{
    return readGroupOfPage(*this, page, endFlag);
}

bool Amplifier::readAllSettings()
{
    return fnkReadAllSettings(*this);
}

void Amplifier::closeFromResponseBox()
{
    // Qualified for the same reason as lineIsDown, as are the other lnk:: calls below.
    lnk::closeFromResponseBox(*this);
}

bool Amplifier::setCalculationMode(long mode)
{
    return fnkSetCalculationMode(*this, mode);
}

void Amplifier::waitLinkFree(long limitMs)
{
    subWaitLinkFree(*this, limitMs);
}

// --- The settings pages, the settings files and the bank panel ---

QString Amplifier::writeParamWithHeader(const QString& code, int channel, double value, int byteFlag,
                                        const QString& header)
{
    // Same routine as writeParam; the header is the one extra argument.
    return fnkWriteParam(*this, code, channel, value, byteFlag, header);
}

QString Amplifier::sendOperationValue(const QString& op, int channel, double value)
{
    return fnkSendOperationValue(*this, op, channel, value);
}

QString Amplifier::readSlotParam(const QString& family, QString& number, int slot, double& value, int format)
{
    return fnkReadSlotParam(*this, family, number, slot, value, format);
}

QString Amplifier::writeSlotParam(const QString& family, QString& number, int slot, double value, int format)
{
    // number is passed by reference, so whatever the routine does to it reaches the caller.
    return fnkWriteSlotParam(*this, family, number, slot, value, format);
}

void Amplifier::loadDefaults(int16_t ampType)
{
    fnkLoadDefaults(*this, ampType);
}

void Amplifier::rescaleOnPointChange(int16_t ampType, int32_t oldCode, int32_t newCode)
{
    subRescaleOnPointChange(*this, ampType, oldCode, newCode);
}

void Amplifier::logBankStep(const QString& step)
{
    lnk::logBankStep(*this, step);
}

QString Amplifier::readSwitchingMethod(long& method)
{
    return lnk::readSwitchingMethod(*this, method);
}

QString Amplifier::readSystemBank(long& bank)
{
    return lnk::readSystemBank(*this, bank);
}

QString Amplifier::selectBank(long configSet, long bank)
{
    return fnkSelectBank(*this, configSet, bank);
}

bool Amplifier::readProcessTime(double& processTime, QString* response)
{
    return fnkReadProcessTime(*this, processTime, response);
}

bool Amplifier::readCurrentBank(BankConfigSets& sets, int set)
{
    return fnkReadCurrentBank(*this, sets, set);
}

bool Amplifier::bankConfigFromAmps(BankConfigSets& sets, int set)
{
    return fnkBankConfigFromAmps(*this, sets, set);
}

bool Amplifier::bankConfigToAmps(BankConfigSets& sets, int set)
{
    return fnkBankConfigToAmps(*this, sets, set);
}

// --- The adjustment wizards ---

bool Amplifier::readDisplayRange(int16_t endFlag)
{
    return fnkReadDisplayRange(*this, endFlag);
}

void Amplifier::readScalingRange(double& upper, double& lower, int32_t& decimalCode, double& factor)
{
    // Results come back only through the four reference arguments; nothing is returned.
    fnkReadScalingRange(*this, upper, lower, decimalCode, factor);
}

bool Amplifier::probeHighThreshold()
{
    return fnkProbeHighThreshold(*this);
}

Answer Amplifier::readScalingLive(int ampType, int channel, const QString& livePrefix)
{
    return lnk::readScalingLive(*this, ampType, channel, livePrefix);
}

// --- Logging, the channel header and the digital display ---

QString Amplifier::lostLinePath()
{
    return lnk::lostLinePath(*this);
}

void Amplifier::markLostLineTold()
{
    lnk::markLostLineTold(*this);
}

bool Amplifier::resumeMonitoring()
{
    return subResumeMonitoring(*this);
}

Answer Amplifier::readTypeCode(int channel)
{
    // The type code is read as area "D5" of the channel.
    return fnkReadArea(*this, QStringLiteral("D5"), channel, 1);
}

Answer Amplifier::readFirmware(int channel)
{
    // The firmware is read as area "D4" of the channel.
    return fnkReadArea(*this, QStringLiteral("D4"), channel, 1);
}

// --- The graph screen ---

Answer Amplifier::sendTimeBase()
{
    // The time base has no operation code of its own: it is the graph-start operation with the
    // argument "35".
    return fnkSendUnitOperation(*this, enmOperationCode::OpGraphStart, QStringLiteral("35"));
}

Answer Amplifier::sendSamplingPosition(const QString& argument)
{
    // The caller's argument text goes out unchanged with the sampling-position operation.
    return fnkSendUnitOperation(*this, enmOperationCode::OpSamplingPosition, argument);
}

QString Amplifier::selectGraphOutput(int wave, int judgeUnit)
{
    return lnk::selectGraphOutput(*this, wave, judgeUnit);
}

QString Amplifier::setGraphWaveCount(int waveCount)
{
    return lnk::setGraphWaveCount(*this, waveCount);
}

QString Amplifier::startGraph(int value)
{
    // Unlike sendTimeBase this sends the graph-start code as a value operation to channel 0, the
    // value carried as a number.
    return fnkSendOperationValue(*this, enmOperationCode::OpGraphStart, 0, value);
}

Answer Amplifier::readRangeArea(const QString& area, int channel)
{
    // The caller names the area, so this serves any area the graph screen asks for, one channel at
    // a time.
    return fnkReadArea(*this, area, channel, 1);
}

} // namespace lnk
