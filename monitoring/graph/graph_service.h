#pragma once
// The graph screen's side of mon::GraphService: what the other monitoring screens ask of
// the graph. The graph's registration provides one to the monitoring services.
#include "monitoring/shared/monitoring_services.h"

namespace mon {

class GraphScreenHost;

// The graph's answers to the other monitoring screens; what reaches the program goes
// through host, which must outlive the service.
class GraphScreenService final : public GraphService {
public:
    explicit GraphScreenService(GraphScreenHost& host) : host_(host) {}

    bool running() override;
    void stopRun() override;
    void restartTimer() override;
    void clearData() override;
    void startStop() override;
    void stepScaleY(int direction) override;
    void stepCentre(int direction) override;
    void showScaleY(std::size_t window) override;
    void centreEntered(std::size_t window, double centre) override;
    void showWaveSetting() override;
    void afterRun() override;
    void raiseSidePanels() override;
    void raiseSidePanelsNow() override;
    QString activeUnitText() override;
    void setActiveWaveOffset(int wave, double offset) override;
    void showLoadedLayout(const wave::LoadedLayout& layout) override;
    void finishWaveLoad() override;

private:
    GraphScreenHost& host_;
};

} // namespace mon
