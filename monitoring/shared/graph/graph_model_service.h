#pragma once
// The graph's service over its model: the model read, and the steps by which the other
// screens change it, each applied to the model here. The graph screen is one, with its
// windows besides (it lays them out in the steps a load calls: clearData,
// setActiveWaveOffset, showLoadedLayout, finishWaveLoad); a program or test that has the
// graph's model without its screen makes one over the model.
#include "monitoring/shared/monitoring_services.h"

namespace mon {

class GraphModelService : public GraphService {
public:
    // model must outlive the service.
    explicit GraphModelService(GraphModel& model) : model_(model) {}

    const GraphModel& model() const override { return model_; }

    void beginWaveLoad() override;
    void applyLoadedWave(const LoadedWave& wave) override;
    void leaveWaveMode() override;
    void dropLiveWaves() override;
    void forgetGettingData() override;
    void setDefaultScaleY(const lnk::SystemImage& image) override;
    double calcScaleYTopBot() override;
    void setCentreByUser(std::size_t window, double centre) override;
    void haltMonitor(bool halted) override;
    void showSingleWave() override;
    void resetWaveFactors() override;
    void resetAtStartup() override;
    void setRangeCursors(double cursor1, double cursor2) override;

protected:
    GraphModel& model_;
};

} // namespace mon
