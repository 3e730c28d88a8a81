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

namespace {

class GraphScreenService : public mon::GraphService {
public:
    bool running() override { return mon::graphRunning(); }
    void stopRun() override { mon::stopGraphRun(); }
    void restartTimer() override { tmrgrpData_TimerOnOff(0); }
    void clearData() override { subGrapInit(); }
    void startStop() override { subGrpStart(); }
    void stepScaleY(int direction) override { mon::scaleStep(direction); }
    void stepCentre(int direction) override { mon::centreStep(direction); }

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
        grpYscaleSet();
    }

    void showWaveSetting() override { subDispWaveSetting(); }
    void afterRun() override { subGrpAfter(); }
    void raiseSidePanels() override { mon::raiseSidePanels(); }
    void raiseSidePanelsNow() override { mon::graphScreenHost().raiseSidePanels(); }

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
    void finishWaveLoad() override { wave::finishLoadInWindows(); }
};

} // namespace

void mon::provideGraphService()
{
    static GraphScreenService service;
    shell::provideService<mon::GraphService>(&service);
}
