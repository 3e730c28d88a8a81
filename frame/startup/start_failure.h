#pragma once
// The end of a start that the amplifier system does not answer as it needs (a read
// refused or answered with a reply that cannot be used): one box that says what came
// back and that the program ends, and the exit status that tells a launcher why. The
// start-up window marks its work (the load, the port panel's road) with a StartUnderWay
// over the amplifier it runs on; an end the link asks for meanwhile comes here.
#include <QString>

namespace lnk {
class Amplifier;
}

namespace startup {

// Marks the scope as a start running on amp. Scopes nest (the panel road runs inside the
// load's wait); the outermost one ends the start.
class StartUnderWay {
public:
    explicit StartUnderWay(lnk::Amplifier& amp);
    ~StartUnderWay();
    StartUnderWay(const StartUnderWay&) = delete;
    StartUnderWay& operator=(const StartUnderWay&) = delete;

private:
    lnk::Amplifier* previous_;
};

// The amplifier of the start under way; null when no start is.
lnk::Amplifier* startAmplifier();

// Ends the start on amp: message 30850 with what came back (the reports held for the
// failed step, else the last answer when it was not the normal one), exit status 5, the
// orderly end. Nothing when the program already ends or a close the user chose is
// pending.
void endStartOnAmplifierFailure(lnk::Amplifier& amp);

// What the box names as the reason: the held reports, else the last answer of amp.
QString amplifierFailureReason(const lnk::Amplifier& amp);

} // namespace startup
