// The settings window and its side windows with the language library: texts by type,
// the model bound to the widgets, the Current Settings list.
#include "test_support/startup_test_support.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/command_button.h"
#include "platform/controls/control_util.h"
#include "platform/controls/grid.h"
#include "platform/controls/option_array.h"
#include "platform/controls/tab_strip.h"
#include "platform/controls/text_box.h"
#include "settings_screen/cfg_sensor_window.h"
#include "settings_screen/cfg_window.h"
#include "settings_screen/settings_file_services.h"
#include "settings_screen/settings_screen_actions.h"
#include "link/read_all.h"
#include "platform/controls/command_button.h"
#include "settings_screen/tests/cfg_window_fixture.h"
#include "settings_screen/settings_screen_outside.h"

#include "frame/core/interface_state.h"
#include "frame/core/messages.h"
#include "platform/controls/form.h"
#include "platform/vb_error.h"

#include <QApplication>
#include <QTest>
#include <QFontMetrics>
#include <QImage>
#include <QWidget>

namespace {

using namespace cfgtest;
using startup_test::ScriptedBoxes;

// Each test runs twice, once per language parameter (false Japanese, true English, as instantiated
// at the end), and the fixture's english() loads the matching language library in SetUp.
class CfgWindowTest : public CfgWindowLanguages {
protected:
    // The window with the list of page 0.
    void open(int type, bool online = true)
    {
        // Same open as the fixture (type, online flag, subtype 0), then the Current Settings list
        // is filled with page 0's rows; tests that need another page's rows call cfg_Settei and
        // cfg_Sensor_Hyoji for it themselves.
        CfgWindowLanguages::open(type, online);
        window->cfg_Sensor_Hyoji(0);
    }

    // Looks the control up by its control name and asks ctl::ownVisible, so the checks below run
    // on windows that are never shown.
    bool shown(const char* name) { return ctl::ownVisible(window->control(QString::fromLatin1(name))); }

    // Records every message box a test raises; tests clear it, script answers with answer(), and
    // read shown() for the icon and text.
    ScriptedBoxes boxes;
};

TEST_P(CfgWindowTest, TextsByTypeWithoutMissingIds)
{
    // All seven types 0 to 6: tab 9 is string 960 only for type 6 (936 otherwise), and hold option
    // 5 is 1061 for types 0 and 3 (677 otherwise).
    for (int type = 0; type <= 6; ++type) {
        open(type);
        EXPECT_EQ(window->caption(), fncFenwickLoadResString(2103));
        EXPECT_EQ(window->tabSettei->caption(9), fncFenwickLoadResString(type == 6 ? 960 : 936)) << type;
        EXPECT_EQ(window->optionArray("optHold")->item(5)->caption(),
                  fncFenwickLoadResString(type == 0 || type == 3 ? 1061 : 677));
        EXPECT_EQ(window->tabSettei->caption(1), fncFenwickLoadResString(1001));
        EXPECT_EQ(qobject_cast<ctl::CommandButton*>(window->control("cmdSettei(4)"))->caption(),
                  fncFenwickLoadResString(204));
    }
    // Any box raised while the seven types were laid out fails the test with that box's text.
    for (const plat::MessageBoxRequest& box : boxes.shown())
        ADD_FAILURE() << box.text.toStdString();
}

TEST_P(CfgWindowTest, WidgetsFollowThePageLayout)
{
    open(0);
    EXPECT_TRUE(shown("Frame12"));
    EXPECT_TRUE(shown("Frame11"));
    // Type 0 keeps the comparison frame and Frame5 hidden; type 6 hides Frame12 and offers seven
    // response choices.
    EXPECT_FALSE(shown("frmComparison"));
    EXPECT_FALSE(shown("Frame5"));
    open(6);
    EXPECT_TRUE(shown("fraMeasTime"));
    EXPECT_FALSE(shown("Frame12"));
    EXPECT_EQ(window->cmbResponce->listCount(), 7);
    EXPECT_EQ(window->control("optHold(3)")->accessibleDescription(), "optHold(3)");
}

TEST_P(CfgWindowTest, UserClickRunsTheCascadeAndMarksTheList)
{
    open(0);
    // Function off with a stored count of 9: the click on option 1 below must bring that 9 into
    // the enabled box and mark row 2 of the list changed.
    image().gTypParamImage.lngDifferentialFunction = 0;
    image().gTypParamImage.lngDifferentialCount = 9;
    window->cfg_Settei(0);
    window->cfg_Sensor_Hyoji(0);
    ASSERT_EQ(sensor->rowCount(), 4);
    window->optionArray("optBibun")->select(1);   // as a click
    EXPECT_EQ(window->textBox("txtBibun")->text(), "9");
    EXPECT_TRUE(window->textBox("txtBibun")->isEnabled());
    EXPECT_TRUE(sensor->rowChanged(2));
    // Cancel on page 0 goes back to the image, where the function is still off, so the box empties
    // and row 2 loses its mark.
    window->engine().cancel(0);
    EXPECT_EQ(window->textBox("txtBibun")->text(), "");
    EXPECT_FALSE(sensor->rowChanged(2));
}

TEST_P(CfgWindowTest, ListOfLaterPagesShowsTheWindowsCaptions)
{
    open(4);
    // Distance measurement 1 and a sensor distance of 2.5 give row 1 the captions 922 and 924 and
    // row 2 the text "2.5" followed by unit string 200.
    image().gTypParamImage.lngDistanceMeasurement = 1;
    image().gTypParamImage.dblSensorDistance = 2.5;
    window->cfg_Settei(8);
    window->cfg_Sensor_Hyoji(8);
    ASSERT_EQ(sensor->rowCount(), 7);
    EXPECT_EQ(sensor->grdSettei->textMatrix(1, 0), fncFenwickLoadResString(922));
    EXPECT_EQ(sensor->grdSettei->textMatrix(1, 1), fncFenwickLoadResString(924));
    EXPECT_EQ(sensor->grdSettei->textMatrix(2, 1), QStringLiteral("2.5") + fncFenwickLoadResString(200));
    for (int row = 0; row < 7; ++row)
        EXPECT_FALSE(sensor->rowChanged(row)) << row;
    // Page 9 has no rows: the list is emptied and the grid hidden.
    window->cfg_Sensor_Hyoji(9);
    EXPECT_EQ(sensor->rowCount(), 0);
    EXPECT_FALSE(sensor->grdSettei->isVisible());
}

TEST_P(CfgWindowTest, EveryTabCaptionFitsTheStrip)
{
    for (int type : {0, 6}) {
        open(type);
        window->show();
        ctl::TabStrip* tabs = window->tabSettei;
        const QFontMetrics fm = tabs->fontMetrics();
        // Captions are numbered from 1 but tab rectangles from 0, hence tabRect(i - 1).
        for (int i = 1; i <= tabs->tabCount(); ++i) {
            const QRect r = tabs->tabRect(i - 1);
            EXPECT_LE(r.right(), tabs->width()) << "tab " << i;
            const QString shownCaption = tabs->shownCaption(i);
            // The shown caption may carry line breaks; with breaks and blanks stripped from it,
            // and blanks from the caption, both must be the same text.
            EXPECT_EQ(QString(shownCaption).remove(QLatin1Char('\n')).remove(QLatin1Char(' ')),
                      QString(tabs->caption(i)).remove(QLatin1Char(' ')))
                << i;
            // Measured with TextShowMnemonic so an ampersand counts as the underline it draws, not
            // as a character.
            EXPECT_LE(fm.size(Qt::TextShowMnemonic, shownCaption).width(), r.width()) << "tab " << i;
            EXPECT_LE(fm.size(Qt::TextShowMnemonic, shownCaption).height(), r.height()) << "tab " << i;
        }
        // The pages lie below the tabs.
        EXPECT_GE(window->control("fraSettei(0)")->y(), tabs->y() + tabs->tabRect(0).bottom());
    }
}

TEST_P(CfgWindowTest, OfflineListStaysAndButtonsAreDisabled)
{
    open(0, false);
    // Opened offline, the list stays empty.
    EXPECT_EQ(sensor->rowCount(), 0);
    // Each control whose action needs a connected amplifier, one by one.
    for (const char* name : {"cmdSet(0)", "cmdSet(1)", "cmdBegin", "cmdRiniamode", "frmRinia", "cmdOutRinia",
                             "frmOutRinia", "cmdHisuAuto", "Frame5", "Frame19"}) {
        QWidget* w = window->control(QString::fromLatin1(name));
        ASSERT_NE(w, nullptr) << name;
        // ctl::ownEnabled checks each control's own flag, so a control inside a disabled frame
        // still has to be disabled itself.
        EXPECT_FALSE(ctl::ownEnabled(w)) << name;
    }
}

TEST_P(CfgWindowTest, OfflineOkSaysTheChangesGoIntoTheOfflineSettings)
{
    open(3, false);
    window->model().t(QStringLiteral("txtHisu")).text = QStringLiteral("0.75");
    boxes.clear();
    boxes.answer(vbYes);
    // OK on page 1, whose tab is caption 2 because the strip counts from 1.
    window->engine().ok(1);
    ASSERT_EQ(boxes.shown().size(), 2);
    const QString offline = GetParam() ? QStringLiteral("offline") : QStringLiteral("オフライン");
    // The question names the page and the offline settings, not a write to the amplifier.
    const plat::MessageBoxRequest& question = boxes.shown()[0];
    EXPECT_EQ(question.icon, plat::MbIcon::Question);
    EXPECT_TRUE(question.text.contains(window->tabSettei->caption(2))) << question.text.toStdString();
    EXPECT_TRUE(question.text.contains(offline)) << question.text.toStdString();
    EXPECT_FALSE(question.text.contains(fncFenwickLoadResString(304))) << question.text.toStdString();
    // The answer says where the changes went; nothing claims a written amplifier.
    const plat::MessageBoxRequest& done = boxes.shown()[1];
    EXPECT_EQ(done.icon, plat::MbIcon::Information);
    EXPECT_TRUE(done.text.contains(offline)) << done.text.toStdString();
    EXPECT_NE(done.text, fncFenwickLoadResString(301));
    // The typed 0.75 reaches the image even though no amplifier is written.
    EXPECT_EQ(image().gTypParamImage.dblHysteresis, 0.75);
}

TEST_P(CfgWindowTest, ListRebuildFailureReportsItsDescription)
{
    open(4);
    window->cfg_Sensor_Hyoji(8);
    ASSERT_GT(sensor->rowCount(), 0);
    boxes.clear();
    // A page whose rows meet a text that is no number.
    struct FailingRows : cfgscr::SettingsPage {
        void layout() override {}
        bool load() override { return true; }
        bool changed() const override { return false; }
        std::optional<cfgscr::CheckFailure> check() override { return std::nullopt; }
        cfgscr::WritePlan write() const override { return {}; }
        void store() override {}
        // Every rebuild of the list meets runtime error 13 from this page's rows.
        std::vector<cfgscr::ListRow> rows() const override { throw plat::VbError(13, QStringLiteral("Type mismatch")); }
    };
    window->engine().pages().replace(8, std::make_unique<FailingRows>());
    window->cfg_Sensor_Hyoji(8);
    // The failing rebuild raises exactly one box, and the grid is hidden afterwards.
    ASSERT_EQ(boxes.shown().size(), 1);
    // The runtime's description, in the language of the run.
    const QString description = english() ? QStringLiteral("Type mismatch") : QStringLiteral("型が一致しません");
    EXPECT_TRUE(boxes.shown().first().text.contains(description)) << boxes.shown().first().text.toStdString();
    EXPECT_FALSE(ctl::ownVisible(sensor->grdSettei));
}

TEST_P(CfgWindowTest, DifferingConfigurationSetsAreAnInformationAtActivation)
{
    // The settings mode finds the configuration sets differ; the window is made with it.
    struct DifferingSets : CfgWindowMode {
        bool configSetsDiffer() override { return true; }
        void activateScreen() override {}
        void keepPosition(ctl::Form*) override {}
        void savePosition(ctl::Form*) override {}
    } differing;
    services.mode = &differing;
    open(1);
    window->show();
    window->activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(ctl::screenActiveForm(), window.get());
    boxes.clear();
    // Screen mode 1 before activation; activation with differing sets must switch it to 3 and tell
    // information string 20507 once.
    gBytScreenMode = 1;
    window->onActivate();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().first().icon, plat::MbIcon::Information);
    EXPECT_EQ(boxes.shown().first().text, fncFenwickLoadResString(20507));
    EXPECT_EQ(gBytScreenMode, 3);
    // Already in the settings mode: nothing is said again.
    boxes.clear();
    // With the mode now 3, a second activation raises no box.
    window->onActivate();
    EXPECT_TRUE(boxes.shown().isEmpty());
    // Put the global mode back so later tests do not start in the settings mode.
    gBytScreenMode = 0;
    // The window goes before the settings mode it was made with.
    window.reset();
    services = {};
}

TEST_P(CfgWindowTest, APageThatRefusesToBeLeftKeepsItsTab)
{
    open(0, false);
    image().gTypParamImage.lngDifferentialFunction = 1;
    window->cfg_Settei(0);
    window->show();
    window->activateWindow();
    QApplication::processEvents();
    // An out-of-range count on page 0, then a click on the tab of page 2.
    window->textBox("txtBibun")->setText(QStringLiteral("6000"));
    ctl::TabStrip* tabs = window->tabSettei;
    boxes.clear();
    // Tab rectangle 2 is strip index 3, page 2; after the refusal the strip stays on index 1, page
    // 0.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    QApplication::processEvents();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(tabs->selectedIndex(), 1);
    EXPECT_EQ(window->selectedPage(), 0);
    EXPECT_TRUE(ctl::ownVisible(window->control("fraSettei(0)")));
    EXPECT_FALSE(ctl::ownVisible(window->control("fraSettei(2)")));
    // Once the field is right, the same click goes to the page.
    window->textBox("txtBibun")->setText(QStringLiteral("12"));
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    QApplication::processEvents();
    // With the valid count 12, the same click lands on index 3 and page 2's frame replaces page
    // 0's.
    EXPECT_EQ(tabs->selectedIndex(), 3);
    EXPECT_TRUE(ctl::ownVisible(window->control("fraSettei(2)")));
    EXPECT_FALSE(ctl::ownVisible(window->control("fraSettei(0)")));
}

// A channel change unloads the window and the switch loads it anew for the new channel's
// amplifier: the strip names the page shown, the first, whichever page was open before.
TEST_P(CfgWindowTest, LoadedAgainTheStripNamesThePageShown)
{
    const struct {
        // Type before, type after the reload, and the page open before it; the strip index is page
        // + 1.
        int before, after, page;
    } cases[] = {{0, 4, 3}, {6, 1, 3}, {1, 1, 5}, {4, 0, 8}};
    for (const auto& c : cases) {
        open(c.before, false);
        window->tabSettei->setSelectedIndex(c.page + 1);
        ASSERT_EQ(window->selectedPage(), c.page);
        ASSERT_TRUE(ctl::ownVisible(window->control(QStringLiteral("fraSettei(%1)").arg(c.page))));
        // Unload, then the new type's defaults into a cleared image, then the same load steps the
        // fixture's open runs.
        window->unload();
        image().gAryAmpType.assign(2, static_cast<int16_t>(c.after));
        image().gTypParamImage = typParamImage{};
        fnkLoadDefaults(plainLink.amp(), static_cast<int16_t>(c.after));
        window->load();
        window->subSetInitializeItemData();
        window->cfg_SetteiAll();
        window->cfg_Sensor_Hyoji(window->selectedPage());
        const QString what = QStringLiteral("type %1 page %2 -> type %3").arg(c.before).arg(c.page).arg(c.after);
        EXPECT_EQ(window->tabSettei->selectedIndex(), 1) << what.toStdString();
        // The strip's accessible name is the first tab's caption 1001 without surrounding blanks.
        EXPECT_EQ(window->tabSettei->accessibleName(), fncFenwickLoadResString(1001).trimmed()) << what.toStdString();
        EXPECT_TRUE(ctl::ownVisible(window->control("fraSettei(0)"))) << what.toStdString();
        EXPECT_FALSE(ctl::ownVisible(window->control(QStringLiteral("fraSettei(%1)").arg(c.page)))) << what.toStdString();
        // Leaving the first page goes by the first page's checks, to the page chosen.
        window->tabSettei->setSelectedIndex(3);
        EXPECT_TRUE(ctl::ownVisible(window->control("fraSettei(2)"))) << what.toStdString();
        EXPECT_FALSE(ctl::ownVisible(window->control("fraSettei(0)"))) << what.toStdString();
    }
}

TEST_P(CfgWindowTest, PictureOfEachType)
{
    // Pictures of the pages for a look by eye (written when QEL_SHOT_DIR is set).
    const QString dir = qEnvironmentVariable("QEL_SHOT_DIR");
    // Nothing is drawn unless QEL_SHOT_DIR names a folder.
    if (dir.isEmpty())
        GTEST_SKIP();
    for (int type = 0; type <= 6; ++type) {
        open(type);
        window->show();
        sensor->show();
        for (int page = 0; page <= 2; ++page) {
            // The pages as the switch shows them, without reading the amplifier.
            window->showPage(page == 0 ? 2 : page - 1, page);
            window->cfg_Settei(page);
            window->cfg_Sensor_Hyoji(page);
            // Files are named by language (en or ja), type and page, one for the settings window
            // and one for the list.
            window->grab().save(QStringLiteral("%1/cfg_%2_t%3_p%4.png").arg(dir).arg(GetParam() ? "en" : "ja").arg(type).arg(page));
            sensor->grab().save(QStringLiteral("%1/sensor_%2_t%3_p%4.png").arg(dir).arg(GetParam() ? "en" : "ja").arg(type).arg(page));
        }
    }
}


} // namespace

namespace {

using namespace cfgtest;

TEST_P(CfgWindowTest, LoadSettingsLaysOutAgainAndCaptionsTheFile)
{
    open(3, false);
    QStringList steps;
    // Setting-file globals are reset before and after so the file name set by the import does not
    // reach other tests.
    subResetSettingFileGlobals();
    struct Files final : SettingsFileActions {
        QStringList& steps;
        lnk::SystemImage& image;   // the amplifier the import loads into
        Files(QStringList& s, lnk::SystemImage& i) : steps(s), image(i) {}
        void exportSettings(int) override {}
        // The type passed to the import is recorded, the image's hysteresis changed to 0.25, and
        // the file name set, as a real import would leave them.
        void importSettings(int t) override
        {
            steps << QStringLiteral("import%1").arg(t);
            image.gTypParamImage.dblHysteresis = 0.25;
            gStrSettingFileName = QStringLiteral("/tmp/x.txt");
        }
        void settingList(int, int) override {}
    } files(steps, image());
    struct Caption final : cfgscr::SettingsScreenOutside {
        QStringList& steps;
        explicit Caption(QStringList& s) : steps(s) {}
        void setMainCaption(const QString& name) override { steps << name; }
    } caption(steps);
    FrmCfgSub sub;
    cfgscr::wireSideWindows(window.get(), sensor.get(), &sub, files, caption, plainLink.amp());
    sub.cmdImport->click();
    // The import runs first, then the main caption is given the file name; the window then lays
    // out again and shows the imported 0.25.
    EXPECT_EQ(steps, (QStringList{"import3", "/tmp/x.txt"}));
    EXPECT_EQ(window->textBox("txtHisu")->text(), "0.25");
    subResetSettingFileGlobals();
}

TEST_P(CfgWindowTest, HysteresisOfTheTypeBlockShowsInItsBox)
{
    open(2);
    // Static so the capture-free lambda below can hand the window to ReadAllLevelsShown.
    static FrmCfg* shown = nullptr;
    shown = window.get();
    cfgscr::ReadAllLevelsShown levels([] { return shown; });
    // A hysteresis level read of 1.5 must land in the hysteresis box.
    levels.levelRead(lnk::ReadAllLevel::Hysteresis, 1.5);
    EXPECT_EQ(window->textBox("txtHisu")->text(), "1.5");
}

} // namespace

namespace {
TEST_P(CfgWindowTest, TimerBlinkTurnsRowsUpToTheCurrentOneAndEndsUnchanged)
{
    open(0);
    ASSERT_EQ(sensor->rowCount(), 4);
    sensor->paintAllUnchanged();
    sensor->grdSettei->setRow(2);
    // Blink started at 1000 ms with 125 ms steps; the current row is 2.
    gLngBlinkStartTime = 1000;
    sensor->tmrWink.setInterval(125);
    sensor->tmrWink.setEnabled(true);
    // First step at 1125: rows 0 to 2, up to the current row, turn changed and row 3 stays
    // unchanged.
    sensor->winkTick(1125);
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(sensor->rowChanged(row), row <= 2) << row;
    // Next step at 1250 turns them back; at 1375 they turn again.
    sensor->winkTick(1250);
    EXPECT_FALSE(sensor->rowChanged(0));
    sensor->winkTick(1375);
    EXPECT_TRUE(sensor->rowChanged(2));
    // A second after the start the timer stops and the rows it turned are unchanged.
    sensor->winkTick(2000);
    EXPECT_FALSE(sensor->tmrWink.enabled());
    EXPECT_EQ(sensor->tmrWink.interval(), 0);
    for (int row = 0; row < 4; ++row)
        EXPECT_FALSE(sensor->rowChanged(row)) << row;
    // Clears the blink globals such as the start time so they do not reach other tests.
    resetSensorWindowGlobals();
}

// The test names end in Japanese for false and English for true.
INSTANTIATE_TEST_SUITE_P(Languages, CfgWindowTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "English" : "Japanese"; });
} // namespace
