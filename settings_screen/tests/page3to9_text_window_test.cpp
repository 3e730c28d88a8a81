// The text boxes of pages 6 and 8 in the settings window: leaving a box brings back the
// image value for an unusable text, Enter goes to the page's OK button or passes.
#include "test_support/startup_test_support.h"
#include "link/defaults.h"
#include "platform/controls/text_box.h"
#include "settings_screen/cfg_sensor_window.h"
#include "settings_screen/cfg_window.h"
#include "settings_screen/tests/cfg_window_fixture.h"

#include <QApplication>

namespace {

using namespace cfgtest;

class OtherPagesText : public CfgWindowFixture {
protected:
    // Offline: the pages store what they hold.
    void open(int type, int subType = 0) { CfgWindowFixture::open(type, false, subType); }

    ctl::TextBox* box(const char* name) const { return qobject_cast<ctl::TextBox*>(find(name)); }
};

TEST_F(OtherPagesText, LeavingABoxRestoresAnUnusableText)
{
    open(4);
    image().gTypParamImage.dblWarningLevel = 7.5;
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
