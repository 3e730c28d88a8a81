#pragma once
// Fault injection: a rule names the commands it applies to and what goes wrong.
#include <cstdint>
#include <string>
#include <utility>

namespace ampsim {

enum class FaultKind {
    NoReply,        // nothing is sent back
    Delay,          // the reply comes after delayMs
    EndCode,        // reply with the given end code ("0F", "FF", "11", "14", ...)
    Response,       // reply with end code "00" and the given response code
    BadBcc,         // the check byte is wrong
    NoBcc,          // the frame stops after ETX
    NoEtx,          // the frame stops after its data
    StrayByte,      // a byte that is not STX comes before the frame
    Split,          // the reply arrives in two pieces, delayMs apart
    Late,           // the reply comes after delayMs (meant: after the program's timeout)
    XmodemNak,      // the XMODEM receiver answers NAK to the next `count` blocks
    XmodemSilent,   // the XMODEM receiver ignores the next `count` blocks
    XmodemCancel,   // the XMODEM receiver cancels at block `count`
    XmodemNoStart,  // the XMODEM receiver never sends its start byte
    ShortData,      // the reply leaves out its last two data bytes (a value cut short)
    LongData,       // the reply carries eight zero bytes more than its data
};

struct FaultRule {
    FaultRule() = default;
    FaultRule(std::string pattern_, FaultKind kind_, std::string code_ = {}, int delayMs_ = 0)
        : pattern(std::move(pattern_)), kind(kind_), code(std::move(code_)), delayMs(delayMs_)
    {
    }

    std::string pattern;       // command prefix ("" = every command; "*" too)
    FaultKind kind = FaultKind::NoReply;
    std::string code;          // end code or response code text
    int delayMs = 0;
    int count = -1;            // how many matching commands it applies to; -1 = always
    int skip = 0;              // matching commands to let pass before it applies
};

bool faultKindFromName(const std::string& name, FaultKind& kind);
const char* faultKindName(FaultKind kind);

} // namespace ampsim
