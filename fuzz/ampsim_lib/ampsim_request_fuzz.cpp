// Requests from the line: any bytes are reassembled into frames and answered by the
// device model without crashing, and every reply is a well-formed frame.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "tools/ampsim/device.h"
#include "tools/ampsim/frame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static ampsim::SystemConfig config = [] {
        ampsim::SystemConfig c = ampsim::defaultConfig();
        c.channels = {ampsim::defaultChannel(0), ampsim::defaultChannel(4), ampsim::defaultChannel(6)};
        return c;
    }();
    ampsim::Device device(config);
    ampsim::FrameAssembler assembler;
    std::vector<ampsim::RequestFrame> frames;
    assembler.feed(data, size, frames);
    int64_t now = 0;
    for (const auto& f : frames) {
        const ampsim::Reply r = device.handle(f.header, f.command, now += 1000);
        const auto bytes = ampsim::buildReplyFrame(r);
        if (bytes.size() < 3 || bytes.front() != ampsim::kStx || bytes[bytes.size() - 2] != ampsim::kEtx)
            std::abort();
        device.takeAfterReply();
    }
    return 0;
}
