#pragma once
// Byte-level framing of the serial protocol, as seen from the amplifier side:
// reassembling request frames from arbitrary chunks and building reply frames.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ampsim {

constexpr uint8_t kStx = 0x02;
constexpr uint8_t kEtx = 0x03;
constexpr size_t kMaxRequestBody = 4096;   // header and command of the longest request, with room

// Exclusive-or of every byte of the text, then of ETX: the block check character of
// both directions (the STX is never included).
uint8_t blockCheck(const std::string& textBetweenStxAndEtx);

// One request as it arrived on the line.
struct RequestFrame {
    std::string header;    // the 5 characters after STX ("00000" as a rule)
    std::string command;   // the command text up to ETX, exactly as received
    uint8_t bcc = 0;       // the check byte that arrived
    bool bccOk = false;    // whether it matched
};

// Collects request frames from the bytes read off the line. Bytes outside a frame
// (before STX) are dropped; a new STX restarts the frame under way, so a request that
// was cut short by the sender does not swallow the next one.
class FrameAssembler {
public:
    // Feeds bytes; every frame completed by them is appended to out.
    void feed(const uint8_t* data, size_t size, std::vector<RequestFrame>& out);
    void reset();
    bool midFrame() const { return state_ != State::Idle; }

private:
    enum class State { Idle, Body, Bcc };
    State state_ = State::Idle;
    std::string body_;
};

// What one reply says; turned into bytes by buildReplyFrame.
struct Reply {
    std::string header = "0000";       // node and sub-address
    std::string endCode = "00";        // "00" normal, "0F" command error, others frame errors
    uint8_t mrc = 0, src = 0;          // echoed request codes
    uint16_t response = 0;             // response code, written as 4 hex digits
    std::vector<uint8_t> data;         // reply data bytes
    bool raw = false;                  // data sent as characters instead of hex pairs
    bool silent = false;               // nothing is sent at all
};

// The reply text between STX and ETX: "0000", end code, and for end codes "00"/"0F"
// the request and response codes as 8 hex digits followed by the data. Other end codes
// carry nothing after the end code.
std::string replyBody(const Reply& reply);

// The whole reply frame: STX, body, ETX, BCC.
std::vector<uint8_t> buildReplyFrame(const Reply& reply);

// Upper-case hex of the byte sequence, two digits per byte.
std::string toHex(const std::vector<uint8_t>& bytes);
// Value of a run of hex digits; nullopt when one is not a hex digit or the text is empty.
std::optional<uint32_t> parseHex(const std::string& text);

} // namespace ampsim
