#pragma once
// XMODEM on the unit's side: a receiver for firmware writes and a sender for read-backs.
// Both are driven by the bytes that arrive and by the time; each call returns the bytes
// to write to the line.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ampsim {

namespace xm {
constexpr uint8_t SOH = 0x01;
constexpr uint8_t EOT = 0x04;
constexpr uint8_t ACK = 0x06;
constexpr uint8_t NAK = 0x15;
constexpr uint8_t CAN = 0x18;
constexpr uint8_t CRC_START = 'C';
constexpr int kBlockData = 128;
} // namespace xm

// CRC-16/XMODEM (polynomial 1021h, start 0, not reflected).
uint16_t crc16Xmodem(const uint8_t* data, size_t size);

class XmodemReceiver {
public:
    enum class State { Starting, Receiving, Done, Cancelled, TimedOut };

    XmodemReceiver(bool crcMode, int64_t nowMs, int startIntervalMs = 1000);

    std::vector<uint8_t> feed(const uint8_t* data, size_t size, int64_t nowMs);
    std::vector<uint8_t> poll(int64_t nowMs);

    State state() const { return state_; }
    bool finished() const { return state_ != State::Starting && state_ != State::Receiving; }
    bool midBlock() const { return !buffer_.empty(); }
    bool crcMode() const { return crc_; }
    const std::vector<uint8_t>& data() const { return data_; }
    int blocksAccepted() const { return accepted_; }

    // Faults: NAK the next n complete blocks, ignore the next n, cancel when block k
    // (counting accepted blocks from 1) arrives.
    void nakNext(int n) { nakBudget_ = n; }
    void ignoreNext(int n) { ignoreBudget_ = n; }
    void cancelAtBlock(int k) { cancelAt_ = k; }
    void neverStart() { silentStart_ = true; }

private:
    std::vector<uint8_t> blockComplete(int64_t nowMs);
    size_t blockSize() const { return crc_ ? 133 : 132; }

    State state_ = State::Starting;
    bool crc_;
    int startIntervalMs_;
    int64_t startedMs_;
    int64_t lastStartMs_ = -1;
    int startsSent_ = 0;
    int64_t lastByteMs_ = 0;
    uint8_t expected_ = 1;
    std::vector<uint8_t> buffer_;
    std::vector<uint8_t> data_;
    int accepted_ = 0;
    int canCount_ = 0;
    int nakBudget_ = 0;
    int ignoreBudget_ = 0;
    int cancelAt_ = -1;
    bool silentStart_ = false;
};

class XmodemSender {
public:
    enum class State { WaitStart, WaitAck, WaitEotAck, Done, Failed };

    XmodemSender(std::vector<uint8_t> image, int64_t nowMs);

    std::vector<uint8_t> feed(const uint8_t* data, size_t size, int64_t nowMs);
    std::vector<uint8_t> poll(int64_t nowMs);

    State state() const { return state_; }
    bool finished() const { return state_ == State::Done || state_ == State::Failed; }

private:
    std::vector<uint8_t> currentBlock() const;

    std::vector<uint8_t> image_;
    State state_ = State::WaitStart;
    bool crc_ = false;
    size_t block_ = 0;       // index of the block in flight (0-based)
    int retries_ = 0;
    int canCount_ = 0;
    int64_t lastSendMs_;
};

} // namespace ampsim
