/*
 * Maps a time-base index to the number of samples per plotted point, and an output to its
 * judgement-unit slot. The model-based and fnk-named forms pass through to the same two routines.
 */
#include "monitoring/shared/graph/graph_plot_step.h"

#include "frame/config/app_config.h"
#include "frame/config/view_file_globals.h"
#include "monitoring/shared/graph/graph_model.h"
#include "monitoring/shared/graph/graph_state.h"

namespace mon {

int plotStep(int32_t scaleX, int fileVersion)
{
    if (fileVersion == 1)
        return 1;
    // Indexes 5 to 8 thin the plot (index 7 plots every 10th sample). Every other index, negative
    // ones included, plots each sample.
    switch (scaleX) {
    case 5: return 2;
    case 6: return 4;
    case 7: return 10;
    case 8: return 20;
    default: return 1;
    }
}

int plotStep(const mon::GraphModel& model)
{
    return plotStep(model.settings.gLngScaleX, model.run.sensorPanel.piFileVersion);
}

int judgeUnitOfOutput(int output)
{
    // Output n maps to the Judge category's first slot in gTypAppConfig plus n.
    return gTypAppConfig.firstSlot(CatJudge) + output;
}

} // namespace mon

int fnkJudgeUnitOfOutput(int output)
{
    return mon::judgeUnitOfOutput(output);
}

int fnkGrpSetPlotSpace(const mon::GraphModel& model)
{
    return mon::plotStep(model);
}
