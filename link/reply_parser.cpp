#include "link/reply_parser.h"

#include "link/command_frame.h"
#include "platform/codec.h"

namespace {

// Value of a hexadecimal digit, -1 for any other character.
[[gnu::hot]]
int hexDigit(uint8_t c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Two bytes as four upper-case hexadecimal digits, written over the four characters of
// text.
[[gnu::hot]]
void setHexPair(QString& text, uint8_t high, uint8_t low)
{
    static const char digits[] = "0123456789ABCDEF";
    if (text.size() != 4)
        text.resize(4);
    QChar* to = text.data();
    to[0] = QLatin1Char(digits[high >> 4]);
    to[1] = QLatin1Char(digits[high & 0xF]);
    to[2] = QLatin1Char(digits[low >> 4]);
    to[3] = QLatin1Char(digits[low & 0xF]);
}

} // namespace

lnk::ReplyParser::ReplyParser(lnk::ReplyParserOptions options) : options_(options)
{
    reset();
}

[[gnu::hot]]
void lnk::ReplyParser::reset(lnk::ReplyParserOptions options)
{
    options_ = options;
    reset();
}

[[gnu::hot]]
void lnk::ReplyParser::reset()
{
    reply_.clear();
    shrunk_ = false;
    // The text keeps its storage from frame to frame; it starts with the "000" that a
    // complete reply shows in front.
    text_.resize(0);
    text_.append("000", kTextLead);
    textLeadShown_ = false;
    wideText_.resize(0);
    wideText_.append(QLatin1StringView("000", kTextLead));
    wideTextValid_ = true;
    // Emptied, not released: texts no caller holds any more are written again in place.
    endCode_.resize(0);
    hasResponseCode_ = false;
    normalResponse_ = false;
    position_ = 0;
    lastIndex_ = -1;
    highDigit_ = 0;
    frameXor_ = 0;
    leadXor_ = 0;
    textXor_ = 0;
    stxSeen_ = etxSeen_ = done_ = false;
    bccMatched_ = true;
    malformed_ = false;
}

const QString& lnk::ReplyParser::noResponseCode()
{
    static const QString none;
    return none;
}

[[gnu::hot]]
QByteArrayView lnk::ReplyParser::replyText() const
{
    const QByteArrayView text(text_);
    return textLeadShown_ ? text : text.sliced(kTextLead);
}

[[gnu::hot]]
void lnk::ReplyParser::takeReplyText(QString& into)
{
    if (textLeadShown_ && wideTextValid_) {
        into.swap(wideText_);
        wideTextValid_ = false;
        return;
    }
    plat::fromAnsi(replyText(), into);
}

[[gnu::hot]]
const lnk::ByteArray& lnk::ReplyParser::reply() const
{
    if (!shrunk_) {
        const auto capacity = static_cast<size_t>(options_.capacity > 0 ? options_.capacity : 0);
        if (reply_.size() < capacity)
            reply_.resize(capacity, 0);
    }
    return reply_;
}

[[gnu::hot]]
void lnk::ReplyParser::store(uint8_t value)
{
    const int index = lastIndex_ + 1;
    if (index >= options_.capacity) {
        malformed_ = true;   // more data than the array holds: the rest is dropped
        return;
    }
    const auto at = static_cast<size_t>(index);
    if (at < reply_.size())
        reply_[at] = value;
    else
        reply_.push_back(value);
    lastIndex_ = index;
}

[[gnu::hot]]
bool lnk::ReplyParser::feed(uint8_t byte)
{
    if (done_)
        return false;

    if (stxSeen_ && etxSeen_) {
        // The check byte.
        if (!endCodeIs('1', '1')) {
            textLeadShown_ = true;
            // The sender's check covers every header character, also the three that
            // the reply text leaves out: a unit addressed through the header answers
            // with its own sub-address there. Both checks are kept up as the bytes come,
            // so the last byte only compares.
            const uint8_t check = options_.bccOverWholeFrame
                                      ? static_cast<uint8_t>(frameXor_ ^ lnk::kEtx)
                                      : static_cast<uint8_t>(textXor_ ^ leadXor_ ^ lnk::kEtx);
            bccMatched_ = check == byte;
            // The whole-frame check takes nothing from a frame that fails it.
            if (!options_.bccOverWholeFrame || bccMatched_) {
                reply_.resize(static_cast<size_t>(lastIndex_ + 1));
                shrunk_ = true;
                if (endCodeIs('0', '0') || endCodeIs('0', 'F')) {
                    if (lastIndex_ >= 3) {
                        // The normal code is the shared constant: a caller that holds it
                        // while the next reply comes holds no storage of the parser.
                        normalResponse_ = reply_[2] == 0 && reply_[3] == 0;
                        if (!normalResponse_)
                            setHexPair(responseCode_, reply_[2], reply_[3]);
                        hasResponseCode_ = true;
                    }
                    else
                        malformed_ = true;
                }
            }
        }
        done_ = true;
        return true;
    }

    if (byte == lnk::kStx) {
        stxSeen_ = true;
        return false;
    }
    if (byte == lnk::kEtx) {
        etxSeen_ = true;
        return false;
    }

    if (stxSeen_)
        frameXor_ ^= byte;
    const int p = position_++;
    const char c = static_cast<char>(byte);
    if (p < 4) {
        if (p < 3)
            leadXor_ ^= byte;
        // Each header character takes the place of the one before in the text.
        text_.resize(kTextLead);
        text_.append(c);
        if (wideTextValid_) {
            wideText_.resize(kTextLead);
            wideText_.append(QLatin1Char(c));
        }
        textXor_ = byte;
        if (byte >= 0x80)
            wideTextValid_ = false;
        return false;
    }
    text_.append(c);
    if (byte >= 0x80)
        wideTextValid_ = false;
    else if (wideTextValid_)
        wideText_.append(QLatin1Char(c));
    textXor_ ^= byte;
    if (p < 6) {
        endCode_.append(QLatin1Char(c));
        return false;
    }
    if (options_.raw && p >= 14) {
        store(byte);
        return false;
    }
    const int digit = hexDigit(byte);
    if (digit < 0)
        malformed_ = true;
    if (p % 2 == 0) {
        highDigit_ = static_cast<uint8_t>(digit < 0 ? 0 : digit);
    } else {
        store(static_cast<uint8_t>(highDigit_ * 16 + (digit < 0 ? 0 : digit)));
    }
    return false;
}
