#pragma once
// The graph control that cannot be made (a library refused by the program-folder rule,
// an unregistered class): the windows that host one hand the reason their control came
// back with to the report they were made with.
#include "platform/failure_reason.h"

namespace shell {

// Told why a graph control could not be made.
class GraphControlFailureReport {
public:
    virtual void graphControlFailed(const plat::FailureReason& reason) = 0;

protected:
    ~GraphControlFailureReport() = default;
};

// The program's report: message 30102 with the reason in the language of the run, the
// first time only, as every graph window would fail alike and stay empty. The windows
// are still being built when their control fails: the message waits until they are done.
class GraphControlFailureMessage final : public GraphControlFailureReport {
public:
    void graphControlFailed(const plat::FailureReason& reason) override;

private:
    bool told_ = false;
};

} // namespace shell
