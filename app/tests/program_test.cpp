// The program's parts are the program object's own: while it stands its screens are
// registered and its boxes are shown by the service it was handed; once it is gone
// nothing of it is left behind, and the next one registers its own.
#include "app/program.h"

#include "frame/core/messages.h"
#include "frame/shell/screen_registry.h"
#include "test_support/link_fields.h"
#include "test_support/startup_test_support.h"

#include <gtest/gtest.h>

namespace {

TEST(Program, ItsScreensAndBoxesGoWithIt)
{
    startup_test::ScriptedBoxes boxes;
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        {
            startup::Program program(boxes);
            EXPECT_TRUE(shell::screenRegistry().hasWindow(QStringLiteral("frmDigMain")));
            EXPECT_TRUE(shell::screenRegistry().hasWindow(QStringLiteral("frmCfg")));
            EXPECT_NE(&plat::messageBoxService(), &boxes);
            QString text = QStringLiteral("run %1").arg(run);
            fnkMessageBoxText(text, vbOKOnly);
            // A box a screen shows by itself answers this program's last exchange.
            testsupport::linkFields(program.amplifier()).lastCommand = QStringLiteral("0601");
            fnkMessageBox(401, vbCritical);
            EXPECT_TRUE(testsupport::linkFields(program.amplifier()).lastCommand.isEmpty());
        }
        EXPECT_FALSE(shell::screenRegistry().hasWindow(QStringLiteral("frmDigMain")));
        EXPECT_FALSE(shell::screenRegistry().hasWindow(QStringLiteral("frmCfg")));
        EXPECT_EQ(&plat::messageBoxService(), &boxes);
    }
    ASSERT_EQ(boxes.shown().size(), 4);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("run 1"));
    EXPECT_EQ(boxes.shown()[2].text, QStringLiteral("run 2"));
}

} // namespace
