#include "link/amplifier.h"

#include "platform/serial_port.h"

#include <QtGlobal>
#include <algorithm>
#include <vector>

namespace {
// The amplifiers that live, in the order they were made.
std::vector<lnk::Amplifier*>& livingAmplifiers()
{
    static std::vector<lnk::Amplifier*> amplifiers;
    return amplifiers;
}

[[noreturn]] void noAmplifierYet()
{
    qFatal("a link routine ran before the program made its amplifier (lnk::Amplifier)");
}

// The services of the amplifier that stands in before the program made its own: asking
// one is a fault of the program.
class NoServicesYet final : public lnk::LinkMessages,
                            public lnk::ProgramEnds,
                            public lnk::LinkPacing,
                            public lnk::CurrentBanks {
public:
    long messageBox(long, long, const QString&, const QString&, const QString&) override { noAmplifierYet(); }
    QString resString(long) override { noAmplifierYet(); }
    void reportError(const QString&) override { noAmplifierYet(); }
    void appEnd() override { noAmplifierYet(); }
    void endAtOnce() override { noAmplifierYet(); }
    void closeProgram() override { noAmplifierYet(); }
    void closeProgramTold() override { noAmplifierYet(); }
    void processEvents() override { noAmplifierYet(); }
    void progress(int) override { noAmplifierYet(); }
    long currentBank(long) override { noAmplifierYet(); }
};

// What the code above the link reaches before the program made its amplifier: a line
// that was never opened and no services. A routine that needs neither (a builder
// offline, a default set, the close of a port that is not open) runs as it does in a
// program without a line; one that asks a service stops with a message.
lnk::Amplifier& standIn()
{
    static plat::SerialPort port;
    static NoServicesYet services;
    static lnk::Amplifier* amplifier = [] {
        static lnk::Amplifier made(port, lnk::servicesOf(services));
        // It stands in for none of those the program makes.
        std::vector<lnk::Amplifier*>& amplifiers = livingAmplifiers();
        amplifiers.erase(std::remove(amplifiers.begin(), amplifiers.end(), &made), amplifiers.end());
        return &made;
    }();
    return *amplifier;
}
} // namespace

lnk::Amplifier::Amplifier(plat::SerialPort& port, const LinkServices& services)
    : comm(port.isOpen() ? &port : nullptr), port_(port), services_(services)
{
    livingAmplifiers().push_back(this);
}

lnk::Amplifier::~Amplifier()
{
    std::vector<Amplifier*>& amplifiers = livingAmplifiers();
    amplifiers.erase(std::remove(amplifiers.begin(), amplifiers.end(), this), amplifiers.end());
}

lnk::Amplifier* lnk::programAmplifierIfMade()
{
    const std::vector<Amplifier*>& amplifiers = livingAmplifiers();
    return amplifiers.empty() ? nullptr : amplifiers.back();
}

lnk::Amplifier& lnk::programAmplifier()
{
    Amplifier* amplifier = programAmplifierIfMade();
    return amplifier ? *amplifier : standIn();
}

void subResetLinkState(lnk::Amplifier& amp)
{
    amp.bccError = 0;
    amp.endCode = QStringLiteral("0");
}
