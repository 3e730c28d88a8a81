// The texts the windows show while they are used, not only as they load: each status a
// step sets (also while the step's message box is open), each note and unit a window
// writes when it opens, each value up to its largest, for every amplifier type and in each
// language. Each is measured where the window shows it: drawn whole, clear of the other
// controls and of the frame it stands in.
#include "app/cross_screen_hooks.h"
#include "test_support/text_fit.h"
#include "app/tests/window_texts_test_support.h"

#include "frame/core/language_library.h"
#include "frame/core/startup_globals.h"
#include "frame/shell/screen_switching.h"
#include "lang/message_ids.h"
#include "link/defaults.h"
#include "link/system_image.h"
#include "monitoring/shared/graph/graph_model_service.h"
#include "monitoring/channel_header/channel_header_hooks.h"
#include "platform/controls/form.h"
#include "platform/controls/label.h"
#include "platform/controls/tab_strip.h"
#include "platform/message_box.h"
#include "settings_screen/cfg_sensor_window.h"
#include "settings_screen/teach_window.h"
#include "wizards/scaling_windows.h"
#include "texts/form_texts.h"
#include "frame/shell/version_dialog.h"
#include "frame/shell/progress_window.h"
#include "frame/core/own_strings.h"
#include "monitoring/graph/graph_window.h"
#include "monitoring/logging/log_run.h"
#include "monitoring/logging/log_run_window.h"
#include "monitoring/logging/log_screen.h"
#include "monitoring/logging/log_screen_model.h"
#include "monitoring/logging/log_stop_time.h"
#include "monitoring/logging/log_values.h"
#include "test_support/program_graph_model.h"
#include "monitoring/shared/graph/graph_dialogs.h"
#include "monitoring/shared/monitoring_services.h"

#include <QAbstractButton>
#include <QSet>
#include <cmath>
#include <functional>
#include <memory>

using namespace mainwin_test;
using namespace wintexts;

namespace {

// Message boxes answered with OK, the window in use looked at while each is open.
class LookingBoxes final : public plat::MessageBoxService {
public:
    int show(const plat::MessageBoxRequest& request) override
    {
        if (atBox)
            atBox(request);
        return plat::MbOk;
    }
    std::function<void(const plat::MessageBoxRequest&)> atBox;
};

// The decimal codes and the thresholds, hysteresis and limits at their widest: a code
// of 0 shows four decimals, a code of 4 none (its factor 10000 down to 1); HIGH at the
// top of its range and LOW at the bottom of its own.
void widestThresholds(typParamImage& im, long code)
{
    const double f = std::pow(10.0, static_cast<double>(4 - code));
    im.lngPoint = im.lngDirectPoint = static_cast<int32_t>(code);
    im.dblPointFactor = im.dblDirectFactor = f;
    im.dblHighThreshold = 59999 / f;
    im.dblLowThreshold = -19999 / f;
    im.dblHysteresis = im.dblIntensityHysteresis = 0;
    im.lngIntensityMode = 0;
}

class RunTimeTextsFit : public WindowTextsFixture {
protected:
    void TearDown() override
    {
        plat::setMessageBoxService(&boxes);
        amp().image().gLngOnline = 0;
        WindowTextsFixture::TearDown();
    }

    template <class W>
    static W* control(QWidget* window, const QString& description)
    {
        for (W* w : window->findChildren<W*>())
            if (w->accessibleDescription() == description)
                return w;
        return nullptr;
    }

    // Each amplifier type as the offline channel header chooses it, the settings screen
    // entered with a unit connected (its teaching window is shown then).
    void enterSettingsAs(int16_t type)
    {
        startup::ProgramChannelHeaderSettings hooks;
        amp().image().gAryAmpType[static_cast<size_t>(amp().image().gIntCurCh)] = type;
        gAryAmpSubType.assign(amp().image().gAryAmpType.size(), 0);
        fnkLoadDefaults(amp(), type);
        hooks.unloadSettings();
        for (const char* name : {"frmCfgSensor", "frmCfgSub"})
            if (ctl::Form* form = shell::screenIfCreated(QString::fromLatin1(name)))
                form->unload();
        amp().image().gLngOnline = 1;
        gBytScreenMode = ScreenSettings;
        subSwitchScreen(ScreenSettings, 0);
        // The teaching runs without a link: every operation answers at once.
        amp().image().gLngOnline = 0;
    }

    LookingBoxes looking;
};

// The threshold tab of the teaching window, driven as a user drives it: every target and
// teaching mode, every step of every teaching (its status looked at while its box is
// open, and after it), the range of each target at the widest values, for every type.
TEST_P(RunTimeTextsFit, TeachingWindowShowsEveryStatusWhole)
{
    plat::setMessageBoxService(&looking);
    for (int16_t type = 0; type <= 6; ++type) {
        enterSettingsAs(type);
        auto* sensor = dynamic_cast<FrmCfgSensor*>(shell::screenIfCreated(QStringLiteral("frmCfgSensor")));
        ASSERT_NE(sensor, nullptr);
        ASSERT_TRUE(sensor->isVisible()) << "type " << type;
        const QString window = QStringLiteral("frmCfgSensor (type %1)").arg(type);
        sensor->tabSensor->setSelectedIndex(2);
        sensor->tabSensor->onClick();
        look(sensor, window + QStringLiteral(" threshold tab"));
        auto* teach = control<QAbstractButton>(sensor, QStringLiteral("cmdTeach"));
        ASSERT_NE(teach, nullptr);
        for (int mode = 0; mode < 3; ++mode) {
            auto* option = control<QAbstractButton>(sensor, QStringLiteral("optTeach(%1)").arg(mode));
            if (!option || !option->isVisible() || !option->isEnabled())
                continue;
            option->click();
            const QString state = window + QStringLiteral(" mode %1").arg(mode);
            look(sensor, state);
            for (int step = 0; step < (mode == 0 ? 1 : 2); ++step) {
                looking.atBox = [&, step](const plat::MessageBoxRequest& box) {
                    look(sensor, state + QStringLiteral(" step %1 with the box \"%2\" open")
                                     .arg(step)
                                     .arg(textfit::oneLine(box.text)));
                };
                teach->click();
                looking.atBox = nullptr;
                look(sensor, state + QStringLiteral(" after step %1").arg(step));
            }
        }
        for (const long code : {0L, 4L}) {
            widestThresholds(amp().image().gTypParamImage, code);
            for (int target = 0; target < 3; ++target) {
                auto* option = control<QAbstractButton>(sensor, QStringLiteral("optSelect(%1)").arg(target));
                if (!option || !option->isVisible())
                    continue;
                option->click();
                look(sensor, window + QStringLiteral(" target %1, decimal code %2").arg(target).arg(code));
            }
        }
        cfgscr::resetTeachPanel(*sensor);
        look(sensor, window + QStringLiteral(" entered again"));
    }
    EXPECT_TRUE(problems.isEmpty()) << report();
}

// The scaling wizard's windows as they open for each amplifier type, their range notes
// and units written, and with the widest values the notes can give.
TEST_P(RunTimeTextsFit, ScalingWindowsShowTheirNotesWhole)
{
    const QStringList names = {QStringLiteral("frmScaling"), QStringLiteral("frmScalingSub"),
                               QStringLiteral("frmScaling1"), QStringLiteral("frmScaling2"),
                               QStringLiteral("frmScaling3")};
    for (int16_t type = 0; type <= 6; ++type) {
        amp().image().gAryAmpType[static_cast<size_t>(amp().image().gIntCurCh)] = type;
        for (const long code : {0L, 4L}) {
            fnkLoadDefaults(amp(), type);
            widestThresholds(amp().image().gTypParamImage, code);
            amp().image().gTypParamImage.lngScalingPoint = amp().image().gTypParamImage.lngScalingSubPoint = static_cast<int32_t>(code);
            for (const OwnWindow& entry : ownWindows()) {
                const QString name = QString::fromLatin1(entry.name);
                if (!names.contains(name))
                    continue;
                std::unique_ptr<QWidget> window(entry.make());
                auto* form = qobject_cast<ctl::Form*>(window.get());
                ASSERT_NE(form, nullptr);
                form->load();
                form->grab();
                const QString state = name + QStringLiteral(" (type %1, decimal code %2)").arg(type).arg(code);
                look(form, state);
                // The second point's note of the range it may not take, around the first
                // point at its widest.
                if (auto* second = dynamic_cast<wiz::FrmScaling2*>(form)) {
                    for (const double first : {-19999.0, 99999.0}) {
                        measureSession().firstValue = first;
                        second->Label7->setCaption(second->logic.prohibitionNote());
                        second->Label7->show();
                        look(form, state + QStringLiteral(" input around %1").arg(first));
                    }
                }
                form->unload();
            }
        }
    }
    EXPECT_TRUE(problems.isEmpty()) << report();
}

// The centre point's input dialog of the graph and of the logging screen: the range of
// the amplifier's display at its widest, in the decimals of the coarsest and the finest
// vertical scale.
TEST_P(RunTimeTextsFit, CentreInputShowsTheWidestRange)
{
    amp().image().gTypParamImage.dblValueMin = -19999;
    amp().image().gTypParamImage.dblValueMax = 99999;
    for (const OwnWindow& entry : ownWindows()) {
        if (QLatin1String(entry.name) != QLatin1String("frmDialog"))
            continue;
        for (const int scale : {0, 24}) {
            for (const char* target : {"lbl_Offset", "lbl_LoggingOffset"}) {
                std::unique_ptr<QWidget> window(entry.make());
                auto* dialog = dynamic_cast<FrmDialog*>(window.get());
                ASSERT_NE(dialog, nullptr);
                dialog->load();
                centreDialogGraphModel().settings.gAryScaleY.fill(scale);
                mon::prepareCentreInput(*dialog, QString::fromLatin1(target));
                dialog->show();
                look(dialog, QStringLiteral("frmDialog for %1, scale %2").arg(QLatin1String(target)).arg(scale));
                dialog->unload();
            }
        }
    }
    EXPECT_GT(checked.size(), 3);
    EXPECT_TRUE(problems.isEmpty()) << report();
}

// The version dialog of a system of sixteen amplifiers, each with its version.
TEST_P(RunTimeTextsFit, VersionDialogShowsEveryAmplifier)
{
    lnk::SystemImage image;
    image.gLngOnline = 1;
    image.gDblChCount = 16;
    image.gAryAmpVersion.assign(17, QStringLiteral("1.500"));
    image.gAryAmpBaseVersion.assign(17, QStringLiteral("1.000"));
    image.gStrUnitVersion = QStringLiteral("1.500");
    FrmVersion dialog;
    dialog.load();
    dialog.fill(image);
    dialog.show();
    look(&dialog, QStringLiteral("frmVersion of 16 amplifiers"));
    dialog.unload();
    EXPECT_TRUE(problems.isEmpty()) << report();
}

// The vertical scale labels of a graph window and of the logging run's trend at their
// widest: a centre at either end of a display range with the finest and the coarsest
// scale; the trend with every sampling and time scale the logging screen offers, its end
// condition at the longest stop time.
TEST_P(RunTimeTextsFit, ScaleLabelsShowTheWidestValues)
{
    mon::GraphModel& graph = testsupport::programGraphModel();
    // The graph's service over it, through which the logging run sets its scale.
    mon::GraphModelService graphService(graph);
    struct Scale {
        double centre;
        int index;
    };
    const Scale scales[] = {{-19999.5, 24}, {99999.5, 24}, {-19999.5, 0}, {99999.5, 0}};
    // The graph window where the graph screen shows it.
    gBytScreenMode = ScreenGraph;
    subSwitchScreen(ScreenGraph, 0);
    QCoreApplication::sendPostedEvents();
    auto* window = dynamic_cast<FrmGrpA*>(shell::screenWindow(QStringLiteral("frmGrp_A#0")));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    shell::activeGraphNumber = 0;
    for (const Scale& scale : scales) {
        graph.settings.gAryOffSet.fill(scale.centre);
        graph.settings.gAryScaleY.fill(scale.index);
        window->showScaleLabels();
        look(window, QStringLiteral("frmGrp_A centred on %1, scale %2").arg(scale.centre).arg(scale.index));
    }

    auto* log = dynamic_cast<FrmLog*>(shell::screenWindow(QStringLiteral("frmLog")));
    ASSERT_NE(log, nullptr);
    log->load();
    FrmLogGrp run;
    run.load();
    run.unitText = log->lblOffsetmm->text().isEmpty() ? fncFenwickLoadResString(200) : log->lblOffsetmm->text();
    run.limitText = log->optLimit.item(1)->text() + QStringLiteral("  ") + logstoptime::labelText(99 * 3600 + 59 * 60 + 59);
    for (const QString& sampling : logscreen::samplingEntries()) {
        for (const QString& scaleX : logscreen::scaleEntries(logvalues::secondsOfText(sampling))) {
            for (const Scale& scale : scales) {
                graph.settings.gAryOffSet.fill(scale.centre);
                graph.settings.gAryScaleY.fill(scale.index);
                // Measured without showing it: the run starts when the window is activated.
                run.LogGrpInitSet(logrun::EndAtTime, 0, sampling, scaleX, amp(), graphService);
                look(&run, QStringLiteral("frmLogGrp sampling %1, scale %2, centred on %3, scale %4")
                               .arg(sampling, scaleX)
                               .arg(scale.centre)
                               .arg(scale.index));
            }
        }
    }
    run.unload();
    EXPECT_TRUE(problems.isEmpty()) << report();
}

// The progress window with each title and description the program gives it (the start,
// the end, the initialisation, the bank transfers) and its percentage at its widest.
TEST_P(RunTimeTextsFit, ProgressWindowShowsEveryStepWhole)
{
    const QString title = fnkLoadAppString(1);
    const std::pair<QString, QString> steps[] = {
        {title, QStringLiteral("Now Loading...")},
        {fncFenwickLoadResString(msg::kPleaseWait), QStringLiteral("Now Saving...")},
        {title, QStringLiteral("Ending  ") + title + QStringLiteral(" ...")},
        {fncFenwickLoadResString(2004), fncFenwickLoadResString(2005)},
        {fncFenwickLoadResString(msg::kWritingBanks), QStringLiteral("Now Setting...")},
        {fncFenwickLoadResString(msg::kWritingBanksAgain), QStringLiteral("Now Setting...")},
    };
    // The program's own progress window, as the start, the end and the transfers show it.
    FrmLoging& progress = frmLoging();
    subSetFormTexts(QStringLiteral("frmLoging"));
    for (const auto& [caption, content] : steps) {
        progress.setWindowTitle(caption);
        progress.lblNaiyou->setText(content);
        progress.lblParsent->setText(QStringLiteral("100"));
        progress.show();
        look(&progress, QStringLiteral("frmLoging \"%1\" \"%2\"").arg(caption, content));
        progress.hide();
    }
    shell::unloadProgressWindow();
    EXPECT_TRUE(problems.isEmpty()) << report();
}

INSTANTIATE_TEST_SUITE_P(Languages, RunTimeTextsFit, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "English" : "Japanese"; });

} // namespace

