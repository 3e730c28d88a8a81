// Pages 3 to 9 in the settings window against the amplifier emulator: OK checks the
// page's fields, asks only when the page differs from the image and writes what the
// page holds; a refused field writes nothing; a page switch answered No drops the
// edits; the read-all's zero-reset offset reaches its box.
#if __has_include("tools/ampsim/ampsim.h")

#include "frame/core/globals_text.h"
#include "link/amplifier.h"
#include "link/read_all.h"
#include "platform/controls/tab_strip.h"
#include "platform/controls/text_box.h"
#include "settings_screen/cfg_sensor_window.h"
#include "settings_screen/cfg_window.h"
#include "settings_screen/teach_window.h"
#include "settings_screen/settings_screen_actions.h"
#include "settings_screen/tests/param_writes.h"
#include "settings_screen/tests/settings_test_support.h"

#include <memory>
#include <optional>

namespace {

using namespace cfgscr;
using cfgtest::paramWrites;

class OtherPagesConfirm : public settingstest::UnitFixture {
protected:
    void TearDown() override
    {
        window.reset();
        sensor.reset();
        UnitFixture::TearDown();
    }

    // The window on an emulated amplifier of the type, read whole, every page laid out.
    void open(int type, int channels = 1)
    {
        start(type, channels, 1);
        gStrDecimal = QStringLiteral(".");
        ASSERT_TRUE(fnkReadAllSettings(amp()));
        sensor = std::make_unique<FrmCfgSensor>(amp());
        teach.emplace(nullptr, nullptr);
        cfgscr::buildTeachPanel(*sensor, *teach, amp());
        window = std::make_unique<FrmCfg>(amp(), nullptr, sensor.get());
        window->load();
        window->subSetInitializeItemData();
        window->cfg_SetteiAll();
        boxes.clear();
        sim->clearLog();
    }

    CfgModel& pages() { return window->model(); }
    void put(const char* box, const QString& text) { pages().t(QString::fromLatin1(box)).text = text; }
    QString shownText(const char* box)
    {
        for (auto* b : window->findChildren<ctl::TextBox*>())
            if (b->accessibleDescription() == QLatin1String(box))
                return b->text();
        return QStringLiteral("<none>");
    }

    std::optional<cfgscr::ProgramTeachHost> teach;   // made with the window
    std::unique_ptr<FrmCfgSensor> sensor;
    std::unique_ptr<FrmCfg> window;
};

TEST_F(OtherPagesConfirm, OkAsksForAnOffsetTypedInAnotherFormAndWritesIt)
{
    open(3);
    const double offset = amp().image().gTypParamImage.dblZeroResetOffset;
    const double factor = amp().image().gTypParamImage.dblPointFactor;
    // Unchanged: no question, no traffic.
    window->engine().ok(6);
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_TRUE(paramWrites(sim->commands()).isEmpty());
    // The same value with a trailing zero counts as a change.
    put("txtZerori", CfgModel::numText(offset) + (CfgModel::numText(offset).contains(QLatin1Char('.')) ? "0" : ".0"));
    boxes.answer(vbYes);
    window->engine().ok(6);
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_TRUE(boxIs(0, 303));
    EXPECT_TRUE(boxIs(1, 301));
    EXPECT_EQ(paramWrites(sim->commands()),
              QStringList{QStringLiteral("C022=%1").arg(static_cast<long>(offset * factor))});
    // The read-back laid the page out again from the image.
    EXPECT_EQ(shownText("txtZerori"), CfgModel::numText(amp().image().gTypParamImage.dblZeroResetOffset));
    EXPECT_FALSE(window->engine().pages()[6].changed());
}

TEST_F(OtherPagesConfirm, RefusedFieldShowsItsMessageAndWritesNothing)
{
    struct Case {
        int type;
        int page;
        const char* box;
        const char* text;
        long message;
    };
    const Case cases[] = {
        {3, 6, "txtZerori", "abc", 436},
        {4, 8, "txtSensorDis", "600", 439},
        {6, 8, "txtHPowerTime", "1000", 439},
    };
    for (const Case& c : cases) {
        open(c.type);
        if (c.page == 8 && c.type == 4) {
            pages().o(QStringLiteral("optDisMea")).select(0);
        }
        put(c.box, QString::fromLatin1(c.text));
        sim->clearLog();
        window->engine().ok(c.page);
        ASSERT_EQ(boxes.shown().size(), 1) << c.box;
        EXPECT_TRUE(boxIs(0, c.message)) << c.box << " " << boxes.shown()[0].text.toStdString();
        EXPECT_TRUE(paramWrites(sim->commands()).isEmpty()) << c.box;
        EXPECT_EQ(window->tabSettei->selectedIndex(), c.page + 1);
        window.reset();
        sensor.reset();
        stop();
    }
}

TEST_F(OtherPagesConfirm, ScalingRatioRefusedWithItsOwnMessage)
{
    open(6);
    put("txtScaling(0)", QStringLiteral("10"));
    put("txtScaling(1)", QStringLiteral("1001"));
    window->engine().ok(3);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxIs(0, 530));
    EXPECT_EQ(shownText("txtScaling(1)"), CfgModel::numText(amp().image().gTypParamImage.dblScalingDisplay1));
    EXPECT_TRUE(paramWrites(sim->commands()).isEmpty());
}

TEST_F(OtherPagesConfirm, SwitchAnsweredNoDropsTheEdits)
{
    open(4);
    window->engine().setCurrentPage(5);
    const long digits = amp().image().gTypParamImage.lngDisplayFiguresLimit;
    pages().o(QStringLiteral("optKeta")).select(digits == 2 ? 3 : 2);
    boxes.answer(vbNo);
    window->engine().switchPage(6);
    ASSERT_GE(boxes.shown().size(), 1);
    EXPECT_TRUE(boxIs(0, 303));
    EXPECT_TRUE(paramWrites(sim->commands()).isEmpty());
    EXPECT_TRUE(pages().o(QStringLiteral("optKeta")).isSelected(digits));
    EXPECT_EQ(window->engine().currentPage(), 6);
}

TEST_F(OtherPagesConfirm, ReadAllShowsTheZeroResetOffsetInItsBox)
{
    open(2);
    static FrmCfg* shown = nullptr;
    shown = window.get();
    // The test's link over the same port, with the settings window's levels handed in.
    ReadAllLevelsShown levels([] { return shown; });
    lnk::LinkServices services = lnk::servicesOf(recorder);
    services.levels = &levels;
    lnk::Amplifier withLevels(port, services);
    withLevels.image() = amp().image();   // the same amplifier system, online
    put("txtZerori", QStringLiteral("junk"));
    window->syncControls();
    ASSERT_TRUE(fnkReadAllSettings(withLevels));
    EXPECT_EQ(shownText("txtZerori"), CfgModel::numText(withLevels.image().gTypParamImage.dblZeroResetOffset));
}

} // namespace

#endif
