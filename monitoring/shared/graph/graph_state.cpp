#include "monitoring/shared/graph/graph_state.h"
#include "monitoring/shared/graph/graph_model.h"


namespace {
template <typename T, size_t N>
std::array<T, N> filled(T value)
{
    std::array<T, N> a;
    a.fill(value);
    return a;
}
} // namespace

std::array<double, kGrpWaveSlots + 1> gAryWaveFactor = filled<double, kGrpWaveSlots + 1>(10000);
int gIntMonitorHalted = 0;
int gLngGrpChNo = 0;
std::array<int32_t, kGrpWindowCount> gAryStartScaleY{};
std::array<double, kGrpWindowCount> gAryStartOffSet{};
std::array<double, kGrpWindowCount> gAryStartScaleYTop{};
std::array<double, kGrpWindowCount> gAryStartScaleYBot{};
int gIntLiveSettingsSaved = 0;
int gIntSavedGrpDraw = 0, gIntSavedDrawMode = 0, gIntSavedDrawTarget = 0;
std::array<int, kGrpWaveSlots> gArySavedTargetOut = filled<int, kGrpWaveSlots>(-1);
int gIntSavedWaveNumber = 0, gIntSavedDisplayNumber = 0;
int gLngSavedGrpChNo = 0;
std::array<double, kGrpWaveSlots> gAryWaveOffset{};
int gIntSamplingIchi = 0;
double gDblSamplePosMax = 573.75;
int gIntTriggerMode = 0;
int mon::holdExtraSetting = 0;
GrpSensorMembers mon::sensorPanel;
GraphStartTime gTypGrpStart;
int gIntHoldGraphFlag = 0;

void mon::resetGraphState(GraphModel& model)
{
    gAryWaveFactor.fill(10000);
    gIntMonitorHalted = 0;
    gLngGrpChNo = 0;
    gAryStartScaleY.fill(0);
    gAryStartOffSet.fill(0);
    gAryStartScaleYTop.fill(0);
    gAryStartScaleYBot.fill(0);
    gIntLiveSettingsSaved = 0;
    gIntSavedGrpDraw = gIntSavedDrawMode = gIntSavedDrawTarget = 0;
    gArySavedTargetOut.fill(-1);
    gIntSavedWaveNumber = gIntSavedDisplayNumber = 0;
    gLngSavedGrpChNo = 0;
    gAryWaveOffset.fill(0);
    gIntSamplingIchi = 0;
    gDblSamplePosMax = 573.75;
    gIntTriggerMode = 0;
    mon::holdExtraSetting = 0;
    model.axes = GraphAxes{};
    core::lowerSideWindowsRaised();  // the shared flag starts lowered with the graph
    mon::sensorPanel = GrpSensorMembers{};
    gTypGrpStart = GraphStartTime{};
    gIntHoldGraphFlag = 0;
}

void mon::resetGraphAtStartup(GraphModel& model)
{
    gLngGrpChNo = 0;
    model.axes.gAryCursor1.fill(0);
    model.axes.gAryCursor2.fill(0);
    gAryWaveFactor.fill(10000);
}
