#pragma once
// Small helpers shared by the group readers and the type blocks: one parameter or area
// read of the current channel, and the failure policies around it.
#include "link/link_hooks.h"
#include "platform/vb_error.h"

#include <QString>
#include <cstdint>
#include <exception>

namespace lnk { class Amplifier; }

namespace lnk::readers {

// Reads a parameter ("8xxx" one byte, "Cxxx" sign and magnitude) of the channel (the
// current one by default) into raw. The response code; raw is 0 unless "0000" came.
QString readParam(lnk::Amplifier& amp, const char* code, double& raw, int channel = -1);
inline bool paramOk(lnk::Amplifier& amp, const char* code, double& raw, int channel = -1)
{
    return readParam(amp, code, raw, channel) == QLatin1String("0000");
}
// paramOk of the current channel that names the code in bad when it fails.
inline bool readParamInto(lnk::Amplifier& amp, const char* code, double& raw, const char*& bad)
{
    if (paramOk(amp, code, raw))
        return true;
    bad = code;
    return false;
}

// Reads a variable area of the current channel (one element, messages allowed) and
// forms one number of the reply elements from 6 to the last, most significant first.
bool areaNumber(lnk::Amplifier& amp, const char* area, int64_t& number);
// Reads "D1" or "D2" into value (sign and magnitude).
bool areaLevel(lnk::Amplifier& amp, const char* area, double& value);

// The program ends (once): the first end asked for is passed on, later ones are not.
void endProgram(lnk::Amplifier& amp);
// Message 432 naming what failed.
void reportFailedRead(lnk::Amplifier& amp, const char* what);

// A reader's answer to a failed read. End: the program ends and the reader gives False;
// False: the reader gives False; Report: message 432, then False.
enum class OnFail { End, False, Report };
bool failed(lnk::Amplifier& amp, OnFail how, const char* what);
// End when the end flag is -1, else False.
inline OnFail byEndFlag(int16_t endFlag) { return endFlag == -1 ? OnFail::End : OnFail::False; }

// A decimal code from a number: 0..3 as it stands, anything else 4.
int32_t directCode(int64_t number);

// Rounds half to even into 32 bits; raises the overflow error when it does not fit.
int32_t toLong(double value);
int16_t toInt(double value);

// Runs a reader's body; a run-time fault shows message 432 and gives False.
template <typename Body>
bool guarded(lnk::Amplifier& amp, Body&& body)
{
    try {
        return body();
    } catch (const plat::VbError& e) {
        linkReportError(amp, e.description());
        return false;
    } catch (const std::exception& e) {
        linkReportError(amp, QString::fromLocal8Bit(e.what()));
        return false;
    }
}

} // namespace lnk::readers

