#include "monitoring/graph/graph_acquisition.h"

#include "frame/core/response_close.h"
#include "frame/config/app_config.h"
#include "frame/core/messages.h"
#include "frame/config/view_file_globals.h"
#include "link/command_builders.h"
#include "link/hex_text.h"
#include "link/link_codes.h"
#include "link/link_state.h"
#include "link/raw_value.h"
#include "link/reply_decoding.h"
#include "link/transaction.h"
#include "monitoring/graph/graph_display.h"
#include "monitoring/graph/graph_state.h"
#include "platform/clock.h"

#include <cmath>
#include <exception>
#include <vector>

namespace mon {

AcquisitionHooks acquisitionHooks;
AcquisitionState acquisition;

namespace {

constexpr int64_t kReadIntervalMs = 1000;
constexpr double kLargestPlainValue = 2147483632.0;
constexpr long kSetupTimeoutMs = 7000;

// The head word's decimal places (bits 4..7).
int decimalsOfHead(int32_t head)
{
    return (head >> 4) & 0xF;
}

// The pair of a record chosen by the particle size.
void pairOf(const typMeasureData& record, int particleType, double& head, double& value)
{
    switch (particleType) {
    case 1: head = record.dblInfo2; value = record.dblValue2; break;
    case 2: head = record.dblInfo3; value = record.dblValue3; break;
    default: head = record.dblInfo1; value = record.dblValue1; break;
    }
}

void trackExtremes(double value)
{
    if (isNoValue(value))
        return;
    const double factor = gAryWaveFactor[0] != 0 ? gAryWaveFactor[0] : 1;
    const double r = value / factor;
    if (mon::sensorPanel.bIniCnt == 0) {
        mon::sensorPanel.dblMax = r;
        mon::sensorPanel.dblMin = r;
        mon::sensorPanel.bIniCnt = -1;
    } else if (r > mon::sensorPanel.dblMax) {
        mon::sensorPanel.dblMax = r;
    } else if (r < mon::sensorPanel.dblMin) {
        mon::sensorPanel.dblMin = r;
    }
}

} // namespace

int plotStep(int32_t scaleX, int fileVersion)
{
    if (fileVersion == 1)
        return 1;
    switch (scaleX) {
    case 5: return 2;
    case 6: return 4;
    case 7: return 10;
    case 8: return 20;
    default: return 1;
    }
}

int plotStep()
{
    return plotStep(gLngScaleX, mon::sensorPanel.piFileVersion);
}

double sampleValue(double raw, int32_t head)
{
    const double v = lnk::signedRawValue(raw);
    if (v > kLargestPlainValue)
        return kNoValueCode;
    return v / std::pow(10.0, decimalsOfHead(head));
}

void storeSample(int wave, int output, double value, int32_t head, WaveRing& ring, DrawBlocks& blocks,
                 bool lastWave)
{
    if (gIntMonitorHalted == 1)
        return;
    AcquisitionState& st = acquisition;
    const int32_t w = mon::sensorPanel.lUpDataCnt;
    const int k = output + 1;
    if (w < 0 || w >= kRingSize || k < 0 || k >= kOutputSlots) {
        fnkMessageBox(11809, vbOKOnly | vbExclamation);
        return;
    }
    const int step = plotStep();

    ring.value[w] = value;
    ring.head[w] = head;
    // The ring's time base moves once per wrap of the write index, whatever the number
    // of waves: only the tick's last wave counts it.
    if (lastWave && st.ringFull != 0 && w == 0)
        gLngWaveTimeBase += 200000;

    if (wave >= 0 && wave < static_cast<int>(gAryWaveFactor.size()))
        gAryWaveFactor[wave] = 10000;
    acquisitionHooks.setWaveFactor(10000);

    trackExtremes(value);

    if (gLngBlockCount < 1)
        gLngBlockCount = 1;
    if (!st.blockStarted) {
        ++gLngPlotBlockCount;
        st.blockStarted = true;
    }
    const int b = blockOfCounter(gLngBlockCount);
    st.blockInUse = b;
    if (st.pointIndex == kBlockPoints - 1) {
        typDrawBlock& next = blocks[nextBlock(b)];
        next.dblDrawMax.value.fill(0);
        next.dblDrawMax.head.fill(0);
    }

    AcquisitionState::Accumulator& acc = st.accumulators[k];
    if (acc.count <= 0) {
        acc.maximum = kLowest;
        acc.minimum = kHighest;
    }
    if (value >= acc.maximum)
        acc.maximum = value;
    if (value <= acc.minimum)
        acc.minimum = value;
    acc.sum += value;
    ++acc.count;

    bool pointDone = false;
    if (acc.count >= step) {
        typDrawBlock& block = blocks[b];
        const int p = st.pointIndex;
        block.dblDrawMax.value[p] = acc.maximum;
        block.dblDrawMax.head[p] = head;
        block.dblDrawMin.value[p] = acc.minimum;
        block.dblDrawMin.head[p] = head;
        block.dblDrawAve.value[p] = acc.sum / acc.count;
        block.dblDrawAve.head[p] = head;
        acc.count = 0;
        acc.sum = 0;
        if (lastWave) {
            ++st.pointIndex;
            pointDone = true;
        }
    }
    if (lastWave && st.pointIndex >= kBlockPoints) {
        ++gLngBlockCount;
        gLngLastBlockPos = kBlockPoints - 1;
        st.pointIndex = 0;
        st.blockStarted = false;
    }
    if (pointDone)
        acquisitionHooks.redrawWindows(st.pointIndex);

    if (lastWave) {
        if (gLngWaveCount < kRingSize)
            ++gLngWaveCount;
        st.ringFull = gLngWaveCount / kRingSize;
        mon::sensorPanel.lUpDataCnt = (w + 1) % kRingSize;
    }
}

void resetForStart()
{
    clearBuffers();
    mon::sensorPanel.lUpDataCnt = 0;
    mon::sensorPanel.piDrawFlag = 0;
    AcquisitionState fresh;
    fresh.readStamped = acquisition.readStamped;
    fresh.lastReadMs = acquisition.lastReadMs;
    acquisition = fresh;
}

void padOnStop()
{
    const int p = acquisition.pointIndex;
    if (p < 1 || p > kBlockPoints - 1)
        return;
    typDrawBlock& block = gAryDrawBlock1[blockOfCounter(gLngBlockCount)];
    for (int i = p; i < kBlockPoints; ++i) {
        block.dblDrawMax.value[i] = kNoValue;
        block.dblDrawMax.head[i] = kResetHead;
    }
    ++gLngPlotBlockCount;
    acquisitionHooks.refreshTimeAxes();
    gLngLastBlockPos = p - 1;
}

int judgeUnitOfOutput(int output)
{
    return gTypAppConfig.firstSlot(CatJudge) + output;
}

namespace {
// Hexadecimal text without leading zeros ("4", "2F"; a negative value as its 32 bits).
QString hexPlain(int value)
{
    if (value < 0)
        return hexN(value, 8);
    int digits = 1;
    while (digits < 8 && (value >> (4 * digits)) != 0)
        ++digits;
    return hexN(value, digits);
}
} // namespace

QStringList outputSelectionCommands(int waveNumber, const std::array<int, 10>& targets, int unitNo)
{
    QStringList commands;
    if (waveNumber <= 1)
        return commands;
    const QString unit = hexN(unitNo, 4);
    const int waves = std::min(waveNumber, static_cast<int>(targets.size()));
    for (int i = 0; i < waves; ++i)
        commands << QStringLiteral("0202A010") + unit + QStringLiteral("8001") + hexN(i, 2)
                        + hexPlain(judgeUnitOfOutput(targets[static_cast<size_t>(i)]));
    const QString count = hexN(waveNumber, 4);
    commands << QStringLiteral("0202A011") + unit + QStringLiteral("8001") + count.mid(2, 2) + count.left(2);
    return commands;
}

int startOperationValue(int waveNumber)
{
    static constexpr std::array<int, 11> kValues{0, 35, 36, 36, 36, 35, 36, 35, 32, 36, 40};
    if (waveNumber < 0 || waveNumber >= static_cast<int>(kValues.size()))
        return 35;
    return kValues[static_cast<size_t>(waveNumber)];
}

bool sendStartCommands()
{
    try {
        // Offline nothing is sent and the start does not fail: the builder below answers
        // "0000", and the set-up writes, sent as whole commands, are left out.
        const QStringList setup =
            gLngOnline != 0 ? outputSelectionCommands(gIntWaveNumber, gAryTargetOut, gIntUnitNo) : QStringList();
        for (const QString& command : setup) {
            ByteArray reply;
            const QString result = fnkTransact(command, 0, reply, kSetupTimeoutMs);
            if (result != QLatin1String("0000")) {
                gIntGrpCommState = 0;
                subReportError(QStringLiteral("%1: %2").arg(command.mid(4, 4), result));
                return false;
            }
        }
        const QString result = fnkSendOperationValue(enmOperationCode::OpGraphStart, 0, startOperationValue(gIntWaveNumber));
        if (result != QLatin1String("0000")) {
            subReportError(QStringLiteral("80: %1").arg(result));
            return false;
        }
        return true;
    } catch (const std::exception& error) {
        subReportError(error);
        return false;
    }
}

bool acquisitionTick()
{
    try {
        mon::sensorPanel.Now_Getting_Data = -1;
        AcquisitionState& st = acquisition;
        const int64_t now = plat::tickMs();
        if (st.readStamped && now - st.lastReadMs < kReadIntervalMs)
            return false;
        // Stamped before the exchange: ticks that come while it waits do nothing.
        st.lastReadMs = now;
        st.readStamped = true;

        ByteArray reply;
        const QString result = fnkReadArea(QStringLiteral("F0"), gIntUnitNo, 1, reply);
        if (result != QLatin1String("0000")) {
            subReportError(QStringLiteral("F0: %1").arg(result));
            return false;
        }
        // Offline the read succeeds without sending: there is no live value to store.
        if (gLngOnline == 0)
            return false;
        std::vector<typMeasureData> table;
        if (reply.size() < 4 || !subDecodeDataBlock(reply, table)) {
            if (fnkMessageBox(407, vbRetryCancel | vbInformation) == vbCancel)
                core::closeFromResponseBox();
            return false;
        }

        int wave = 0;
        for (size_t n = 0; n < gAryTargetOut.size(); ++n) {
            const int output = gAryTargetOut[n];
            if (output < 0)
                continue;
            ++wave;
            const bool last = n + 1 == gAryTargetOut.size() || gAryTargetOut[n + 1] < 0 || wave == kWaveRingCount;
            const size_t index = static_cast<size_t>(output) + 1;
            double head = 0;
            double raw = 0;
            if (index < table.size())
                pairOf(table[index], gIntParticleType, head, raw);
            const int32_t headWord = static_cast<int32_t>(head);
            storeSample(wave, output, sampleValue(raw, headWord), headWord, waveRing(wave), drawBlocks(wave), last);
            if (wave >= kWaveRingCount)
                break;
        }
        if (gIntGrpCommState == 2) {
            subSendTimeBase();
            gIntGrpCommState = 1;
        }
        return true;
    } catch (const std::exception& error) {
        subReportError(error);
        return false;
    }
}

int64_t msUntilNextRead()
{
    const AcquisitionState& st = acquisition;
    if (!st.readStamped)
        return 0;
    const int64_t due = st.lastReadMs + kReadIntervalMs;
    const int64_t now = plat::tickMs();
    return due > now ? due - now : 0;
}

} // namespace mon

int fnkJudgeUnitOfOutput(int output)
{
    return mon::judgeUnitOfOutput(output);
}

int fnkGrpSetPlotSpace()
{
    return mon::plotStep();
}

void mon::resetAcquisition()
{
    mon::acquisition = mon::AcquisitionState{};
    mon::acquisitionHooks = mon::AcquisitionHooks{};
}
