#pragma once
// frmLogGrp: the modal window of a logging run. The logging screen fills its switches,
// prepares it with LogGrpInitSet and shows it; the run starts at the first activation,
// draws the trend of one output and ends with a message on the rows written.
#include "monitoring/logging/log_run.h"
#include "monitoring/logging/log_screen_model.h"
#include "monitoring/logging/log_trend.h"
#include "platform/controls/control_array.h"
#include "platform/controls/form.h"

#include <QEventLoop>

#include <array>
#include <memory>

namespace mon {
class GraphModel;
class GraphService;
}
namespace lnk {
class LoggingReads;
}
namespace ctl {
class CommandButton;
class Label;
class LineControl;
class PictureBox;
}

class FrmLogGrp : public ctl::Form {
public:
    FrmLogGrp();
    ~FrmLogGrp() override;

    // Switches of the run.
    QString SelectOutList;
    QString GrpOUT = QStringLiteral("0");
    int ParticleType = 1;   // enmParticleSize
    void setIsWind(int v) { isWind_ = v; }
    void setIsWindACU(int v) { isWindACU_ = v; }
    void setIsMeas(const std::array<int, 3>& v) { isMeas_ = v; }
    void setIsDailyOut(int v) { isDailyOut_ = v; }
    // Texts the logging screen hands over with LogGrpInitSet: the unit shown beside the
    // trend, the stop-time caption, the vertical scale's per-division text, the main file.
    QString unitText;
    // The index of the unit chosen on the logging screen at Start, for the file's UNIT
    // line (-1: none chosen).
    int unitIndex = -1;
    QString limitText;
    QString heightScaleText;
    QString mainFile;

    // The run reads the live values through reads (which must outlive the run); the window
    // keeps them until the run it prepares has ended. The graph sets its active window's
    // top and bottom; the trend takes them and the time base from the graph's model (which
    // outlives the window).
    void LogGrpInitSet(int iLimIx, int iTimeMode, const QString& iBufferIndex, const QString& strScaleX,
                       lnk::LoggingReads& reads, mon::GraphService& graph);
    void LoggingRunStartNew();
    void cmdCancel_Click();

    ctl::PictureBox* picGrp1 = nullptr;
    ctl::ControlArray<ctl::Label> lblScaleY;
    ctl::ControlArray<ctl::Label> lblScaleX;
    ctl::ControlArray<ctl::Label> lblUnitX;
    ctl::Label* lblTani = nullptr;
    ctl::Label* lblLimit = nullptr;
    ctl::CommandButton* CmdCancel = nullptr;
    std::vector<ctl::LineControl*> gridLines;   // Line2..Line6, Line9, Line10

private:
    // The run's questions, trend and waits, served by this window.
    class RunHooks;

    void clearTrend();                      // subClearTrend
    void setScaleXLabels(double start);     // subSetScaleXLabels
    void draw(const std::vector<logtrend::Op>& ops);
    void showEndMessages(const logrun::Result& result);
    void waitForEvents(int ms);

    int isWind_ = 0;
    int isWindACU_ = 0;
    std::array<int, 3> isMeas_{-1, -1, -1};
    int isDailyOut_ = 0;
    bool cancel_ = false;
    bool started_ = false;
    int endCondition_ = 0;
    int timeMode_ = 0;
    QString sampling_;
    QString scaleX_;
    logtrend::Trend trend_;
    lnk::LoggingReads* reads_ = nullptr;   // from LogGrpInitSet until the run it prepared ends
    const mon::GraphModel* graph_ = nullptr;   // the graph's model, from LogGrpInitSet on
    std::unique_ptr<logrun::Run> run_;
    QEventLoop* wait_ = nullptr;   // the wait for the run's next tick, while it lasts
};

namespace mon {
// The language texts of the file notices; movedHeading names the moved files.
logscreen::NoticeTexts logNoticeTexts(long movedHeading = logscreen::kTextRenamed);
// The run window (one instance, created on first use; not loaded until shown).
FrmLogGrp* logRunWindow();
// Deletes the instance (tests).
void resetLogRunWindow();
} // namespace mon
