#pragma once
// frmGrpApp: the one-shot viewer. It shows one recorded one-shot waveform on its own
// graph control with its own vertical scale (step and centre), a time axis of five
// divisions around the trigger, up to four value cursors and four time cursors.
#include "monitoring/shared/vertical_scale_controls.h"
#include "monitoring/wave/oneshot_model.h"
#include "monitoring/wave/wave_state.h"
#include "platform/com/graph_host.h"
#include "platform/controls/control_array.h"
#include "platform/controls/form.h"

#include <QString>
#include <array>
#include <vector>

namespace lnk {
class ImageDefaults;
struct SystemImage;
}
namespace ctl {
class CommandButton;
class Frame;
class Label;
class PictureBox;
class ScrollBar;
class UpDownButton;
}

// The caller's side of the viewer: where the data come from and the cursors offered
// (names and values, at most four each); after the window hides itself the cursor
// lists hold the values the user left them at.
extern int gIntAppSource;   // 0 one-shot file (the only source built: no raw block to
                             // decode, so no subDecodeRawBlock)
struct AppCursor {
    QString name;
    double value = 0;
};
extern std::vector<AppCursor> gAryAppValueCursors;   // its size is gIntAppValueCursorCount
extern std::vector<AppCursor> gAryAppTimeCursors;    // its size is gIntAppTimeCursorCount
extern SYSTEMTIME gTypOneShotStart;   // START TIME of the loaded file
namespace oneshot {
// The globals above back to their start values.
void resetViewerGlobals();
} // namespace oneshot

namespace shell {
class GraphControlFailureReport;
}
namespace mon {
class GraphService;
}

class FrmGrpApp : public ctl::Form, public mon::VerticalScaleControls {
public:
    // A loaded file is named through shown; the unit is that of graph's active window; the
    // value limits, the decimals and the online state are those of image. All three must
    // outlive the viewer. graphFailures, when given, is told why the graph control could
    // not be made.
    FrmGrpApp(wave::ShownFile& shown, mon::GraphService& graph, const lnk::SystemImage& image,
              shell::GraphControlFailureReport* graphFailures = nullptr);
    ~FrmGrpApp() override;

    // Loads the data of gIntAppSource and draws them; true on success. A file of other
    // decimals (offline) rescales the settings of amp's current channel.
    bool GraphAppInit(lnk::ImageDefaults& amp);
    // Asks for a one-shot file, reads and checks it; true when loaded.
    bool subOneShotHakeiYobi(lnk::ImageDefaults& amp);
    // Reads the file at path (the part after the file dialog); true when loaded.
    bool loadOneShotFile(lnk::ImageDefaults& amp, const QString& path);

    bool m_fRet = false;
    bool m_fInitFlg = false;

    ctl::PictureBox* picGrp1 = nullptr;
    ctl::ScrollBar* scrollGrp = nullptr;
    ctl::ControlArray<ctl::Label> lblScaleY{QStringLiteral("lblScaleY")};
    ctl::ControlArray<ctl::Label> lblScaleX{QStringLiteral("lblScaleX")};
    ctl::ControlArray<ctl::Label> lblDragLengthColumn{QStringLiteral("lblDragLengthColumn")};
    ctl::ControlArray<ctl::Label> lblDragLengthRow{QStringLiteral("lblDragLengthRow")};
    ctl::ControlArray<ctl::Label> lblXDataName{QStringLiteral("lblXDataName")};
    ctl::ControlArray<ctl::Label> lblValue{QStringLiteral("lblValue")};
    ctl::ControlArray<ctl::Label> lblYDataName{QStringLiteral("lblYDataName")};
    ctl::ControlArray<ctl::Label> lblCurData{QStringLiteral("lblCurData")};
    ctl::ControlArray<ctl::Label> lblOffsetmm{QStringLiteral("lblOffsetmm")};
    ctl::Frame* fraScale = nullptr;
    ctl::Label* lblTani = nullptr;
    // The vertical-scale controls in fraScale.
    ctl::CommandButton* cmdSet = nullptr;
    ctl::CommandButton* CmdCancel = nullptr;

    qcom::IGraph* actGrp1() const { return act_.graph.get(); }
    // The amplifier system's state the viewer was made over.
    const lnk::SystemImage& image() const { return image_; }
    QWidget* actGrp1Window() const { return act_.window; }

    // The viewer's scale and time base.
    int32_t scaleY() const { return scaleY_; }
    double centre() const { return centre_; }
    double top() const { return top_; }
    double bottom() const { return bottom_; }
    const std::array<double, 6>& timeLabels() const { return timeLabels_; }

    void grpYscaleSet();
    void grp_Height_UpDown(int direction);
    void grp_Offset_UpDown(int direction);
    void subDrawBorderaApp(int intIndex, double dblBorderValue);
    double fnkDataGetApp(double dblCursor, int iIndex);
    void setCentre(double value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    wave::ShownFile& shown_;
    mon::GraphService& graph_;
    const lnk::SystemImage& image_;

    void formLoad();
    void formActivate();
    void subRefreshApp();
    void subSetAppTimeLabels();
    void subDrawApp();   // with the blocks built before it: subBuildAndDrawApp
    void placeTimeCursor(int index);   // subPlaceTimeCursor
    void offsetInput();
    void leave(bool ok);
    void dragValueCursor(int index, int y, bool release);
    void dragTimeCursor(int index, int x, bool release);

    qcom::HostedGraph act_;
    // The file read: samples (gAryAppSamples), gLngAppSampleCount, the header's
    // gIntAppTriggerMode and gIntAppBufferInterval.
    oneshot::File file_;
    oneshot::Blocks blocks_;                     // gAryAppBlocks, its count gLngAppBlockCount
    int32_t scaleY_ = 0;                         // gLngAppScaleY
    double centre_ = 0, top_ = 0, bottom_ = 0;   // gDblAppCentre, gDblAppScaleYTop, gDblAppScaleYBot
    int32_t scaleX_ = 3;                         // gLngAppScaleX
    std::array<double, 6> timeLabels_{};         // gAryAppTimeLabels
    std::array<double, 4> valueCursor_{};        // gAryAppValueCursorPos
    std::array<double, 4> timeCursor_{};         // gAryAppTimeCursorPos
    int valueCursors_ = 0, timeCursors_ = 0;
    int dragArmed_ = -1;   // the cursor label whose first move was seen
    // The graph control draws only into the picture it keeps from its last paint; one
    // shown or resized has none yet, so the plot is drawn again after its next paint.
    bool redrawAfterPaint_ = true;
};

namespace oneshot {
// The viewer, made on first use (a top-level window) with graph, image and graphFailures,
// which must outlive it. The program asks with one graph and one image for the whole run;
// asked with others (the screens of a test registered anew), the viewer of the earlier
// ones goes and one is made with those asked with.
FrmGrpApp* viewer(mon::GraphService& graph, const lnk::SystemImage& image,
                  shell::GraphControlFailureReport* graphFailures = nullptr);
} // namespace oneshot
