#pragma once
// The amplifier-system emulator: test equipment that answers the serial protocol of the
// communication unit and its amplifier channels on a pseudo-terminal.
//
// In-process use (the programs block while they wait for a reply, so the emulator
// serves on a thread of its own):
//
//     ampsim::Emulator sim;                       // one air-particle channel, defaults
//     std::string path = sim.start();             // e.g. "/dev/pts/7"
//     qputenv("QEL_COM1", path.c_str());
//     ... run the code under test ...
//     auto frames = sim.frames();                 // every request received, in order
//     EXPECT_EQ(frames[0].command, "0601");
//
// Configuration: ampsim::defaultConfig() / defaultChannel(type) / parseConfigText()
// (system_config.h), or a whole SystemConfig built by hand. Faults: addFault() with a
// FaultRule (fault.h) whose pattern is a command prefix, for example
// {"0101F0", FaultKind::Response, "2204"}; count limits how many matching commands it
// hits, skip lets that many pass first.
//
// Replies: STX "0000" end-code, MRC SRC MRES SRES as hex, data, ETX, BCC. "0501" and
// "0601" carry raw characters, everything else hex pairs. Parameter values: codes 8xxx
// and Axxx one byte (+ 00h), channel codes Cxxx sign and magnitude (sign byte, 00h,
// 16-bit magnitude), bank-slot Cxxx 32 bits.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tools/ampsim/device.h"
#include "tools/ampsim/fault.h"
#include "tools/ampsim/system_config.h"

namespace ampsim {

// One request as logged.
struct LoggedFrame {
    int64_t atMs = 0;           // steady-clock milliseconds since the emulator started
    std::string header;         // "00000" as a rule
    std::string command;        // command text as received
    bool bccOk = true;
};

struct ServeOptions {
    int baud = 0;               // line rate (10 bits a byte): a reply waits until the request
                                // would have arrived, then its bytes are paced; 0 = no pacing
    int latencyMs = 0;          // delay before every reply
    std::string logPath;        // one line per received frame; empty = no file
    int xmodemStartIntervalMs = 1000;  // how often the XMODEM receiver repeats its start byte
    bool keepFrames = true;     // keep the received requests for frames(); off for long runs
};

class Emulator {
public:
    explicit Emulator(SystemConfig config = defaultConfig(), ServeOptions options = {});
    ~Emulator();
    Emulator(const Emulator&) = delete;
    Emulator& operator=(const Emulator&) = delete;

    // Opens a pseudo-terminal in raw mode and serves it on a thread of its own.
    // Returns the slave path; empty (with error()) when no pseudo-terminal could be had.
    std::string start();
    // Stops serving and closes the pseudo-terminal. Also done by the destructor.
    void stop();
    const std::string& slavePath() const { return slavePath_; }
    const std::string& error() const { return error_; }

    // Requests received so far, oldest first; and the commands alone.
    std::vector<LoggedFrame> frames() const;
    std::vector<std::string> commands() const;
    void clearLog();
    // Waits (up to timeoutMs) until at least n frames have been received.
    bool waitForFrames(size_t n, int timeoutMs) const;

    void addFault(const FaultRule& rule);
    void clearFaults();

    // Runs f on the device model with the serving thread held off, for reading or
    // changing state (parameters, banks, live pins, images, operations).
    void withDevice(const std::function<void(Device&)>& f);

    // Shortcuts for the common assertions.
    int64_t param(int channel, uint16_t code);
    std::vector<Device::Operation> operations();
    std::vector<uint8_t> receivedImage(int unit);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string slavePath_;
    std::string error_;
};

} // namespace ampsim
