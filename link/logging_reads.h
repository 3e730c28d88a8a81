#pragma once
// The live reads of a logging run: beside the "F0" read of live_reads.h, the wind value of
// an air-particle channel, the ACU values, and the line that went away under the run.
#include "link/link_types.h"
#include "link/live_reads.h"

#include <QString>

namespace lnk {

class LoggingReads : public virtual LiveReads {
public:
    // "DF" of a channel (an air-particle channel's wind value in the last two bytes).
    virtual Answer readWind(int channel) = 0;
    // ACU value k (1..10): slot parameter "C" 31 + k of slot 44, unsigned.
    virtual QString readAcu(int k, double& value) = 0;
    // Whether the line to the amplifiers went away under the program.
    virtual bool lineIsDown() = 0;
    // The device path of the line that went away and has not been opened again; empty
    // while the line is there.
    virtual QString lostLinePath() = 0;
    // The caller has told the user of the lost line (a logging run asks its own question):
    // the link tells nothing more of this loss, and asks for no close, until the line has
    // been back.
    virtual void markLostLineTold() = 0;

protected:
    ~LoggingReads() = default;
};

} // namespace lnk
