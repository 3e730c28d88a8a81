#pragma once
#include <QSize>
// frmGrp_A: one of the five graph windows. It shows the trend of its wave in the chart
// control, five vertical-scale labels, six time labels, the history scroll bar and the
// unit box, and hosts the two hidden graph controls (the main plot and the judgement
// strip) that it keeps in step through IGraph.
#include "frame/config/view_file_globals.h"
#include "monitoring/graph/graph_chart_model.h"
#include "monitoring/graph/graph_redraw.h"
#include "monitoring/shared/graph/graph_state.h"
#include "platform/com/graph_host.h"
#include "platform/controls/control_array.h"
#include "platform/controls/form.h"

#include <algorithm>
#include <optional>

class TrendChartWidget;

namespace shell {
class GraphControlFailureReport;
}
namespace ctl {
class ComboBox;
class CommandButton;
class Label;
class LineControl;
class MdiMainForm;
class PictureBox;
class ScrollBar;
}

class FrmGrpA : public ctl::Form, public mon::GraphWindowView {
public:
    // graphFailures, when given, is told why a graph control could not be made; image is
    // the amplifier system's state the window shows (it outlives the window).
    FrmGrpA(mon::GraphModel& model, const lnk::SystemImage& image, int formNo, ctl::MdiMainForm* mainWindow,
            shell::GraphControlFailureReport* graphFailures = nullptr);
    ~FrmGrpA() override;

    const int Form_No;
    int GetFormNo = 0;          // -1 once the screen switch gave the window its caption
    clsChart2D gClsGraph;
    int iCurentWave = 0;
    int32_t lUpDataCnt = 0;

    TrendChartWidget* Chart2D1 = nullptr;
    ctl::PictureBox* picGrp1 = nullptr;
    ctl::PictureBox* picGrp2 = nullptr;
    ctl::ScrollBar* scrollGrp = nullptr;
    ctl::ComboBox* CmbUnit = nullptr;
    ctl::ComboBox* cmbWaveSelect = nullptr;
    ctl::CommandButton* cmdWaveClr = nullptr;
    ctl::CommandButton* cmdStart = nullptr;
    ctl::Label* lblTani = nullptr;
    ctl::Label* lblHold = nullptr;
    ctl::ControlArray<ctl::Label> lblScaleY{QStringLiteral("lblScaleY")};
    // Tick lines of the vertical labels: each label stands on its line, which reaches
    // the plot's left edge.
    ctl::ControlArray<ctl::LineControl> Line16{QStringLiteral("Line16")};
    // The frame edges above and left of the plot (with the scroll bar and the strip).
    ctl::PictureBox* pic3DT = nullptr;
    ctl::PictureBox* pic3DL = nullptr;
    ctl::ControlArray<ctl::Label> lblScaleX{QStringLiteral("lblScaleX")};
    ctl::ControlArray<ctl::Label> lblCH{QStringLiteral("lblCH")};
    ctl::ControlArray<ctl::Label> lblDragPoint{QStringLiteral("lblDragPoint")};
    ctl::ControlArray<ctl::Label> lblDragLength{QStringLiteral("lblDragLength")};
    ctl::ControlArray<ctl::Label> lblOnOff{QStringLiteral("lblOnOff")};
    // Legend of the multi-channel graphs: a line and ":chN" per channel, hidden.
    ctl::ControlArray<ctl::LineControl> linChanel{QStringLiteral("linChanel")};
    ctl::ControlArray<ctl::Label> lblChanel{QStringLiteral("lblChanel")};

    // GraphWindowView
    int formNo() const override { return Form_No; }
    int historyPosition() const override;
    clsChart2D* chart() override { return &gClsGraph; }
    qcom::IGraph* actGrp1() override { return act1_.graph.get(); }
    qcom::IGraph* actGrp2() override { return act2_.graph.get(); }
    const lnk::SystemImage& image() const override { return image_; }
    void refreshTimeAxis() override { subDispTimeAxis(); }
    // subDrawJudgeBars
    void drawJudgeBars(const std::array<int, 5>& shown, const DrawBlocks& blocks) override;

    // Layout of the plot, labels and chart for the window's size (subGrpWindowLayout).
    void subGrpWindowLayout();
    // The least outer size in pixels at which the layout still gives a window its chart:
    // the five scale labels apart and the six time labels side by side, also where the
    // layout gives a window of that size its least plot (a judgement strip shown).
    static QSize leastSizeWithChart();
    // Live time axis of this window.
    void subDispTimeAxis();
    // Vertical labels and top/bottom of this window's scale (grpYscaleSet on it).
    void showScaleLabels();
    // Unit text from the unit box (subSetGrpUnit).
    void subSetGrpUnit();
    // Clears the shown wave on both graph controls (flag -1 asks first).
    int fnkWaveClr(int flag);
    // The row labels of the colour chart from the outputs drawn, counting on from
    // `counter` (the outputs of earlier windows); returns the counter after this window.
    int setRowLabels(int counter);
    // The window's controls that the acquisition locks.
    void setRunLocked(bool locked);
    // The window's texts; offline also the markers and the run button hidden and the
    // thresholds not drawn.
    void runFormTexts();
    // Marker k (0 the upper threshold, 2 the lower) at value on the main plot, with its
    // tooltip; online only (subPlaceMarker: the plot's marker line is linDragPoint(k), and
    // no hidden value box txtDragPoint is needed).
    void placeMarker(int k, double value);

    // What the graph screen that made the window does when the window becomes the active
    // one, when the user closes it, when its shown waves are cleared and when its unit
    // text changes.
    ctl::Event<void()> onMadeActive;
    ctl::Event<void()> onClosedByUser;
    ctl::Event<void()> onWavesCleared;
    ctl::Event<void(const QString&)> onUnitChanged;

private:
    void onActivated();
    void onResized();
    void placeLabels(double plotLeft, double plotTop, double plotWidth, double plotHeight, double stripBottom);
    void onScrollChange();
    // The graph's model the window shows (it outlives the window).
    mon::GraphModel& model_;
    const lnk::SystemImage& image_;
    qcom::HostedGraph act1_;
    qcom::HostedGraph act2_;
    // The window's place in the redraw, taken once its controls are made; declared last so
    // that it goes first.
    std::optional<mon::WindowViewEntry> viewEntry_;
};

// The graph window of number n, once it exists.
namespace mon {
FrmGrpA* grpWindow(int n);
// The active graph window (gObjActiveGrp), once it exists.
FrmGrpA* activeGrpWindow();
// Makes graph window n (once) as a child of the main window; graphFailures, when given, is
// told why its graph control could not be made. The graph screen binds its events
// (GraphScreen::window).
FrmGrpA* createGrpWindow(mon::GraphModel& model, const lnk::SystemImage& image, int n, ctl::MdiMainForm* mainWindow,
                         shell::GraphControlFailureReport* graphFailures = nullptr);

// f on each graph window made, and on each of the windows in use (gIntGrpWindowCount).
template <typename F>
void forEachGrpWindow(F&& f)
{
    for (int n = 0; n < kGrpWindowCount; ++n)
        if (FrmGrpA* w = grpWindow(n))
            f(*w);
}
template <typename F>
void forGrpWindowsInUse(F&& f)
{
    for (int n = 0; n < std::min(gIntGrpWindowCount, kGrpWindowCount); ++n)
        if (FrmGrpA* w = grpWindow(n))
            f(*w);
}
} // namespace mon
