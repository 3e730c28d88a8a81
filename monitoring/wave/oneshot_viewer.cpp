/*
 * Provides the one-shot viewer window, which loads a one-shot file and shows five draw blocks at a
 * time on a hosted graph control, with value cursors and time cursors. GraphAppInit asks the user
 * and opens a file dialog; loadOneShotFile parses the file, builds the blocks, copies the file's
 * scales into the window and scrolls so that the trigger's divisions come first. grpYscaleSet
 * snaps the centre, derives top and bottom from it and redraws, and each scale change goes through
 * it before the cursor lines are redrawn. Cursor values come from the global cursor arrays when
 * the window is next activated, and only OK writes them back. viewer keeps a single instance, made
 * again when the graph service or image it was made with changes.
 */
#include "monitoring/wave/oneshot_viewer.h"

#include "frame/config/setting_ini.h"
#include "frame/config/view_file_globals.h"
#include "monitoring/shared/graph/graph_model.h"
#include "frame/core/common_helpers.h"
#include "frame/core/user_numbers.h"
#include "frame/core/globals_text.h"
#include "frame/core/messages.h"
#include "frame/shell/graph_control_failure.h"
#include "link/image_defaults.h"
#include "link/system_image.h"
#include "monitoring/shared/graph/graph_dialogs.h"
#include "monitoring/shared/graph/graph_panel_model.h"
#include "monitoring/shared/graph/graph_scale.h"
#include "monitoring/shared/graph/graph_state.h"
#include "monitoring/shared/monitoring_services.h"
#include "monitoring/wave/wave_file_lines.h"
#include "monitoring/wave/wave_state.h"
#include "platform/com/variant.h"
#include "platform/controls/command_button.h"
#include "platform/controls/file_dialogs.h"
#include "platform/controls/frame.h"
#include "platform/controls/label.h"
#include "platform/controls/picture_box.h"
#include "platform/controls/scroll_bar.h"
#include "platform/controls/text_box.h"
#include "platform/controls/up_down_button.h"
#include "platform/paths.h"
#include "platform/vb_error.h"
#include "platform/vb_number.h"
#include "texts/form_texts.h"
#include "lang/message_ids.h"

#include <QApplication>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include <algorithm>

// GraphAppInit loads a file only while this is 0.
int gIntAppSource = 0;
// formActivate reads at most four of these cursors, and leave(true) writes their values back.
std::vector<AppCursor> gAryAppValueCursors;
std::vector<AppCursor> gAryAppTimeCursors;
// This is set to the start time of each file that loads.
SYSTEMTIME gTypOneShotStart;

void oneshot::resetViewerGlobals()
{
    gIntAppSource = 0;
    gAryAppValueCursors.clear();
    gAryAppTimeCursors.clear();
    gTypOneShotStart = SYSTEMTIME{};
}

namespace {

// The scale labels left of the plot hold a value of ten characters ("-19999.005");
// the window is wider by as much as the plot moved right.
constexpr int kPlotLeft = 90;
constexpr int kWindowWidth = 739;
constexpr int kWindowHeight = 515;
constexpr int kPlotTop = 24;
constexpr int kPlotWidth = 500;
constexpr int kPlotHeight = 300;
constexpr int kCursors = 4;
constexpr uint32_t kBlue = 0xFF0000;     // (0, 0, 255) as an OLE colour
constexpr uint32_t kOrange = 33023;      // the trigger cursor
// The trigger cursor uses the index after the four user cursors and is drawn in orange.
constexpr int kTriggerCursor = 4;
// While a value cursor is set, the graph's factor is switched to this one and then set back to the
// wave factor.
constexpr double kCursorFactor = 10000;

QString labelText(double value)
{
    return fnkScaleLabelText(value);
}

qcom::Variant blockArray(const oneshot::Block& block)
{
    // For each point, column 0 holds the data and column 1 the head.
    auto array = std::make_shared<qcom::SafeArray>(std::vector<qcom::SafeArray::Bound>{{0, oneshot::kBlockPoints}, {0, 2}});
    for (int32_t i = 0; i < oneshot::kBlockPoints; ++i) {
        array->put({i, 0}, block.data[static_cast<size_t>(i)]);
        array->put({i, 1}, block.head[static_cast<size_t>(i)]);
    }
    return qcom::Variant::fromArray(array);
}

// The unit of the graph's active window; none for "none".
QString shownUnit(const QString& unit)
{
    // The "none" text in the resource language stands for no unit.
    return unit == fncFenwickLoadResString(msg::kNone) ? QString() : unit;
}

} // namespace

FrmGrpApp::FrmGrpApp(wave::ShownFile& shown, mon::GraphService& graph, const lnk::SystemImage& image,
                     shell::GraphControlFailureReport* graphFailures)
    : ctl::Form(QStringLiteral("frmGrpApp")), shown_(shown), graph_(graph), image_(image)
{
    setCaption(QStringLiteral("Graph"));
    setBorderStyle(ctl::kVbFixedSingle);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    setFixedSize(kWindowWidth, kWindowHeight);

    picGrp1 = new ctl::PictureBox(QStringLiteral("picGrp1"), this);
    picGrp1->setGeometry(kPlotLeft, kPlotTop, kPlotWidth, kPlotHeight);
    // The picture box keeps the plot's place but stays hidden; the hosted graph control draws the
    // plot.
    picGrp1->setVisible(false);
    plat::FailureReason failure;
    // A failure is reported only when a report object is given. act_.window may then be null, and
    // every graph call checks actGrp1() first.
    if (qcom::failed(qcom::createHostedGraph(this, qcom::defaultGraphState(13229, 7937, 0), &act_, &failure))
        && graphFailures)
        graphFailures->graphControlFailed(failure);
    if (act_.window) {
        act_.window->setGeometry(kPlotLeft, kPlotTop, kPlotWidth, kPlotHeight);
        act_.window->setAccessibleName(QStringLiteral("ActGrp1"));
        act_.window->setAccessibleDescription(QStringLiteral("ActGrp1"));
        act_.window->setVisible(true);
        // The filter lets a show or resize of the control trigger a redraw after its next paint.
        act_.window->installEventFilter(this);
    }
    for (int i = 0; i < 5; ++i) {
        auto* l = lblScaleY.add(i, new ctl::Label(lblScaleY.name(), QString(), this));
        l->setAlignment(1);
        // The five Y labels sit at quarter heights of the plot, every 75 pixels, each raised by 8
        // so it is centred on its line.
        l->setGeometry(2, kPlotTop + i * kPlotHeight / 4 - 8, kPlotLeft - 18, 16);
    }
    for (int i = 0; i < 6; ++i) {
        auto* l = lblScaleX.add(i, new ctl::Label(lblScaleX.name(), QString(), this));
        l->setAlignment(2);
        l->setGeometry(kPlotLeft + i * kPlotWidth / 5 - 40, kPlotTop + kPlotHeight + 22, 80, 16);
    }
    // Each cursor has a handle left of the plot for its value and one below it for its time; the
    // handles stay hidden until formActivate shows those in use.
    for (int i = 0; i < kCursors; ++i) {
        const QString n = plat::vbStr(int64_t{i + 1});
        auto* column = lblDragLengthColumn.add(i, new ctl::Label(lblDragLengthColumn.name(), n, this));
        column->setGeometry(kPlotLeft - 14, kPlotTop, 12, 14);
        column->setBackColor(0xFF8080);
        column->setVisible(false);
        column->installEventFilter(this);
        auto* row = lblDragLengthRow.add(i, new ctl::Label(lblDragLengthRow.name(), n, this));
        row->setGeometry(kPlotLeft, kPlotTop + kPlotHeight + 4, 12, 14);
        row->setBackColor(0xFF8080);
        row->setVisible(false);
        row->installEventFilter(this);
        lblXDataName.add(i, new ctl::Label(lblXDataName.name(), QString(), this))
            ->setGeometry(kPlotLeft + kPlotWidth + 14, kPlotTop + i * 44, 130, 16);
        auto* value = lblValue.add(i, new ctl::Label(lblValue.name(), QString(), this));
        value->setBorderStyle(1);
        value->setGeometry(kPlotLeft + kPlotWidth + 14, kPlotTop + i * 44 + 18, 130, 20);
        lblYDataName.add(i, new ctl::Label(lblYDataName.name(), QString(), this))
            ->setGeometry(kPlotLeft + i * 125, kPlotTop + kPlotHeight + 44, 120, 16);
        auto* time = lblCurData.add(i, new ctl::Label(lblCurData.name(), QString(), this));
        time->setBorderStyle(1);
        time->setGeometry(kPlotLeft + i * 125, kPlotTop + kPlotHeight + 62, 120, 20);
    }
    scrollGrp = new ctl::ScrollBar(QStringLiteral("scrollGrp"), Qt::Horizontal, this);
    scrollGrp->setMin(1);
    // Five blocks are shown at a time, so value 21 shows blocks 21 to 25, the highest block
    // buildBlocks makes.
    scrollGrp->setMax(21);
    scrollGrp->setValue(1);
    scrollGrp->setVisible(false);

    fraScale = new ctl::Frame(QStringLiteral("fraScale"), QString(), this);
    fraScale->setGeometry(8, 416, 470, 90);
    mon::VerticalScaleLayout scale;
    scale.heightCaption = {10, 12, 150, 16};
    scale.height = {10, 32, 120, 22};
    scale.heightButton = {132, 32, 18, 22};
    scale.centreCaption = {170, 12, 150, 16};
    scale.centre = {170, 32, 110, 22};
    scale.centreButton = {282, 32, 18, 22};
    scale.input = {170, 58, 130, 24};
    scale.inputCaption = QStringLiteral("Offset INPUT");
    scale.framedValues = true;
    scale.heightAlignment = 2;
    scale.centreAlignment = 1;
    mon::makeVerticalScaleControls(*this, fraScale, scale);
    // The unit beside the centre keeps its place among the frame's children, before the
    // input button.
    auto* unit = lblOffsetmm.add(0, new ctl::Label(lblOffsetmm.name(), QString(), fraScale));
    unit->setGeometry(304, 36, 50, 16);
    unit->stackUnder(cmd_Offset);
    lblTani = new ctl::Label(QStringLiteral("lblTani"), QString(), this);
    lblTani->setGeometry(4, kPlotTop - 20, 56, 16);
    cmdSet = new ctl::CommandButton(QStringLiteral("cmdSet"), QStringLiteral("OK"), this);
    cmdSet->setGeometry(500, 470, 96, 28);
    cmdSet->setDefaultButton(true);
    CmdCancel = new ctl::CommandButton(QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), this);
    CmdCancel->setGeometry(604, 470, 96, 28);
    CmdCancel->setCancelButton(true);

    onLoad = [this] { core::guarded([this] { formLoad(); }); };
    onActivate = [this] { core::guarded([this] { formActivate(); }); };
    // Closing from the control menu is cancelled and handled as Cancel, which hides the form
    // instead of unloading it.
    onQueryUnload = [this](int& cancel, int mode) {
        if (mode == ctl::kVbFormControlMenu) {
            cancel = 1;
            leave(false);
        }
    };
    // Up maps to direction 0, which lowers the height index or raises the centre.
    updHeight->onStep = [this](ctl::SpinDirection d) { grp_Height_UpDown(d == ctl::kSpinUp ? 0 : 1); };
    updOffset->onStep = [this](ctl::SpinDirection d) { grp_Offset_UpDown(d == ctl::kSpinUp ? 0 : 1); };
    cmd_Offset->onClick = [this] { core::guarded([this] { offsetInput(); }); };
    cmdSet->onClick = [this] { leave(true); };
    CmdCancel->onClick = [this] { leave(false); };
    // Scrolling changes which blocks are shown and what the time labels read; the time cursors are
    // placed again through the labels.
    scrollGrp->onChange = [this] {
        subDrawApp();
        subSetAppTimeLabels();
    };
}

FrmGrpApp::~FrmGrpApp() = default;

void FrmGrpApp::formLoad()
{
    subSetFormTexts(name(), image_);
    if (qcom::IGraph* g = actGrp1()) {
        g->put_ForeColor(0);
        g->put_BackColor(16777215);
        g->put_LineColor(12566463);
        // Offline there are no judgement lines to show.
        if (image_.gLngOnline == 0) {
            g->put_H_OnOff(qcom::VARIANT_FALSE);
            g->put_L_OnOff(qcom::VARIANT_FALSE);
            g->put_P_OnOff(qcom::VARIANT_FALSE);
        }
    }
    // The active graph window's scale is where the viewer starts.
    const size_t w = mon::activeGraphWindow();
    const mon::GraphSettings& gs = graph_.model().settings;
    scaleY_ = gs.gAryScaleY[w];
    top_ = gs.gAryScaleYTop[w];
    bottom_ = gs.gAryScaleYBot[w];
    centre_ = gs.gAryOffSet[w];
    // The graph's time base is used only when it is 5 or more; otherwise index 3 is used.
    scaleX_ = gs.gLngScaleX >= 5 ? gs.gLngScaleX : 3;
    scrollGrp->setValue(1);
    setWindowState(ctl::kVbNormal);
    setWidth(kWindowWidth * 15.0);
    setHeight(kWindowHeight * 15.0);
    // In the middle of the desktop's work area, clear of its panels and menu bar.
    centerOnScreen();
    subRefreshApp();
}

void FrmGrpApp::formActivate()
{
    // This runs once after each GraphAppInit, even when no file was loaded, and resets all four
    // cursor lines and labels before reading the globals.
    if (!m_fInitFlg)
        return;
    qcom::IGraph* g = actGrp1();
    for (int i = 0; i < kCursors; ++i) {
        if (g) {
            g->SetXLinePenStyle(i, 2);
            g->SetXLineOnOff(i, qcom::VARIANT_FALSE);
            g->SetYLinePenStyle(i, 2);
            g->SetYLineOnOff(i, qcom::VARIANT_FALSE);
        }
        lblXDataName(i)->setCaption(QString());
        lblYDataName(i)->setCaption(QString());
        lblValue(i)->setCaption(QString());
        lblCurData(i)->setCaption(QString());
        lblDragLengthColumn(i)->setVisible(false);
        lblDragLengthRow(i)->setVisible(false);
    }
    // At most four cursors of each kind are used, however many the globals hold.
    valueCursors_ = std::min<int>(static_cast<int>(gAryAppValueCursors.size()), kCursors);
    timeCursors_ = std::min<int>(static_cast<int>(gAryAppTimeCursors.size()), kCursors);
    for (int i = 0; i < valueCursors_; ++i) {
        lblXDataName(i)->setCaption(gAryAppValueCursors[static_cast<size_t>(i)].name);
        valueCursor_[static_cast<size_t>(i)] = gAryAppValueCursors[static_cast<size_t>(i)].value;
        lblDragLengthColumn(i)->setVisible(true);
    }
    for (int i = 0; i < timeCursors_; ++i) {
        lblYDataName(i)->setCaption(gAryAppTimeCursors[static_cast<size_t>(i)].name);
        timeCursor_[static_cast<size_t>(i)] = gAryAppTimeCursors[static_cast<size_t>(i)].value;
        lblDragLengthRow(i)->setVisible(true);
    }
    QApplication::processEvents();
    subRefreshApp();
    // Clearing the flag means later activations keep cursors the user has dragged.
    m_fInitFlg = false;
}

bool FrmGrpApp::GraphAppInit(lnk::ImageDefaults& amp)
{
    try {
        if (!loaded())
            load();
        // The flag is set before any return, so the next activation reloads the cursors even when
        // the user declines.
        m_fInitFlg = true;
        if (gIntAppSource != 0)
            return false;   // only the one-shot file is a source here
        if (fnkMessageBox(msg::kLoadOneShotFile, vbYesNo + vbQuestion + vbDefaultButton2) != vbYes)
            return false;
        // The result is true only when a file was loaded.
        return subOneShotHakeiYobi(amp);
    } catch (const std::exception& error) {
        subReportError(error);
        return false;
    }
}

bool FrmGrpApp::subOneShotHakeiYobi(lnk::ImageDefaults& amp)
{
    ctl::CommonDialog dialog(QStringLiteral("cdlHakei"));
    dialog.flags = ctl::kCdlFileMustExist | ctl::kCdlHideReadOnly;
    dialog.dialogTitle = fncFenwickLoadResString(msg::kLoadWave);
    dialog.filter = fncFenwickLoadResString(msg::kWaveDataFilter);
    dialog.initDir = !gStrOneShotFolder.isEmpty() && QFileInfo(gStrOneShotFolder).isDir() ? gStrOneShotFolder : plat::programDir();
    if (!dialog.showOpen())
        return false;
    QString path = dialog.fileName;
    // The test ignores case, so ".DAT" also passes.
    if (!path.right(4).toLower().endsWith(QLatin1String(".dat")))
        return false;
    // A device or a pipe exists: the reader refuses it by name.
    if (!QFileInfo::exists(path)) {
        fnkMessageBox(msg::kChosenFileMissing, vbCritical);
        return false;
    }
    return loadOneShotFile(amp, path);
}

bool FrmGrpApp::loadOneShotFile(lnk::ImageDefaults& amp, const QString& path)
{
    // A refusal of the read reports the path with the not-a-one-shot message.
    const wave::FileLines text = wave::readWaveFileLines(path, 1 + 1000 + oneshot::kMaxLines);
    if (text.refusal != wave::LinesRefusal::None) {
        wave::tellRefusal(text, path, msg::kNotAOneShotFile);
        return false;
    }
    const QStringList& lines = text.lines;
    oneshot::Current current;
    current.intensityMode = image_.gTypParamImage.lngIntensityMode;
    current.point = image_.gTypParamImage.lngPoint;
    current.online = image_.gLngOnline == 1;
    current.waveFactor = graph_.model().run.gAryWaveFactor[0];
    const oneshot::ReadResult read = oneshot::parseOneShot(lines, gStrDelimit, current);
    // Each failure returns before file_ is assigned, so the file shown before stays in place.
    switch (read.verdict) {
    case oneshot::Verdict::IntensityDiffers: fnkMessageBox(msg::kFileIntensityModeDiffers, vbExclamation); return false;
    case oneshot::Verdict::FigDiffersOnline: fnkMessageBox(msg::kFileDecimalsDifferNotLoaded, vbExclamation); return false;
    case oneshot::Verdict::NotOneShot: fnkMessageBox(msg::kNotAOneShotFile, vbExclamation); return false;
    case oneshot::Verdict::Ok: break;
    }
    if (read.figChanged)
        amp.rescaleOnPointChange(static_cast<int16_t>(image_.ampTypeOf(image_.gIntCurCh)), image_.gTypParamImage.lngPoint, read.file.header.fig);
    file_ = read.file;
    const oneshot::Header& h = file_.header;
    centre_ = h.centre;
    scaleX_ = h.scaleX;
    scaleY_ = h.scaleY;
    top_ = h.top;
    bottom_ = h.bottom;
    gTypOneShotStart = h.start;
    shown_.setMainCaption(path);
    shown_.setComment(file_.comment);
    // The channel given is the unit number. The display switched on below uses unit 0 and that
    // channel, matching the heads traceHead writes.
    blocks_ = oneshot::buildBlocks(file_, image_.gIntUnitNo);
    if (qcom::IGraph* g = actGrp1(); g && file_.slotShown) {
        g->SetDispUnitNo(0, 0);
        g->SetDispChNo(0, image_.gIntUnitNo);
        g->SetDispOnOff(0, qcom::VARIANT_TRUE);
    }
    // For example, trigger 2 scrolls to block 9, so the plot runs from two divisions before the
    // trigger to three after it.
    scrollGrp->setValue(oneshot::scrollForTrigger(h.trigger));
    subSetAppTimeLabels();
    subRefreshApp();
    // Time 0 is the trigger, so the orange trigger cursor sits there.
    fnkDataGetApp(0, kTriggerCursor);
    return true;
}

void FrmGrpApp::subRefreshApp()
{
    lbl_Offset->setCaption(labelText(centre_));
    lblHeight->setCaption(fnkScaleYText(scaleY_));
    // The centre must be snapped before the cursor lines are drawn, because those lines use the
    // top and bottom derived from it.
    grpYscaleSet();
    subSetAppTimeLabels();
    for (int i = 0; i < valueCursors_; ++i) {
        lblValue(i)->setCaption(core::shownNumber(valueCursor_[static_cast<size_t>(i)]));
        subDrawBorderaApp(i, valueCursor_[static_cast<size_t>(i)]);
    }
    for (int i = 0; i < timeCursors_; ++i) {
        lblCurData(i)->setCaption(core::shownNumber(timeCursor_[static_cast<size_t>(i)]));
        placeTimeCursor(i);
    }
}

void FrmGrpApp::grpYscaleSet()
{
    double step = 1, factor = 1;
    fnkScaleYStepOf(scaleY_, step, factor);
    centre_ = oneshot::snapCentre(centre_, scaleY_, image_.gTypParamImage.dblValueMin, image_.gTypParamImage.dblValueMax);
    // The range spans 40 steps around the centre; for example, centre 0 with step 0.01 gives a top
    // of 0.2 and a bottom of −0.2.
    top_ = mon::fourDecimals(centre_ + 20 * step);
    bottom_ = mon::fourDecimals(centre_ - 20 * step);
    if (qcom::IGraph* g = actGrp1()) {
        // The wave factor is set back before top and bottom, because subDrawBorderaApp leaves the
        // graph at that factor after each cursor.
        g->put_pdblKeisu(graph_.model().run.gAryWaveFactor[0]);
        g->put_pdblScaleYTop(top_);
        g->put_pdblScaleYBot(bottom_);
    }
    const QString unit = shownUnit(graph_.activeUnitText());
    lblTani->setCaption(unit);
    lblOffsetmm(0)->setCaption(unit);
    const std::array<double, 5> values = mon::scaleYLabelValues(centre_, step);
    for (int i = 0; i < 5; ++i)
        lblScaleY(i)->setCaption(labelText(values[static_cast<size_t>(i)]));
    lbl_Offset->setCaption(labelText(centre_));
    subDrawApp();
}

void FrmGrpApp::setCentre(double value)
{
    centre_ = value;
    grpYscaleSet();
}

void FrmGrpApp::grp_Height_UpDown(int direction)
{
    // Direction 0 lowers the index, and the index stays between 0 and kScaleYIndexMax. The value
    // cursors are redrawn afterwards because top and bottom have changed.
    scaleY_ = direction == 0 ? std::max(0, scaleY_ - 1) : std::min(kScaleYIndexMax, scaleY_ + 1);
    lblHeight->setCaption(fnkScaleYText(scaleY_));
    grpYscaleSet();
    for (int i = 0; i < valueCursors_; ++i)
        subDrawBorderaApp(i, valueCursor_[static_cast<size_t>(i)]);
}

void FrmGrpApp::grp_Offset_UpDown(int direction)
{
    double step = 1, factor = 1;
    fnkScaleYStepOf(scaleY_, step, factor);
    const double next = mon::fourDecimals(direction == 0 ? centre_ + step : centre_ - step);
    // A step that would pass the value limits leaves the centre unchanged, but it is still snapped
    // and redrawn.
    if (direction == 0 ? next <= image_.gTypParamImage.dblValueMax : next >= image_.gTypParamImage.dblValueMin)
        centre_ = next;
    grpYscaleSet();
    for (int i = 0; i < valueCursors_; ++i)
        subDrawBorderaApp(i, valueCursor_[static_cast<size_t>(i)]);
}

void FrmGrpApp::subSetAppTimeLabels()
{
    // The stored labels are what the time cursor placement and dragging measure against.
    timeLabels_ = oneshot::timeLabels(graph_.model(), scaleX_, file_.header.triggerMode, file_.header.bufferInterval,
                                      scrollGrp->value(), blocks_.baseBlock);
    for (int i = 0; i < 6; ++i)
        lblScaleX(i)->setCaption(labelText(timeLabels_[static_cast<size_t>(i)]) + QStringLiteral("ms"));
    for (int i = 0; i < timeCursors_; ++i)
        placeTimeCursor(i);
}

void FrmGrpApp::subDrawApp()
{
    qcom::IGraph* g = actGrp1();
    if (!g)
        return;
    g->Cls(qcom::VARIANT_TRUE);
    if (blocks_.count == 0) {
        g->Cls(qcom::VARIANT_TRUE);
        return;
    }
    std::array<qcom::Variant, 5> arrays;
    // Blocks outside the data come back empty from shown, so scrolling past either end draws
    // nothing there.
    for (int i = 0; i < 5; ++i)
        arrays[static_cast<size_t>(i)] = blockArray(blocks_.shown(scrollGrp->value() + i));
    g->Draw(arrays[0], arrays[1], arrays[2], arrays[3], arrays[4]);
}

void FrmGrpApp::subDrawBorderaApp(int index, double value)
{
    if (index < 0 || index >= kCursors)
        return;
    int c = 0;
    if (value > top_)
        c = 0;
    else if (value < bottom_)
        c = kPlotHeight;
    else if (top_ != bottom_)
        c = static_cast<int>((top_ - value) / ((top_ - bottom_) / kPlotHeight));
    ctl::Label* label = lblDragLengthColumn(index);
    label->move(label->x(), kPlotTop + c - 11 + 4);
    if (qcom::IGraph* g = actGrp1()) {
        // The graph is redrawn while the factor is kCursorFactor; then the wave factor is
        // restored.
        g->put_pdblKeisu(kCursorFactor);
        g->SetXLineColor(index, kBlue);
        g->SetXLinePos(index, value * kCursorFactor);
        g->SetXLineOnOff(index, qcom::VARIANT_TRUE);
        subDrawApp();
        g->put_pdblKeisu(graph_.model().run.gAryWaveFactor[0]);
    }
    label->setToolTip(lblTani->caption() + fnkRoundDecimalText(value, 1, 5).toString()
                      + fncFenwickLoadResString(msg::kValueCursorSuffix));
    lblValue(index)->setCaption(core::shownNumber(value));
}

double FrmGrpApp::fnkDataGetApp(double timeMs, int index)
{
    // The return value is this plot position, not a sample value.
    const int position = oneshot::timeCursorPosition(timeMs, timeLabels_[0], scaleX_);
    if (qcom::IGraph* g = actGrp1()) {
        if (index == kTriggerCursor)
            g->SetYLineColor(index, kOrange);
        g->SetYLinePos(index, position);
        g->SetYLineOnOff(index, qcom::VARIANT_TRUE);
        subDrawApp();
    }
    return position;
}

void FrmGrpApp::placeTimeCursor(int index)
{
    const double first = timeLabels_[0];
    const double last = timeLabels_[5];
    double& time = timeCursor_[static_cast<size_t>(index)];
    // The stored time is held within the shown labels, so scrolling can move a cursor's time for
    // good.
    time = std::clamp(time, std::min(first, last), std::max(first, last));
    ctl::Label* label = lblDragLengthRow(index);
    if (last != first)
        label->move(static_cast<int>(kPlotLeft - label->width() + kPlotWidth * (1 - (last - time) / (last - first))),
                    label->y());
    label->setToolTip(fncFenwickLoadResString(msg::kTimePrefix) + core::shownNumber(time));
    if (qcom::IGraph* g = actGrp1())
        g->SetYLineColor(index, kBlue);
    fnkDataGetApp(time, index);
}

void FrmGrpApp::offsetInput()
{
    // The dialog's own OK (which tells the graph and the logging screen) is replaced
    // below: neither hears of the viewer's centre.
    mon::LoggingService noLogging;
    FrmDialog dialog(graph_, noLogging, image_);
    dialog.load();
    dialog.setCaption(fncFenwickLoadResString(msg::kCentrePointInput));
    // The limits in the dialog are shown with the point code of the current height index.
    const long code = fnkScaleYPointCode(scaleY_);
    dialog.lblMin->setCaption(core::shownText(fnkFormatByPoint(image_.gTypParamImage.dblValueMin, code)));
    dialog.lblMax->setCaption(core::shownText(fnkFormatByPoint(image_.gTypParamImage.dblValueMax, code)));
    dialog.lblOffset(0)->setCaption(fncFenwickLoadResString(msg::kOneStepPrefix));
    dialog.lblOffset(1)->setCaption(fnkScaleYDivisionText(scaleY_));
    dialog.lblOffset(2)->setCaption(image_.gTypParamImage.lngIntensityMode != 0 ? QString() : fncFenwickLoadResString(msg::kMillimetres));
    dialog.lblOffset(3)->setCaption(QStringLiteral(")"));
    dialog.txtValue->setText(core::shownNumber(centre_));
    dialog.txtSetTo->setText(QStringLiteral("lbl_Offset_GrpApp"));
    // The viewer's centre: checked as the graph windows' centre, stored here.
    dialog.cmbOk->onClick = [this, &dialog] {
        double value = 0;
        const mon::CentreEntry check = mon::checkCentreEntry(dialog.txtValue->text(), centre_, image_.gTypParamImage.dblValueMin,
                                                             image_.gTypParamImage.dblValueMax, scaleY_, value);
        // A refused value: the dialog stays open with its whole text selected; a value out
        // of range or with too many decimals gives way to the centre in force.
        auto stay = [this, &dialog](bool restore) {
            if (restore)
                dialog.txtValue->setText(core::shownNumber(centre_));
            dialog.txtValue->setSelStart(0);
            dialog.txtValue->setSelLength(static_cast<int>(dialog.txtValue->text().size()));
            dialog.txtValue->setFocus();
        };
        switch (check) {
        case mon::CentreEntry::Empty: fnkMessageBox(435, vbExclamation); return stay(false);
        case mon::CentreEntry::NotNumeric: fnkMessageBox(436, vbExclamation); return stay(false);
        case mon::CentreEntry::OutOfRange:
            fnkMessageBox(439, vbExclamation, core::shownText(fnkFormatByPoint(image_.gTypParamImage.dblValueMin, image_.gTypParamImage.lngPoint)),
                          core::shownText(fnkFormatByPoint(image_.gTypParamImage.dblValueMax, image_.gTypParamImage.lngPoint)));
            return stay(true);
        case mon::CentreEntry::TooManyDecimals: fnkMessageBox(437, vbExclamation); return stay(true);
        case mon::CentreEntry::Unchanged: break;
        // An unchanged value closes the dialog without calling setCentre.
        case mon::CentreEntry::Accepted: setCentre(value); break;
        }
        dialog.unload();
    };
    dialog.showModal();
}

void FrmGrpApp::leave(bool ok)
{
    if (ok) {
        for (int i = 0; i < valueCursors_ && i < static_cast<int>(gAryAppValueCursors.size()); ++i)
            gAryAppValueCursors[static_cast<size_t>(i)].value = valueCursor_[static_cast<size_t>(i)];
        for (int i = 0; i < timeCursors_ && i < static_cast<int>(gAryAppTimeCursors.size()); ++i)
            gAryAppTimeCursors[static_cast<size_t>(i)].value =
                static_cast<double>(plat::vbRoundHalfEven(timeCursor_[static_cast<size_t>(i)]).value_or(0));
    }
    m_fRet = ok;
    // The form is only hidden, so viewer can give the same instance again.
    hide();
}

void FrmGrpApp::dragValueCursor(int index, int y, bool release)
{
    ctl::Label* label = lblDragLengthColumn(index);
    // A label top of kPlotTop − 11 maps to top_, and one of kPlotTop + 289 maps to bottom_. The 11
    // puts the label's middle on the line.
    const int labelTop = std::clamp(y, kPlotTop - 11, kPlotTop + kPlotHeight - 11);
    const double value = top_ - (labelTop - kPlotTop + 11) / static_cast<double>(kPlotHeight) * (top_ - bottom_);
    if (value < bottom_ || value > top_)
        return;
    label->move(label->x(), labelTop);
    // During a move only the handle follows the mouse; the value is kept and drawn on release.
    if (!release)
        return;
    QApplication::beep();
    const double factor = image_.gTypParamImage.dblPointFactor != 0 ? image_.gTypParamImage.dblPointFactor : 1;
    // The value is truncated toward zero to the point factor's resolution; for example, a factor
    // of 100 turns 0.1234 into 0.12.
    const double kept = static_cast<double>(static_cast<int64_t>(value * factor)) / factor;
    valueCursor_[static_cast<size_t>(index)] = mon::fourDecimals(kept);
    subDrawBorderaApp(index, valueCursor_[static_cast<size_t>(index)]);
}

void FrmGrpApp::dragTimeCursor(int index, int x, bool release)
{
    ctl::Label* label = lblDragLengthRow(index);
    const int left = std::clamp(x, kPlotLeft, kPlotLeft + kPlotWidth);
    const double first = timeLabels_[0];
    const double last = timeLabels_[5];
    // The time follows the drag live, so the cursor and its label change on every move.
    const double time = first + (left - kPlotLeft + 1) * (last - first) / kPlotWidth;
    label->move(left - label->width(), label->y());
    timeCursor_[static_cast<size_t>(index)] = time;
    lblCurData(index)->setCaption(core::shownNumber(time));
    fnkDataGetApp(time, index);
    if (!release)
        return;
    QApplication::beep();
    // On release the time is rounded by roundDecimalNumber and shown again.
    timeCursor_[static_cast<size_t>(index)] = core::roundDecimalNumber(time, 1, 3);
    lblCurData(index)->setCaption(core::shownNumber(timeCursor_[static_cast<size_t>(index)]));
}

bool FrmGrpApp::eventFilter(QObject* watched, QEvent* event)
{
    if (act_.window && watched == act_.window) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Resize: redrawAfterPaint_ = true; break;
        case QEvent::Paint:
            if (redrawAfterPaint_) {
                redrawAfterPaint_ = false;
                // After this paint the control has its picture to draw into.
                QTimer::singleShot(0, this, [this] { subDrawApp(); });
            }
            break;
        default: break;
        }
        return ctl::Form::eventFilter(watched, event);
    }
    const bool move = event->type() == QEvent::MouseMove;
    const bool release = event->type() == QEvent::MouseButtonRelease;
    if (!move && !release)
        return ctl::Form::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    // A move reports the held buttons, while a release reports the button let go.
    const bool left = move ? (mouse->buttons() & Qt::LeftButton) : mouse->button() == Qt::LeftButton;
    for (int i = 0; i < kCursors; ++i) {
        const bool column = watched == lblDragLengthColumn(i);
        const bool row = watched == lblDragLengthRow(i);
        if (!column && !row)
            continue;
        if (!left)
            return false;
        // The key tells the value handle of cursor i (i) apart from its time handle (four plus i).
        const int key = column ? i : kCursors + i;
        if (move && dragArmed_ != key) {
            dragArmed_ = key;   // the first move only arms the drag
            return true;
        }
        // The handles' positions are in form coordinates, so the mouse is mapped there from the
        // screen.
        const QPoint at = mapFromGlobal(mouse->globalPosition().toPoint());
        if (column)
            dragValueCursor(i, at.y(), release);
        else
            dragTimeCursor(i, at.x(), release);
        if (release)
            dragArmed_ = -1;
        return true;
    }
    return ctl::Form::eventFilter(watched, event);
}

FrmGrpApp* oneshot::viewer(mon::GraphService& graph, const lnk::SystemImage& image,
                           shell::GraphControlFailureReport* graphFailures)
{
    // The QPointer becomes null when the form is deleted, so a new one is made on the next call.
    static QPointer<FrmGrpApp> form;
    static const mon::GraphService* madeWith = nullptr;
    // The viewer names its file in the main window's caption and comment.
    static wave::MainWindowFile shown;
    if (form && (madeWith != &graph || &form->image() != &image))
        delete form.data();
    if (!form) {
        form = new FrmGrpApp(shown, graph, image, graphFailures);
        madeWith = &graph;
    }
    return form;
}
