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

double gDblTimePerDiv = 0;
std::array<std::array<double, 6>, kGrpWindowCount> gAryTimeAxisValue{};
std::array<double, 6> gAryTimeAxisMs{};
std::array<int, kGrpWindowCount> mon::scrollValues = filled<int, kGrpWindowCount>(16);
std::array<bool, kGrpWindowCount> mon::scaleSetByUser{};
std::array<bool, kGrpWindowCount> mon::unitSetByUser{};
std::array<double, 7> gAryMarkerValue{};
std::array<double, kGrpWaveSlots> gAryThresholdH = filled<double, kGrpWaveSlots>(-1);
std::array<double, kGrpWaveSlots> gAryThresholdL = filled<double, kGrpWaveSlots>(-1);
std::array<double, kGrpWindowCount> gAryCursor1{};
std::array<double, kGrpWindowCount> gAryCursor2{};
std::array<int, kGrpWindowCount> gAryGrpSettingTab{};
std::array<int, kGrpWindowCount> gAryCursorAlways{};
std::array<double, kGrpWaveSlots> gAryCursorValue1{};
std::array<double, kGrpWaveSlots> gAryCursorValue2{};
double gDblCursorOrigin = 0;
std::array<QString, kGrpWaveSlots> gAryUnitText;

void mon::resetGraphState(GraphModel& model)
{
    model.run = GraphRunState{};
    gDblTimePerDiv = 0;
    for (auto& labels : gAryTimeAxisValue)
        labels.fill(0);
    gAryTimeAxisMs.fill(0);
    mon::scrollValues.fill(16);
    mon::scaleSetByUser.fill(false);
    mon::unitSetByUser.fill(false);
    gAryMarkerValue.fill(0);
    gAryThresholdH.fill(-1);
    gAryThresholdL.fill(-1);
    gAryCursor1.fill(0);
    gAryCursor2.fill(0);
    gAryGrpSettingTab.fill(0);
    gAryCursorAlways.fill(0);
    gAryCursorValue1.fill(0);
    gAryCursorValue2.fill(0);
    gDblCursorOrigin = 0;
    gAryUnitText.fill(QString());
    core::lowerSideWindowsRaised();  // the shared flag starts lowered with the graph
}

void mon::resetGraphAtStartup(GraphModel& model)
{
    model.run.gLngGrpChNo = 0;
    gAryCursor1.fill(0);
    gAryCursor2.fill(0);
    model.run.gAryWaveFactor.fill(10000);
}
