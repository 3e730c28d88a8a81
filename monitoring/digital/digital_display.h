#pragma once
// frmDigMain: the digital display, the program's main screen. Up to ten cells, each
// the live value of one output as large digits coloured by its judgement, or as a bar.
// The cells are built at run time from hidden templates; a timer polls the "F0" block
// about once a second through the amplifier's live reads and shows the readings each
// read returns. While shown it also shows a logging run's readings, which it follows on
// the amplifier's reading feed.
#include "monitoring/digital/digital_layout.h"
#include "monitoring/digital/digital_poller.h"
#include "platform/controls/control_array.h"
#include "platform/controls/form.h"
#include "platform/controls/vb_timer.h"

#include <QPointer>
#include <array>

namespace ctl {
class Frame;
class ImageBox;
class Label;
class LineControl;
class MdiMainForm;
}

// The template controls of one cell size.
struct DigCellTemplates {
    ctl::Frame* container = nullptr;    // fraGenericOut / fraMultiOut
    ctl::ImageBox* background = nullptr;
    ctl::Frame* labelFrame = nullptr;
    ctl::Label* channel = nullptr;
    ctl::Label* comment = nullptr;
    ctl::Frame* valueFrame = nullptr;
    ctl::Label* value = nullptr;
    ctl::Label* unit = nullptr;
    ctl::Frame* barFrame = nullptr;
    ctl::ControlArray<ctl::ImageBox> scaleS;   // (0) scale, (1) bar of a displacement channel
    ctl::ControlArray<ctl::ImageBox> scaleC;   // (0) scale, (1) bar otherwise
    ctl::LineControl* marker = nullptr;
};

// The run-time controls of one cell.
struct DigCell {
    QPointer<ctl::Frame> base;
    ctl::ImageBox* img00 = nullptr;
    ctl::Frame* fra00 = nullptr;
    ctl::Frame* fra01 = nullptr;
    ctl::Label* lbl00 = nullptr;
    ctl::Label* lbl01 = nullptr;
    ctl::Label* lbl02 = nullptr;
    ctl::Label* lbl03 = nullptr;
    ctl::ImageBox* img01 = nullptr;
    ctl::ImageBox* img02 = nullptr;
    ctl::LineControl* lin00 = nullptr;
    bool large = true;
    bool bar = false;
    int barWidth = 0;   // width of the template bar picture
};

class FrmDigMain : public ctl::Form {
public:
    // The display reads through reads and follows its feed; reads must outlive the
    // display.
    FrmDigMain(ctl::MdiMainForm* mainWindow, lnk::LiveReads& reads);
    ~FrmDigMain() override;

    DigCellTemplates big;     // fraGenericOut
    DigCellTemplates small;   // fraMultiOut
    ctl::Timer tmrDigData{QStringLiteral("tmrDigData"), 0, true};

    // Rebuilds every cell from the layout settings and shows the window.
    void DigMainInit();
    // Shows a decoded table: the logging run hands in its last one (gAryMeasureLast).
    void subMainUpdt(const digital::MeasureTable& table);
    // A read failed: every cell shows the no-data text until a read succeeds.
    void showNoData();

    // The polling timer: interval 1 = polling on, 0 = stopped. The timer itself is set
    // for the moment the next poll is due, so it wakes about once a second.
    int pollInterval() const { return pollInterval_; }
    void setPollInterval(int interval);
    // Leaving the screen: the poll in hand is forgotten, the next one comes at once.
    void resetPollGuard() { poller_.restart(); }

    // One timer tick (tests).
    digital::PollOutcome pollOnce() { return poller_.tick(); }
    const DigCell& cell(int k) const { return cells_.at(k); }

private:
    // The poller's reports and questions, and this display's cells.
    class PollServices final : public digital::PollerServices {
    public:
        explicit PollServices(FrmDigMain& display) : display_(display) {}
        void showReadings(const digital::MeasureTable& table) override;
        void showNoData() override { display_.showNoData(); }
        void reportReadFailure(const QString& responseCode) override;
        bool askCancelOnDamagedReply() override;
        void appEnd() override;
        bool dialogOpen() override;

    private:
        FrmDigMain& display_;
    };

    // A logging run's readings, shown while the display is shown.
    class Readings final : public lnk::ReadingSubscriber {
    public:
        explicit Readings(FrmDigMain& display) : display_(display) {}
        void takeReadings(lnk::ReadingAsker asker, const lnk::ReadingTable& readings) override;

    private:
        FrmDigMain& display_;
    };

    void buildTemplates(DigCellTemplates& t, bool large);
    void clearCells();
    void buildCell(int k, int output, bool bar, bool large);
    void setCellTexts(int k, int output);
    void scheduleNextTick();
    void fitToCells(const digital::LayoutPlan& plan);
    void updateCells();
    void updateCell(int k);   // subUpdateCell

    std::array<DigCell, 10> cells_;
    digital::MeasureTable table_;
    lnk::LiveReads& reads_;
    Readings readings_{*this};
    PollServices pollServices_{*this};
    digital::Poller poller_{pollServices_, reads_};
    int pollInterval_ = 0;
};

namespace mon {
// Creates the display for the main window (the registry's factory).
ctl::Form* createDigitalDisplay(ctl::MdiMainForm* mainWindow, lnk::LiveReads& reads);
} // namespace mon
