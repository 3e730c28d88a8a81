// Pages 3 to 9 in the settings window: the controls follow the page models by type,
// the engine's layout and offline apply reach them, pictures for a look by eye.
#include "frame/core/interface_state.h"
#include "frame/shell/screen_registry.h"
#include "link/group_readers.h"
#include "platform/controls/form.h"
#include "test_support/startup_test_support.h"
#include "link/defaults.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/control_util.h"
#include "platform/controls/command_button.h"
#include "platform/controls/option_array.h"
#include "platform/controls/picture_box.h"
#include "platform/controls/up_down_button.h"
#include "platform/controls/text_box.h"
#include "settings_screen/cfg_sensor_window.h"
#include "settings_screen/cfg_window.h"
#include "settings_screen/initialize_sequence.h"
#include "settings_screen/initialize_window.h"
#include "settings_screen/settings_screen_outside.h"
#include "settings_screen/teach_panel.h"
#include "settings_screen/teach_window.h"
#include "frame/core/messages.h"
#include "platform/controls/label.h"
#include "platform/controls/tab_strip.h"
#include "settings_screen/tests/cfg_window_fixture.h"

#include <QWidget>

namespace {

using namespace cfgtest;

// Adds two lookups over the fixture's find: a control counts as shown or enabled only if the name
// resolves, so an expectation of false also passes for a name with no control behind it, and an
// expectation of true fails for one.
class OtherPagesWindow : public CfgWindowLanguages {
protected:
    // Reports ctl::ownVisible for the named control, or false when find returns null.
    bool shown(const char* name)
    {
        QWidget* w = find(name);
        return w && ctl::ownVisible(w);
    }
    // Reports ctl::ownEnabled for the named control, or false when find returns null.
    bool enabled(const char* name)
    {
        QWidget* w = find(name);
        return w && ctl::ownEnabled(w);
    }
};

// Each amplifier type shows exactly one sub-display frame, fraSensitivity belongs to type 6 alone,
// and type 4 hides some of its optSubDig4 buttons while keeping others.
TEST_P(OtherPagesWindow, SubDisplayFrameOfEachType)
{
    // The table is indexed by type: frames[k] is the frame that type k shows. With type 2, for
    // example, only "Frame21" must be shown and the other six hidden.
    const char* frames[] = {"Frame7", "frmSubDigE", "Frame21", "Frame22", "Frame29", "Frame30", "fraSubDig_MV6"};
    for (int type = 0; type <= 6; ++type) {
        open(type);
        // Every type is checked against all seven frames, so a frame that also appears under a
        // wrong type fails here, not only a missing one.
        for (int k = 0; k <= 6; ++k)
            EXPECT_EQ(shown(frames[k]), k == type) << "type " << type << " frame " << frames[k];
        // The sensitivity frame follows the same rule: shown for type 6 and hidden for types 0 to
        // 5.
        EXPECT_EQ(shown("fraSensitivity"), type == 6);
    }
    open(4);
    // Type 4 hides options 5 and 8 of its group but shows option 7, so the hiding is per button
    // and not for the whole group.
    EXPECT_FALSE(shown("optSubDig4(5)"));
    EXPECT_FALSE(shown("optSubDig4(8)"));
    EXPECT_TRUE(shown("optSubDig4(7)"));
}

// An option button that receives the focus (Tab into its group) selects itself only in
// the groups whose buttons do so; elsewhere the focus alone changes nothing. A type-4
// sub display of a hidden choice (the AD value) keeps its value when the user tabs
// through the Display page, whose Tab stop for that group is then its first button.
TEST_P(OtherPagesWindow, FocusSelectsTheOptionOnlyInTheGroupsThatDoSo)
{
    // One row per option group: the type and sub type passed to open, the group's name, the index
    // of the button that gets the focus, and whether that focus is expected to select it.
    struct Case {
        int type;
        int subType;
        const char* group;
        int focused;
        bool selects;
    };
    const Case cases[] = {
        {4, 0, "optSubDig4", 0, false}, {5, 0, "optSubDig5", 0, false}, {6, 0, "optSubDig6", 0, false},
        {1, 0, "optSubDigE", 0, false}, {0, 0, "optLock", 0, false},    {6, 0, "optSensitivity", 0, false},
        {1, 0, "optForfend", 0, false}, {6, 1, "optWindControl", 0, false}, {6, 0, "optScaling", 0, false},
        {0, 0, "optSubDig", 0, true},   {2, 0, "optSubDig2", 0, true},  {0, 0, "optRever", 0, true},
        {0, 0, "optZeroset", 0, true},  {4, 0, "optMeaMode", 0, true},  {4, 0, "optDisMea", 0, true},
    };
    // Each case calls open with its own type and sub type before touching the group, so the page
    // layout fits the group under test.
    for (const Case& c : cases) {
        open(c.type, true, c.subType);
        const QString group = QString::fromLatin1(c.group);
        // The group shows no selection, as a value of a hidden or missing choice leaves it.
        window->model().o(group).clear();
        window->syncControls();
        // The control name is the group name followed by the index in parentheses, e.g.
        // "optSubDig4(0)". The temporary byte array lives until the end of the statement, which
        // covers the find call.
        auto* button = qobject_cast<ctl::OptionButton*>(find(QStringLiteral("%1(%2)").arg(group).arg(c.focused).toLatin1().constData()));
        // A button with no focus handler fails the case by its group name rather than crashing on
        // the call below.
        ASSERT_TRUE(button && button->onGotFocus) << c.group;
        button->onGotFocus();
        // -1 is the cleared state. For example, optRever must end with index 0 selected, while
        // optLock must still have nothing selected.
        EXPECT_EQ(window->model().o(group).selected(), c.selects ? c.focused : -1) << c.group << " type " << c.type;
    }
}

// Type 3 shows Frame6 but greys cmdScaling and the bank combo and hides fraScaling and
// cmdJikko(1). Type 4 shows the initialize button and a four-entry bank list. Type 6 swaps Frame6
// for fraScaling.
TEST_P(OtherPagesWindow, ScalingBankAndInitializeByType)
{
    open(3);
    EXPECT_TRUE(shown("Frame6"));
    EXPECT_FALSE(enabled("cmdScaling"));
    EXPECT_FALSE(shown("fraScaling"));
    EXPECT_FALSE(shown("cmdJikko(1)"));
    EXPECT_FALSE(enabled("cmbBankSel"));
    open(4);
    EXPECT_TRUE(shown("cmdJikko(1)"));
    EXPECT_TRUE(enabled("cmbBankSel"));
    auto* bank = qobject_cast<ctl::ComboBox*>(find("cmbBankSel"));
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(bank->listCount(), 4);
    // The combo's index equals lngBankNumber directly, with no offset, so the stored bank number
    // is a zero-based position among the four entries.
    EXPECT_EQ(bank->listIndex(), image().gTypParamImage.lngBankNumber);
    open(6);
    EXPECT_TRUE(shown("fraScaling"));
    EXPECT_FALSE(shown("Frame6"));
    auto* measured = qobject_cast<ctl::TextBox*>(find("txtScaling(0)"));
    ASSERT_NE(measured, nullptr);
    // The expected text goes through CfgModel::numText, the model's own number formatter, so the
    // check does not depend on how a double is printed.
    EXPECT_EQ(measured->text(), CfgModel::numText(image().gTypParamImage.dblScalingMeasured1));
}

// For offline and online alike, the controls that need an amplifier must end enabled exactly when
// the window is online, even after repeated page switches and full re-layouts.
TEST_P(OtherPagesWindow, OfflineTheAmplifierButtonsStayGreyOnEveryPageAndLayout)
{
    // The controls whose action needs a connected amplifier.
    const char* const amplifierOnly[] = {"cmdScaling", "Frame6", "cmdMonitor", "Frame18",
                                         "cmdJikko(0)", "cmdJikko(1)", "Label9(0)", "Label9(1)"};
    // The online pass is the counter-check: the same controls must be enabled there, so the
    // offline pass cannot succeed only because the controls are disabled on every path.
    for (bool online : {false, true}) {
        open(1, online);
        window->show();
        // Every page shown and laid out again, twice over.
        for (int round = 0; round < 2; ++round)
            for (int page : {3, 4, 7, 0, 6}) {
                // The first argument is the page being left, taken from selectedPage, so each
                // switch starts from wherever the previous step ended.
                window->showPage(window->selectedPage(), page);
                // Both the single-page and the all-pages layout run after every switch. Either one
                // could re-enable a control that the offline state disabled.
                window->cfg_Settei(page);
                window->cfg_SetteiAll();
            }
        for (const char* name : amplifierOnly)
            EXPECT_EQ(enabled(name), online) << name << (online ? " online" : " offline");
    }
}

// Offline, neither the monitor button nor either kind of initialize may alter the parameter image.
// Each initialize must also turn the Current Settings tab strip back to tab 1.
TEST_P(OtherPagesWindow, OfflineMonitorAndInitializeLeaveTheImageAsItWas)
{
    open(1, false);
    // The values below are distinctive, e.g. 999.9 for the range maximum, so an overwrite by
    // defaults or by a read would show in the comparison.
    image().gTypParamImage.dblHighThreshold = 12.5;
    image().gTypParamImage.dblLowThreshold = 3.25;
    image().gTypParamImage.dblRangeMax = 999.9;
    image().gTypParamImage.lngPoint = 1;
    image().gTypParamImage.dblMonitorFocusOutput1 = 105;
    // A copy of the whole struct taken before any action. The lambda compares five of its fields
    // against the live image and tags each failure with the action's name.
    const typParamImage before = image().gTypParamImage;
    auto unchanged = [this, &before](const char* what) {
        EXPECT_DOUBLE_EQ(image().gTypParamImage.dblHighThreshold, before.dblHighThreshold) << what;
        EXPECT_DOUBLE_EQ(image().gTypParamImage.dblLowThreshold, before.dblLowThreshold) << what;
        EXPECT_DOUBLE_EQ(image().gTypParamImage.dblRangeMax, before.dblRangeMax) << what;
        EXPECT_EQ(image().gTypParamImage.lngPoint, before.lngPoint) << what;
        EXPECT_DOUBLE_EQ(image().gTypParamImage.dblMonitorFocusOutput1, before.dblMonitorFocusOutput1) << what;
    };
    // The button's own handler, as a click would run it.
    auto* monitor = qobject_cast<ctl::CommandButton*>(find("cmdMonitor"));
    ASSERT_NE(monitor, nullptr);
    ASSERT_TRUE(monitor->onClick);
    monitor->onClick();
    unchanged("monitor focus");
    // Message boxes are answered by script during this scope; answer(vbYes) below lets an
    // initialize that asks for confirmation go ahead.
    startup_test::ScriptedBoxes boxes;
    // The sensor window is loaded before its tab strip is used; the assertion checks that loading
    // created the strip.
    sensor->load();
    ASSERT_NE(sensor->tabSensor, nullptr);
    for (cfgscr::InitializeKind kind : {cfgscr::InitializeKind::AllSettings, cfgscr::InitializeKind::ActiveBank}) {
        // Tab 2 is selected before each kind, so the check that follows sees a change back to 1
        // from both kinds and not a value left over from the previous one.
        sensor->tabSensor->setSelectedIndex(2);
        boxes.answer(vbYes);
        window->runInitialize(kind);
        unchanged("initialize");
        // The Current Settings panel the window was made with turns to its tab 1.
        EXPECT_EQ(sensor->tabSensor->selectedIndex(), 1);
    }
}

// Offline, Ok on page 8 stores the edits straight into the image: the chosen option index 0 and
// the distance parsed from "12.5".
TEST_P(OtherPagesWindow, OfflineOkStoresPage8)
{
    open(4, false);
    cfgscr::CfgModel& m = window->model();
    m.o(QStringLiteral("optDisMea")).select(0);
    m.t(QStringLiteral("txtSensorDis")).text = QStringLiteral("12.5");
    EXPECT_TRUE(window->cfgSetteiUp(8));
    EXPECT_EQ(image().gTypParamImage.lngDistanceMeasurement, 0);
    EXPECT_DOUBLE_EQ(image().gTypParamImage.dblSensorDistance, 12.5);
}

// Writes one PNG for each type, page and language, e.g. "p39_en_t6_p9.png", and skips when
// QEL_SHOT_DIR is empty. Type 6 is opened with sub type 1.
TEST_P(OtherPagesWindow, PicturesOfPages3To9)
{
    // Pictures of the pages for a look by eye (written when QEL_SHOT_DIR is set).
    const QString dir = qEnvironmentVariable("QEL_SHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP();
    for (int type = 0; type <= 6; ++type) {
        open(type, true, type == 6 ? 1 : 0);
        window->show();
        for (int page = 3; page <= 9; ++page) {
            // Page 3 is entered from page 0 and every later page from the one before it, as
            // stepping through the pages in order would do.
            window->showPage(page == 3 ? 0 : page - 1, page);
            window->cfg_Settei(page);
            window->grab().save(
                QStringLiteral("%1/p39_%2_t%3_p%4.png").arg(dir).arg(GetParam() ? "en" : "ja").arg(type).arg(page));
        }
    }
}

// For types 1 and 6, the threshold tab's range label joins the panel's lower limit, resource
// string 619 and the upper limit. The teaching frame and the unit label are visible except for
// type 6.
TEST_P(OtherPagesWindow, ThresholdTabShowsTheTargetAndTeaching)
{
    for (int type : {1, 6}) {
        open(type);
        sensor->show();
        sensor->tabSensor->setSelectedIndex(2);
        auto* range = sensor->findChild<ctl::Label*>(QStringLiteral("lblRange"));
        ASSERT_NE(range, nullptr);
        cfgscr::TeachPanel* panel = cfgscr::teachPanelOf(*sensor);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(range->caption(), panel->lowerLimit + fncFenwickLoadResString(619) + panel->upperLimit);
        // Controls here are matched by accessibleDescription, which carries the control name. If
        // several match, the last one found is kept.
        QWidget* teaching = nullptr;
        for (QWidget* w : sensor->findChildren<QWidget*>())
            if (w->accessibleDescription() == QLatin1String("Frame3"))
                teaching = w;
        ASSERT_NE(teaching, nullptr);
        EXPECT_EQ(ctl::ownVisible(teaching), type != 6) << type;
        // The unit belongs to the direct input, and goes with the teaching for type 6.
        ASSERT_NE(sensor->lblUnit, nullptr);
        // The unit label's parent widget is Frame2, so its visibility follows the direct-input
        // frame and not the teaching frame.
        EXPECT_EQ(sensor->lblUnit->parentWidget()->accessibleDescription(), QStringLiteral("Frame2"));
        EXPECT_EQ(ctl::ownVisible(sensor->lblUnit), type != 6) << type;
        const QString dir = qEnvironmentVariable("QEL_SHOT_DIR");
        if (!dir.isEmpty())
            sensor->grab().save(QStringLiteral("%1/teach_%2_t%3.png").arg(dir).arg(GetParam() ? "en" : "ja").arg(type));
    }
}

// Two-point teaching stops the display's polling at each press. Between the two points it resumes
// polling but keeps the targets, the write button and the other form disabled, and the second
// point restores all three.
TEST_P(OtherPagesWindow, TwoPointTeachingStopsThePollingAndLocksTheOtherWindowsUntilItsEnd)
{
    // The digital display of the program, polling, as the teaching panel reaches it.
    struct PollingDisplay : cfgscr::SettingsScreenOutside {
        // Starts at 1000 so that a later value of 1 can only come from resumeDigitalPolling, and 0
        // only from a stop.
        int interval = 1000;
        int stops = 0;
        bool digitalPolling() override { return interval != 0; }
        void stopDigitalPolling() override
        {
            interval = 0;
            ++stops;
        }
        void resumeDigitalPolling() override { interval = 1; }
    } display;
    // The fixture's teach host is pointed at this display before open, so the panel's stop and
    // resume calls reach the counters above.
    teach = cfgscr::ProgramTeachHost(nullptr, &display);
    // A shown form named frmGrp_A stands in for one of the other windows that teaching must lock.
    ctl::Form graph(QStringLiteral("frmGrp_A"));
    graph.show();
    open(1, false);   // the operations answer without an amplifier
    startup_test::ScriptedBoxes boxes;
    sensor->show();
    sensor->tabSensor->setSelectedIndex(2);
    cfgscr::TeachPanel* panel = cfgscr::teachPanelOf(*sensor);
    ASSERT_NE(panel, nullptr);
    panel->selectMode(cfgscr::TeachMode::TwoPoint);
    auto* teach = sensor->findChild<ctl::CommandButton*>(QStringLiteral("cmdTeach"));
    auto* write = sensor->findChild<ctl::CommandButton*>(QStringLiteral("cmdWrite"));
    QWidget* targets = nullptr;
    for (QWidget* w : sensor->findChildren<QWidget*>())
        if (w->accessibleDescription() == QLatin1String("Frame1"))
            targets = w;
    ASSERT_TRUE(teach && write && targets);

    // The first point: polling stops once, the panel waits for the second point, and the targets,
    // write button and graph form are disabled.
    teach->click();   // the first point
    EXPECT_EQ(display.stops, 1);
    EXPECT_EQ(panel->state(), cfgscr::TeachState::WaitingSecond);
    EXPECT_FALSE(ctl::ownEnabled(targets));
    EXPECT_FALSE(ctl::ownEnabled(write));
    EXPECT_FALSE(ctl::ownEnabled(&graph));
    // An interval of 1 shows that resumeDigitalPolling ran after the stop.
    EXPECT_EQ(display.interval, 1);   // polling again between the two points

    // The second point stops polling again, which makes the count 2. The panel then returns to
    // Idle and everything is enabled again.
    teach->click();   // the second point ends the teaching
    EXPECT_EQ(display.stops, 2);
    EXPECT_EQ(panel->state(), cfgscr::TeachState::Idle);
    EXPECT_TRUE(ctl::ownEnabled(targets));
    EXPECT_TRUE(ctl::ownEnabled(write));
    EXPECT_TRUE(ctl::ownEnabled(&graph));
}

// With lngPoint 2 a step is 0.01: 1.5 becomes 1.51 on the press, the repeat timer adds nothing
// within the first second, and after that each tick adds one more step.
TEST_P(OtherPagesWindow, SpinButtonsOfTheOtherPagesStepAndRepeat)
{
    open(1);
    auto* box = qobject_cast<ctl::TextBox*>(find("txtZerori"));
    auto* up = qobject_cast<ctl::UpDownButton*>(find("UpZerori"));
    ASSERT_TRUE(box && up);
    box->setText(QStringLiteral("1.5"));
    // The model's text must match the box's text, so that the step starts from 1.5 in both.
    window->model().t(QStringLiteral("txtZerori")).text = box->text();
    image().gTypParamImage.lngPoint = 2;
    // The fourth argument is the y position: 0 lies in the upper half, so the press steps up. Spin
    // id 11 identifies this button to the timer.
    up->onMouseDown(1, 0, 0, 0);   // upper half: one step at once, the repeat timer runs
    EXPECT_EQ(box->text(), QStringLiteral("1.51"));
    EXPECT_EQ(gIntSpinId, 11);
    EXPECT_TRUE(window->tmrUpDownCfg.enabled());
    window->tmrUpDownCfg.tick();   // within the first second: no step
    EXPECT_EQ(box->text(), QStringLiteral("1.51"));
    // Moving the press time back by 2000 ms makes the press look two seconds old, past the
    // one-second delay, without having to wait.
    gLngSpinPressTime -= 2000;
    window->tmrUpDownCfg.tick();
    EXPECT_EQ(box->text(), QStringLiteral("1.52"));
    // Releasing the button stops the repeat timer.
    up->onMouseUp(1, 0, 0, 0);
    EXPECT_FALSE(window->tmrUpDownCfg.enabled());
    // The lower half of a page-8 button steps its own box down.
    open(4);
    auto* distance = qobject_cast<ctl::TextBox*>(find("txtSensorDis"));
    auto* down = qobject_cast<ctl::UpDownButton*>(find("UpSensorDis"));
    ASSERT_TRUE(distance && down);
    window->model().t(QStringLiteral("txtSensorDis")).text = QStringLiteral("10");
    // A y equal to the button's height in twips is its bottom edge, which counts as the lower
    // half: 10 steps down to 9.99, again in steps of 0.01.
    down->onMouseDown(1, 0, 0, ctl::heightTwips(down));
    EXPECT_EQ(distance->text(), QStringLiteral("9.99"));
    down->onMouseUp(1, 0, 0, 0);
}

// The scaling pair's captions come from resource strings 573 and 574 in the language under test.
TEST_P(OtherPagesWindow, ScalingSwitchReadsOffAndOn)
{
    open(6);
    auto* off = qobject_cast<ctl::OptionButton*>(find("optScaling(0)"));
    auto* on = qobject_cast<ctl::OptionButton*>(find("optScaling(1)"));
    ASSERT_TRUE(off && on);
    EXPECT_EQ(off->caption(), fncFenwickLoadResString(573));
    EXPECT_EQ(on->caption(), fncFenwickLoadResString(574));
}

// The sensor window's caption is resource string 1619, and its imgTeach(2) picture is resource
// image 1600 for type 0 and 1601 for type 6. FrmCfgSub's caption is string 1153, and in the
// Japanese run it must differ from the English text.
TEST_P(OtherPagesWindow, SideWindowsSpeakTheLanguageAndShowTheTeachingPictureOfTheType)
{
    for (int type : {0, 6}) {
        open(type);
        EXPECT_EQ(sensor->caption(), fncFenwickLoadResString(1619));
        sensor->load();
        QPixmap picture;
        for (auto* image : sensor->findChildren<ctl::ImageBox*>())
            if (image->accessibleDescription() == QLatin1String("imgTeach(2)"))
                picture = image->picture();
        ASSERT_FALSE(picture.isNull());
        // QPixmap has no equality operator, so both pictures are converted to QImage and compared
        // pixel by pixel.
        EXPECT_EQ(picture.toImage(), fncFenwickLoadResImage2(type == 0 ? 1600 : 1601).toImage()) << type;
    }
    FrmCfgSub sub;
    EXPECT_EQ(sub.caption(), fncFenwickLoadResString(1153));
    if (!GetParam()) {
        EXPECT_NE(sub.caption(), QStringLiteral("Save/Load Settings"));
    }
}

// resetTeachPanel turns the tab strip back to 1, sets the teach button's caption to string 550 and
// empties the stats label. It shows the two-point option only for type 0 and leaves optSelect(0)
// unselected.
TEST_P(OtherPagesWindow, TeachingPanelResetOnEnteringTheScreen)
{
    for (int type : {0, 1}) {
        open(type);
        sensor->show();
        sensor->tabSensor->setSelectedIndex(2);
        cfgscr::resetTeachPanel(*sensor);
        EXPECT_EQ(sensor->tabSensor->selectedIndex(), 1);
        auto* teach = sensor->findChild<ctl::CommandButton*>(QStringLiteral("cmdTeach"));
        ASSERT_NE(teach, nullptr);
        EXPECT_EQ(teach->caption(), fncFenwickLoadResString(550));
        EXPECT_TRUE(sensor->findChild<ctl::Label*>(QStringLiteral("lblTeachStats"))->caption().isEmpty());
        QWidget* twoPoint = nullptr;
        QWidget* high = nullptr;
        for (QWidget* w : sensor->findChildren<QWidget*>()) {
            if (w->accessibleDescription() == QLatin1String("optTeach(1)"))
                twoPoint = w;
            if (w->accessibleDescription() == QLatin1String("optSelect(0)"))
                high = w;
        }
        ASSERT_TRUE(twoPoint && high);
        EXPECT_EQ(ctl::ownVisible(twoPoint), type == 0) << type;
        EXPECT_FALSE(qobject_cast<ctl::OptionButton*>(high)->value());
    }
}

// Every test runs twice: false is named Japanese and true English, and GetParam() chooses the
// picture file prefix above.
INSTANTIATE_TEST_SUITE_P(Languages, OtherPagesWindow, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "English" : "Japanese"; });

} // namespace
