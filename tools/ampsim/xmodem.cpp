/*
 * Implements XMODEM with 128-byte blocks as two state machines that own no clock or line: the
 * caller passes received bytes to feed() and calls poll() as time passes, and both return the
 * bytes to write next. The receiver collects a block from SOH to its full length and checks the
 * number, complement and CRC or sum. It appends accepted payloads to data_; its ignore, NAK and
 * cancel budgets inject faults ahead of those checks. The sender pads the image and waits for 'C'
 * or NAK to pick the mode. It then steps block_ on each ACK and resends on a NAK or on silence,
 * until finished() holds and feed() ignores further bytes.
 */
#include "tools/ampsim/xmodem.h"

namespace ampsim {

using namespace xm;

namespace {
constexpr int64_t kGiveUpMs = 60000;       // no sender within this: the receiver stops
constexpr int64_t kInterByteMs = 1000;     // a block that stalls this long is dropped
constexpr int64_t kSenderReplyMs = 10000;  // the sender repeats a block after this silence
// Counts NAKs and silent timeouts together since the last ACK; the tenth ends the send.
constexpr int kSenderRetries = 10;
} // namespace

// CRC-16 with polynomial 0x1021, start value 0, most significant bit first and no final XOR. Each
// byte is XORed into the high byte and then shifted through eight times.
uint16_t crc16Xmodem(const uint8_t* data, size_t size)
{
    uint16_t crc = 0;
    for (size_t i = 0; i < size; ++i) {
        crc = static_cast<uint16_t>(crc ^ (static_cast<uint16_t>(data[i]) << 8));
        for (int b = 0; b < 8; ++b)
            crc = (crc & 0x8000) ? static_cast<uint16_t>((crc << 1) ^ 0x1021) : static_cast<uint16_t>(crc << 1);
    }
    return crc;
}

XmodemReceiver::XmodemReceiver(bool crcMode, int64_t nowMs, int startIntervalMs)
    : crc_(crcMode), startIntervalMs_(startIntervalMs), startedMs_(nowMs)
{
}

std::vector<uint8_t> XmodemReceiver::poll(int64_t nowMs)
{
    if (state_ == State::Starting) {
        if (nowMs - startedMs_ > kGiveUpMs) {
            state_ = State::TimedOut;
            return {};
        }
        // A negative lastStartMs_ means no start byte has gone out yet, so the first poll sends
        // one at once and later polls send one per startIntervalMs_. With silentStart_ set, none
        // is sent, but the 60 s give-up still runs.
        if (!silentStart_ && (lastStartMs_ < 0 || nowMs - lastStartMs_ >= startIntervalMs_)) {
            lastStartMs_ = nowMs;
            ++startsSent_;
            return {crc_ ? CRC_START : NAK};
        }
        return {};
    }
    // A partial block with no new byte for over 1000 ms is dropped and NAKed, so the sender
    // resends it from the start.
    if (state_ == State::Receiving && !buffer_.empty() && nowMs - lastByteMs_ > kInterByteMs) {
        buffer_.clear();
        return {NAK};
    }
    // Silence of over 60 s while receiving ends the receive.
    if (state_ == State::Receiving && nowMs - lastByteMs_ > kGiveUpMs)
        state_ = State::TimedOut;
    return {};
}

std::vector<uint8_t> XmodemReceiver::feed(const uint8_t* data, size_t size, int64_t nowMs)
{
    std::vector<uint8_t> out;
    for (size_t i = 0; i < size && !finished(); ++i) {
        const uint8_t b = data[i];
        // Every byte, noise included, restarts both the inter-byte timer and the give-up timer.
        lastByteMs_ = nowMs;
        if (buffer_.empty()) {
            if (b == SOH) {
                state_ = State::Receiving;
                buffer_.push_back(b);
            } else if (b == EOT && state_ == State::Receiving) {
                // An EOT counts only once a block has started; before that it is dropped like
                // noise.
                out.push_back(ACK);
                state_ = State::Done;
            } else if (b == CAN) {
                // canCount_ is reset only when a block completes, so two CANs anywhere between
                // blocks cancel the transfer; a CAN inside a block is just data.
                if (++canCount_ >= 2)
                    state_ = State::Cancelled;
            }
            // Anything else between blocks is line noise and is dropped.
            continue;
        }
        buffer_.push_back(b);
        if (buffer_.size() == blockSize()) {
            const auto reply = blockComplete(nowMs);
            out.insert(out.end(), reply.begin(), reply.end());
        }
    }
    return out;
}

std::vector<uint8_t> XmodemReceiver::blockComplete(int64_t /*nowMs*/)
{
    std::vector<uint8_t> block;
    // The swap leaves buffer_ empty, so the next byte is again read as a possible block start.
    block.swap(buffer_);
    canCount_ = 0;
    // Injected faults apply before any check, so they hit good blocks too: an ignored block gets
    // no reply and a NAKed one is refused.
    if (ignoreBudget_ > 0) {
        --ignoreBudget_;
        return {};
    }
    if (nakBudget_ > 0) {
        --nakBudget_;
        return {NAK};
    }
    const uint8_t number = block[1];
    const uint8_t complement = block[2];
    // The number and its complement must sum to 0xFF mod 256, for example 1 and 254.
    bool good = static_cast<uint8_t>(number + complement) == 0xFF;
    const uint8_t* payload = block.data() + 3;
    if (good && crc_) {
        const uint16_t crc = crc16Xmodem(payload, kBlockData);
        // The CRC follows the data with its high byte first, at positions 131 and 132.
        good = block[131] == (crc >> 8) && block[132] == (crc & 0xFF);
    } else if (good) {
        uint8_t sum = 0;
        for (int i = 0; i < kBlockData; ++i)
            sum = static_cast<uint8_t>(sum + payload[i]);
        good = block[131] == sum;
    }
    if (!good)
        return {NAK};
    // A good copy of the previous block, for example block 5 while 6 is expected, is acknowledged
    // without being stored again.
    if (number == static_cast<uint8_t>(expected_ - 1) && accepted_ > 0)
        return {ACK};  // the sender missed our ACK and repeated the block
    if (number != expected_)
        return {CAN, CAN};  // out of step: a real receiver gives up
    // cancelAt_ counts accepted blocks from 1. With 2, block 1 is stored and block 2 is answered
    // with CAN CAN and not stored.
    if (cancelAt_ > 0 && accepted_ + 1 == cancelAt_) {
        state_ = State::Cancelled;
        return {CAN, CAN};
    }
    data_.insert(data_.end(), payload, payload + kBlockData);
    ++accepted_;
    ++expected_;
    return {ACK};
}

XmodemSender::XmodemSender(std::vector<uint8_t> image, int64_t nowMs)
    : image_(std::move(image)), lastSendMs_(nowMs)
{
    // Pads with 0x1A to a whole number of blocks: 200 bytes become 256 and 128 stay 128. An empty
    // image stays empty, so the first thing sent is EOT.
    image_.resize((image_.size() + kBlockData - 1) / kBlockData * kBlockData, 0x1A);
}

std::vector<uint8_t> XmodemSender::currentBlock() const
{
    // Past the last block the reply is a lone EOT, which feed() detects by its length.
    if (block_ * kBlockData >= image_.size())
        return {EOT};
    std::vector<uint8_t> b;
    // Block numbers start at 1 and wrap mod 256.
    const uint8_t n = static_cast<uint8_t>(block_ + 1);
    b.push_back(SOH);
    b.push_back(n);
    b.push_back(static_cast<uint8_t>(255 - n));
    const uint8_t* payload = image_.data() + block_ * kBlockData;
    b.insert(b.end(), payload, payload + kBlockData);
    if (crc_) {
        const uint16_t crc = crc16Xmodem(payload, kBlockData);
        b.push_back(static_cast<uint8_t>(crc >> 8));
        b.push_back(static_cast<uint8_t>(crc & 0xFF));
    } else {
        uint8_t sum = 0;
        for (int i = 0; i < kBlockData; ++i)
            sum = static_cast<uint8_t>(sum + payload[i]);
        b.push_back(sum);
    }
    return b;
}

std::vector<uint8_t> XmodemSender::feed(const uint8_t* data, size_t size, int64_t nowMs)
{
    std::vector<uint8_t> out;
    for (size_t i = 0; i < size && !finished(); ++i) {
        const uint8_t b = data[i];
        // Two CANs in a row fail the send; any other byte resets the count.
        if (b == CAN) {
            if (++canCount_ >= 2)
                state_ = State::Failed;
            continue;
        }
        canCount_ = 0;
        if (state_ == State::WaitStart) {
            // The first 'C' or NAK fixes the mode for the whole transfer; other bytes are ignored
            // while waiting.
            if (b == CRC_START || b == NAK) {
                crc_ = b == CRC_START;
                state_ = State::WaitAck;
                // out is replaced, not appended to, so a run of several bytes returns only the
                // reply to the last one acted on.
                out = currentBlock();
                lastSendMs_ = nowMs;
            }
            continue;
        }
        if (b == ACK) {
            retries_ = 0;
            if (state_ == State::WaitEotAck) {
                state_ = State::Done;
                continue;
            }
            ++block_;
            out = currentBlock();
            // A one-byte reply is the EOT, so the next ACK ends the transfer.
            if (out.size() == 1)
                state_ = State::WaitEotAck;
            lastSendMs_ = nowMs;
        } else if (b == NAK) {
            // The tenth NAK since the last ACK gives up and returns two CANs.
            if (++retries_ >= kSenderRetries) {
                state_ = State::Failed;
                return {CAN, CAN};
            }
            out = currentBlock();
            lastSendMs_ = nowMs;
        }
    }
    return out;
}

std::vector<uint8_t> XmodemSender::poll(int64_t nowMs)
{
    if (finished())
        return {};
    if (state_ == State::WaitStart) {
        // With no start byte for over 60 s after creation, the send fails.
        if (nowMs - lastSendMs_ > kGiveUpMs)
            state_ = State::Failed;
        return {};
    }
    // More than 10 s without a reply resends the current block or the EOT; each resend counts
    // against the same ten retries as NAKs.
    if (nowMs - lastSendMs_ > kSenderReplyMs) {
        if (++retries_ >= kSenderRetries) {
            state_ = State::Failed;
            return {CAN, CAN};
        }
        lastSendMs_ = nowMs;
        return currentBlock();
    }
    return {};
}

} // namespace ampsim
