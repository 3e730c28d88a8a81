// The values the live windows show, at their widest, in each language: the digital
// display's cells (each value text of each decimal setting, the codes, every unit, large
// and small cells), the graph screen's panels (every scale of one division, every time
// base, the centre at either end of the range, every unit) and the one-shot viewer with
// its cursors offered. Each is measured where the window shows it: drawn whole, clear of
// the other controls.
#include "app/cross_screen_hooks.h"
#include "app/tests/window_texts_test_support.h"

#include "frame/config/app_config.h"
#include "frame/config/view_file_globals.h"
#include "frame/config/setting_ini.h"
#include "frame/core/language_library.h"
#include "frame/core/startup_globals.h"
#include "frame/shell/screen_switching.h"
#include "frame/startup/startup_dialog.h"
#include "link/system_image.h"
#include "monitoring/digital/digital_display.h"
#include "monitoring/digital/digital_view_globals.h"
#include "monitoring/graph/graph_display.h"
#include "monitoring/graph/graph_info_panels.h"
#include "monitoring/graph/graph_panels.h"
#include "monitoring/shared/graph/graph_scale.h"
#include "monitoring/wave/oneshot_viewer.h"
#include "platform/controls/label.h"
#include "platform/vb_number.h"
#include "test_support/program_graph_model.h"

#include <array>
#include <memory>

using namespace mainwin_test;
using namespace wintexts;

namespace {

class ValueTextsFit : public WindowTextsFixture {
protected:
    void TearDown() override
    {
        amp().image().gLngOnline = 0;
        oneshot::resetViewerGlobals();
        WindowTextsFixture::TearDown();
    }
};

// The widest texts a number cell shows: five places with none to four of them decimals,
// both signs, the overflow patterns of each, and the two codes.
const QStringList& widestCellTexts()
{
    static const QStringList texts = {
        QStringLiteral("99999"),   QStringLiteral("-19999"),  QStringLiteral("9999.9"),  QStringLiteral("-1999.9"),
        QStringLiteral("999.99"),  QStringLiteral("-199.99"), QStringLiteral("99.999"),  QStringLiteral("-19.999"),
        QStringLiteral("9.9999"),  QStringLiteral("-1.9999"), QStringLiteral("9999E"),   QStringLiteral("-1999E"),
        QStringLiteral("9999.E"),  QStringLiteral("-1999.E"), QStringLiteral("9.999E"),  QStringLiteral("-1.999E"),
        QStringLiteral("-----"),   QStringLiteral("E"),
    };
    return texts;
}

// Ten number cells of the widest channels, for every amplifier type (each shows its own
// unit) in large and small cells, each cell showing each widest value in turn.
TEST_P(ValueTextsFit, DigitalDisplayShowsEveryValueWhole)
{
    // Ten large cells take 830 x 570 pixels: a main window as large as the desktop a
    // user runs it on holds them (the offscreen desktop is 800 x 600).
    main->resize(1280, 1024);
    gBytScreenMode = ScreenMain;
    subSwitchScreen(ScreenMain, 0);
    QCoreApplication::sendPostedEvents();
    auto* display = dynamic_cast<FrmDigMain*>(shell::screenWindow(QStringLiteral("frmDigMain")));
    ASSERT_NE(display, nullptr);
    amp().image().gDblChCount = 16;
    for (int k = 0; k < kDigCellCount; ++k) {
        gAryDigCheck[static_cast<size_t>(k)] = 1;
        gAryDigOut[static_cast<size_t>(k)] = 7 + k;   // CH7 .. CH16
        gAryDigMethod[static_cast<size_t>(k)] = 0;
        gAryDigContents[static_cast<size_t>(k)] = 0;
    }
    for (int16_t type = 0; type <= 6; ++type) {
        amp().image().gAryAmpType.assign(17, type);
        for (const int mode : {0, 1}) {
            gIntDigMode = mode;
            gIntDigArrange = 0;
            display->DigMainInit();
            const QString state = QStringLiteral("frmDigMain (type %1, %2 cells)")
                                      .arg(type)
                                      .arg(mode == 0 ? QStringLiteral("large") : QStringLiteral("small"));
            ASSERT_NE(display->cell(0).lbl02, nullptr) << state.toStdString();
            for (const QString& text : widestCellTexts()) {
                for (int k = 0; k < kDigCellCount; ++k)
                    display->cell(k).lbl02->setCaption(text);
                look(display, state + QStringLiteral(" showing ") + text);
            }
        }
    }
    EXPECT_TRUE(problems.isEmpty()) << report();
}

// The graph screen's panels with each text their values take: the scale of one division
// (every step), the centre at either end of a display range, the unit (every entry of
// the unit list) and the time base of one division (every one offered).
TEST_P(ValueTextsFit, GraphPanelsShowTheirValuesWhole)
{
    gBytScreenMode = ScreenGraph;
    subSwitchScreen(ScreenGraph, 0);
    QCoreApplication::sendPostedEvents();
    FrmGrpSetting* setting = mon::grpSetting();
    FrmGrpSensor* sensor = mon::grpSensor();
    ASSERT_NE(setting, nullptr);
    ASSERT_NE(sensor, nullptr);
    ASSERT_TRUE(setting->isVisible());
    QStringList units = gTypAppConfig.strUnit;
    units << fncFenwickLoadResString(200);
    for (int step = 0; step <= 24; ++step) {
        setting->lblHeight->setCaption(fncFenwickLoadResString(fnkScaleYTextId(step)));
        look(setting, QStringLiteral("frmGrpSetting scale %1").arg(step));
    }
    for (const double centre : {-19999.5, 99999.5, -1.9999, -0.0001}) {
        setting->lbl_Offset->setCaption(plat::vbStr(centre));
        look(setting, QStringLiteral("frmGrpSetting centred on %1").arg(centre));
    }
    for (const QString& unit : units) {
        setting->lblOffsetmm(0)->setCaption(unit);
        look(setting, QStringLiteral("frmGrpSetting unit %1").arg(unit));
    }
    // The wave table of the Hi-Lo chart: ten waves of the widest channels, each unit.
    mon::GraphModel& graph = testsupport::programGraphModel();
    auto* waves = dynamic_cast<FrmGrpInfo*>(shell::screenWindow(QStringLiteral("frmGrpScale")));
    ASSERT_NE(waves, nullptr);
    gIntWaveNumber = kGrpWaveSlots;
    graph.settings.gIntGrpDraw = 1;
    for (int i = 0; i < kGrpWaveSlots; ++i)
        graph.settings.gAryTargetOut[static_cast<size_t>(i)] = 6 + i;
    for (const QString& unit : units) {
        graph.axes.gAryUnitText.fill(unit);
        mon::setWaveGrid(graph);
        waves->show();
        look(waves, QStringLiteral("frmGrpScale unit %1").arg(unit));
    }
    waves->hide();
    for (int32_t scaleX = 4; scaleX <= 8; ++scaleX) {
        sensor->lblWidth->setCaption(mon::timeBaseLabelText(scaleX));
        look(sensor, QStringLiteral("frmGrpSensor time base %1").arg(scaleX));
    }
    EXPECT_TRUE(problems.isEmpty()) << report();
}

// The one-shot viewer with four value and four time cursors offered at their widest
// (the values at either end of the display range, the times at either end of the time
// axis), its centre at either end and its scale at the finest and the coarsest step.
TEST_P(ValueTextsFit, OneShotViewerShowsItsCursorsAndScaleWhole)
{
    std::unique_ptr<QWidget> window;
    for (const OwnWindow& entry : ownWindows())
        if (QLatin1String(entry.name) == QLatin1String("frmGrpApp"))
            window.reset(entry.make());
    amp().image().gTypParamImage.dblValueMin = -19999;
    amp().image().gTypParamImage.dblValueMax = 99999;
    auto* viewer = dynamic_cast<FrmGrpApp*>(window.get());
    ASSERT_NE(viewer, nullptr);
    viewer->load();
    for (const double centre : {-19999.5, 99999.5}) {
        for (int step = 0; step < 30; ++step)
            viewer->grp_Height_UpDown(centre < 0 ? 1 : 0);
        viewer->setCentre(centre);
        // Four value cursors spread over the plot from its top to its bottom, four time
        // cursors over the time axis, each at the widest value it can take there.
        gAryAppValueCursors.clear();
        gAryAppTimeCursors.clear();
        const std::array<double, 6>& times = viewer->timeLabels();
        for (int i = 0; i < 4; ++i) {
            // On the plot's scale lines (a released cursor is rounded to the scale):
            // its top, one step either side of the centre and its bottom.
            const double step = (viewer->top() - viewer->bottom()) / 4;
            const double lines[] = {viewer->top(), viewer->centre() + step, viewer->centre() - step, viewer->bottom()};
            const double value = lines[i];
            gAryAppValueCursors.push_back({fncFenwickLoadResString(1706) + QString::number(i + 1), value});
            gAryAppTimeCursors.push_back({fncFenwickLoadResString(1707) + QString::number(i + 1), times[static_cast<size_t>(i + 1)]});
        }
        viewer->m_fInitFlg = true;
        ASSERT_TRUE(static_cast<bool>(viewer->onActivate));
        viewer->onActivate();
        look(viewer, QStringLiteral("frmGrpApp cursors and centre at %1").arg(centre));
    }
    viewer->unload();
    EXPECT_TRUE(problems.isEmpty()) << report();
}

// The start-up's question when no amplifier answered, naming the last port there is.
TEST_P(ValueTextsFit, StartUpQuestionShowsItsSentenceWhole)
{
    gIntComPort = 16;
    FrmStartUpDialog dialog;
    dialog.show();
    look(&dialog, QStringLiteral("frmStartUpDialog for COM16"));
    dialog.hide();
    gIntComPort = 1;
    EXPECT_TRUE(problems.isEmpty()) << report();
}

INSTANTIATE_TEST_SUITE_P(Languages, ValueTextsFit, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "English" : "Japanese"; });

} // namespace
