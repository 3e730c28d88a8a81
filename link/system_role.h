#pragma once
// What every role of the amplifier has in common: the state of the amplifier system the
// role reads into and writes from (system_image.h). The amplifier (amplifier.h) returns
// its own; a fake holds one of its own, which its test sets. The roles inherit it
// virtually, so that a role made of others, and the amplifier that implements them all,
// have one image().
namespace lnk {

struct SystemImage;

class SystemRole {
public:
    // The parameter image of the current channel, the channels and their types, the flags.
    virtual SystemImage& image() = 0;

protected:
    ~SystemRole() = default;
};

} // namespace lnk
