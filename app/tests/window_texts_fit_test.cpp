// Every window of the program, loaded in each language: its texts come from the language
// library without a missing id, the windows that read a Label ini section find theirs,
// and every caption fits the control that shows it, measured with the fonts the program
// gives its controls.
#include "app/cross_screen_hooks.h"
#include "test_support/plain_link.h"
#include "test_support/main_window_test_support.h"
#include "app/tests/text_fit_test_support.h"

#include "frame/config/app_config_files.h"
#include "frame/config/label_ini.h"
#include "frame/core/control_text.h"
#include "frame/core/globals_text.h"
#include "frame/core/language_library.h"
#include "frame/core/startup_globals.h"
#include "frame/shell/configuration_dialog.h"
#include "frame/shell/folder_dialog.h"
#include "frame/shell/progress_window.h"
#include "frame/shell/screen_switching.h"
#include "frame/shell/version_dialog.h"
#include "app/program_startup_steps.h"
#include "app/screen_wiring.h"
#include "frame/startup/startup_window.h"
#include "link/amplifier.h"
#include "link/defaults.h"
#include "link/link_state.h"
#include "link/param_image.h"
#include "monitoring/shared/graph/graph_model_service.h"
#include "monitoring/shared/monitoring_services.h"
#include "monitoring/channel_header/channel_header_hooks.h"
#include "monitoring/channel_header/channel_wait_box.h"
#include "monitoring/digital/digital_config_window.h"
#include "monitoring/digital/digital_out_select_window.h"
#include "monitoring/shared/graph/graph_dialogs.h"
#include "monitoring/graph/graph_option_dialog.h"
#include "monitoring/graph/graph_screen.h"
#include "monitoring/logging/log_run_window.h"
#include "monitoring/logging/log_time_dialog.h"
#include "monitoring/wave/oneshot_viewer.h"
#include "monitoring/wave/wave_comment_dialog.h"
#include "platform/controls/form.h"
#include "platform/controls/grid.h"
#include "platform/ini_profile.h"
#include "platform/paths.h"
#include "settings_files/comment_dialog.h"
#include "settings_files/compare_window.h"
#include "app/tests/quiet_settings_files_services.h"
#include "settings_screen/bank_name_dialog.h"
#include "settings_screen/cfg_sensor_window.h"
#include "settings_screen/cfg_window.h"
#include "settings_screen/settings_mode_screen.h"
#include "texts/form_texts.h"
#include "wizards/scaling_windows.h"
#include "test_support/program_graph_model.h"

#include <QFile>
#include <QRegularExpression>
#include <QFontInfo>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

using namespace mainwin_test;
using textfit::misfits;
using textfit::oneLine;
using textfit::overlaps;

namespace {

// The windows that apply their own section of the Label ini file when they load.
const QStringList& labelIniWindows()
{
    static const QStringList names = {QStringLiteral("frmMAIN"),   QStringLiteral("frmDigMain"),
                                      QStringLiteral("frmDigConfig"), QStringLiteral("frmLog"),
                                      QStringLiteral("frmOutSelect"), QStringLiteral("frmFolder"),
                                      QStringLiteral("frmDialogDouble"), QStringLiteral("frmCfgBank"),
                                      QStringLiteral("frmLogGrp")};
    return names;
}

// The windows that their screens open themselves (dialogs, wizards, the start-up
// windows), made on their own; the others come from the screen registry.
struct OwnWindow {
    const char* name;
    std::function<QWidget*()> make;
};

wiz::MeasureSession& measureSession()
{
    static wiz::MeasureSession session;
    return session;
}

// A link of their own (no line open) for the windows made here: the start-up window (only
// built here, never loaded: nothing is exchanged with the program's start-up steps), the
// graph option window's screen and the scaling windows.
testsupport::PlainLink& startUpLink()
{
    static testsupport::PlainLink link;
    return link;
}
StartupSteps& startUpSteps()
{
    static ProgramStartupSteps steps(startUpLink().amp(), startup::monitoringServices());
    return steps;
}

// Empty texts, no monitor to halt.
wiz::ScalingHost& scalingHost()
{
    static wiz::ScalingHost host;
    return host;
}

const std::vector<OwnWindow>& ownWindows()
{
    static const std::vector<OwnWindow> windows = {
        {"frmStartUp", [] { return new FrmStartUp(startUpLink().amp(), startUpSteps(), QStringList()); }},
        {"frmLoging", [] { return new FrmLoging; }},
        {"frmVersion", [] { return new FrmVersion; }},
        {"frmFolder", [] { return new FrmFolder; }},
        {"frmConfiguration", [] { return new FrmConfiguration; }},
        {"frmDigConfig", [] { return new FrmDigConfig; }},
        {"frmOutSelect",
         [] {
             static QString list;
             return new FrmOutSelect(list);
         }},
        {"frmConfirmation2", [] { return new FrmConfirmation2; }},
        {"frmDialog", [] {
             // Neither the graph nor the logging screen: their services do nothing.
             static mon::MonitoringServices none;
             return new FrmDialog(none.graph(), none.logging());
         }},
        {"frmDialogTime", [] { return new FrmDialogTime; }},
        {"frmGrpOption", [] {
             // The program's host and graph screen, beside services of its own: no other
             // screen to reach.
             static mon::MonitoringServices none;
             static startup::GraphHostWithBanks host(none);
             static mon::GraphModel graphModel;
             static mon::GraphScreen graph(graphModel, host, none, startUpLink().amp(), startUpLink().amp());
             return new FrmGrpOption(graphModel, [] { graph.SetOptionData(); });
         }},
        {"frmGrpApp", [] {
             static wave::MainWindowFile shown;
             // No graph screen (no unit to show), over the program's graph model: the
             // viewer starts at the scale the view file gave.
             static mon::GraphModelService graph(testsupport::programGraphModel());
             return new FrmGrpApp(shown, graph);
         }},
        {"frmWaveComment", [] { return new FrmWaveComment(testsupport::programGraphModel()); }},
        {"frmLogGrp", [] { return new FrmLogGrp; }},
        {"frmComment", [] { return new FrmComment; }},
        {"frmBankNameChange", [] { return new FrmBankNameChange; }},
        {"frmSetteiImp", [] { return new FrmSetteiImp(0, sftest::quietServices()); }},
        {"frmSetteiImp2", [] { return new FrmSetteiImp(1, sftest::quietServices()); }},
        {"frmSetteiImp3", [] { return new FrmSetteiImp(2, sftest::quietServices()); }},
        {"frmSetteiImp4", [] { return new FrmSetteiImp(3, sftest::quietServices()); }},
        {"frmSetteiImp5", [] { return new FrmSetteiImp(4, sftest::quietServices()); }},
        {"frmSetteiImp6", [] { return new FrmSetteiImp(5, sftest::quietServices()); }},
        {"frmSetteiImp7", [] { return new FrmSetteiImp(6, sftest::quietServices()); }},
        {"frmScaling", [] { return new wiz::FrmScaling(startUpLink().amp(), scalingHost()); }},
        {"frmScalingSub", [] { return new wiz::FrmScalingSub(startUpLink().amp(), scalingHost()); }},
        {"frmScaling1",
         [] {
             lnk::Amplifier& amp = startUpLink().amp();
             return new wiz::FrmScaling1(amp, amp, measureSession(), scalingHost());
         }},
        {"frmScaling2",
         [] {
             lnk::Amplifier& amp = startUpLink().amp();
             return new wiz::FrmScaling2(amp, amp, measureSession(), scalingHost());
         }},
        {"frmScaling3", [] { return new wiz::FrmScaling3(startUpLink().amp(), scalingHost()); }},
        {"frmScalingDialog",
         [] { return new wiz::FrmScalingDialog(wiz::ValueTarget::FirstPoint, QStringLiteral("frmScalingDialog"), QString()); }},
    };
    return windows;
}

// Names of the dispatcher whose routine stands ready for a window the program never
// opens: there is nothing to measure.
const QStringList& windowsNeverMade()
{
    static const QStringList names = {QStringLiteral("frmAMPSelect"), QStringLiteral("frmConfirmation"),
                                      QStringLiteral("frmDialogData")};
    return names;
}

class WindowTextsFit : public MainWindowFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        for (const char* file : {"LabelENG.ini", "LabelJPN.ini", "AppConfigENG.ini", "AppConfigJPN.ini"}) {
            const QString name = QString::fromLatin1(file);
            ASSERT_TRUE(QFile::copy(sourceDir() + QStringLiteral("/dist/files/") + name,
                                    programDir.path() + QLatin1Char('/') + name))
                << file;
        }
        // Every window is judged in the state of a program that has read no amplifier yet,
        // whatever a test before this one in the same process left in the link's state.
        lnk::resetLinkState();
        lnk::resetParamImageGlobals();
        MainWindowFixture::SetUp();
        english = GetParam();
        ASSERT_TRUE(loadLanguage(english));
        gLngEnglish = english ? 1 : 0;
        gStrLangCode = english ? QStringLiteral("ENG") : QStringLiteral("JPN");
        gStrLabelFile = QStringLiteral("Label") + gStrLangCode + QStringLiteral(".ini");
        // The start-up window's routine is the first to run and names the interface font.
        gStrFontName = fncFenwickLoadResString(100);
        // The windows list what the application configuration holds.
        ASSERT_NE(fnkReadAppConfigIni(QStringLiteral("AppConfig") + gStrLangCode + QStringLiteral(".ini")), 0);
        // The output choice lists the connected channels.
        gDblChCount = 1;
        gStrDelimit = QStringLiteral(",");
    }
    void registerScreens() override { startup::registerScreens(testsupport::programGraphModel(), amp()); }

    // Loads one window (its load runs its texts; a window that is no form gets them from
    // the dispatcher) and notes what went wrong: a box (a text id the library lacks), a
    // missing Label section or a Label line that names no control, a caption that does
    // not fit.
    // A window the screen switch places (laidOut false) is measured for texts running
    // into each other where the switch shows it.
    void checkWindow(const QString& name, QWidget* window, const std::function<void()>& load, bool laidOut = true)
    {
        ASSERT_NE(window, nullptr) << name.toStdString();
        const qsizetype boxesBefore = boxes.shown().size();
        load();
        // A window whose layout sizes it gets its size when it is shown.
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets << window;
        for (QWidget* w : widgets)
            if (w->isWindow() && w->layout() && !w->testAttribute(Qt::WA_Resized))
                w->adjustSize();
        // Layouts that follow a caption (the tool bar's buttons) settle in posted events; a
        // dialog lays its controls out on its first resize, which waits for its showing (a
        // picture of it delivers it the same way).
        QCoreApplication::sendPostedEvents();
        if (laidOut)
            window->grab();
        checked << name;
        for (qsizetype i = boxesBefore; i < boxes.shown().size(); ++i)
            problems << name + QStringLiteral(": box \"") + oneLine(boxes.shown().at(i).text) + QLatin1Char('"');
        if (labelIniWindows().contains(name))
            problems << labelSectionProblems(name, window);
        problems << misfits(window);
        if (laidOut)
            problems << overlaps(window);
        savePicture(name, window);
    }

    // With QEL_SHOT_DIR set, a picture of each window checked, for looking at it.
    void savePicture(const QString& name, QWidget* window) const
    {
        const QString folder = qEnvironmentVariable("QEL_SHOT_DIR");
        if (folder.isEmpty())
            return;
        const QString file = QStringLiteral("%1/%2_%3.png").arg(folder, english ? QStringLiteral("ENG") : QStringLiteral("JPN"),
                                                               QString(name).replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-")));
        window->grab().save(file);
    }

    // The window's Label section exists and each of its lines names the window or one of
    // its controls (a line naming none would leave a caption in the design's words).
    QStringList labelSectionProblems(const QString& name, QWidget* window) const
    {
        const QStringList lines = plat::profileGetSection(name, plat::programFile(gStrLabelFile), 4096);
        if (lines.isEmpty())
            return {name + QStringLiteral(": no section in ") + gStrLabelFile};
        QStringList out;
        const QList<QObject*> controls = core::windowControls(window);
        for (const QString& line : lines) {
            const std::optional<LabelIniEntry> entry = cfg::parseLabelIniLine(line);
            if (!entry || entry->control == name)
                continue;
            const bool named = std::any_of(controls.begin(), controls.end(), [&](const QObject* c) {
                return c->objectName().compare(entry->control, Qt::CaseInsensitive) == 0 ||
                       c->objectName().startsWith(entry->control + QLatin1Char('('), Qt::CaseInsensitive);
            });
            if (!named)
                out << name + QStringLiteral(": the Label line \"") + line + QStringLiteral("\" names no control");
        }
        return out;
    }

    std::string report() const
    {
        return (english ? std::string("English, ") : std::string("Japanese, ")) + std::to_string(problems.size()) +
               " problems in " + checked.join(QLatin1Char(' ')).toStdString() + ":\n" +
               problems.join(QLatin1Char('\n')).toStdString();
    }

    bool english = false;
    QStringList problems;
    QStringList checked;
};

// The fonts the routines set must be the ones the program shows under X: measured with a
// fallback font the test would prove nothing.
TEST_P(WindowTextsFit, InterfaceFontIsInstalled)
{
    ASSERT_FALSE(gStrFontName.isEmpty());
    const QFont font(gStrFontName, gIntFontSize);
    EXPECT_EQ(QFontInfo(font).family(), gStrFontName) << "install the interface font (text 100)";
}

TEST_P(WindowTextsFit, EveryWindowShowsItsTextsWholeInItsLanguage)
{
    checkWindow(QStringLiteral("frmMAIN"), main, [this] { subApplyLabelIni(main); });
    for (const QString& name : texts::formTextWindowNames()) {
        if (!shell::screenRegistry().hasWindow(name))
            continue;
        const QString key = name == QStringLiteral("frmGrp_A") ? QStringLiteral("frmGrp_A#0") : name;
        ctl::Form* form = shell::screenWindow(key);
        ASSERT_NE(form, nullptr) << name.toStdString();
        checkWindow(name, form, [form] { form->load(); }, false);
    }
    std::vector<std::unique_ptr<QWidget>> own;
    for (const OwnWindow& entry : ownWindows()) {
        const QString name = QString::fromLatin1(entry.name);
        own.emplace_back(entry.make());
        QWidget* window = own.back().get();
        if (auto* form = qobject_cast<ctl::Form*>(window))
            checkWindow(name, window, [form] { form->load(); });
        else
            checkWindow(name, window, [name] { subSetFormTexts(name); });
    }
    for (const QString& name : texts::formTextWindowNames())
        if (!checked.contains(name) && !windowsNeverMade().contains(name))
            problems << name + QStringLiteral(": not checked");
    EXPECT_TRUE(problems.isEmpty()) << report();
}

// The settings window and its side windows change captions and pages with the amplifier
// type of the channel: each type, chosen as the offline channel header chooses it.
TEST_P(WindowTextsFit, SettingsWindowsFitEveryAmplifierType)
{
    mon::ChannelHeaderSettings& hooks = startup::channelHeaderSettings();
    for (int16_t type = 0; type <= 6; ++type) {
        gAryAmpType[static_cast<size_t>(gIntCurCh)] = type;
        fnkLoadDefaults(amp(), type);
        hooks.unloadSettings();
        for (const char* name : {"frmCfgSensor", "frmCfgSub"})
            if (ctl::Form* form = shell::screenIfCreated(QString::fromLatin1(name)))
                form->unload();
        const QString suffix = QStringLiteral(" (type %1)").arg(type);
        checkWindow(QStringLiteral("frmCfg") + suffix, shell::screenWindow(QStringLiteral("frmCfg")), [&hooks] {
            hooks.reloadSettings();
            hooks.subSetInitializeItemData();
            hooks.cfg_SetteiAll();
            hooks.subSetHoldOptionText();
        });
        for (const char* name : {"frmCfgSensor", "frmCfgSub"}) {
            ctl::Form* form = shell::screenWindow(QString::fromLatin1(name));
            ASSERT_NE(form, nullptr) << name;
            checkWindow(QString::fromLatin1(name) + suffix, form, [form] { form->load(); });
        }
        // The teaching window lists the current settings of each page.
        FrmCfg* settings = cfgscr::settingsWindowIfCreated();
        ASSERT_NE(settings, nullptr);
        for (int page = 0; page < cfgscr::kPageCount; ++page) {
            ctl::Form* sensor = shell::screenWindow(QStringLiteral("frmCfgSensor"));
            const QString what = QStringLiteral("frmCfgSensor") + suffix + QStringLiteral(" page %1").arg(page);
            checkWindow(what, sensor, [settings, page] {
                // The list shows only while a unit is connected; its rows come from the
                // settings the window holds.
                gLngOnline = 1;
                settings->refreshList(page);
                gLngOnline = 0;
            });
            // The list shows its texts at the window's font: it has the room for them.
            const auto* list = dynamic_cast<FrmCfgSensor*>(sensor);
            ASSERT_NE(list, nullptr);
            if (list->grdSettei->font().pointSizeF() < sensor->font().pointSizeF())
                problems << what + QStringLiteral(": the list's font shrank to %1 pt from %2 pt")
                                       .arg(list->grdSettei->font().pointSizeF())
                                       .arg(sensor->font().pointSizeF());
        }
    }
    EXPECT_TRUE(problems.isEmpty()) << report();
}

// Each screen opened as the user opens it: its windows placed and sized as the screen
// switch places them (a panel may be narrower than its design).
TEST_P(WindowTextsFit, ScreensShowTheirTextsWholeWhereTheyAreOpened)
{
    // The settings screen shows its teaching window only while a unit is connected.
    const std::pair<unsigned char, long> screens[] = {{ScreenMain, 0},     {ScreenGraph, 0},   {ScreenSettings, 0},
                                                      {ScreenSettings, 1}, {ScreenLogging, 0}, {ScreenIfu, 0}};
    for (const auto& [mode, online] : screens) {
        gLngOnline = online;
        gBytScreenMode = mode;
        subSwitchScreen(mode, 0);
        QCoreApplication::sendPostedEvents();
        savePicture(QStringLiteral("screen %1%2").arg(mode).arg(online ? QStringLiteral(" online") : QString()), main);
        for (const QString& name : texts::formTextWindowNames() + QStringList{QStringLiteral("frmGrp_A#0")}) {
            if (name == QStringLiteral("frmGrp_A") || !shell::formVisible(name))
                continue;
            ctl::Form* form = shell::screenIfCreated(name);
            if (!form)
                continue;
            checked << name + QStringLiteral(" (screen %1%2)").arg(mode).arg(online ? QStringLiteral(" online") : QString());
            problems << misfits(form) << overlaps(form);
        }
    }
    gLngOnline = 0;
    EXPECT_GT(checked.size(), 4);
    EXPECT_TRUE(checked.contains(QStringLiteral("frmIFUSetting (screen 7)"))) << checked.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(problems.isEmpty()) << report();
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowTextsFit, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "English" : "Japanese"; });

} // namespace
