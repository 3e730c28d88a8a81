// The windows the registry makes: the main window's own go with it, and a window made
// without a parent goes when the registry forgets the screens, so none outlives them.
#include "test_support/main_window_test_support.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

using namespace mainwin_test;

namespace {

class ScreenRegistryTest : public MainWindowFixture {
protected:
    void registerScreens() override
    {
        MainWindowFixture::registerScreens();
        shell::screenRegistry().registerWindow(QStringLiteral("frmLoose"), [](shell::MainWindowAccess&, int) {
            return new ctl::Form(QStringLiteral("frmLoose"));
        });
        owned = shell::screenRegistry().registerWindow(QStringLiteral("frmOwned"), [](shell::MainWindowAccess& m, int) {
            return new ctl::Form(QStringLiteral("frmOwned"), &m.mainForm());
        });
    }
    shell::WindowHandle owned;
};

// The handle a registration is given reaches its one window: not before it is made
// unless asked to make it, then the window made once, and nothing once it is gone.
TEST_F(ScreenRegistryTest, TheRegistrationsHandleReachesItsWindow)
{
    EXPECT_EQ(owned.ifCreated(), nullptr);
    EXPECT_FALSE(owned.visible());
    ctl::Form* window = owned.window();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->name(), QStringLiteral("frmOwned"));
    EXPECT_EQ(owned.ifCreated(), window);
    EXPECT_EQ(owned.window(), window);
    EXPECT_FALSE(owned.visible());
    window->show();
    EXPECT_TRUE(owned.visible());
    EXPECT_EQ(shell::WindowHandle().window(), nullptr);
    shell::destroyMainWindow();
    EXPECT_EQ(owned.ifCreated(), nullptr);
    EXPECT_EQ(owned.window(), nullptr);
}

// The panels of the names given that exist come to the front in turn, the last on top;
// a name no window has yet is passed over without making it.
TEST_F(ScreenRegistryTest, RaisedPanelsEndWithTheLastOnTop)
{
    ctl::Form* a = shell::screenWindow(QStringLiteral("frmCfgSub"));
    ctl::Form* b = shell::screenWindow(QStringLiteral("frmCfgSensor"));
    ASSERT_TRUE(a && b && a->subWindow() && b->subWindow());
    a->show();
    b->show();
    QMdiArea* area = b->subWindow()->mdiArea();
    ASSERT_TRUE(area);
    auto topmost = [area] { return area->subWindowList(QMdiArea::StackingOrder).constLast(); };
    ASSERT_EQ(topmost(), b->subWindow());
    shell::raiseWindows({QStringLiteral("frmCfgSensor"), QStringLiteral("frmCfgSub"), QStringLiteral("frmCommon")});
    EXPECT_EQ(topmost(), a->subWindow());
    EXPECT_EQ(shell::screenIfCreated(QStringLiteral("frmCommon")), nullptr);
    shell::raiseWindows({QStringLiteral("frmCfgSub"), QStringLiteral("frmCfgSensor")});
    EXPECT_EQ(topmost(), b->subWindow());
}

TEST_F(ScreenRegistryTest, NoWindowOutlivesTheMainWindow)
{
    const QPointer<ctl::Form> loose = shell::screenWindow(QStringLiteral("frmLoose"));
    const QPointer<ctl::Form> owned = shell::screenWindow(QStringLiteral("frmOwned"));
    ASSERT_TRUE(loose);
    ASSERT_TRUE(owned);
    EXPECT_EQ(shell::screenWindow(QStringLiteral("frmLoose")), loose.data());   // made once
    shell::destroyMainWindow();
    EXPECT_TRUE(loose.isNull());
    EXPECT_TRUE(owned.isNull());
    EXPECT_EQ(shell::screenIfCreated(QStringLiteral("frmLoose")), nullptr);
}

// A main window left scheduled for deletion (as a run of the start-up leaves it) goes
// with the shell's reset, with its screens; the next main window is a new one.
TEST_F(ScreenRegistryTest, ResetDeletesAMainWindowLeftForLater)
{
    const QPointer<FrmMAIN> old = main;
    const QPointer<ctl::Form> owned = shell::screenWindow(QStringLiteral("frmOwned"));
    ASSERT_TRUE(owned);
    old->deleteLater();
    shell::resetShellLibrary();
    EXPECT_TRUE(old.isNull());
    EXPECT_TRUE(owned.isNull());
    EXPECT_EQ(shell::screenIfCreated(QStringLiteral("frmOwned")), nullptr);
    main = &frmMAIN(recordedSettings);
    EXPECT_EQ(main->findChildren<ctl::Form*>().size(), 0);
}

} // namespace

namespace {

// The switch steps a screen folder registers are the ones a switch runs; forgotten with
// the other registrations, the switch has nothing of the sets to copy.
TEST_F(ScreenRegistryTest, SwitchStepsAreForgottenWithTheRegistrations)
{
    shell::ScreenRegistry& registry = shell::screenRegistry();
    ASSERT_TRUE(registry.hasSwitchSteps());
    EXPECT_TRUE(registry.switchSteps().copyBankConfigSets());
    EXPECT_EQ(calls, QStringList{QStringLiteral("copySets")});
    registry.clear();
    EXPECT_FALSE(registry.hasSwitchSteps());
    EXPECT_TRUE(registry.switchSteps().copyBankConfigSets());
    EXPECT_EQ(calls, QStringList{QStringLiteral("copySets")});
}

} // namespace
