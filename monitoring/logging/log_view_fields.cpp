// The logging screen's keys of the view file, in the order they are written.
#include "monitoring/logging/log_view_fields.h"

#include "frame/config/app_config.h"
#include "monitoring/logging/log_screen_model.h"
#include "monitoring/logging/log_view_globals.h"

// These globals are the stored logging choices, and makeTable binds each one to its key and
// default.
int gIntLogSampling = 0;
std::array<int, kLogOutputCount> gAryLogOutPut{};
std::array<int, kLogOutputCount> gAryLogSelect{};
int gIntLogEndCond = 0;
int32_t gLngLogEndTime = 0;
int gIntLogTimeCond = 0;
int gIntLogGraphCH = 0;
int gIntLogParticle = 1;
int gIntLogUnit = 2;
int32_t gLngLogScaleX = 60;
int gIntLogDailyFileOut = 1;

namespace {

// An entry of a list the screen fills; another stored index is the key's default.
cfg::ViewRange entryOf(std::function<int64_t()> count, int64_t def)
{
    // Only the lower bound and the default come from choiceOf. The fixed upper bound is replaced
    // just below.
    cfg::ViewRange r = cfg::choiceOf(0, INT32_MAX, def);
    // The upper bound is worked out at each check from the current list size, so a list that grows
    // or shrinks moves it. For 5 entries it is 4; for an empty list no upper value is given.
    r.upper = [count]() -> std::optional<int64_t> {
        if (count() <= 0)
            return std::nullopt;
        return count() - 1;
    };
    return r;
}

cfg::ViewFieldTable makeTable()
{
    cfg::ViewFieldTable t;
    // EndTime is held within one day of seconds (0 to 86400). GraphCH and LogUnit are limited by
    // the amplifier count and the unit list as they stand when checked.
    t.fields = {
        cfg::wholeField("LOGGING", "Sampling", gIntLogSampling, 0,
                         entryOf([] { return int64_t{logscreen::samplingEntries().size()}; }, 0)),
        cfg::listField("LOGGING", "OutPut", gAryLogOutPut, cfg::choiceOf(0, 1, 1), cfg::everyElement<int, kLogOutputCount>(1)),
        cfg::listField("LOGGING", "LogSelect", gAryLogSelect, cfg::choiceOf(0, 1, 1), cfg::everyElement<int, kLogOutputCount>(1)),
        cfg::wholeField("LOGGING", "EndCond", gIntLogEndCond, 0, cfg::choiceOf(0, 1, 0)),
        cfg::wholeField<int32_t>("LOGGING", "EndTime", gLngLogEndTime, 0, cfg::heldWithin(0, 86400)),
        cfg::wholeField("LOGGING", "TimeCond", gIntLogTimeCond, 0, cfg::choiceOf(0, 1, 0)),
        cfg::wholeField("LOGGING", "GraphCH", gIntLogGraphCH, 0,
                         entryOf([] { return int64_t{gTypAppConfig.lngAmpCountMax}; }, 0)),
        cfg::wholeField("LOGGING", "ParticleType", gIntLogParticle, 1, cfg::choiceOf(0, 2, 1)),
        cfg::wholeField("LOGGING", "LogUnit", gIntLogUnit, 2,
                         entryOf([] { return int64_t{gTypAppConfig.strUnit.size()}; }, 2)),
        cfg::wholeField<int32_t>("LOGGING", "ScaleX", gLngLogScaleX, 60, cfg::heldWithin(0, INT32_MAX)),
        cfg::wholeField("LOGGING", "DailyFileOut", gIntLogDailyFileOut, 1, cfg::choiceOf(0, 1, 1)),
    };
    return t;
}

} // namespace

const cfg::ViewFieldTable& mon::logViewFields()
{
    // The table is built once, on the first call, and every later call returns that same table.
    static const cfg::ViewFieldTable table = makeTable();
    return table;
}

void mon::resetLogViewGlobals()
{
    // Each field of the table restores its bound global, so a global added to the file must also
    // be in makeTable to be reset.
    cfg::resetViewFields(logViewFields());
}
