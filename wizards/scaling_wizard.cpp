/*
 * Runs the wizard as a loop of steps: windowFor makes the window of the current step, which is
 * shown modally, unloaded if still loaded, and then asked for the next step. The loop ends on Done
 * or on any step that gets no window. A single MeasureSession is shared by every window of one
 * run.
 */
#include "wizards/scaling_wizard.h"

#include "wizards/scaling_windows.h"

#include <memory>

namespace wiz {

namespace {

// Done has no window and returns nullptr, which also stops the loop in openScalingWizard.
std::unique_ptr<ScalingWindow> windowFor(ScalingStep step, lnk::WizardReads& access, lnk::WizardReads& reads,
                                         MeasureSession& session, ScalingHost& host)
{
    switch (step) {
    case ScalingStep::Entry: return std::make_unique<FrmScaling>(access, host);
    case ScalingStep::ModeChoice: return std::make_unique<FrmScalingSub>(access, host);
    case ScalingStep::Arbitrary: return std::make_unique<FrmScaling3>(access, host);
    case ScalingStep::FirstPoint: return std::make_unique<FrmScaling1>(access, reads, session, host);
    case ScalingStep::SecondPoint: return std::make_unique<FrmScaling2>(access, reads, session, host);
    case ScalingStep::Done: break;
    }
    return nullptr;
}

} // namespace

void openScalingWizard(lnk::WizardReads& access, lnk::WizardReads& reads, ScalingHost& host)
{
    // B1 of the first point outlives its window: the second point's note is built on it.
    MeasureSession session;
    ScalingStep step = ScalingStep::Entry;
    while (step != ScalingStep::Done) {
        std::unique_ptr<ScalingWindow> window = windowFor(step, access, reads, session, host);
        if (!window)
            break;
        window->showModal();
        // The window may have unloaded itself while closing, so unload runs only when it is still
        // loaded; next() is read afterwards and stays Done unless a button chose another step.
        if (window->loaded())
            window->unload();
        step = window->next();
    }
}

} // namespace wiz
