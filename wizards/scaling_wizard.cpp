#include "wizards/scaling_wizard.h"

#include "wizards/scaling_windows.h"

#include <memory>

namespace wiz {

namespace {

std::unique_ptr<ScalingWindow> windowFor(ScalingStep step, lnk::Amplifier& amp, MeasureSession& session, ScalingHost& host)
{
    switch (step) {
    case ScalingStep::Entry: return std::make_unique<FrmScaling>(amp, host);
    case ScalingStep::ModeChoice: return std::make_unique<FrmScalingSub>(amp, host);
    case ScalingStep::Arbitrary: return std::make_unique<FrmScaling3>(amp, host);
    case ScalingStep::FirstPoint: return std::make_unique<FrmScaling1>(amp, session, host);
    case ScalingStep::SecondPoint: return std::make_unique<FrmScaling2>(amp, session, host);
    case ScalingStep::Done: break;
    }
    return nullptr;
}

} // namespace

void openScalingWizard(lnk::Amplifier& amp, ScalingHost& host)
{
    // B1 of the first point outlives its window: the second point's note is built on it.
    MeasureSession session;
    ScalingStep step = ScalingStep::Entry;
    while (step != ScalingStep::Done) {
        std::unique_ptr<ScalingWindow> window = windowFor(step, amp, session, host);
        if (!window)
            break;
        window->showModal();
        if (window->loaded())
            window->unload();
        step = window->next();
    }
}

} // namespace wiz
