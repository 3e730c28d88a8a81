// The text boxes of pages 6 and 8 in the settings window: leaving a box brings back the
// image value for an unusable text, Enter goes to the page's OK button or passes.
#include "frame/core/tests/startup_test_support.h"
#include "link/defaults.h"
#include "platform/controls/text_box.h"
#include "settings_screen/cfg_sensor_window.h"
#include "settings_screen/cfg_window.h"
#include "settings_screen/tests/cfg_fixture.h"

#include <QApplication>

namespace {

using namespace cfgtest;

class OtherPagesText : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(startup_test::loadLanguage(true)); }
    void TearDown() override
    {
        window.reset();
        sensor.reset();
        gTypParamImage = typParamImage{};
        gLngOnline = 1;
        ASSERT_TRUE(startup_test::loadLanguage(false));
    }

    void open(int type, int subType = 0)
    {
        window.reset();
        sensor.reset();
        gStrDecimal = QStringLiteral(".");
        gLngOnline = 0;
        gAryAmpType.assign(2, static_cast<int16_t>(type));
        gAryAmpSubType.assign(2, static_cast<int16_t>(subType));
        gIntCurCh = 1;
        gDblChCount = 1;
        gTypParamImage = typParamImage{};
        fnkLoadDefaults(static_cast<int16_t>(type));
        sensor = std::make_unique<FrmCfgSensor>();
        window = std::make_unique<FrmCfg>(nullptr, sensor.get());
        window->load();
        window->cfg_SetteiAll();
    }

    ctl::TextBox* box(const char* name)
    {
        for (auto* b : window->findChildren<ctl::TextBox*>())
            if (b->accessibleDescription() == QLatin1String(name))
                return b;
        return nullptr;
    }

    std::unique_ptr<FrmCfgSensor> sensor;
    std::unique_ptr<FrmCfg> window;
};

TEST_F(OtherPagesText, LeavingABoxRestoresAnUnusableText)
{
    open(4);
    gTypParamImage.dblWarningLevel = 7.5;
    window->cfg_Settei(6);
    ctl::TextBox* level = box("txtWamingLv");
    ASSERT_NE(level, nullptr);
    level->setText(QStringLiteral("abc"));
    ASSERT_TRUE(level->onLostFocus);
    level->onLostFocus();
    EXPECT_EQ(level->text(), "7.5");
    // A number stays as typed.
    level->setText(QStringLiteral("8.25"));
    level->onLostFocus();
    EXPECT_EQ(level->text(), "8.25");
}

TEST_F(OtherPagesText, EnterGoesToTheOkOfThePageOrPasses)
{
    open(6, 1);
    window->show();
    window->showPage(0, 8);
    window->activateWindow();
    QApplication::processEvents();
    // The time box takes no part in the Enter handling: the key passes.
    ctl::TextBox* time = box("txtHPowerTime");
    ASSERT_NE(time, nullptr);
    int key = 13;
    if (time->onKeyDown)
        time->onKeyDown(key, 0);
    EXPECT_EQ(key, 13);
    // Enter in the warning level of type 4 lands on the OK button of page 6.
    open(4);
    window->show();
    window->showPage(0, 6);
    window->activateWindow();
    QApplication::processEvents();
    ctl::TextBox* level = box("txtWamingLv");
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(level->onKeyDown);
    key = 13;
    level->onKeyDown(key, 0);
    EXPECT_EQ(key, 0);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), window->control(QStringLiteral("cmdSettei(6)")));
}

} // namespace
