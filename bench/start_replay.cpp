// The bare client of the start-up benchmark (bench/start-time): replays request frames
// on a serial line, one after another, each sent once the reply to the one before has
// arrived whole, doing nothing else between them.
//
//     start_replay PORT FRAMES
//
// FRAMES holds one request a line as the emulator's log prints it: date, time, header,
// command (bytes outside the printable range as <hh>). Each request goes out as STX,
// header, command, ETX and the block check (exclusive-or of everything after STX through
// ETX); its reply is read up to its ETX and the check byte after it. The receive buffer
// is cleared before each request, as every sender of this protocol must.
// Prints "replayed=<frames> ms=<first request to last reply>"; exit 1 when a frame
// got no reply within 5 s or the file held no frame.
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <string>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr char kStx = 0x02;
constexpr char kEtx = 0x03;

// "<hh>" back to its byte; everything else as it stands.
std::string fromPrintable(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<' && i + 3 < text.size() && text[i + 3] == '>') {
            out.push_back(static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16)));
            i += 3;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

std::vector<std::string> readFrames(const char* path)
{
    std::vector<std::string> frames;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::istringstream fields(line);
        std::string date, time, header, command;
        if (!(fields >> date >> time >> header >> command))
            continue;
        std::string body = fromPrintable(header) + fromPrintable(command);
        char bcc = 0;
        for (char c : body)
            bcc = static_cast<char>(bcc ^ c);
        bcc = static_cast<char>(bcc ^ kEtx);
        frames.push_back(std::string(1, kStx) + body + kEtx + bcc);
    }
    return frames;
}

// Reads one reply up to its ETX and check byte; false after 5 s without it.
bool readReply(int fd)
{
    bool sawEtx = false;
    char buffer[256];
    for (;;) {
        pollfd p {fd, POLLIN, 0};
        if (::poll(&p, 1, 5000) <= 0)
            return false;
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        if (n <= 0)
            return false;
        for (ssize_t i = 0; i < n; ++i) {
            if (sawEtx)
                return true;   // the check byte
            if (buffer[i] == kEtx)
                sawEtx = true;
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: start_replay PORT FRAMES\n");
        return 2;
    }
    const std::vector<std::string> frames = readFrames(argv[2]);
    if (frames.empty()) {
        std::fprintf(stderr, "start_replay: no frame in %s\n", argv[2]);
        return 1;
    }
    const int fd = ::open(argv[1], O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        std::fprintf(stderr, "start_replay: %s: %s\n", argv[1], std::strerror(errno));
        return 1;
    }
    termios tio {};
    ::tcgetattr(fd, &tio);
    ::cfmakeraw(&tio);
    ::cfsetspeed(&tio, B38400);
    ::tcsetattr(fd, TCSANOW, &tio);

    const auto start = std::chrono::steady_clock::now();
    size_t done = 0;
    for (const std::string& frame : frames) {
        ::tcflush(fd, TCIFLUSH);
        size_t written = 0;
        while (written < frame.size()) {
            const ssize_t n = ::write(fd, frame.data() + written, frame.size() - written);
            if (n > 0)
                written += static_cast<size_t>(n);
            else if (n < 0 && errno != EAGAIN && errno != EINTR)
                break;
        }
        if (!readReply(fd)) {
            std::fprintf(stderr, "start_replay: no reply to frame %zu\n", done + 1);
            ::close(fd);
            return 1;
        }
        ++done;
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ::close(fd);
    std::printf("replayed=%zu ms=%.1f\n", done, ms);
    return 0;
}
