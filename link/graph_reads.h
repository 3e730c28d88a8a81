#pragma once
// The live reads of a graph run: beside the "F0" read of live_reads.h, the set-up of the
// run: the time base, unit operation "80" with 35 (as subSendTimeBase sends it), and the
// sampling position, unit operation "83" with its argument (fnkSendUnitOperation, the reply
// bytes with the code); the judgement unit each wave of a run with more than one follows
// and their number ("A010", "A011": lnk::selectGraphOutput, lnk::setGraphWaveCount); the
// start, operation "80" with its value to channel 0 (fnkSendOperationValue).
#include "link/link_types.h"
#include "link/live_reads.h"

#include <QString>

namespace lnk {

class GraphReads : public virtual LiveReads {
public:
    virtual Answer sendTimeBase() = 0;
    virtual Answer sendSamplingPosition(const QString& argument) = 0;
    virtual QString selectGraphOutput(int wave, int judgeUnit) = 0;
    virtual QString setGraphWaveCount(int waveCount) = 0;
    virtual QString startGraph(int value) = 0;

protected:
    ~GraphReads() = default;
};

} // namespace lnk
