// Every window of the program as a screen reader meets it, in each language and with
// its values filled in as the screens fill them: a control that shows a text is named by
// that text (never by its control name), no shown text carries a doubled blank, and the
// side panels have their titles in the language of the run.
#include "frame/shell/tests/main_window_test_support.h"
#include "frame/startup/tests/text_fit_test_support.h"

#include "frame/config/app_config_files.h"
#include "frame/config/view_file.h"
#include "frame/config/view_file_globals.h"
#include "monitoring/digital/digital_view_globals.h"
#include "frame/core/globals_text.h"
#include "frame/core/language_library.h"
#include "frame/core/startup_globals.h"
#include "frame/shell/screen_switching.h"
#include "frame/startup/screen_wiring.h"
#include "link/link_state.h"
#include "link/param_image.h"
#include "frame/shell/configuration_dialog.h"
#include "frame/shell/folder_dialog.h"
#include "frame/shell/version_dialog.h"
#include "monitoring/digital/digital_config_window.h"
#include "monitoring/digital/digital_out_select_window.h"
#include "monitoring/shared/graph_dialogs.h"
#include "monitoring/graph/graph_option_dialog.h"
#include "monitoring/logging/log_run_window.h"
#include "monitoring/logging/log_time_dialog.h"
#include "monitoring/wave/wave_comment_dialog.h"
#include "platform/controls/command_button.h"
#include "platform/controls/sheet.h"
#include "settings_files/comment_dialog.h"
#include "settings_screen/bank_name_dialog.h"
#include "platform/controls/control_util.h"
#include "platform/controls/form.h"
#include "texts/form_texts.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <functional>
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
        gDblChCount = 1;
        gStrDelimit = QStringLiteral(",");
    }
    void registerScreens() override { startup::registerScreens(); }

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
            if (name == w->objectName() || name != shown)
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

    bool english = false;
    QStringList problems;
    int walked = 0;
};

TEST_P(WindowNames, EveryShownTextIsItsControlsName)
{
    // Each screen as the user opens it, with its side panels and the values they show.
    for (const unsigned char mode : {ScreenMain, ScreenGraph, ScreenSettings, ScreenLogging, ScreenIfu}) {
        gBytScreenMode = mode;
        subSwitchScreen(mode, 0);
        QCoreApplication::sendPostedEvents();
        for (const QString& name : texts::formTextWindowNames() + QStringList{QStringLiteral("frmGrp_A#0")}) {
            if (name == QStringLiteral("frmGrp_A") || !shell::formVisible(name))
                continue;
            if (ctl::Form* form = shell::screenIfCreated(name))
                walk(name + QStringLiteral(" (screen %1)").arg(mode), form);
        }
    }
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

// Enter and Esc work in every dialog: each has a shown, enabled button that Enter presses
// and one that Esc presses.
TEST_P(WindowNames, EveryDialogAnswersEnterAndEsc)
{
    static QString outList;
    const std::vector<std::pair<const char*, std::function<ctl::Form*()>>> dialogs = {
        {"frmVersion", [] { return new FrmVersion; }},
        {"frmFolder", [] { return new FrmFolder; }},
        {"frmConfiguration", [] { return new FrmConfiguration; }},
        {"frmDigConfig", [] { return new FrmDigConfig; }},
        {"frmOutSelect", [] { return new FrmOutSelect(outList); }},
        {"frmDialog", [] { return new FrmDialog; }},
        {"frmDialogTime", [] { return new FrmDialogTime; }},
        {"frmGrpOption", [] { return new FrmGrpOption; }},
        {"frmWaveComment", [] { return new FrmWaveComment; }},
        {"frmComment", [] { return new FrmComment; }},
        {"frmBankNameChange", [] { return new FrmBankNameChange; }},
    };
    for (const auto& [name, make] : dialogs) {
        std::unique_ptr<ctl::Form> dialog(make());
        dialog->load();
        dialog->QWidget::show();
        bool enter = false;
        bool esc = false;
        for (ctl::CommandButton* button : dialog->findChildren<ctl::CommandButton*>()) {
            if (!button->isVisible() || !button->isEnabled())
                continue;
            enter = enter || button->isDefaultButton();
            esc = esc || button->isCancelButton();
        }
        if (!enter)
            problems << QString::fromLatin1(name) + QStringLiteral(": Enter presses no button");
        if (!esc)
            problems << QString::fromLatin1(name) + QStringLiteral(": Esc presses no button");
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
        gLngOnline = online;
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
