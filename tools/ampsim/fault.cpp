/*
 * Maps fault kinds to and from the lowercase names used to write rules, through one table that
 * serves both directions.
 */
#include "tools/ampsim/fault.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace ampsim {

namespace {
// The array size must match the number of entries; each kind appears once, so a reverse lookup
// finds a single name.
constexpr std::array<std::pair<const char*, FaultKind>, 16> kNames = {{
    {"noreply", FaultKind::NoReply},
    {"delay", FaultKind::Delay},
    {"endcode", FaultKind::EndCode},
    {"response", FaultKind::Response},
    {"badbcc", FaultKind::BadBcc},
    {"nobcc", FaultKind::NoBcc},
    {"noetx", FaultKind::NoEtx},
    {"stray", FaultKind::StrayByte},
    {"split", FaultKind::Split},
    {"late", FaultKind::Late},
    {"xmodem-nak", FaultKind::XmodemNak},
    {"xmodem-silent", FaultKind::XmodemSilent},
    {"xmodem-cancel", FaultKind::XmodemCancel},
    {"xmodem-nostart", FaultKind::XmodemNoStart},
    {"short", FaultKind::ShortData},
    {"long", FaultKind::LongData},
}};
} // namespace

// Lower-cased first, so "BadBcc" and "BADBCC" both match; kind is left untouched when the function
// returns false.
bool faultKindFromName(const std::string& name, FaultKind& kind)
{
    std::string n = name;
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& [text, k] : kNames) {
        if (n == text) {
            kind = k;
            return true;
        }
    }
    return false;
}

const char* faultKindName(FaultKind kind)
{
    for (const auto& [text, k] : kNames)
        if (k == kind)
            return text;
    // Reached only for a kind missing from the table.
    return "?";
}

} // namespace ampsim
