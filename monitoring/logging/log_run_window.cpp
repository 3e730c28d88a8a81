/*
 * Runs one logging session in a fixed dialog and draws its trend. The constructor lays out a chart
 * with a grid, five vertical and six horizontal scale labels and a Cancel button. LogGrpInitSet
 * then stores the reads and the graph model, loads the window, resets its flags and fills the
 * scale labels. The first activation posts LoggingRunStartNew, which builds the run's settings,
 * creates a logrun::Run with RunHooks and runs it. The hooks draw the trend's ops and pump events
 * in a nested loop that Cancel or closing can quit. A single instance is kept in a guarded
 * pointer, so deleting the window lets logRunWindow build a new one.
 */
#include "monitoring/logging/log_run_window.h"

#include "frame/core/user_numbers.h"
#include "frame/config/app_config.h"
#include "frame/core/globals_text.h"
#include "frame/config/label_ini.h"
#include "frame/core/language_library.h"
#include "frame/shell/main_window_globals.h"
#include "frame/core/messages.h"
#include "frame/core/program_end.h"
#include "frame/config/setting_ini.h"
#include "frame/core/startup_globals.h"
#include "frame/config/view_file_globals.h"
#include "monitoring/shared/graph/graph_model.h"
#include "monitoring/shared/monitoring_services.h"
#include "monitoring/logging/log_view_globals.h"
#include "link/logging_reads.h"
#include "link/system_image.h"
#include "monitoring/shared/graph/graph_scale.h"
#include "monitoring/logging/log_files.h"
#include "monitoring/logging/log_globals.h"
#include "monitoring/logging/log_screen_model.h"
#include "monitoring/logging/log_values.h"
#include "platform/controls/command_button.h"
#include "platform/controls/label.h"
#include "platform/controls/line_shape.h"
#include "platform/controls/picture_box.h"
#include "platform/paths.h"
#include "platform/vb_number.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>

#include <algorithm>

namespace {

// The scale labels left of the chart hold a value of ten characters ("-19999.505"), the
// time labels under its right edge reach half their width past it.
constexpr int kPicLeft = 72;
constexpr int kRightMargin = 32;
// A label's line of the interface font as the label lays it out.
constexpr int kLabelHeight = 18;
// The chart's origin inside the window and its size in pixels; the grid lines below sit at
// 100-pixel steps of this 500 by 400 area.
constexpr int kPicTop = 12;
constexpr int kPicWidth = 500;
constexpr int kPicHeight = 400;
constexpr ctl::VbColor kGridColour = 12566463;   // &HBFBFBF

// A guarded pointer: once the window is deleted it reads as null, and logRunWindow creates a new
// window.
QPointer<FrmLogGrp>& instance()
{
    static QPointer<FrmLogGrp> window;
    return window;
}

// Rows of the judgement category in the current bank's trigger mode.
int outputCount()
{
    // The trigger mode is held within 0..2 before it picks the rows, and a negative row count is
    // returned as 0.
    const int mode = std::clamp(fnkCurrentTrigger(gTypAppConfig, gTypBank), 0, 2);
    return std::max(0, gTypAppConfig.rowsInMode(CatJudge, mode));
}

} // namespace

FrmLogGrp::FrmLogGrp() : ctl::Form(QStringLiteral("frmLogGrp"))
{
    setCaption(QStringLiteral("Logging"));
    setBorderStyle(ctl::kVbFixedDialog);
    setControlBox(false);
    setWindowFlag(Qt::Tool, false);
    // A fixed border already holds the window at its size: the design size is set as the
    // fixed size itself (a plain resize would be held back).
    setFixedSize(kPicLeft + kPicWidth + kRightMargin, kPicTop + kPicHeight + 96);

    // The picture works in pixels, so the trend's ops and the grid's points are pixel coordinates
    // of the 500 by 400 chart.
    picGrp1 = new ctl::PictureBox(QStringLiteral("picGrp1"), this);
    picGrp1->setScaleUnit(ctl::ScaleUnit::Pixels);
    picGrp1->setGeometry(kPicLeft, kPicTop, kPicWidth, kPicHeight);
    picGrp1->setBackColor(0xFFFFFF);
    // Four vertical lines at x = 100..400 and three horizontal ones at y = 100..300 split the
    // chart into five columns and four rows.
    const struct {
        const char* name;
        double x1, y1, x2, y2;
    } lines[] = {{"Line2", 100, 0, 100, 400}, {"Line3", 200, 0, 200, 400}, {"Line4", 300, 0, 300, 400},
                 {"Line5", 400, 0, 400, 400}, {"Line9", 0, 100, 500, 100}, {"Line10", 0, 200, 500, 200},
                 {"Line6", 0, 300, 500, 300}};
    for (const auto& l : lines) {
        auto* line = new ctl::LineControl(QString::fromLatin1(l.name), picGrp1, ctl::ScaleUnit::Pixels);
        line->setPoints(l.x1, l.y1, l.x2, l.y2);
        line->setBorderColor(kGridColour);
        gridLines.push_back(line);
    }
    // One label per horizontal grid line, top and bottom edges included: k = 2 gives top 12 + 200
    // - 9 = 203 and height 18, so the label's middle sits at chart row 200. Each label ends 6
    // pixels left of the chart.
    for (int k = 0; k < 5; ++k) {
        auto* label = lblScaleY.add(k, new ctl::Label(QStringLiteral("lblScaleY"), QString(), this));
        label->setAlignment(1);
        label->setGeometry(0, kPicTop + k * 100 - kLabelHeight / 2, kPicLeft - 6, kLabelHeight);
    }
    // Six labels 60 wide, centred on chart x = 0, 100, .., 500; k = 5 starts at 72 + 500 - 30 =
    // 542 and ends at 602, which is 30 past the chart's right edge at 572 and inside the 32-pixel
    // right margin. The unit row sits one label height below.
    for (int k = 0; k < 6; ++k) {
        auto* value = lblScaleX.add(k, new ctl::Label(QStringLiteral("lblScaleX"), QString(), this));
        value->setAlignment(2);
        value->setGeometry(kPicLeft + k * 100 - 30, kPicTop + kPicHeight + 2, 60, kLabelHeight);
        auto* unit = lblUnitX.add(k, new ctl::Label(QStringLiteral("lblUnitX"), QString(), this));
        unit->setAlignment(2);
        unit->setGeometry(kPicLeft + k * 100 - 30, kPicTop + kPicHeight + 2 + kLabelHeight, 60, kLabelHeight);
    }
    lblTani = new ctl::Label(QStringLiteral("lblTani"), QString(), this);
    lblTani->setGeometry(4, kPicTop + kPicHeight + 2, kPicLeft - 36, kLabelHeight);
    lblLimit = new ctl::Label(QStringLiteral("lblLimit"), QString(), this);
    lblLimit->setGeometry(kPicLeft, kPicTop + kPicHeight + 48, 360, 20);
    CmdCancel = new ctl::CommandButton(QStringLiteral("CmdCancel"), QStringLiteral("Cancel"), this);
    CmdCancel->setGeometry(kPicLeft + kPicWidth - 96, kPicTop + kPicHeight + 44, 96, 28);
    CmdCancel->onClick = [this] { cmdCancel_Click(); };
    CmdCancel->setCancelButton(true);   // Esc ends the run, as the button does

    onLoad = [this] {
        // An error while applying the font or the label texts is reported, and the open dialogs
        // are raised either way.
        try {
            centerOnScreen();
            QFont font(gStrFontName, gIntFontSize);
            setFont(font);
            lblLimit->setFont(font);
            lblTani->setFont(font);
            subApplyLabelIni(this);
        } catch (const std::exception& error) {
            subReportError(error);
        }
        core::raiseOpenDialogs();
    };
    onActivate = [this] {
        // started_ lets only the first activation after LogGrpInitSet start a run; later
        // activations, including those during the run, return here.
        if (started_)
            return;
        started_ = true;
        // The run starts once the window is on the screen.
        QTimer::singleShot(0, this, [this] { LoggingRunStartNew(); });
    };
    onQueryUnload = [this](int& cancel, int) {
        // When the program is ending, or the close was already refused, the window closes without
        // touching the run.
        if (run_ && cancel == 0 && !core::programEnding()) {
            // Closing the window while the run is on ends the run first.
            run_->cancel();
            if (wait_)
                wait_->quit();
            // The close is refused for now; the run ends after the cancel and LoggingRunStartNew
            // unloads the window itself.
            cancel = 1;
            return;
        }
        core::lowerOpenDialogs();
    };
}

FrmLogGrp::~FrmLogGrp() = default;

void FrmLogGrp::clearTrend()
{
    // Restores the chart to a white, empty picture and gives the grid lines their colour again.
    picGrp1->setBackColor(0xFFFFFF);
    picGrp1->cls();
    for (ctl::LineControl* line : gridLines)
        line->setBorderColor(kGridColour);
}

void FrmLogGrp::setScaleXLabels(double start)
{
    // The trend gives the six time values for a chart that begins at start; every label also gets
    // the trend's unit word.
    const auto values = trend_.labels(start);
    for (int k = 0; k < 6; ++k) {
        lblScaleX.item(k)->setText(core::shownNumber(values[static_cast<size_t>(k)]));
        lblUnitX.item(k)->setText(trend_.unitWord());
    }
}

void FrmLogGrp::LogGrpInitSet(int iLimIx, int iTimeMode, const QString& iBufferIndex, const QString& strScaleX,
                              lnk::LoggingReads& reads, mon::GraphService& graph)
{
    // The pointers are kept past this call: reads_ until the run it prepares ends, graph_ for the
    // file header's width scale.
    reads_ = &reads;
    graph_ = &graph.model();
    // Preparing the window loads it first, so that its own texts come before the run's.
    if (!loaded())
        load();
    // Both flags are reset, so a reused window starts a new run at its next activation and a
    // Cancel from an earlier run does not carry over.
    cancel_ = false;
    started_ = false;
    endCondition_ = iLimIx;
    timeMode_ = iTimeMode;
    sampling_ = iBufferIndex;
    scaleX_ = strScaleX;
    clearTrend();
    // Called before the settings are read: it returns the value of one step and sets the active
    // window's top and bottom that the trend takes next.
    const double step = graph.calcScaleYTopBot();
    const size_t w = mon::activeGraphWindow();
    const mon::GraphSettings& settings = graph.model().settings;
    const double centre = settings.gAryOffSet[w];
    trend_.prepare(strScaleX, settings.gAryScaleYTop[w], settings.gAryScaleYBot[w]);
    setScaleXLabels(0);
    lblTani->setText(unitText);
    // Ten steps per grid row, with the centre in the middle: centre 0 and step 0.5 give 10, 5, 0,
    // -5, -10 from top to bottom.
    const double values[5] = {centre + 20 * step, centre + 10 * step, centre, centre - 10 * step, centre - 20 * step};
    for (int k = 0; k < 5; ++k)
        lblScaleY.item(k)->setText(fnkScaleLabelText(values[k]));
    // The stop-time caption appears only when the run ends at a set time.
    lblLimit->setText(iLimIx == logrun::EndAtTime ? limitText : QString());
}

void FrmLogGrp::cmdCancel_Click()
{
    // cancel_ also covers a click before run_ exists; LoggingRunStartNew checks it right after
    // creating the run.
    cancel_ = true;
    if (run_)
        run_->cancel();
    // Quitting the wait lets the run see the cancel at once rather than after the rest of its
    // tick.
    if (wait_)
        wait_->quit();
}

void FrmLogGrp::waitForEvents(int ms)
{
    // The nested loop runs the window's events until the timer fires or Cancel or closing quits
    // it; wait_ points at it only while it runs.
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    // The next tick is due at this very millisecond: a coarse timer would be late.
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(ms);
    wait_ = &loop;
    loop.exec();
    wait_ = nullptr;
}

void FrmLogGrp::draw(const std::vector<logtrend::Op>& ops)
{
    // Ops are applied in the order the trend gave them, so a Clear or a new set of labels takes
    // effect before the points that follow; lines and dots are drawn in colour 0.
    for (const logtrend::Op& op : ops) {
        switch (op.kind) {
        case logtrend::Op::Clear: clearTrend(); break;
        case logtrend::Op::Labels: setScaleXLabels(op.labelStart); break;
        case logtrend::Op::Line: picGrp1->line(op.x1, op.y1, op.x2, op.y2, 0); break;
        case logtrend::Op::Dot: picGrp1->pset(op.x1, op.y1, 0); break;
        }
    }
}


// Connects the run to this window: its questions become message boxes, its samples become drawing
// and its waits run the window's events.
class FrmLogGrp::RunHooks final : public logrun::Hooks {
public:
    RunHooks(FrmLogGrp& window, lnk::LoggingReads& reads) : window_(window), reads_(reads) {}

    // Message 487 asks whether to go on after a failed read; only Yes continues the run.
    bool continueAfterFailedRead() override { return fnkMessageBox(487, vbYesNo + vbExclamation) == vbYes; }
    bool continueAfterLostLine() override
    {
        // One message for the lost line: what happened and what the user may do. The
        // link tells nothing more of this loss, during the run or after it.
        QString text = fncFenwickLoadResString(30100) + QStringLiteral("\n") + reads_.lostLinePath()
            + QStringLiteral("\n") + fncFenwickLoadResString(logscreen::kTextLineLost);
        // The loss is marked as told before the question is asked, whatever the answer.
        reads_.markLostLineTold();
        return fnkMessageBoxText(text, vbYesNo + vbExclamation) == vbYes;
    }
    void trend(const logrun::TrendSample& sample) override
    {
        // Each sample is added to the trend and the ops it returns are drawn at once.
        window_.draw(window_.trend_.addPoint(sample.seconds, sample.value, sample.gap));
    }
    // The window's events (Cancel, repaints) run while the run waits for its next tick.
    void waitForEvents(int ms) override { window_.waitForEvents(ms); }

private:
    FrmLogGrp& window_;
    lnk::LoggingReads& reads_;
};

void FrmLogGrp::LoggingRunStartNew()
{
    // Only a window the logging screen prepared (LogGrpInitSet) has a run to start.
    if (!reads_)
        return;
    lnk::LoggingReads& reads = *reads_;
    // The window outlives the registrations: the reads are not kept past their run.
    const auto forget = qScopeGuard([this] { reads_ = nullptr; });
    // The chart and the labels are painted before the run takes over the event flow.
    picGrp1->update();
    QCoreApplication::processEvents();
    logrun::Settings s;
    s.outputs = logscreen::loggedOutputs(SelectOutList, outputCount(), gStrDelimit);
    s.firstSlot = gTypAppConfig.firstSlot(CatJudge);
    s.trendOutput = static_cast<int>(plat::vbVal(GrpOUT));
    s.particleType = ParticleType;
    s.isMeas = isMeas_;
    s.isWind = isWind_;
    s.isWindACU = isWindACU_;
    s.isDailyOut = isDailyOut_;
    s.endCondition = endCondition_;
    s.endTimeSec = gLngLogEndTime;
    s.timeMode = timeMode_;
    // A sampling text that reads as less than one second, or as 0, is taken as one second.
    s.samplingSec = std::max(1L, logvalues::secondsOfText(sampling_));
    s.point = reads.image().gTypParamImage.lngPoint;
    // Without a main file handed over, the run writes to the temp folder's main file name.
    s.mainFile = mainFile.isEmpty() ? logfiles::mainFileName(logfiles::tempFolder(plat::programDir())) : mainFile;
    s.logFolder = logfiles::logFolderOrProgramDir(gStrLogFolder, plat::programDir());
    s.header.intensityMode = plat::vbStr(int64_t{reads.image().gTypParamImage.lngIntensityMode});
    // The file header takes the texts shown on the scale: the middle label is the centre, label 0
    // the top and label 4 the bottom.
    s.header.offset = lblScaleY.item(2)->text();
    s.header.widthScale = plat::vbStr(int64_t{graph_->settings.gLngScaleX});
    s.header.heightScale = heightScaleText;
    s.header.heightTop = lblScaleY.item(0)->text();
    s.header.heightBot = lblScaleY.item(4)->text();
    s.header.fig = plat::vbStr(int64_t{reads.image().gTypParamImage.lngPoint});
    // The unit chosen at Start, not the one the view file keeps (stored only when the
    // screen closes); the list's last entry is its "none".
    const QStringList& units = gTypAppConfig.strUnit;
    // With four units, index 3 is the last entry and writes no unit; an intensity mode other than
    // 0 writes none either.
    if (reads.image().gTypParamImage.lngIntensityMode == 0 && unitIndex >= 0 && unitIndex < units.size() - 1)
        s.header.unit = units[unitIndex];

    RunHooks h(*this, reads);

    logrun::Result result;
    try {
        // run_ is set before run() so that Cancel and closing, which arrive during the run's
        // waits, can reach it.
        run_ = std::make_unique<logrun::Run>(s, h, reads);
        if (cancel_)
            run_->cancel();
        result = run_->run();
    } catch (const std::exception& error) {
        // A run that throws is dropped, the silent retry count is reset and the window unloads
        // without end messages.
        run_.reset();
        reads.image().gIntSilentRetry = 0;
        subReportError(error);
        unload();
        return;
    }
    run_.reset();
    // When the program ended during the run, no end messages are shown.
    if (!result.programEnded)
        showEndMessages(result);
    unload();
}

void FrmLogGrp::showEndMessages(const logrun::Result& result)
{
    // One message for the run's end, chosen in order: a write failure, a row count of -1, or the
    // rows written; the file notices follow in every case.
    if (result.failed) {
        QString text = fncFenwickLoadResString(logscreen::kTextWriteFailed) + QStringLiteral("\n")
            + fncFenwickLoadResString(logscreen::kTextFile) + result.failedFile + QStringLiteral("\n")
            + fncFenwickLoadResString(logscreen::kTextReason) + result.failReason + QStringLiteral("\n")
            + fncFenwickLoadResString(logscreen::kTextRowsSafe) + plat::vbStr(int64_t{result.rowsSafe});
        fnkMessageBoxText(text, vbCritical);
    } else if (gLngLogRowCount == -1) {
        fnkMessageBox(318, vbInformation);
    } else {
        const int outputs = std::max<int>(1, static_cast<int>(logscreen::loggedOutputs(SelectOutList, outputCount(),
                                                                                         gStrDelimit).size()));
        // The row count over the logged outputs: count 11 with 3 outputs gives (11 + 1) / 3 = 4
        // rows. The output count is at least 1, so there is no division by zero.
        const long rows = (gLngLogRowCount + 1) / outputs;
        if (result.rowsBlankedDamaged == 0 && result.rowsBlankedNoReply == 0) {
            fnkMessageBox(319, vbInformation, plat::vbStr(int64_t{rows}));
        } else {
            // Rows were blanked: the same end message, with how many and why.
            QString text = logscreen::rowsRecordedText(
                rows, fncFenwickLoadResString(319), result.rowsBlankedDamaged,
                fncFenwickLoadResString(logscreen::kTextBlankedDamaged), result.rowsBlankedNoReply,
                fncFenwickLoadResString(logscreen::kTextBlankedNoReply));
            fnkMessageBoxText(text, vbExclamation);
        }
    }
    // The notices take the default heading for moved files.
    QString notices = logscreen::fileNoticeText(result.notices, mon::logNoticeTexts());
    if (!notices.isEmpty())
        fnkMessageBoxText(notices, vbInformation);
}

logscreen::NoticeTexts mon::logNoticeTexts(long movedHeading)
{
    // The five texts in the order NoticeTexts takes them; only the first, the heading, changes
    // with movedHeading.
    return {fncFenwickLoadResString(movedHeading), fncFenwickLoadResString(logscreen::kTextNotMoved),
            fncFenwickLoadResString(logscreen::kTextKeptAs), fncFenwickLoadResString(logscreen::kTextLeftoverNotAFile),
            fncFenwickLoadResString(logscreen::kTextLeftoverFolder)};
}

FrmLogGrp* mon::logRunWindow()
{
    QPointer<FrmLogGrp>& w = instance();
    // Built on first use, and again after the window was deleted.
    if (!w)
        w = new FrmLogGrp();
    return w;
}

void mon::resetLogRunWindow()
{
    QPointer<FrmLogGrp>& w = instance();
    // Deleting through data() and clearing the pointer lets the next logRunWindow call build a
    // fresh window.
    delete w.data();
    w = nullptr;
}
