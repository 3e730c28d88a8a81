// Every window of the program, loaded in each language: its texts come from the language
// library without a missing id, the windows that read a Label ini section find theirs,
// and every caption fits the control that shows it, measured with the fonts the program
// gives its controls.
#include "app/cross_screen_hooks.h"
#include "test_support/text_fit.h"
#include "app/tests/window_texts_test_support.h"

#include "frame/config/label_ini.h"
#include "frame/core/language_library.h"
#include "frame/core/startup_globals.h"
#include "frame/shell/screen_switching.h"
#include "link/defaults.h"
#include "link/system_image.h"
#include "monitoring/channel_header/channel_header_hooks.h"
#include "platform/controls/form.h"
#include "settings_screen/cfg_sensor_window.h"
#include "settings_screen/cfg_window.h"
#include "settings_screen/settings_mode_screen.h"
#include "texts/form_texts.h"

#include <QFontInfo>
#include <memory>

using namespace mainwin_test;
using namespace wintexts;
using textfit::misfits;
using textfit::overlaps;

namespace {

class WindowTextsFit : public WindowTextsFixture {};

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
    // The registered window with no text routine of its own: the digital display's
    // side panel.
    ctl::Form* editPanel = shell::screenWindow(QStringLiteral("frmDigEditSub"));
    ASSERT_NE(editPanel, nullptr);
    checkWindow(QStringLiteral("frmDigEditSub"), editPanel, [editPanel] { editPanel->load(); }, false);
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
    startup::ProgramChannelHeaderSettings hooks;
    for (int16_t type = 0; type <= 6; ++type) {
        amp().image().gAryAmpType[static_cast<size_t>(amp().image().gIntCurCh)] = type;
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
            checkWindow(what, sensor, [this, settings, page] {
                // The list shows only while a unit is connected; its rows come from the
                // settings the window holds.
                amp().image().gLngOnline = 1;
                settings->refreshList(page);
                amp().image().gLngOnline = 0;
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
        amp().image().gLngOnline = online;
        gBytScreenMode = mode;
        subSwitchScreen(mode, 0);
        QCoreApplication::sendPostedEvents();
        savePicture(QStringLiteral("screen %1%2").arg(mode).arg(online ? QStringLiteral(" online") : QString()), main);
        for (const QString& name : texts::formTextWindowNames() + QStringList{QStringLiteral("frmGrp_A#0"), QStringLiteral("frmDigEditSub")}) {
            if (name == QStringLiteral("frmGrp_A") || !shell::formVisible(name))
                continue;
            ctl::Form* form = shell::screenIfCreated(name);
            if (!form)
                continue;
            checked << name + QStringLiteral(" (screen %1%2)").arg(mode).arg(online ? QStringLiteral(" online") : QString());
            problems << misfits(form) << overlaps(form);
        }
    }
    amp().image().gLngOnline = 0;
    EXPECT_GT(checked.size(), 4);
    EXPECT_TRUE(checked.contains(QStringLiteral("frmIFUSetting (screen 7)"))) << checked.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(problems.isEmpty()) << report();
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowTextsFit, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "English" : "Japanese"; });

} // namespace
