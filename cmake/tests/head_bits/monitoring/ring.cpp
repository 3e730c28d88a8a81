// Planted head-word reads above the link: the check must count eight here.
#include <cstdint>

struct Ring {
    double head[4];
};
constexpr double kResetHead = -16777216.0;   // a value, not a word taken apart

int output(double value)
{
    const int64_t head = static_cast<int64_t>(value);
    return static_cast<int>((head >> 16) & 0xFF);                          // one
}

bool sameSlot(int64_t headValue, int slot, int unit)
{
    return ((headValue >> 24) & 0xFF) == (slot & 0xFF) && ((headValue >> 16) & 0xF) == unit;   // two
}

bool over(const Ring& ring, int i)
{
    return (static_cast<int64_t>(ring.head[static_cast<unsigned>(i)]) & 0x800000) != 0;   // one
}

int topByte(int32_t h)
{
    return static_cast<int8_t>(static_cast<uint32_t>(h) >> 24);   // one
}

bool low(uint32_t headWord)
{
    return (1U & headWord) != 0;   // one
}

int32_t rebuilt(int timing, int ch, int out)
{
    const int64_t head = timing * 32768 + ch * 65536 + out * 16777216;   // one
    return static_cast<int32_t>(head);
}

int32_t withUnit(int32_t h, int unit)
{
    // (h & 0x00FFFFFF) in a comment does not count
    return static_cast<int32_t>(static_cast<uint32_t>(h) & 0x00FFFFFFU) | (unit << 24);   // one
}

int notHeads(int header, int height, int colour, bool a, bool b)
{
    const int half = height >> 1;
    const int blue = (colour >> 16) & 0xFF;
    const bool both = a && b;
    return header * 65536 + half + blue + (both ? 1 : 0) + (kResetHead < 0 ? 1 : 0);
}
