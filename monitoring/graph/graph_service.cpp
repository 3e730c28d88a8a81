#include "monitoring/graph/graph_service.h"

#include "frame/config/view_file_globals.h"
#include "monitoring/shared/graph/graph_settings.h"
#include "frame/shell/screen_services.h"
#include "monitoring/graph/graph_panels.h"
#include "monitoring/graph/graph_redraw.h"
#include "monitoring/graph/graph_screen.h"
#include "monitoring/graph/graph_window.h"
#include "monitoring/graph/wave_load_windows.h"
#include "monitoring/shared/graph/graph_state.h"
#include "monitoring/shared/monitoring_services.h"
#include "platform/com/igraph.h"
#include "platform/controls/label.h"
#include "platform/vb_number.h"

#include <memory>

namespace {

class GraphScreenService : public mon::GraphService {
public:
    explicit GraphScreenService(mon::GraphScreenHost& host) : host_(host) {}

    bool running() override { return mon::graphRunning(); }
    void stopRun() override { mon::stopGraphRun(host_); }
    void restartTimer() override { tmrgrpData_TimerOnOff(host_, 0); }
    void clearData() override { subGrapInit(); }
    void startStop() override { subGrpStart(host_); }
    void stepScaleY(int direction) override { mon::scaleStep(host_, direction); }
    void stepCentre(int direction) override { mon::centreStep(host_, direction); }

    void showScaleY(std::size_t window) override
    {
        if (mon::GraphWindowView* view = mon::windowView(static_cast<int>(window)))
            if (qcom::IGraph* act = view->actGrp1()) {
                act->put_pdblScaleYTop(gAryScaleYTop[window]);
                act->put_pdblScaleYBot(gAryScaleYBot[window]);
            }
    }

    void centreEntered(std::size_t window, double centre) override
    {
        if (FrmGrpSetting* panel = mon::grpSetting())
            panel->lbl_Offset->setCaption(plat::vbStr(centre));
        gAryStartOffSet[window] = centre;
        grpYscaleSet(host_);
    }

    void showWaveSetting() override { subDispWaveSetting(); }
    void afterRun() override { subGrpAfter(); }
    void raiseSidePanels() override { mon::raiseSidePanels(host_); }
    void raiseSidePanelsNow() override { host_.raiseSidePanels(); }

    QString activeUnitText() override
    {
        FrmGrpA* active = mon::activeGrpWindow();
        return active && active->lblTani ? active->lblTani->caption() : QString();
    }

    void setActiveWaveOffset(int wave, double offset) override
    {
        if (FrmGrpA* active = mon::activeGrpWindow(); active && active->actGrp1())
            active->actGrp1()->SetGraphOffset(static_cast<int32_t>(wave), offset);
    }

    void showLoadedLayout(const wave::LoadedLayout& layout) override { wave::showLoadedLayout(layout); }
    void finishWaveLoad() override { wave::finishLoadInWindows(host_); }

private:
    mon::GraphScreenHost& host_;
};

} // namespace

void mon::provideGraphService(GraphScreenHost& host)
{
    // Made anew for each registration, with the host it hands in.
    static std::unique_ptr<GraphScreenService> service;
    service = std::make_unique<GraphScreenService>(host);
    shell::provideService<mon::GraphService>(service.get());
}
