#pragma once
// The live values as a screen reads them from the amplifier: one "F0" read of the
// measurement block, decoded once, the other screens that follow the readings told of it
// (the reading feed), and the readings handed back to the screen that asked; beside it the
// wind value of an air-particle channel and the ACU values a logging run writes. The
// amplifier (amplifier.h) is the program's; a test hands in one of its own or a fake.
#include "link/link_types.h"
#include "link/measure_reading.h"

#include <QString>

namespace lnk {

// What one "F0" read gave its asker.
struct LiveRead {
    QString code;            // the read's response code; "0000" when it answered
    bool decoded = false;    // the reply decoded (false after a failed read, a damaged reply, or offline)
    ReadingTable readings;   // the decoded readings; empty unless decoded
};

struct SystemImage;

class LiveReads {
public:
    // The state of the amplifier system the reads follow: the current channel and the
    // channels' types, the parameter image, the flags of a logging run and of the graph's
    // acquisition (system_image.h). A fake holds one of its own, which its test sets.
    virtual SystemImage& image() = 0;

    // Reads "F0" of the unit for asker. A reply that answered is decoded once; when it
    // decodes, every subscriber of the feed is told, and the readings are the caller's.
    // quiet: the link's own message boxes are left out (while the line is known to be down).
    virtual LiveRead readMeasurements(ReadingAsker asker, bool quiet) = 0;
    // "DF" of a channel (an air-particle channel's wind value in the last two bytes).
    virtual Answer readWind(int channel) = 0;
    // ACU value k (1..10): slot parameter "C" 31 + k of slot 44, unsigned.
    virtual QString readAcu(int k, double& value) = 0;
    // Whether the line to the amplifiers went away under the program.
    virtual bool lineIsDown() = 0;
    // The feed that tells the subscribers of each decoded read.
    virtual ReadingFeed& feed() = 0;
    // Cancel in the box that answered a failed or damaged read: the program's normal close
    // (link_close.h).
    virtual void closeFromResponseBox() = 0;

    // --- The settings pages, the settings files and the bank panel ---

    // --- The adjustment wizards ---
    // The scaling windows' live read of a channel (lnk::readScalingLive: area "C0" for the
    // types that read it wide, else livePrefix). A link that cannot read it (a fake)
    // answers with a null code, as offline.
    virtual Answer readScalingLive(int /*ampType*/, int /*channel*/, const QString& /*livePrefix*/) { return {}; }

    // --- Logging, the channel header and the digital display ---
    // The device path of the line that went away and has not been opened again; empty
    // while the line is there.
    virtual QString lostLinePath() = 0;
    // The caller has told the user of the lost line (a logging run asks its own question):
    // the link tells nothing more of this loss, and asks for no close, until the line has
    // been back.
    virtual void markLostLineTold() = 0;
    // The monitoring resumed after a settings write (subResumeMonitoring): a type that
    // stops at its threshold is re-armed ("C050" of the current channel); a refused write
    // ends the program and gives false.
    virtual bool resumeMonitoring() = 0;

    // --- The graph screen ---
    // The set-up of a graph run: the time base, unit operation "80" with 35 (as
    // subSendTimeBase sends it), and the sampling position, unit operation "83" with its
    // argument (fnkSendUnitOperation, the reply bytes with the code); the judgement unit
    // each wave of a run with more than one follows and their number ("A010", "A011":
    // lnk::selectGraphOutput, lnk::setGraphWaveCount); the start, operation "80" with its
    // value to channel 0 (fnkSendOperationValue).
    virtual Answer sendTimeBase() = 0;
    virtual Answer sendSamplingPosition(const QString& argument) = 0;
    virtual QString selectGraphOutput(int wave, int judgeUnit) = 0;
    virtual QString setGraphWaveCount(int waveCount) = 0;
    virtual QString startGraph(int value) = 0;

protected:
    ~LiveReads() = default;
};

} // namespace lnk
