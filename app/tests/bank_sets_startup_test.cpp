// The offline copy of configuration set 0 into sets 1 and 2: the start-up's step and the
// step of every screen switch, as the composition root wires them.
#include "frame/config/app_config.h"
#include "test_support/app_config_fixture.h"
#include "frame/shell/screen_registry.h"
#include "frame/shell/screen_switching.h"
#include "link/amplifier.h"
#include "test_support/plain_link.h"
#include "app/tests/program_screens_of_test.h"
#include "app/program_startup_steps.h"
#include "test_support/program_graph_model.h"

namespace {

class BankSetsStartupTest : public cfgtest::ModelTest {
protected:
    void TearDown() override
    {
        shell::screenRegistry().clear();
        ModelTest::TearDown();
    }

    // Set 0 differs from sets 1 and 2 in its name and in one stored value.
    static void changeSetZero()
    {
        gTypAppConfig.strGroupName = QStringLiteral("Changed");
        gTypBank[1].typUnit[8].lngPair[0][1] = 77;
        ASSERT_NE(fnkCompareConfig01(), 0);
    }
    testsupport::PlainLink link;
    static void expectCopied()
    {
        EXPECT_EQ(fnkCompareConfig01(), 0);
        EXPECT_EQ(fnkCompareConfig02(), 0);
        EXPECT_EQ(gTypAppConfigBackup.strGroupName, QStringLiteral("Changed"));
        EXPECT_EQ(gTypBankCopy[1].typUnit[8].lngPair[0][1], 77);
    }
};

TEST_F(BankSetsStartupTest, TheOfflineStartUpCopiesSetZeroIntoOneAndTwo)
{
    changeSetZero();
    mon::MonitoringServices monitoring;
    ProgramStartupSteps steps(link.amp(), monitoring);
    EXPECT_TRUE(steps.copyBankConfigSets());
    expectCopied();
}

TEST_F(BankSetsStartupTest, TheSwitchStepCopiesSetZeroOnceTheScreensAreRegistered)
{
    apptest::ProgramScreensOfTest program;
    program.registerOver(link.amp());
    changeSetZero();
    ASSERT_TRUE(shell::screenRegistry().hasSwitchSteps());
    EXPECT_TRUE(shell::screenRegistry().switchSteps().copyBankConfigSets());
    expectCopied();
}

} // namespace
