#include "monitoring/graph/graph_window.h"

#include "frame/core/user_numbers.h"
#include "frame/shell/graph_control_failure.h"
#include "frame/shell/main_window_globals.h"
#include "frame/core/interface_state.h"
#include "frame/core/language_library.h"
#include "frame/core/messages.h"
#include "frame/core/own_strings.h"
#include "frame/config/app_config.h"
#include "frame/config/view_file_globals.h"
#include "monitoring/shared/graph/graph_model.h"
#include "frame/shell/screen_switching.h"
#include "frame/shell/window_layout.h"
#include "link/system_image.h"
#include "monitoring/graph/graph_blocks.h"
#include "monitoring/graph/graph_chart_widget.h"
#include "monitoring/graph/graph_display.h"
#include "monitoring/shared/graph/graph_panel_model.h"
#include "monitoring/shared/graph/graph_scale.h"
#include "monitoring/graph/graph_info_panels.h"
#include "monitoring/graph/graph_panels.h"
#include "monitoring/shared/graph/graph_state.h"
#include "platform/com/igraph.h"
#include "platform/controls/control_util.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/command_button.h"
#include "platform/controls/label.h"
#include "platform/controls/line_shape.h"
#include "platform/controls/mdi_main_form.h"
#include "platform/controls/picture_box.h"
#include "platform/controls/scroll_bar.h"
#include "platform/controls/focus_hold.h"
#include "platform/controls/focus_order.h"
#include "platform/vb_number.h"
#include "texts/form_texts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <algorithm>
#include <array>
#include <cmath>
#include <exception>

namespace {

std::array<QPointer<FrmGrpA>, kGrpWindowCount>& windows()
{
    static std::array<QPointer<FrmGrpA>, kGrpWindowCount> list;
    return list;
}

// The design sizes in pixels: the window, and the plot inside it.
constexpr int kDesignWidth = 617;
constexpr int kDesignHeight = 515;
constexpr int kPlotLeft = 68;
constexpr int kPlotTop = 31;
constexpr int kPlotWidth = 500;
constexpr int kPlotHeight = 310;
constexpr int kScrollHeight = 17;
// The share of the design plot's height a collapsed judgement strip leaves to the plot.
constexpr double kCollapsedStripRoom = 0.3;
constexpr int kLabelWidth = 62;
constexpr int kLabelHeight = 15;
constexpr int kLegendEntries = 8;
constexpr int kLegendStep = 60;    // pixels from one legend entry to the next
constexpr int kLegendLine = 20;    // length of a legend line
constexpr int kFrameEdge = 2;      // thickness of the frame edges above and left of the plot
constexpr uint32_t kFrameEdgeColour = 0x808080;

// HIMETRIC extents the window's form holds for its two graph controls: 500 x 300 and
// 500 x 100 pixels.
constexpr uint32_t kGraphWidthHimetric = 13229;
constexpr uint32_t kPlotHeightHimetric = 7937;
constexpr uint32_t kStripHeightHimetric = 2646;

size_t index(int n)
{
    return static_cast<size_t>(std::clamp(n, 0, kGrpWindowCount - 1));
}

ctl::Label* makeLabel(ctl::ControlArray<ctl::Label>& array, int i, const QString& caption, QWidget* parent)
{
    auto* label = new ctl::Label(array.name(), caption, parent);
    array.add(i, label);
    return label;
}

// The row label of an output in the colour chart: the language library names the first
// outputs; later ones are composed alike.
QString outputRowText(int output)
{
    constexpr long kOutputRowTextFirst = 11556;
    constexpr int kOutputRowTextCount = 20;
    if (output >= 0 && output < kOutputRowTextCount)
        return fncFenwickLoadResString(kOutputRowTextFirst + output);
    return fnkLoadAppString(2) + plat::vbStr(static_cast<int64_t>(output) + 1);
}

} // namespace

FrmGrpA::FrmGrpA(mon::GraphModel& model, const lnk::SystemImage& image, int formNo, ctl::MdiMainForm* mainWindow,
                 shell::GraphControlFailureReport* graphFailures)
    : ctl::Form(QStringLiteral("frmGrp_A"), mainWindow), Form_No(formNo), model_(model), image_(image)
{
    setCaption(QStringLiteral("Graph"));
    move(0, 0, kDesignWidth * 15.0, kDesignHeight * 15.0);

    // The frame edges come first so that the plot and its scroll bar lie above them.
    pic3DT = new ctl::PictureBox(QStringLiteral("pic3DT"), this);
    pic3DT->setBackColor(kFrameEdgeColour);
    pic3DL = new ctl::PictureBox(QStringLiteral("pic3DL"), this);
    pic3DL->setBackColor(kFrameEdgeColour);
    pic3DT->setGeometry(kPlotLeft - kFrameEdge, kPlotTop - kFrameEdge, kPlotWidth + 4, kFrameEdge);
    pic3DL->setGeometry(kPlotLeft - kFrameEdge, kPlotTop - kFrameEdge, kFrameEdge, kPlotHeight + kScrollHeight + 4);
    picGrp1 = new ctl::PictureBox(QStringLiteral("picGrp1"), this);
    picGrp1->setBackColor(0x000000);
    picGrp1->setGeometry(kPlotLeft, kPlotTop, kPlotWidth, kPlotHeight);
    Chart2D1 = new TrendChartWidget(picGrp1);
    Chart2D1->setGeometry(0, 0, kPlotWidth, kPlotHeight);
    scrollGrp = new ctl::ScrollBar(QStringLiteral("scrollGrp"), Qt::Horizontal, this);
    scrollGrp->setMin(1);
    scrollGrp->setMax(16);
    scrollGrp->setValue(16);
    scrollGrp->setGeometry(kPlotLeft, kPlotTop + kPlotHeight, kPlotWidth, kScrollHeight);
    picGrp2 = new ctl::PictureBox(QStringLiteral("picGrp2"), this);
    // The judgement strip has no height of its own in the design; every window collapses
    // it to one pixel when it is first sized.
    picGrp2->setScaleUnit(ctl::ScaleUnit::Pixels);
    picGrp2->setGeometry(kPlotLeft, kPlotTop + kPlotHeight + kScrollHeight, kPlotWidth, 0);
    picGrp2->setVisible(false);

    for (int i = 0; i < 5; ++i) {
        ctl::Label* y = makeLabel(lblScaleY, i, QString(), this);
        y->setAlignment(1);
        Line16.add(i, new ctl::LineControl(Line16.name(), this, ctl::ScaleUnit::Pixels));
        ctl::setDecorative(Line16(i));   // a tick of the scale, nothing to read
        makeLabel(lblCH, i, QString(), this)->setVisible(false);
        makeLabel(lblDragPoint, i, QString(), this)->setVisible(false);
    }
    for (int i = 0; i < 6; ++i)
        makeLabel(lblScaleX, i, QString(), this)->setAlignment(2);
    for (int i = 3; i <= 4; ++i)
        makeLabel(lblDragLength, i, QString(), this)->setVisible(false);
    for (int i = 0; i < 4; ++i)
        makeLabel(lblOnOff, i, QString(), this)->setVisible(false);
    for (int i = 0; i < kLegendEntries; ++i) {
        auto* line = new ctl::LineControl(linChanel.name(), this, ctl::ScaleUnit::Pixels);
        linChanel.add(i, line)->setVisible(false);
        ctl::setDecorative(line);   // the legend's colour line beside its channel
        makeLabel(lblChanel, i, QStringLiteral(":ch") + plat::vbStr(static_cast<int64_t>(i) + 1), this)->setVisible(false);
    }

    CmbUnit = new ctl::ComboBox(QStringLiteral("CmbUnit"), ctl::ComboBox::DropdownList, this);
    CmbUnit->setGeometry(kPlotLeft - 2, 4, 90, 22);
    cmbWaveSelect = new ctl::ComboBox(QStringLiteral("cmbWaveSelect"), ctl::ComboBox::DropdownList, this);
    cmbWaveSelect->setVisible(false);
    cmdWaveClr = new ctl::CommandButton(QStringLiteral("cmdWaveClr"), QString(), this);
    cmdWaveClr->setVisible(false);
    cmdStart = new ctl::CommandButton(QStringLiteral("cmdStart"), QString(), this);
    cmdStart->setVisible(false);
    lblTani = new ctl::Label(QStringLiteral("lblTani"), QString(), this);
    lblTani->setVisible(false);
    lblHold = new ctl::Label(QStringLiteral("lblHold"), QString(), this);
    lblHold->setVisible(false);

    // The two graph controls, created through the registry and kept hidden. A control
    // that cannot be made is reported with why.
    plat::FailureReason failure;
    if (qcom::failed(qcom::createHostedGraph(this, qcom::defaultGraphState(kGraphWidthHimetric, kPlotHeightHimetric, 0),
                                             &act1_, &failure)) && graphFailures)
        graphFailures->graphControlFailed(failure);
    if (qcom::failed(qcom::createHostedGraph(this, qcom::defaultGraphState(kGraphWidthHimetric, kStripHeightHimetric, 1),
                                             &act2_, &failure)) && graphFailures)
        graphFailures->graphControlFailed(failure);
    for (QWidget* control : {act1_.window, act2_.window})
        if (control)
            control->setVisible(false);

    setProperty("Form_No", Form_No);
    windows()[index(Form_No)] = this;
    viewEntry_.emplace(Form_No, *this);

    onLoad = [this] {
        try {
            shell::activeGraphNumber = Form_No;
            GetFormNo = 0;
            runFormTexts();
            if (gIntWaveNumber == 0)
                gIntWaveNumber = 1;
            if (image_.gLngOnline == 0 && actGrp1())
                actGrp1()->put_pdblKeisu(10000);
            gClsGraph.setPrpChartObj(&Chart2D1->model());
            gClsGraph.setPrpBackColor(0xC0FFFF);
            gClsGraph.setPrpChartKind(static_cast<enmChartKind>(gIntGrpType == 1 ? ChartColor : ChartHiLo));
            for (int i = 0; i < 5; ++i)
                lblScaleY(i)->setVisible(gIntGrpType == 0);
            setRowLabels(0);
            showScaleLabels();
            subDispTimeAxis();
            if (FrmGrpSetting* panel = mon::grpSetting())
                panel->showScalePage(gIntGrpType == 0);
        } catch (const std::exception& error) {
            subReportError(error);
        }
    };
    onActivate = [this] { onActivated(); };
    // A window left with its caption above the screen comes back within reach.
    onDeactivate = [this] {
        if (windowState() == ctl::kVbNormal && top() < 0)
            setTop(0);
    };
    onResize = [this] { onResized(); };
    onQueryUnload = [this](int& cancel, int unloadMode) {
        if (unloadMode != ctl::kVbFormControlMenu)
            return;
        int visibleCount = 0;
        for (int n = 0; n < kGrpWindowCount; ++n)
            if (FrmGrpA* w = mon::grpWindow(n); w && w->visible())
                ++visibleCount;
        if (visibleCount <= 1 && model_.run.sensorPanel.Now_Getting_Data != 0)
            cancel = 1;
    };
    onUnload = [this](int& cancel) {
        cancel = 1;
        onClosedByUser();
    };
    scrollGrp->onChange = [this] { onScrollChange(); };
    CmbUnit->onClick = [this] { subSetGrpUnit(); };
    // A unit the user chose stays the window's, whatever output it shows later.
    QObject::connect(CmbUnit, &QComboBox::activated, CmbUnit,
                     [this] { model_.axes.unitSetByUser[static_cast<size_t>(index(Form_No))] = true; });
    cmbWaveSelect->onClick = [this] { mon::redrawWindow(model_, *this, 255); };
}

FrmGrpA::~FrmGrpA() = default;

void FrmGrpA::onActivated()
{
    try {
        shell::activeGraphNumber = Form_No;
        onMadeActive();
        // The first graph window activated from another screen makes the graph the
        // current screen.
        if (isActiveForm() && gBytScreenMode != 2) {
            if (fnkCompareConfig10() == -1)
                fnkMessageBox(20507, vbInformation);
            gBytScreenMode = 2;
            if (windowState() == ctl::kVbMaximized) {
                if (isVisible())
                    QCoreApplication::processEvents();
                subGrpWindowLayout();
                if (isVisible())
                    QCoreApplication::processEvents();
            }
            // A maximised window leaves the panel column in view: the graph's panels
            // stand there beside it as beside a normal one.
            if (windowState() != ctl::kVbMinimized)
                subActivateScreen(2);
        }
        core::lowerSideWindowsRaised();
        if (FrmGrpSetting* panel = mon::grpSetting())
            panel->showScalePage(gIntGrpType == 0);
    } catch (const std::exception& error) {
        subReportError(error);
    }
}

void FrmGrpA::onResized()
{
    if (windowState() == ctl::kVbMinimized)
        return;
    const unsigned char mode = gBytScreenMode;
    gBytScreenMode = 2;
    shell::activeGraphNumber = Form_No;
    // No window shows the judgement strip: each collapses it, so that its plot takes the
    // strip's room and the windows of one size show charts of one height.
    picGrp2->setGeometry(picGrp2->x(), picGrp2->y(), picGrp2->width(), 1);
    if (act2_.window)
        act2_.window->setVisible(false);
    picGrp2->setVisible(false);
    for (int i = 0; i < lblOnOff.count(); ++i)
        lblOnOff(i)->setVisible(false);
    if (isVisible())
        QCoreApplication::processEvents();
    subGrpWindowLayout();
    if (isVisible())
        QCoreApplication::processEvents();
    mon::redrawWindow(model_, *this, 255);
    if (isVisible()) {
        // The keyboard goes to the scroll bar (the chart while a run holds the bar),
        // unless it is on a control of this window already: a window resized by the user
        // keeps it there. A screen switch places it itself, once, when the screen stands.
        QWidget* focus = QApplication::focusWidget();
        if (!ctl::FocusHold::active() && (!focus || !isAncestorOf(focus) || !ctl::isTabStop(focus))) {
            if (scrollGrp->isEnabled() && model_.run.sensorPanel.Now_Getting_Data == 0)
                scrollGrp->setFocus();
            else
                Chart2D1->setFocus();
        }
        if (windowState() == ctl::kVbNormal)
            mon::showGraphSidePanels();
    }
    subArrangeOnResize(this, 2);
    gBytScreenMode = mode;
    if (isVisible())
        gAryGrpWindowState[index(Form_No)] = windowState();
}

void FrmGrpA::drawJudgeBars(const std::array<int, 5>& shown, const DrawBlocks& blocks)
{
    picGrp2->cls();
    std::array<bool, 4> rowOn{};
    for (int r = 0; r < 4; ++r)
        rowOn[static_cast<size_t>(r)] = lblOnOff(r)->property("Tag").toInt() == 0;
    for (const mon::JudgeBox& b : mon::judgeBarBoxes(shown, blocks, rowOn)) {
        if (b.top == b.base)
            picGrp2->line(b.x1, b.base, b.x2, b.base, static_cast<ctl::VbColor>(b.colour));
        else
            picGrp2->box(b.x1, b.base, b.x2, b.top, static_cast<ctl::VbColor>(b.colour), true);
    }
}

int FrmGrpA::historyPosition() const
{
    return scrollGrp->value();
}

void FrmGrpA::subGrpWindowLayout()
{
    const double widthPx = width() / 15.0;
    const double heightPx = height() / 15.0;
    // The size factors against the design size (fnkGrpSizeFactor); off the graph screen
    // the window keeps its design proportions.
    const bool graphScreen = gBytScreenMode == 2;
    const double fx = graphScreen ? (widthPx - 117) / kPlotWidth : 1;
    double fy = graphScreen ? (heightPx - 205) / kPlotHeight : 1;
    if (fx <= 0 || fy <= 0)
        return;
    // No window shows the judgement strip: the plot takes the strip's room, also in a
    // window sized while hidden (placed before it is shown), which shows this layout.
    fy += kCollapsedStripRoom;
    const int plotWidth = static_cast<int>(std::lround(kPlotWidth * fx));
    const int plotHeight = static_cast<int>(std::lround(kPlotHeight * fy));
    picGrp1->setGeometry(kPlotLeft, kPlotTop, plotWidth, plotHeight);
    Chart2D1->setGeometry(0, 0, plotWidth, plotHeight);
    scrollGrp->setGeometry(kPlotLeft, kPlotTop + plotHeight, plotWidth, kScrollHeight);
    const int stripTop = kPlotTop + plotHeight + kScrollHeight;
    picGrp2->setGeometry(kPlotLeft, stripTop, plotWidth, picGrp2->height() == 1 ? 1 : 0);
    pic3DT->setGeometry(kPlotLeft - kFrameEdge, kPlotTop - kFrameEdge, plotWidth + 4, kFrameEdge);
    pic3DL->setGeometry(kPlotLeft - kFrameEdge, kPlotTop - kFrameEdge, kFrameEdge,
                        plotHeight + kScrollHeight + picGrp2->height() + 4);
    CmbUnit->move(kPlotLeft - 2, 4);
    placeLabels(kPlotLeft, kPlotTop, plotWidth, plotHeight, stripTop + picGrp2->height());
    gClsGraph.subSetSize(kPlotTop, kPlotLeft, plotHeight, plotWidth);
    if (act2_.window)
        act2_.window->setGeometry(kPlotLeft, stripTop, plotWidth, std::max(1, picGrp2->height()));
}

QSize FrmGrpA::leastSizeWithChart()
{
    // The inverse of the layout above: the plot is (width - 117) wide and at least
    // (height - 205) less a tenth of the design plot high.
    constexpr int kLeastPlotWidth = 5 * kLabelWidth;
    constexpr int kLeastPlotHeight = 4 * (kLabelHeight + 5);
    const int width = kDesignWidth - kPlotWidth + kLeastPlotWidth;
    const int height = kDesignHeight - kPlotHeight + kLeastPlotHeight + (kPlotHeight + 9) / 10;
    return {width, height};
}

void FrmGrpA::placeLabels(double plotLeft, double plotTop, double plotWidth, double plotHeight, double stripBottom)
{
    const double top = plotTop + 2;
    const double d = std::round(plotHeight / 4);
    for (int k = 0; k < 5; ++k) {
        const double line = k == 4 ? top + plotHeight : top + k * d;
        const double labelLeft = plotLeft - kLabelWidth - 4;
        lblScaleY(k)->setGeometry(static_cast<int>(labelLeft), static_cast<int>(line - kLabelHeight), kLabelWidth,
                                  kLabelHeight);
        Line16(k)->setPoints(labelLeft, line, plotLeft - kFrameEdge, line);
    }
    const double x0 = plotLeft - kLabelWidth / 2.0;
    const double x5 = plotLeft + plotWidth - kLabelWidth / 2.0;
    const double dx = std::round((x5 - x0) / 5);
    for (int i = 0; i < 6; ++i) {
        const double x = i == 5 ? x5 : x0 + i * dx;
        lblScaleX(i)->setGeometry(static_cast<int>(x), static_cast<int>(stripBottom + 2), kLabelWidth, kLabelHeight);
    }
    // The legend stands 6 pixels below the time labels, one entry after the other.
    const double legendY = stripBottom + 2 + kLabelHeight + 6;
    for (int i = 0; i < linChanel.count(); ++i) {
        const double x = plotLeft + i * kLegendStep;
        linChanel(i)->setPoints(x, legendY, x + kLegendLine, legendY);
        lblChanel(i)->setGeometry(static_cast<int>(x + kLegendLine + 2), static_cast<int>(legendY - kLabelHeight / 2.0),
                                  kLegendStep - kLegendLine - 4, kLabelHeight);
    }
    const int rows = lblCH.count();
    for (int i = 0; i < rows; ++i) {
        const double rowTop = plotTop + plotHeight / rows * (rows - 1 - i) + plotHeight / rows / 2 - kLabelHeight / 2.0;
        lblCH(i)->setGeometry(static_cast<int>(plotLeft - kLabelWidth - 4), static_cast<int>(rowTop), kLabelWidth,
                              kLabelHeight);
    }
}

void FrmGrpA::subDispTimeAxis()
{
    std::array<double, 6> labels{};
    if (!mon::timeAxisLabels(model_, model_.settings.gLngScaleX, scrollGrp->value(), model_.buffers().gLngPlotBlockCount, model_.run.sensorPanel.piScaleFlag, labels)) {
        subReportError(QStringLiteral("Division by zero"));
        return;
    }
    model_.axes.gDblTimePerDiv = fnkGetScale(model_, model_.settings.gLngScaleX) / 10.0;
    for (int i = 0; i < 6; ++i) {
        model_.axes.gAryTimeAxisValue[index(Form_No)][static_cast<size_t>(i)] = labels[static_cast<size_t>(i)];
        lblScaleX(i)->setCaption(mon::timeLabelText(labels[static_cast<size_t>(i)], QStringLiteral("s")));
    }
}

void FrmGrpA::showScaleLabels()
{
    const std::array<double, 5> values = mon::applyYScale(model_, Form_No);
    const size_t w = index(Form_No);
    if (actGrp1()) {
        actGrp1()->put_pdblScaleYTop(model_.settings.gAryScaleYTop[w]);
        actGrp1()->put_pdblScaleYBot(model_.settings.gAryScaleYBot[w]);
    }
    for (int i : {2, 1, 0, 3, 4})
        lblScaleY(i)->setCaption(fnkScaleLabelText(values[static_cast<size_t>(i)]));
    // While no run goes on the chart follows the labels at the top and bottom.
    if (!model_.run.sensorPanel.running)
        gClsGraph.subReScaleY(values[0], values[4]);
}

void FrmGrpA::subSetGrpUnit()
{
    try {
        const size_t w = index(Form_No);
        model_.axes.gAryUnitText[w].clear();
        gAryGraphUnit[w] = CmbUnit->listIndex();
        if (CmbUnit->text() != fncFenwickLoadResString(1571))
            model_.axes.gAryUnitText[w] = CmbUnit->text();
        lblTani->setCaption(model_.axes.gAryUnitText[w]);
        onUnitChanged(model_.axes.gAryUnitText[w]);
    } catch (const std::exception& error) {
        subReportError(error);
    }
}

int FrmGrpA::fnkWaveClr(int flag)
{
    try {
        if (flag == -1 && fnkMessageBox(11812, vbYesNo | vbQuestion) == vbNo)
            return 0;
        onWavesCleared();
        for (qcom::IGraph* control : {actGrp1(), actGrp2()}) {
            if (!control)
                continue;
            control->Cls(qcom::VARIANT_TRUE);
            control->SetDispOnOff(2, qcom::VARIANT_FALSE);
        }
        mon::setCursorGrid(model_, image_);
        return -1;
    } catch (const std::exception& error) {
        subReportError(error);
        return 0;
    }
}

int FrmGrpA::setRowLabels(int counter)
{
    int k = counter;
    bool ended = false;
    for (int i = 0; i < lblCH.count(); ++i) {
        ctl::Label* label = lblCH(i);
        const int out = !ended && k < kGrpWaveSlots ? model_.settings.gAryTargetOut[static_cast<size_t>(k)] : -1;
        if (out < 0) {
            ended = true;
            label->setCaption(QString());
            label->setVisible(false);
            continue;
        }
        label->setCaption(outputRowText(out));
        label->setVisible(gIntGrpType == 1);
        ++k;
    }
    return k;
}

void FrmGrpA::setRunLocked(bool locked)
{
    if (locked)
        scrollGrp->setValue(16);
    scrollGrp->setEnabled(!locked);
    CmbUnit->setEnabled(!locked);
    for (int i = 0; i < lblDragPoint.count(); ++i)
        lblDragPoint(i)->setEnabled(!locked && i != 1);
}

void FrmGrpA::onScrollChange()
{
    try {
        if (shell::activeGraphNumber != Form_No) {
            shell::activeGraphNumber = Form_No;
            onMadeActive();
        }
        mon::redrawWindow(model_, *this, -1);
        model_.buffers().gLngPlotBlockCount = mon::plotBlockCountFromRing(model_);
        subDispTimeAxis();
    } catch (const std::exception& error) {
        subReportError(error);
    }
}

void FrmGrpA::runFormTexts()
{
    subSetFormTexts(QStringLiteral("frmGrp_A"), image_, static_cast<int16_t>(Form_No));
    if (image_.gLngOnline != 0)
        return;
    // Offline the markers and the run button are hidden and the thresholds not drawn. The
    // marker lines and the hysteresis shapes (shpHiss) are the graph control's own lines
    // and bands, not controls of the window.
    for (int i = 0; i < 3; ++i)
        lblDragPoint(i)->setVisible(false);
    cmdStart->setEnabled(false);
    cmdStart->setVisible(false);
    if (qcom::IGraph* act = actGrp1()) {
        act->put_H_OnOff(qcom::VARIANT_FALSE);
        act->put_L_OnOff(qcom::VARIANT_FALSE);
        act->put_P_OnOff(qcom::VARIANT_FALSE);
    }
    cmbWaveSelect->clear();
    cmbWaveSelect->addItem(QStringLiteral("All Waves"));
    cmbWaveSelect->addItem(QStringLiteral("Wave0"));
    cmbWaveSelect->setListIndex(1);
    cmbWaveSelect->setVisible(false);
    cmdWaveClr->setVisible(false);
}

void FrmGrpA::placeMarker(int k, double value)
{
    if (image_.gLngOnline == 0)
        return;
    if (qcom::IGraph* act = actGrp1()) {
        act->put_pdblKeisu(model_.run.gAryWaveFactor[0]);
        if (k == 0) {
            act->put_H_line(value * model_.run.gAryWaveFactor[0]);
            act->put_H_HisWidth(0);
        } else {
            act->put_L_line(value * model_.run.gAryWaveFactor[0]);
            act->put_L_HisWidth(0);
        }
    }
    mon::redrawWindow(model_, *this, 255);
    lblDragPoint(k)->setToolTip(fncFenwickLoadResString(k == 0 ? 1713 : 1715) + QStringLiteral(": ") + core::shownNumber(value));
}

FrmGrpA* mon::grpWindow(int n)
{
    if (n < 0 || n >= kGrpWindowCount)
        return nullptr;
    return windows()[static_cast<size_t>(n)].data();
}

FrmGrpA* mon::activeGrpWindow()
{
    return mon::grpWindow(shell::activeGraphNumber);
}

FrmGrpA* mon::createGrpWindow(mon::GraphModel& model, const lnk::SystemImage& image, int n, ctl::MdiMainForm* mainWindow,
                              shell::GraphControlFailureReport* graphFailures)
{
    if (FrmGrpA* existing = mon::grpWindow(n))
        return existing;
    return new FrmGrpA(model, image, n, mainWindow, graphFailures);
}
