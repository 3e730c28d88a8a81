/*
 * Runs a settings page's write plan step by step through a caller's write function and renders it
 * as "code=value" log text. Steps go in plan order, and the first refused response ends the run;
 * its index and re-read request are returned. Only a sensing-mode step answered "0000" touches the
 * shared gIntSubDigitalIndex.
 */
#include "settings_screen/write_plan.h"

#include "frame/config/setting_ini.h"
#include "platform/vb_number.h"

namespace cfgscr {

QStringList planText(const WritePlan& plan)
{
    QStringList out;
    for (const WriteStep& s : plan.steps)
        out.append(s.code + QLatin1Char('=') + plat::vbStr(s.value));
    return out;
}

void adjustSubDigitalIndex(int oldMode, int newMode)
{
    gIntSubDigitalIndex = cfg::subDigitalAfterModeChange(gIntSubDigitalIndex, oldMode, newMode);
}

PlanOutcome runWritePlan(const WritePlan& plan,
                         const std::function<QString(const QString& code, double value, int byteFlag)>& write)
{
    PlanOutcome out;
    for (size_t i = 0; i < plan.steps.size(); ++i) {
        const WriteStep& s = plan.steps[i];
        const QString response = write(s.code, s.value, s.byteFlag);
        // A Lenient step answered, say, "0001" passes and the run goes on; the same answer ends a
        // Strict step.
        const bool refused = s.check == WriteCheck::Strict
                                 ? response != QLatin1String("0000")
                                 : (response == QLatin1String("1103") || response == QLatin1String("9999"));
        if (refused) {
            // Steps after this one are never sent, and completed stays false.
            out.failedStep = static_cast<int>(i);
            out.rereadPage = s.rereadOnFailure;
            return out;
        }
        // A Lenient sensing-mode step may pass with another answer, but only "0000" moves the
        // index, using the written value as the new mode.
        if (s.sensingMode && response == QLatin1String("0000"))
            adjustSubDigitalIndex(s.oldMode, static_cast<int>(s.value));
    }
    out.completed = true;
    return out;
}

} // namespace cfgscr
