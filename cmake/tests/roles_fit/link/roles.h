/*
 * Declares role interfaces in lnk that all derive virtually from SystemRole, so Amplifier, which
 * inherits Wide, LoggingReads and Banks, holds one SystemRole base, and its single image()
 * override serves every role. Wide declares thirteen pure methods, LoggingReads adds readWind on
 * top of Reads, and Banks offers bank selection.
 */
#pragma once
// Planted roles: one too wide, a layered pair, a narrow one, and their implementation.
namespace lnk {

struct SystemImage;

class SystemRole {
public:
    virtual SystemImage& image() = 0;
};

class Wide : public virtual SystemRole {
public:
    virtual int m01() = 0;
    virtual int m02() = 0;
    virtual int m03() = 0;
    virtual int m04() = 0;
    virtual int m05() = 0;
    virtual int m06() = 0;
    virtual int m07() = 0;
    virtual int m08() = 0;
    virtual int m09() = 0;
    virtual int m10() = 0;
    virtual int m11() = 0;
    virtual int m12() = 0;
    virtual int m13() = 0;
};

class Reads : public virtual SystemRole {
public:
    virtual int readMeasurements() = 0;
    virtual int feed() = 0;
};

class LoggingReads : public virtual Reads {
public:
    virtual int readWind(int channel) = 0;
};

class Banks : public virtual SystemRole {
public:
    virtual int selectBank(long bank) = 0;

protected:
    // The protected destructor stops code that holds only a Banks from deleting through it.
    ~Banks() = default;
};

// Nothing can derive from this final class; its thirteen extra methods return 0 by default.
class Amplifier final : public Wide, public LoggingReads, public Banks {
public:
    SystemImage& image() override;
    virtual int more01() { return 0; }
    virtual int more02() { return 0; }
    virtual int more03() { return 0; }
    virtual int more04() { return 0; }
    virtual int more05() { return 0; }
    virtual int more06() { return 0; }
    virtual int more07() { return 0; }
    virtual int more08() { return 0; }
    virtual int more09() { return 0; }
    virtual int more10() { return 0; }
    virtual int more11() { return 0; }
    virtual int more12() { return 0; }
    virtual int more13() { return 0; }
};

} // namespace lnk
