// Changing the current channel: the order of the steps, the sub-display counter of a
// type-0 channel, and a failed change putting the previous channel and its polling back.
#include "monitoring/channel_header/channel_change.h"

#include "frame/config/setting_ini.h"
#include "frame/core/interface_state.h"
#include "frame/core/startup_globals.h"
#include "frame/shell/mode_screen.h"
#include "link/link_types.h"
#include "link/settings_access.h"
#include "monitoring/channel_header/channel_header_hooks.h"
#include "monitoring/channel_header/tests/header_settings.h"
#include "monitoring/shared/monitoring_services.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <vector>

using namespace channelheader;

namespace {

class ChannelChangeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetAll();
        // Channel 1 is current; the type codes per channel are 0,1,0,4, so channel 2 has type 0
        // and channel 3 type 4.
        image.gIntCurCh = 1;
        image.gAryAmpType = {0, 1, 0, 4};
    }
    // Globals are reset both before and after each test so no state carries over between tests.
    void TearDown() override { resetAll(); }
    // The amplifier system's state the change reads and sets through the amplifier it is
    // handed.
    lnk::SystemImage image;
    static void resetAll()
    {
        cfg::resetSettingIniGlobals();
        core::resetInterfaceState();
    }

    // Each part of a change records its steps in the log.
    class Header final : public ChangeHeader {
    public:
        explicit Header(ChannelChangeTest& t) : t_(t) {}
        void subDispChannel(int ch) override { t_.log << QStringLiteral("disp %1").arg(ch); }
        // The model box index lives in the fixture and starts at 3, so a failed change can be
        // checked for restoring it.
        int modelIndex() override { return t_.model; }
        void setModelIndex(int i) override { t_.model = i; }
        void selectChannelQuietly(int ch) override { t_.log << QStringLiteral("combo %1").arg(ch); }
        void showWaitBox(bool on) override { t_.log << (on ? QStringLiteral("wait") : QStringLiteral("unwait")); }
        void enableToolbarAndMenus(bool on) override
        {
            t_.log << (on ? QStringLiteral("toolbar on") : QStringLiteral("toolbar off"));
        }

    private:
        ChannelChangeTest& t_;
    };
    class Settings final : public mon::NoSettingsWindow {
    public:
        explicit Settings(ChannelChangeTest& t) : t_(t) {}
        // With tab 5 selected, the tests expect the page checks to be called for page 4.
        int settingsSelectedTab() override { return 5; }
        bool cfg_Koushin_Chk(int page) override
        {
            t_.log << QStringLiteral("check %1").arg(page);
            // Always passes, so the change goes on after the check.
            return true;
        }
        void cfg_Koushin_Se(int page, int keep) override { t_.log << QStringLiteral("apply %1 %2").arg(page).arg(keep); }

    private:
        ChannelChangeTest& t_;
    };
    class Display final : public mon::DigitalService {
    public:
        explicit Display(ChannelChangeTest& t) : t_(t) {}
        // The poll interval starts at 1; a digital-display change sets it to 0, and a failed
        // change must put 1 back.
        int pollInterval() override { return t_.interval; }
        void setPollInterval(int i) override
        {
            t_.interval = i;
            t_.log << QStringLiteral("interval %1").arg(i);
        }

    private:
        ChannelChangeTest& t_;
    };
    // The amplifier's settings: a parameter read is logged with its code, channel and
    // format and answers the mode and code the test set; nothing else is asked.
    class Amplifier final : public testsupport::RefusingSettings {
    public:
        explicit Amplifier(ChannelChangeTest& t) : t_(t) {}
        lnk::SystemImage& image() override { return t_.image; }
        // Answers every read with readMode in v and readAnswer as its status: "0000" lets the
        // change succeed and "9999" makes it fail.
        QString readParam(const QString& code, int ch, double& v, int format) override
        {
            t_.log << QStringLiteral("%1 %2").arg(code).arg(ch);
            t_.formats.push_back(format);
            v = t_.readMode;
            return t_.readAnswer;
        }

    private:
        ChannelChangeTest& t_;
    };
    class Program final : public ChangeServices {
    public:
        explicit Program(ChannelChangeTest& t) : t_(t) {}
        // Logs the current channel at the moment of the switch, showing that the new channel is
        // stored before it.
        void switchScreen(int m) override { t_.log << QStringLiteral("switch %1 ch %2").arg(m).arg(t_.image.gIntCurCh); }

    private:
        ChannelChangeTest& t_;
    };

    // Sets the screen mode and the image's stored intensity mode from the fixture, builds each
    // part against this fixture and runs one change; the settings object is passed in two places.
    ChangeResult change(int channel)
    {
        gBytScreenMode = static_cast<unsigned char>(mode);
        image.gTypParamImage.lngIntensityMode = static_cast<int32_t>(imageMode);
        Header header(*this);
        Settings settings(*this);
        Display display(*this);
        mon::NoGraphService noGraph;
        Program program(*this);
        Amplifier amplifier(*this);
        return changeChannel(channel, {header, settings, settings, display, noGraph, program, amplifier});
    }

    // With mode 1 the change stops polling; with mode 3 it settles the settings page instead, as
    // the tests expect.
    int mode = 1;
    int interval = 1;
    int model = 3;
    // The mode stored in the image and the one a read returns; together they decide the
    // sub-display counter.
    long imageMode = 0;
    double readMode = 0;
    QString readAnswer = QStringLiteral("0000");
    QStringList log;
    std::vector<int> formats;   // the format of each parameter read
};

} // namespace

// Polling stops before the header shows the channel, and the toolbar and wait box are turned off
// and on around the switch in mirrored order.
TEST_F(ChannelChangeTest, DigitalDisplayStepsInOrder)
{
    EXPECT_EQ(change(3), ChangeResult::Changed);
    EXPECT_EQ(image.gIntCurCh, 3);
    EXPECT_EQ(log, (QStringList{"interval 0", "disp 3", "toolbar off", "wait", "switch 1 ch 3", "unwait",
                                "toolbar on"}));
}

TEST_F(ChannelChangeTest, SettingsPageSettledFirst)
{
    mode = 3;
    change(3);
    // The check and apply of page 4 come before any other step, and mode 3 leaves the poll
    // interval alone.
    EXPECT_EQ(log.mid(0, 2), (QStringList{"check 4", "apply 4 0"}));
    EXPECT_FALSE(log.contains(QStringLiteral("interval 0")));
}

TEST_F(ChannelChangeTest, TypeZeroReadsIntensityMode)
{
    imageMode = 1;
    readMode = 0;
    gIntSubDigitalIndex = 2;
    EXPECT_EQ(change(2), ChangeResult::Changed);
    EXPECT_TRUE(log.contains(QStringLiteral("8004 2")));
    EXPECT_EQ(formats, std::vector<int>{FormatByte}) << "INTENSITY MODE is read as one byte";
    EXPECT_EQ(gIntSubDigitalIndex, 3);
}

TEST_F(ChannelChangeTest, FailedReadPutsTheChannelAndPollingBack)
{
    // Channel 2 is type 0, so the read happens and fails before the switch; every step taken so
    // far must be undone.
    readAnswer = QStringLiteral("9999");
    EXPECT_EQ(change(2), ChangeResult::ReadFailed);
    EXPECT_EQ(image.gIntCurCh, 1);
    EXPECT_EQ(interval, 1);
    EXPECT_EQ(model, 3);
    EXPECT_TRUE(log.contains(QStringLiteral("combo 1")));
    EXPECT_TRUE(log.contains(QStringLiteral("unwait")));
    EXPECT_TRUE(log.contains(QStringLiteral("toolbar on")));
    EXPECT_FALSE(log.join(QLatin1Char('|')).contains(QStringLiteral("switch")));
}

TEST(SubDigitalCounter, MovesOnlyOnAChangeToOrFromModeOne)
{
    struct Case {
        int counter;
        long image, read;
        int result;
    };
    // Each case is counter, stored mode, read mode, result: stored 0 and read 1 lower 2 to 1 but
    // leave 0 at 0, stored 1 and read 0 raise 2 to 3, and unchanged modes or pairs with 2 leave
    // the counter.
    const Case cases[] = {
        {2, 0, 0, 2}, {2, 1, 1, 2}, {2, 0, 1, 1}, {0, 0, 1, 0}, {2, 1, 0, 3}, {2, 2, 0, 2}, {2, 0, 2, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(adjustedSubDigital(c.counter, c.image, c.read), c.result)
            << c.counter << " " << c.image << " " << c.read;
}
