#pragma once
// The program's side of the line for the emulator's tests: the slave end of the
// emulator's pseudo-terminal, raw, with frame and byte helpers.
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <termios.h>
#include <unistd.h>
#include <vector>

#include "tools/ampsim/frame.h"

namespace ampsim::testing {

class Line {
public:
    explicit Line(const std::string& path)
    {
        fd_ = ::open(path.c_str(), O_RDWR | O_NOCTTY);
        if (fd_ >= 0) {
            termios t{};
            tcgetattr(fd_, &t);
            cfmakeraw(&t);
            tcsetattr(fd_, TCSANOW, &t);
        }
    }
    ~Line()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;

    bool ok() const { return fd_ >= 0; }
    bool write(const std::vector<uint8_t>& bytes)
    {
        return ::write(fd_, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    }
    // One byte, or -1 when none came within the time.
    int readByte(int timeoutMs)
    {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0)
            return -1;
        uint8_t b;
        return ::read(fd_, &b, 1) == 1 ? b : -1;
    }
    // n bytes, or fewer when the time runs out.
    std::vector<uint8_t> readBytes(size_t n, int timeoutMs)
    {
        std::vector<uint8_t> got;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (got.size() < n && std::chrono::steady_clock::now() < end) {
            const int b = readByte(10);
            if (b >= 0)
                got.push_back(static_cast<uint8_t>(b));
        }
        return got;
    }
    // Bytes until the frame's BCC (one byte after ETX) or the time limit.
    std::vector<uint8_t> readFrame(int timeoutMs = 3000)
    {
        std::vector<uint8_t> got;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        bool etx = false;
        while (std::chrono::steady_clock::now() < end) {
            const int b = readByte(10);
            if (b < 0)
                continue;
            got.push_back(static_cast<uint8_t>(b));
            if (etx)
                return got;
            etx = b == kEtx;
        }
        return got;
    }
    // The reply body (between STX and ETX) to a command, "" when none came.
    std::string exchange(const std::string& command, int timeoutMs = 3000)
    {
        write(request(command));
        const auto f = readFrame(timeoutMs);
        if (f.size() < 3 || f.front() != kStx)
            return {};
        return std::string(f.begin() + 1, f.end() - 2);
    }
    void drain()
    {
        while (readByte(50) >= 0) {
        }
    }

    static std::vector<uint8_t> request(const std::string& command, const std::string& header = "00000")
    {
        std::vector<uint8_t> f{kStx};
        const std::string text = header + command;
        f.insert(f.end(), text.begin(), text.end());
        f.push_back(kEtx);
        f.push_back(blockCheck(text));
        return f;
    }

private:
    int fd_ = -1;
};

} // namespace ampsim::testing
