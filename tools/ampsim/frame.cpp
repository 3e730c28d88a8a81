/*
 * Splits incoming bytes into request frames (STX, body, ETX, check byte) with a byte-at-a-time
 * state machine, and builds reply frames of the same shape. The check byte is the XOR of the body
 * bytes and ETX; it verifies requests and seals replies. The hex helpers turn data to and from
 * uppercase hex text.
 */
#include "tools/ampsim/frame.h"

namespace ampsim {

// STX is not included. For example, body "AB" XORs to 0x03 before ETX is folded in.
uint8_t blockCheck(const std::string& text)
{
    uint8_t bcc = 0;
    for (unsigned char c : text)
        bcc ^= c;
    return static_cast<uint8_t>(bcc ^ kEtx);
}

void FrameAssembler::reset()
{
    state_ = State::Idle;
    body_.clear();
}

void FrameAssembler::feed(const uint8_t* data, size_t size, std::vector<RequestFrame>& out)
{
    for (size_t i = 0; i < size; ++i) {
        const uint8_t b = data[i];
        switch (state_) {
        case State::Idle:
            if (b == kStx) {
                body_.clear();
                state_ = State::Body;
            }
            break;
        case State::Body:
            // A new STX inside a body restarts it, dropping the cut-off earlier frame.
            if (b == kStx) {
                body_.clear();
            } else if (b == kEtx) {
                state_ = State::Bcc;
            } else if (body_.size() >= kMaxRequestBody) {
                // No request is this long: the line carries noise; wait for the next STX.
                body_.clear();
                state_ = State::Idle;
            } else {
                body_.push_back(static_cast<char>(b));
            }
            break;
        // Whatever byte follows ETX is taken as the check byte, even an STX.
        case State::Bcc: {
            RequestFrame f;
            // The first five characters form the header; a shorter body gives a short header and
            // an empty command.
            f.header = body_.substr(0, 5);
            f.command = body_.size() > 5 ? body_.substr(5) : std::string();
            f.bcc = b;
            f.bccOk = blockCheck(body_) == b;
            out.push_back(std::move(f));
            body_.clear();
            state_ = State::Idle;
            break;
        }
        }
    }
}

static const char kHexDigits[] = "0123456789ABCDEF";

std::string toHex(const std::vector<uint8_t>& bytes)
{
    std::string s;
    s.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        // Each byte becomes two uppercase digits, for example 0x0D becomes "0D".
        s.push_back(kHexDigits[b >> 4]);
        s.push_back(kHexDigits[b & 0x0F]);
    }
    return s;
}

std::optional<uint32_t> parseHex(const std::string& text)
{
    // More than eight digits is refused so the value always fits 32 bits; signs, prefixes and
    // spaces are refused too.
    if (text.empty() || text.size() > 8)
        return std::nullopt;
    uint32_t v = 0;
    for (char c : text) {
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else
            return std::nullopt;
        v = (v << 4) | static_cast<uint32_t>(d);
    }
    return v;
}

std::string replyBody(const Reply& reply)
{
    std::string body = reply.header + reply.endCode;
    // Only 00 and 0F replies carry MRC, SRC, the response code and data; any other end code sends
    // just the header and the code.
    if (reply.endCode == "00" || reply.endCode == "0F") {
        body += toHex({reply.mrc, reply.src, static_cast<uint8_t>(reply.response >> 8),
                       static_cast<uint8_t>(reply.response & 0xFF)});
        // Raw data goes out as its own bytes rather than as hex text.
        if (reply.raw)
            body.append(reply.data.begin(), reply.data.end());
        else
            body += toHex(reply.data);
    }
    return body;
}

std::vector<uint8_t> buildReplyFrame(const Reply& reply)
{
    const std::string body = replyBody(reply);
    std::vector<uint8_t> frame;
    frame.reserve(body.size() + 3);
    frame.push_back(kStx);
    frame.insert(frame.end(), body.begin(), body.end());
    frame.push_back(kEtx);
    // Computed over the body alone, matching how requests are checked.
    frame.push_back(blockCheck(body));
    return frame;
}

} // namespace ampsim
