#include "app/cross_screen_hooks.h"
#include "test_support/plain_link.h"
#include "test_support/main_window_test_support.h"
#include "test_support/text_fit.h"
#include "app/tests/window_texts_test_support.h"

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
#include "frame/startup/startup_window.h"
#include "link/amplifier.h"
#include "link/defaults.h"
#include "link/system_image.h"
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

namespace wintexts {

const QStringList& labelIniWindows()
{
    static const QStringList names = {QStringLiteral("frmMAIN"),   QStringLiteral("frmDigMain"),
                                      QStringLiteral("frmDigConfig"), QStringLiteral("frmLog"),
                                      QStringLiteral("frmOutSelect"), QStringLiteral("frmFolder"),
                                      QStringLiteral("frmDialogDouble"), QStringLiteral("frmCfgBank"),
                                      QStringLiteral("frmLogGrp")};
    return names;
}

namespace detail {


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
    static mon::MonitoringServices monitoring;
    static ProgramStartupSteps steps(startUpLink().amp(), monitoring);
    return steps;
}

// Empty texts, no monitor to halt.
wiz::ScalingHost& scalingHost()
{
    static wiz::ScalingHost host;
    return host;
}

} // namespace detail

using namespace detail;

wiz::MeasureSession& measureSession()
{
    static wiz::MeasureSession session;
    return session;
}

mon::GraphModel& centreDialogGraphModel()
{
    static mon::GraphModel model;
    return model;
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
             return new FrmOutSelect(list, startUpLink().amp().image());
         }},
        {"frmConfirmation2", [] { return new FrmConfirmation2; }},
        {"frmDialog", [] {
             // Neither the graph screen nor the logging screen: the graph's service over a
             // model of the measures' own, the logging's doing nothing.
             static mon::GraphModelService graph(centreDialogGraphModel());
             static mon::LoggingService noLogging;
             return new FrmDialog(graph, noLogging, startUpLink().amp().image());
         }},
        {"frmDialogTime", [] { return new FrmDialogTime; }},
        {"frmGrpOption", [] {
             // The program's host and graph screen, beside services of its own: no other
             // screen to reach.
             static mon::MonitoringServices none;
             static startup::GraphHostWithBanks host(none);
             static mon::GraphModel graphModel;
             static mon::GraphScreen graph(graphModel, host, none, startUpLink().amp(), startUpLink().amp());
             return new FrmGrpOption(graphModel, startUpLink().amp().image(), [] { graph.SetOptionData(); });
         }},
        {"frmGrpApp", [] {
             static wave::MainWindowFile shown;
             // No graph screen (no unit to show), over the program's graph model: the
             // viewer starts at the scale the view file gave.
             static mon::GraphModelService graph(testsupport::programGraphModel());
             return new FrmGrpApp(shown, graph, startUpLink().amp().image());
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
         [] {
             return new wiz::FrmScalingDialog(startUpLink().amp().image().gTypParamImage, wiz::ValueTarget::FirstPoint,
                                              QStringLiteral("frmScalingDialog"), QString());
         }},
    };
    return windows;
}

const QStringList& windowsNeverMade()
{
    static const QStringList names = {QStringLiteral("frmAMPSelect"), QStringLiteral("frmConfirmation"),
                                      QStringLiteral("frmDialogData")};
    return names;
}

void WindowTextsFixture::SetUp()
{
    for (const char* file : {"LabelENG.ini", "LabelJPN.ini", "AppConfigENG.ini", "AppConfigJPN.ini"}) {
        const QString name = QString::fromLatin1(file);
        ASSERT_TRUE(QFile::copy(sourceDir() + QStringLiteral("/dist/files/") + name,
                                programDir.path() + QLatin1Char('/') + name))
            << file;
    }
    // Every window is judged in the state of a program that has read no amplifier yet,
    // whatever a test before this one in the same process left in the amplifier's state.
    amp().image() = lnk::SystemImage();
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
    amp().image().gDblChCount = 1;
    gStrDelimit = QStringLiteral(",");
}

void WindowTextsFixture::registerScreens()
{
    program.registerOver(amp());
}

void WindowTextsFixture::checkWindow(const QString& name, QWidget* window, const std::function<void()>& load,
                                     bool laidOut)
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
    // A window of its own with a title bar is measured as it shows: the title bar a
    // desktop gives it holds its title.
    auto* own = qobject_cast<ctl::Form*>(window);
    const bool showOwn = laidOut && own && !own->isMdiChild() && !own->visible() &&
                         !own->windowFlags().testFlag(Qt::FramelessWindowHint);
    if (showOwn) {
        own->show();
        QCoreApplication::sendPostedEvents();
    }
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
    if (showOwn)
        own->hide();
}

void WindowTextsFixture::look(QWidget* window, const QString& state)
{
    QCoreApplication::sendPostedEvents();
    checked << state;
    bool found = false;
    for (const QString& problem : misfits(window) + overlaps(window))
        if (!seen.contains(problem)) {
            seen.insert(problem);
            problems << state + QStringLiteral(": ") + problem;
            found = true;
        }
    if (found || qEnvironmentVariableIsSet("QEL_SHOT_ALL"))
        savePicture(state, window);
}

void WindowTextsFixture::savePicture(const QString& name, QWidget* window) const
{
    const QString folder = qEnvironmentVariable("QEL_SHOT_DIR");
    if (folder.isEmpty())
        return;
    const QString file = QStringLiteral("%1/%2_%3.png").arg(folder, english ? QStringLiteral("ENG") : QStringLiteral("JPN"),
                                                           QString(name).replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-")));
    window->grab().save(file);
}

QStringList WindowTextsFixture::labelSectionProblems(const QString& name, QWidget* window) const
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

std::string WindowTextsFixture::report() const
{
    return (english ? std::string("English, ") : std::string("Japanese, ")) + std::to_string(problems.size()) +
           " problems in " + checked.join(QLatin1Char(' ')).toStdString() + ":\n" +
           problems.join(QLatin1Char('\n')).toStdString();
}

} // namespace wintexts
