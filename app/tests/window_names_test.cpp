// Every window of the program as a screen reader meets it, in each language and with
// its values filled in as the screens fill them: a control that shows a text is named by
// that text (never by its control name), no shown text carries a doubled blank, and the
// side panels have their titles in the language of the run.
#include "test_support/main_window_test_support.h"
#include "test_support/plain_link.h"
#include "link/amplifier.h"
#include "test_support/text_fit.h"

#include "frame/config/app_config_files.h"
#include "frame/config/view_file.h"
#include "frame/config/view_file_globals.h"
#include "monitoring/shared/monitoring_services.h"
#include "monitoring/digital/digital_view_globals.h"
#include "frame/core/globals_text.h"
#include "frame/core/language_library.h"
#include "frame/core/startup_globals.h"
#include "frame/shell/screen_switching.h"
#include "app/cross_screen_hooks.h"
#include "app/tests/program_screens_of_test.h"
#include "link/system_image.h"
#include "link/defaults.h"
#include "monitoring/channel_header/channel_header_hooks.h"
#include "settings_screen/cfg_window.h"
#include "settings_screen/settings_mode_screen.h"
#include "frame/shell/configuration_dialog.h"
#include "frame/shell/folder_dialog.h"
#include "frame/shell/version_dialog.h"
#include "monitoring/digital/digital_config_window.h"
#include "monitoring/digital/digital_out_select_window.h"
#include "monitoring/shared/graph/graph_dialogs.h"
#include "monitoring/graph/graph_option_dialog.h"
#include "monitoring/graph/graph_screen.h"
#include "monitoring/logging/log_run_window.h"
#include "monitoring/logging/log_time_dialog.h"
#include "monitoring/wave/wave_comment_dialog.h"
#include "platform/controls/command_button.h"
#include "platform/controls/picture_box.h"
#include "platform/controls/up_down_button.h"
#include "platform/controls/sheet.h"
#include "platform/controls/spoken_label.h"
#include "platform/controls/tab_strip.h"
#include "settings_files/comment_dialog.h"
#include "settings_screen/bank_name_dialog.h"
#include "settings_screen/dialog_double_window.h"
#include "settings_files/compare_window.h"
#include "app/tests/quiet_settings_files_services.h"
#include "settings_files/list_window.h"
#include "monitoring/wave/oneshot_viewer.h"
#include "wizards/analog_points_window.h"
#include "wizards/analog_trim_window.h"
#include "wizards/linearity_window.h"
#include "wizards/scaling_windows.h"
#include "app/program_startup_steps.h"
#include "frame/startup/startup_window.h"
#include "monitoring/channel_header/channel_wait_box.h"
#include "platform/ini_profile.h"
#include "lang/message_ids.h"
#include "platform/controls/control_util.h"
#include "platform/controls/form.h"
#include "texts/form_texts.h"
#include "test_support/program_graph_model.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextEdit>
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

using namespace mainwin_test;
using textfit::oneLine;

namespace {

// The text a control shows, as a reader would hear it; empty for controls that show
// none or are no text controls.
QString shownText(const QWidget* w)
{
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(w))
        return frame->title();
    return {};
}

QString spokenName(QWidget* w)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// Every dialog of the program: how it is made, the buttons Enter and Esc press.
struct Dialog {
    const char* name;
    std::function<ctl::Form*()> make;
    const char* enter;   // the button Enter presses ("" none)
    const char* esc;
    bool load;           // opened as the program opens it (its opening needs no link)
};

// The adjustment windows are made over the amplifier handed in (never opened: their
// opening needs the amplifiers).
std::vector<Dialog> everyDialog(lnk::Amplifier& amp)
{
    static QString outList;
    static wiz::MeasureSession session;
    static wiz::ScalingHost scalingHost;   // empty texts, no monitor to halt
    return {
        {"frmVersion", [] { return new FrmVersion; }, "cmdModoru(0)", "cmdModoru(0)", true},
        {"frmFolder", [] { return new FrmFolder; }, "cmdOK", "cmbCancel", true},
        {"frmConfiguration", [] { return new FrmConfiguration; }, "cmdOK", "cmdCancel", true},
        {"frmDigConfig", [] { return new FrmDigConfig; }, "cmdClose", "cmdClose", true},
        {"frmOutSelect", [&amp] { return new FrmOutSelect(outList, amp.image()); }, "cmdOK", "cmdCancel", true},
        {"frmDialog", [&amp] {
             // Neither the graph nor the logging screen: their services do nothing.
             static mon::MonitoringServices none;
             return new FrmDialog(none.graph(), none.logging(), amp.image());
         }, "cmbOk", "cmbCancel", true},
        {"frmDialogTime", [] { return new FrmDialogTime; }, "cmdOK", "cmdCancel", true},
        {"frmGrpOption", [] {
             // The program's host and graph screen, beside services of its own: no other
             // screen to reach.
             static mon::MonitoringServices none;
             static startup::GraphHostWithBanks host(none);
             static testsupport::PlainLink link;   // no line open: the window is only made here
             static mon::GraphModel graphModel;
             static mon::GraphScreen graph(graphModel, host, none, link.amp(), link.amp());
             return new FrmGrpOption(graphModel, link.amp().image(), [] { graph.SetOptionData(); });
         }, "cmdSet", "cmdClose", true},
        {"frmWaveComment", [] { return new FrmWaveComment(testsupport::programGraphModel()); }, "cmbOk", "cmbCancel", true},
        {"frmComment", [] { return new FrmComment; }, "cmbOk", "cmbCancel", true},
        {"frmBankNameChange", [] { return new FrmBankNameChange; }, "cmdOK", "cmdCancel", true},
        {"frmDialogDouble", [] {
             static testsupport::PlainLink link;   // no line open: the dialog is only named here
             return new FrmDialogDouble(link.amp());
         }, "cmbOk", "cmbClose", false},
        {"frmGrpApp", [&amp] {
             static wave::MainWindowFile shown;
             static mon::MonitoringServices none;   // no graph: no unit to show
             return new FrmGrpApp(shown, none.graph(), amp.image());
         }, "cmdSet", "cmdCancel", false},
        {"frmIchiran", [] { return new FrmIchiran(0); }, "cmdModoru(0)", "cmdModoru(0)", false},
        {"frmIchiran2", [] { return new FrmIchiran(1); }, "cmdBack", "cmdBack", false},
        {"frmSetteiImp", [] { return new FrmSetteiImp(0, sftest::quietServices()); }, "cmdOk", "cmdModoru", false},
        {"frmSetteiImp7", [] { return new FrmSetteiImp(6, sftest::quietServices()); }, "cmdOk", "cmdModoru", false},
        {"frmMonitor", [&amp] { return new FrmMonitor(amp); }, "cmdSettei", "cmdTojiru", false},
        {"frmRiniaMode", [&amp] { return new FrmRiniaMode(amp); }, "", "cmdCancel", false},
        {"frmRiniaProof", [&amp] { return new FrmRiniaProof(amp); }, "", "cmdCancel", false},
        {"frmScaling", [&amp] { return new wiz::FrmScaling(amp, scalingHost); }, "cmdJikkou", "cmdTojiru", false},
        {"frmScalingSub", [&amp] { return new wiz::FrmScalingSub(amp, scalingHost); }, "cmdJikkou", "cmdTojiru", false},
        {"frmScaling3", [&amp] { return new wiz::FrmScaling3(amp, scalingHost); }, "", "cmdTojiru", false},
        {"frmScaling1", [&amp] { return new wiz::FrmScaling1(amp, amp, session, scalingHost); }, "cmdInput", "cmdTojiru", false},
        {"frmScaling2", [&amp] { return new wiz::FrmScaling2(amp, amp, session, scalingHost); }, "cmdInput", "cmdTojiru", false},
        {"frmScalingDialog",
         [&amp] {
             return new wiz::FrmScalingDialog(amp.image().gTypParamImage, wiz::ValueTarget::FirstPoint,
                                              QStringLiteral("B1"), QStringLiteral("1"));
         },
         "cmbOk", "cmbCancel", false},
    };
}

class WindowNames : public MainWindowFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        for (const char* file : {"LabelENG.ini", "LabelJPN.ini", "AppConfigENG.ini", "AppConfigJPN.ini"}) {
            const QString name = QString::fromLatin1(file);
            ASSERT_TRUE(QFile::copy(sourceDir() + QStringLiteral("/dist/files/") + name,
                                    programDir.path() + QLatin1Char('/') + name))
                << file;
        }
        MainWindowFixture::SetUp();
        english = GetParam();
        ASSERT_TRUE(loadLanguage(english));
        gLngEnglish = english ? 1 : 0;
        gStrLangCode = english ? QStringLiteral("ENG") : QStringLiteral("JPN");
        gStrLabelFile = QStringLiteral("Label") + gStrLangCode + QStringLiteral(".ini");
        gStrFontName = fncFenwickLoadResString(100);
        ASSERT_NE(fnkReadAppConfigIni(QStringLiteral("AppConfig") + gStrLangCode + QStringLiteral(".ini")), 0);
        amp().image().gDblChCount = 1;
        gStrDelimit = QStringLiteral(",");
    }
    void registerScreens() override { program.registerOver(amp()); }
    apptest::ProgramScreensOfTest program;

    // Every control of the window that shows a text: named by it, without doubled blanks.
    void walk(const QString& window, QWidget* root)
    {
        QList<QWidget*> widgets = root->findChildren<QWidget*>();
        widgets.prepend(root);
        for (QWidget* w : widgets) {
            const QString text = shownText(w);
            const QString shown = ctl::stripAccessKey(text).trimmed();
            if (shown.isEmpty() || w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
                continue;
            ++walked;
            const QString where = window + QLatin1Char('.') + w->objectName() + QStringLiteral(" \"") + oneLine(shown) + '"';
            const QString name = spokenName(w);
            // A caption of symbols alone (the bank panel's fold arrow) is spoken by what
            // the control does, in words; a caption may be followed by what it acts on
            // ("Close the bank panel").
            const bool symbols = std::none_of(shown.begin(), shown.end(), [](QChar c) { return c.isLetterOrNumber(); });
            const bool says = symbols ? !name.trimmed().isEmpty() : name == shown || name.startsWith(shown + QLatin1Char(' '));
            if (name == w->objectName() || !says)
                problems << where + QStringLiteral(": spoken as \"") + oneLine(name) + '"';
            if (text.contains(QStringLiteral("  ")))
                problems << where + QStringLiteral(": two blanks in a row");
        }
    }

    std::string report() const
    {
        return (english ? std::string("English, ") : std::string("Japanese, ")) + std::to_string(problems.size()) +
               " problems:\n" + problems.join(QLatin1Char('\n')).toStdString();
    }

    // Each screen as the user opens it: every window it shows, with its side panels (and
    // the main window), each visited with the name it is reported by.
    void forEachScreenWindow(const std::function<void(const QString&, QWidget*)>& visit, bool withMain = false)
    {
        for (const unsigned char mode : {ScreenMain, ScreenGraph, ScreenSettings, ScreenLogging, ScreenIfu}) {
            gBytScreenMode = mode;
            subSwitchScreen(mode, 0);
            QCoreApplication::sendPostedEvents();
            for (const QString& name : texts::formTextWindowNames() + QStringList{QStringLiteral("frmGrp_A#0")}) {
                if (name == QStringLiteral("frmGrp_A") || !shell::formVisible(name))
                    continue;
                if (ctl::Form* form = shell::screenIfCreated(name))
                    visit(name + QStringLiteral(" (screen %1)").arg(mode), form);
            }
            if (withMain)
                visit(QStringLiteral("frmMAIN (screen %1)").arg(mode), main);
        }
    }

    // The settings window's pages laid out for the channel's amplifier, as the screen
    // switch opens the window.
    static void layOutSettingsAsOpened()
    {
        startup::ProgramChannelHeaderSettings hooks;
        hooks.subSetInitializeItemData();
        hooks.cfg_SetteiAll();
        hooks.subSetHoldOptionText();
    }

    bool english = false;
    QStringList problems;
    int walked = 0;
};

TEST_P(WindowNames, EveryShownTextIsItsControlsName)
{
    // Each screen as the user opens it, with its side panels and the values they show.
    forEachScreenWindow([this](const QString& where, QWidget* form) { walk(where, form); });
    // Then every window of the registry loaded on its own, the main window and the
    // logging run window with its scale filled.
    walk(QStringLiteral("frmMAIN"), main);
    for (const QString& name : texts::formTextWindowNames()) {
        if (!shell::screenRegistry().hasWindow(name))
            continue;
        const QString key = name == QStringLiteral("frmGrp_A") ? QStringLiteral("frmGrp_A#0") : name;
        ctl::Form* form = shell::screenWindow(key);
        ASSERT_NE(form, nullptr) << name.toStdString();
        form->load();
        walk(name, form);
    }
    auto run = std::make_unique<FrmLogGrp>();
    run->load();
    walk(QStringLiteral("frmLogGrp"), run.get());
    EXPECT_GT(walked, 100);
    EXPECT_TRUE(problems.isEmpty()) << report();
}

// Whether a screen reader user works the control: buttons of every kind, fields, lists,
// tables, scroll bars, tab strips, spin buttons and the pictures that answer a click.
bool interactive(const QWidget* w)
{
    if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w)
        || qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractItemView*>(w)
        || qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QTabBar*>(w)
        || qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w)
        || qobject_cast<const ctl::UpDownButton*>(w))
        return true;
    if (const auto* image = qobject_cast<const ctl::ImageBox*>(w))
        return static_cast<bool>(image->onClick);
    if (const auto* picture = qobject_cast<const ctl::PictureBox*>(w))
        return static_cast<bool>(picture->onClick);
    return false;
}

bool named(const QWidget* w)
{
    return !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"));
}

// Every control of a window as the accessibility bus offers it: none is spoken by its
// control name (the name of the control itself, or of the control it is a part of, as a
// list's field), and every shown, enabled control the user works has a name. Decorations, which
// the bus does not offer, are left out.
void checkSpokenNames(const QString& window, QWidget* root, QStringList& problems, int& checked, bool opened = true)
{
    root->ensurePolished();   // as before it is first shown
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        const QWidget* control = w;
        while (control && control != root && !named(control))
            control = control->parentWidget();
        if (!control || control == root || w->isWindow())
            continue;
        // A window inside this one (a screen in the main window) is walked on its own.
        bool nested = false;
        for (const QWidget* p = w->parentWidget(); p && p != root; p = p->parentWidget())
            nested = nested || qobject_cast<const ctl::Form*>(p);
        if (nested)
            continue;
        bool decoration = false;
        for (const QWidget* p = w; p && p != root; p = p->parentWidget())
            decoration = decoration || ctl::isDecorative(p);
        if (decoration)
            continue;
        const QString name = spokenName(w);
        const QString where = window + QLatin1Char('.') + control->accessibleDescription()
                              + (control == w ? QString() : QStringLiteral(" (its part ") + QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(')'));
        ++checked;
        if (!name.isEmpty() && (name == control->objectName() || name == control->accessibleDescription()))
            problems << where + QStringLiteral(": spoken by its control name");
        else if (opened && control == w && name.trimmed().isEmpty() && interactive(w) && w->isVisible() && w->isEnabled())
            problems << where + QStringLiteral(": spoken by no name");
    }
}

// Every window the program can show, in each language: its screens as the user opens
// them, every window of the registry, the logging run window and every dialog.
TEST_P(WindowNames, EveryControlIsSpokenByWhatItShowsOrItsLabel)
{
    int checked = 0;
    forEachScreenWindow([&](const QString& where, QWidget* form) { checkSpokenNames(where, form, problems, checked); });
    checkSpokenNames(QStringLiteral("frmMAIN"), main, problems, checked);
    for (const QString& name : texts::formTextWindowNames()) {
        if (!shell::screenRegistry().hasWindow(name))
            continue;
        const QString key = name == QStringLiteral("frmGrp_A") ? QStringLiteral("frmGrp_A#0") : name;
        ctl::Form* form = shell::screenWindow(key);
        ASSERT_NE(form, nullptr) << name.toStdString();
        form->load();
        checkSpokenNames(name, form, problems, checked);
    }
    auto run = std::make_unique<FrmLogGrp>();
    run->load();
    checkSpokenNames(QStringLiteral("frmLogGrp"), run.get(), problems, checked);
    testsupport::PlainLink link;
    for (const Dialog& d : everyDialog(link.amp())) {
        std::unique_ptr<ctl::Form> dialog(d.make());
        if (d.load)
            dialog->load();
        else
            subSetFormTexts(dialog->name());   // the texts its load would give it
        dialog->QWidget::show();
        // A dialog whose opening needs the amplifiers gets its texts (its buttons'
        // captions) there: here only no control name may be heard.
        checkSpokenNames(QString::fromLatin1(d.name), dialog.get(), problems, checked, d.load);
        dialog->QWidget::hide();
    }
    EXPECT_GT(checked, 500);
    EXPECT_TRUE(problems.isEmpty()) << report();
}

// A field, list or table is spoken by the label a sighted user reads beside it, in the
// language of the run; where two controls of a window share a label (or two buttons a
// caption), the caption of their row, column or frame follows in brackets. A window
// without a title is spoken by its message. Each expected name is put together from the
// text ids (or the label file's keys) that the window's texts give those labels.
struct ShownText {
    long id = 0;              // a text of the language library
    const char* ini = nullptr;   // else a key of the window's section of the label file
};
struct SpokenByLabel {
    const char* window;
    const char* control;   // its description; "" for the window itself
    ShownText label;
    ShownText apart;       // none where the label alone tells it apart
};
const SpokenByLabel kSpokenByLabel[] = {
    {"frmScaling3", "txtA(0)", {2357}, {2355}},
    {"frmScaling3", "txtB(0)", {2358}, {2355}},
    {"frmScaling3", "txtA(1)", {2359}, {2356}},
    {"frmScaling3", "txtB(1)", {2360}, {2356}},
    {"frmScaling3", "optInverse(0)", {2371}, {2361}},
    {"frmScaling3", "optInverse(1)", {2372}, {2361}},
    {"frmScaling1", "optInverse(0)", {2261}, {2259}},
    {"frmScaling1", "optInverse(1)", {2262}, {2259}},
    {"frmMonitor", "txtHyouji(0)", {2160}, {2156}},
    {"frmMonitor", "txtHyouji(1)", {2161}, {2157}},
    {"frmMonitor", "txtSyutsuryoku(0)", {2163}, {2156}},
    {"frmMonitor", "txtSyutsuryoku(1)", {2164}, {2157}},
    {"frmIFUSetting", "spdAPS", {2718}, {}},
    {"frmIFUSetting", "spdACU", {2719}, {}},
    {"frmIFUSetting", "cmbArea", {2713}, {}},
    {"frmIFUSetting", "cmbCalc", {2720}, {}},
    {"frmIFUSetting", "cmbFBType", {2721}, {}},
    {"frmIFUSetting", "txtFBCycle", {2722}, {}},
    {"frmIFUSetting", "cmbTargetClass", {2724}, {}},
    {"frmIFUSetting", "cmbLPWind", {2725}, {}},
    {"frmIFUSetting", "cmbHPWind", {2726}, {}},
    {"frmIFUSetting", "txtHPTime", {2727}, {}},
    {"frmLog", "cmbBufferDiff", {0, "Label2"}, {}},
    {"frmLog", "cmbGrpCH", {0, "lblGrpCH"}, {}},
    {"frmLog", "cmbParticleType", {0, "lblParticleType"}, {}},
    {"frmLog", "CmbUnit", {0, "lblUnit"}, {}},
    {"frmLog", "cmbScaleX", {0, "lblScaleXT"}, {}},
    {"frmLog", "cmdInput(1)", {0, "cmdInput@1"}, {0, "optLimit@1"}},
    {"frmLog", "cmd_Offset", {0, "cmd_Offset"}, {0, "lblOffsetT"}},
    {"frmCfg", "cmbBankSel", {938}, {}},
    {"frmCfg", "cmdJikko(0)", {1011}, {1034}},
    {"frmCfg", "cmdJikko(1)", {1011}, {937}},
    {"frmCfgSensor", "grdSettei", {1102}, {}},
    {"frmCommon", "cmbCurCH", {1251}, {}},
    {"frmCommon", "cmbAmp", {651}, {}},
    {"frmConfirmation2", "", {1351}, {}},
    {"frmCfgBank", "Frame1", {msg::kBankPanelName}, {}},
    {"frmStartUp", "cmbCom", {2553}, {}},
    {"frmGrp_A#0", "CmbUnit", {1966}, {}},
    {"frmCfg", "optBibun(1)", {1041}, {1016}},
    {"frmCfg", "optHikaku(2)", {574}, {1089}},
    {"frmCfg", "optDhirei(0)", {573}, {682}},
    {"frmCfg", "cmdSet(1)", {759}, {758}},
    {"frmCfg", "txtSelftrg", {1037}, {1024}},
    {"frmCfg", "txtTriga", {1037}, {678}},
    {"frmRiniaMode", "txtStanderd(0)", {654}, {2156}},
    {"frmRiniaMode", "txtChange(1)", {655}, {2157}},
    {"frmRiniaMode", "cmdOut(1)", {1002}, {2157}},
    {"frmConfiguration", "txtDelimit", {2653}, {}},
    {"frmDialogTime", "txtMin", {1502}, {}},
};

TEST_P(WindowNames, FieldsListsAndTablesAreSpokenByTheLabelBesideThem)
{
    const QString labelFile = programDir.path() + QLatin1Char('/') + gStrLabelFile;
    auto shown = [&](const char* window, const ShownText& text) {
        if (text.ini)
            return plat::profileGetString(QString::fromLatin1(window), QString::fromLatin1(text.ini), QString(), labelFile)
                .section(QLatin1Char('@'), 0, 0);
        return fncFenwickLoadResString(text.id);
    };
    // The windows, each as the program opens it with its texts.
    testsupport::PlainLink link;
    std::vector<std::unique_ptr<QWidget>> owned;
    std::map<QString, QWidget*> windows;
    for (const Dialog& d : everyDialog(link.amp())) {
        const QString name = QString::fromLatin1(d.name);
        if (!QStringList{"frmScaling3", "frmScaling1", "frmMonitor", "frmRiniaMode", "frmConfiguration", "frmDialogTime"}
                 .contains(name))
            continue;
        ctl::Form* dialog = d.make();
        owned.emplace_back(dialog);
        if (d.load)
            dialog->load();
        else
            subSetFormTexts(dialog->name());
        windows[name] = dialog;
    }
    for (const char* name : {"frmIFUSetting", "frmLog", "frmCfg", "frmCfgSensor", "frmCommon", "frmCfgBank", "frmGrp_A#0"}) {
        ctl::Form* form = shell::screenWindow(QString::fromLatin1(name));
        ASSERT_NE(form, nullptr) << name;
        form->load();
        if (qstrcmp(name, "frmCfg") == 0)
            layOutSettingsAsOpened();
        windows[QString::fromLatin1(name)] = form;
    }
    auto* wait = new FrmConfirmation2;
    owned.emplace_back(wait);
    wait->load();
    wait->lblMsg->setCaption(fncFenwickLoadResString(1351));   // as the channel change shows it
    windows[QStringLiteral("frmConfirmation2")] = wait;
    ProgramStartupSteps steps(link.amp(), program.monitoring);
    auto* startUp = new FrmStartUp(link.amp(), steps, QStringList{});
    owned.emplace_back(startUp);
    subSetFormTexts(QStringLiteral("frmStartUp"));
    windows[QStringLiteral("frmStartUp")] = startUp;

    for (const SpokenByLabel& row : kSpokenByLabel) {
        QWidget* root = windows.at(QString::fromLatin1(row.window));
        QWidget* control = nullptr;
        if (!*row.control)
            control = root;
        for (QWidget* w : root->findChildren<QWidget*>())
            if (!control && (w->accessibleDescription() == QLatin1String(row.control) || w->objectName() == QLatin1String(row.control)))
                control = w;
        if (!control) {
            problems << QStringLiteral("%1.%2: no such control").arg(row.window, row.control);
            continue;
        }
        const QString label = shown(row.window, row.label);
        ASSERT_FALSE(label.isEmpty()) << row.window << '.' << row.control;
        const QString expected = row.apart.id || row.apart.ini
                                     ? label + QStringLiteral(" (") + shown(row.window, row.apart) + QLatin1Char(')')
                                     : label;
        const QString name = spokenName(control);
        if (name != expected)
            problems << QStringLiteral("%1.%2: spoken as \"%3\", not \"%4\"").arg(row.window, row.control, name, expected);
    }
    // No two controls of these windows that the user works speak alike (a spin button
    // says the name of the field it steps, as a spin button), among those the window
    // shows as it opens (the settings window its first page).
    for (const auto& [window, root] : windows) {
        root->show();
        std::map<std::pair<int, QString>, QString> heard;
        for (QWidget* w : root->findChildren<QWidget*>()) {
            if (!named(w) || !interactive(w) || !w->isVisible())
                continue;
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
            const auto key = std::pair{static_cast<int>(iface->role()), iface->text(QAccessible::Name)};
            const auto [it, fresh] = heard.emplace(key, w->accessibleDescription());
            if (!fresh)
                problems << window + QStringLiteral(": ") + it->second + QStringLiteral(" and ") + w->accessibleDescription()
                                + QStringLiteral(" are both spoken \"") + key.second + QLatin1Char('"');
        }
    }
    EXPECT_TRUE(problems.isEmpty()) << report();
}

// The controls of a window that a user works, as the window shows them now (a window
// inside it is checked on its own): each is spoken by a name, never its control name,
// and no two of them alike, whatever their kind (a spin button alone says the name of
// the field it steps, as a spin button; a tab strip the page it shows, whose table may
// be named by that page).
void checkSpokenApart(const QString& window, QWidget* root, QStringList& problems, int& compared, bool opened = true)
{
    std::map<std::pair<int, QString>, QString> heard;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!named(w) || !interactive(w) || !w->isVisible() || w->isWindow())
            continue;
        bool nested = false;
        for (const QWidget* p = w->parentWidget(); p && p != root; p = p->parentWidget())
            nested = nested || qobject_cast<const ctl::Form*>(p) || p->isWindow();
        if (nested)
            continue;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        if (!iface)
            continue;
        ++compared;
        const QString name = iface->text(QAccessible::Name);
        const QString where = window + QLatin1Char('.') + w->accessibleDescription();
        if (name.trimmed().isEmpty()) {
            if (opened)
                problems << where + QStringLiteral(": spoken by no name");
            continue;
        }
        if (name == w->objectName() || name == w->accessibleDescription()) {
            problems << where + QStringLiteral(": spoken by its control name");
            continue;
        }
        const QAccessible::Role role = iface->role();
        const int kind = role == QAccessible::SpinBox || role == QAccessible::PageTabList ? static_cast<int>(role) : 0;
        const auto [it, fresh] = heard.emplace(std::pair{kind, name}, w->accessibleDescription());
        if (!fresh)
            problems << where + QStringLiteral(" and ") + it->second + QStringLiteral(" are both spoken \"") + oneLine(name)
                            + QLatin1Char('"');
    }
}

// Every window of the program as it shows itself: its screens as the user opens them,
// every window of the registry, the logging run window and every dialog, each with its
// texts in the language of the run.
TEST_P(WindowNames, NoTwoControlsOfAWindowSpeakAlike)
{
    int compared = 0;
    // The dialogs first: a window of the registry of the same name, once made, would take
    // the texts meant for the dialog. Those whose opening needs the amplifiers are
    // checked here alone.
    testsupport::PlainLink link;
    QStringList dialogsOnly;
    for (const Dialog& d : everyDialog(link.amp())) {
        std::unique_ptr<ctl::Form> dialog(d.make());
        if (d.load)
            dialog->load();
        else
            subSetFormTexts(dialog->name());   // the texts its load would give it
        if (!d.load)
            dialogsOnly << dialog->name();
        dialog->QWidget::show();
        // A dialog whose opening needs the amplifiers gets some of its texts there.
        checkSpokenApart(QString::fromLatin1(d.name), dialog.get(), problems, compared, d.load);
        dialog->QWidget::hide();
    }
    ProgramStartupSteps steps(link.amp(), program.monitoring);
    {
        FrmStartUp startUp(link.amp(), steps, QStringList{});
        subSetFormTexts(QStringLiteral("frmStartUp"));
        startUp.QWidget::show();
        checkSpokenApart(QStringLiteral("frmStartUp"), &startUp, problems, compared);
    }
    forEachScreenWindow([&](const QString& where, QWidget* form) { checkSpokenApart(where, form, problems, compared); },
                        true);
    for (const QString& name : texts::formTextWindowNames()) {
        if (!shell::screenRegistry().hasWindow(name) || dialogsOnly.contains(name))
            continue;
        const QString key = name == QStringLiteral("frmGrp_A") ? QStringLiteral("frmGrp_A#0") : name;
        ctl::Form* form = shell::screenWindow(key);
        ASSERT_NE(form, nullptr) << name.toStdString();
        form->load();
        if (name == QLatin1String("frmCfg"))
            layOutSettingsAsOpened();
        form->QWidget::show();
        checkSpokenApart(name, form, problems, compared);
        // Each page of a window with tabs, chosen as by a click (the settings window's
        // pages: EverySettingsPageSpeaksItsControlsApart).
        if (name == QLatin1String("frmCfg"))
            continue;
        for (ctl::TabStrip* tabs : form->findChildren<ctl::TabStrip*>()) {
            for (int tab = 1; tab <= tabs->tabCount(); ++tab) {
                tabs->setSelectedIndex(tab);
                checkSpokenApart(name + QStringLiteral(" (%1 %2)").arg(tabs->objectName()).arg(tab), form, problems, compared);
            }
        }
    }
    auto run = std::make_unique<FrmLogGrp>();
    run->load();
    run->QWidget::show();
    checkSpokenApart(QStringLiteral("frmLogGrp"), run.get(), problems, compared);
    EXPECT_GT(compared, 200);
    EXPECT_TRUE(problems.isEmpty()) << report();
}

// The controls that set a value they do not show themselves, in every screen window as
// the user opens it (both languages): each drop-down list is named by its label and
// says the entry chosen as its value, as its text and as the selected item of its list;
// each up/down button takes the keyboard and says the value it sets, as the label or
// field beside it shows it.
TEST_P(WindowNames, EveryListAndUpDownButtonSaysTheValueItHolds)
{
    int lists = 0;
    int buttons = 0;
    forEachScreenWindow([&](const QString& where, QWidget* form) {
        for (QComboBox* list : form->findChildren<QComboBox*>()) {
            if (!list->isVisible() || !named(list))
                continue;
            ++lists;
            const QString at = where + QLatin1Char('.') + list->accessibleDescription();
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(list);
            const QString entry = list->isEditable() && list->lineEdit() ? list->lineEdit()->text() : list->currentText();
            QAccessibleTextInterface* text = iface->textInterface();
            QStringList selected;
            if (QAccessibleInterface* view = iface->child(0))
                for (int i = 0; i < view->childCount(); ++i)
                    if (QAccessibleInterface* item = view->child(i); item && item->state().selected)
                        selected << item->text(QAccessible::Name);
            if (iface->text(QAccessible::Value) != entry)
                problems << at + QStringLiteral(": value \"%1\", entry \"%2\"").arg(iface->text(QAccessible::Value), entry);
            if (!text || text->text(0, text->characterCount()) != entry)
                problems << at + QStringLiteral(": its text is not its entry \"%1\"").arg(entry);
            if (list->currentIndex() >= 0 && selected != QStringList{list->itemText(list->currentIndex())})
                problems << at + QStringLiteral(": selected in its list %1, not \"%2\"")
                                     .arg(selected.join(QLatin1Char('|')), list->itemText(list->currentIndex()));
            if (!entry.isEmpty() && iface->text(QAccessible::Name) == entry)
                problems << at + QStringLiteral(": named by its entry \"%1\"").arg(entry);
        }
        for (ctl::UpDownButton* button : form->findChildren<ctl::UpDownButton*>()) {
            if (!button->isVisible())
                continue;
            ++buttons;
            const QString at = where + QLatin1Char('.') + button->accessibleDescription();
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
            if (!iface->state().focusable)
                problems << at + QStringLiteral(": not marked as taking the keyboard");
            const QWidget* source = button->valueShownBy();
            if (!source) {
                problems << at + QStringLiteral(": no control shows its value");
                continue;
            }
            const auto* field = qobject_cast<const QLineEdit*>(source);
            const QString shown = field ? field->text() : ctl::shownCaption(source);
            if (iface->text(QAccessible::Value) != shown || !iface->valueInterface())
                problems << at + QStringLiteral(": value \"%1\", shown \"%2\"").arg(iface->text(QAccessible::Value), shown);
        }
    });
    EXPECT_GT(lists, 10);
    EXPECT_GT(buttons, 5);
    EXPECT_TRUE(problems.isEmpty()) << report();
}

// Each page of the settings window as it shows itself for each amplifier type, offline
// and online: no two of its controls speak alike, none is spoken by nothing or by its
// control name. Option buttons of different groups share captions ("ON", "OFF"), fields
// of different frames share their frame's caption.
TEST_P(WindowNames, EverySettingsPageSpeaksItsControlsApart)
{
    startup::ProgramChannelHeaderSettings hooks;
    int compared = 0;
    for (const long online : {0L, 1L}) {
        for (int16_t type = 0; type <= 6; ++type) {
            amp().image().gLngOnline = online;
            amp().image().gAryAmpType[static_cast<size_t>(amp().image().gIntCurCh)] = type;
            fnkLoadDefaults(amp(), type);
            hooks.unloadSettings();
            ASSERT_NE(shell::screenWindow(QStringLiteral("frmCfg")), nullptr);
            hooks.reloadSettings();
            hooks.subSetInitializeItemData();
            hooks.cfg_SetteiAll();
            hooks.subSetHoldOptionText();
            FrmCfg* window = cfgscr::settingsWindowIfCreated();
            ASSERT_NE(window, nullptr);
            window->QWidget::show();
            for (int page = 0; page < cfgscr::kPageCount; ++page) {
                for (int i = 0; i < cfgscr::kPageCount; ++i) {
                    QWidget* frame = window->control(QStringLiteral("fraSettei(%1)").arg(i));
                    ASSERT_NE(frame, nullptr);
                    frame->setVisible(i == page);
                    frame->setEnabled(i == page);
                }
                checkSpokenApart(QStringLiteral("frmCfg (type %1%2, page %3)")
                                     .arg(type)
                                     .arg(online ? QStringLiteral(", online") : QString())
                                     .arg(page),
                                 window, problems, compared);
            }
            window->QWidget::hide();
            // Its side panel, with the teaching shown while a unit is connected.
            ctl::Form* sensor = shell::screenWindow(QStringLiteral("frmCfgSensor"));
            ASSERT_NE(sensor, nullptr);
            sensor->unload();
            sensor->load();
            window->refreshList(0);
            sensor->QWidget::show();
            checkSpokenApart(QStringLiteral("frmCfgSensor (type %1%2)").arg(type).arg(online ? QStringLiteral(", online") : QString()),
                             sensor, problems, compared);
            sensor->QWidget::hide();
        }
    }
    amp().image().gLngOnline = 0;
    EXPECT_GT(compared, 500);
    EXPECT_TRUE(problems.isEmpty()) << report();
}

// The digital display's side panel is titled by what its button does, in the language of
// the run.
TEST_P(WindowNames, DigitalEditPanelIsTitledInTheLanguageOfTheRun)
{
    gBytScreenMode = ScreenMain;
    subSwitchScreen(ScreenMain, 0);
    ctl::Form* panel = shell::screenIfCreated(QStringLiteral("frmDigEditSub"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->windowTitle(), fncFenwickLoadResString(11596));
    EXPECT_EQ(panel->accessibleName(), fncFenwickLoadResString(11596));
}

// Enter and Esc in every dialog of the program: Enter presses its default button (the
// arbitrary-input scaling window only brings the focus to "1-Point Scaling"; the windows
// whose OK changes the amplifier without a question have none), Esc its Cancel, Close or
// Back. Each key is pressed where the focus is as the window opens, as a user's key is;
// the button pressed is recorded instead of running its work. (The start-up dialog and
// the COM-port panel: startup_program_test.)
TEST_P(WindowNames, EveryDialogAnswersEnterAndEsc)
{
    testsupport::PlainLink link;
    const std::vector<Dialog> dialogs = everyDialog(link.amp());
    for (const Dialog& d : dialogs) {
        std::unique_ptr<ctl::Form> dialog(d.make());
        if (d.load)
            dialog->load();
        dialog->QWidget::show();
        dialog->activateWindow();
        QApplication::setActiveWindow(dialog.get());
        QStringList pressed;
        for (ctl::CommandButton* button : dialog->findChildren<ctl::CommandButton*>()) {
            button->onClick = nullptr;
            QObject::connect(button, &QAbstractButton::clicked, dialog.get(),
                             [&pressed, button] { pressed << button->accessibleDescription(); });
        }
        for (const auto& [key, expected] : {std::pair{Qt::Key_Return, d.enter}, std::pair{Qt::Key_Escape, d.esc}}) {
            pressed.clear();
            // Where the focus is; the window itself when none of its controls has it. An
            // Enter that only walks the fields (to the button it will press) is pressed
            // again, a few times at most.
            const int tries = key == Qt::Key_Return && *expected ? 6 : 1;
            for (int i = 0; i < tries && pressed.isEmpty(); ++i) {
                QWidget* focus = QApplication::focusWidget();
                QTest::keyClick(focus && focus->window() == dialog.get() ? focus : dialog.get(), key);
            }
            const QStringList wanted = *expected ? QStringList{QString::fromLatin1(expected)} : QStringList{};
            if (pressed != wanted)
                problems << QString::fromLatin1(d.name) + (key == Qt::Key_Return ? QStringLiteral(": Enter pressed [")
                                                                                 : QStringLiteral(": Esc pressed ["))
                                + pressed.join(QLatin1Char(',')) + QStringLiteral("], not [")
                                + wanted.join(QLatin1Char(',')) + QLatin1Char(']');
        }
        dialog->QWidget::hide();
    }
    EXPECT_TRUE(problems.isEmpty()) << report();
}

// The first layout of the digital display, as the delivered default view files give it,
// is one its own sheet takes with the delivered configuration: one comment edited and OK
// store it without message 410, online with one channel and offline.
TEST_P(WindowNames, FirstDigitalLayoutIsOneItsSheetTakes)
{
    const QString file = sourceDir() + QStringLiteral("/dist/files/ObjectInfoDef") + gStrLangCode + QStringLiteral(".ini");
    for (const int online : {1, 0}) {
        SCOPED_TRACE(online ? "online" : "offline");
        amp().image().gLngOnline = online;
        ASSERT_EQ(fnkLoadViewFile(file), -1);
        boxes.clear();
        FrmDigConfig sheet;
        sheet.load();
        sheet.spdDigConfig->setText(5, 1, QStringLiteral("edited"));
        sheet.cmdOk_Click();
        EXPECT_FALSE(sheet.loaded());
        EXPECT_TRUE(boxes.shown().isEmpty());
        EXPECT_EQ(gAryDigLabel[0], QStringLiteral("edited"));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowNames, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "English" : "Japanese"; });

} // namespace
