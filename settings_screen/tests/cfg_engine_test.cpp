// The page engine with a recording host and a scripted amplifier: confirmation, apply,
// read-back, operation "97", the page switch and its guards.
#include "settings_screen/cfg_engine.h"
#include "lang/message_ids.h"
#include "settings_screen/cfg_model.h"
#include "settings_screen/tests/cfg_fixture.h"
#include "settings_screen/tests/recording_link.h"

#include <map>
#include <stdexcept>

namespace {

using namespace cfgtest;

// Stands in for the window: it records every message, error, refreshed page, blink, selected tab,
// focused box, lock and shown page, so a test compares the engine's calls to the host with lists
// and flags.
class RecordingHost : public CfgHost {
public:
    long message(long id, const QString& a, const QString&) override
    {
        // The recorded text is the id, then a space and the first insert if that is not empty:
        // message 303 with "tab1" becomes "303 tab1". The second insert is not recorded.
        messages << QStringLiteral("%1%2").arg(id).arg(a.isEmpty() ? QString() : QLatin1Char(' ') + a);
        // The page-change question (303, or its offline form) gets answer303; every other message
        // gets 1.
        return id == 303 || id == msg::kPageChangedStoreOffline ? answer303 : 1;
    }
    QString tabCaption(int page) override { return QStringLiteral("tab%1").arg(page); }
    void selectTab(int page) override { selected = page; }
    void focusField(const QString& box) override { focused = box; }
    void syncControls() override {}
    void lockForSwitch(bool locked) override { switchLocked = locked; }
    void lockMainWindow(bool locked) override { mainLocked = locked; }
    void showPage(int, int newPage) override { shownPage = newPage; }
    // Both guards are returned as null handles, so nothing is held while the engine runs.
    std::shared_ptr<void> hourglass() override { return nullptr; }
    std::shared_ptr<void> suspendRepaint() override { return nullptr; }
    void processEvents() override {}
    void sleepMs(int) override {}
    // The page is recorded before the throw, so a failing refresh still shows which list was asked
    // for.
    void refreshList(int page) override
    {
        refreshed << page;
        if (throwOnRefresh)
            throw std::runtime_error("list failed");
    }
    void paintAllRowsUnchanged() override {}
    void blinkList() override { ++blinks; }
    void reportError(const QString& d) override { errors << d; }

    // A test sets this to 7 to take the path where ok keeps the typed edits and a page switch
    // drops them.
    long answer303 = 6;
    QStringList messages;
    QStringList errors;
    QList<int> refreshed;
    int selected = -1;
    QString focused;
    bool switchLocked = false;
    bool mainLocked = false;
    int shownPage = -1;
    int blinks = 0;
    bool throwOnRefresh = false;
};

class EngineTest : public CfgFixture {
protected:
    // Opens the type in the fixture, then builds a new engine on the fixture's model and this
    // host. A second call replaces the engine for the new type.
    void start(int type, bool online = true)
    {
        open(type, online);
        engine = std::make_unique<CfgEngine>(*model, host);
    }

    RecordingHost host;
    // These are aliases into the fixture's link, which the model reaches: the calls made, the code
    // whose write is refused, and whether the type-0 probe is answered.
    RecordingLink& recorder = access;   // the model's, which the engine reaches
    QStringList& link = recorder.calls;
    QString& refuse = recorder.refuse;
    bool& probeAnswers = recorder.probeAnswers;
    std::unique_ptr<CfgEngine> engine;
};

TEST_F(EngineTest, OkWithoutChangeAsksNothingAndSendsNothing)
{
    start(3);
    // With no field changed, ok asks nothing, writes nothing and leaves the apply flag at 0.
    engine->ok(1);
    EXPECT_TRUE(host.messages.isEmpty());
    EXPECT_TRUE(link.isEmpty());
    EXPECT_EQ(image().gIntApplyRunning, 0);
}

TEST_F(EngineTest, OkYesWritesReadsBackAndBlinks)
{
    start(3);
    type("txtHisu", "0.5");
    engine->ok(1);
    EXPECT_EQ(host.messages, (QStringList{"303 tab1", "301"}));
    // The hysteresis goes out in device units: 0.5 times the point factor, written to C009. The
    // type block and group 1 are then read back, and "97" is sent.
    EXPECT_EQ(link, (QStringList{"C009=" + CfgModel::numText(0.5 * image().gTypParamImage.dblPointFactor), "block", "group1", "97"}));
    EXPECT_EQ(host.refreshed, QList<int>{1});
    EXPECT_EQ(host.blinks, 1);
    EXPECT_FALSE(host.mainLocked);
    EXPECT_EQ(image().gIntApplyRunning, 0);
}

TEST_F(EngineTest, RefusedWriteShowsFailureAndStillSends97)
{
    start(3);
    refuse = QStringLiteral("C009");
    type("txtHisu", "0.5");
    engine->ok(1);
    // A refused write shows 305 in place of 301. "97" and the list refresh still happen, but the
    // list does not blink.
    EXPECT_EQ(host.messages, (QStringList{"303 tab1", "305 tab1"}));
    EXPECT_EQ(link.last(), "97");
    EXPECT_EQ(host.blinks, 0);
    EXPECT_EQ(host.refreshed, QList<int>{1});
}

TEST_F(EngineTest, OkNoKeepsTheEditsSwitchNoDropsThem)
{
    start(3);
    host.answer303 = 7;
    type("txtHisu", "0.5");
    engine->ok(1);
    EXPECT_EQ(text("txtHisu"), "0.5");
    // On a switch answered with 7, the edit is dropped: the box shows the image's value again, and
    // the new page is read back without any write.
    engine->setCurrentPage(1);
    engine->switchPage(2);
    EXPECT_EQ(text("txtHisu"), CfgModel::numText(image().gTypParamImage.dblHysteresis));
    EXPECT_EQ(engine->currentPage(), 2);
    EXPECT_EQ(host.shownPage, 2);
    EXPECT_FALSE(host.switchLocked);
    EXPECT_EQ(link, (QStringList{"block", "group2"}));
}

// A failed read of the measure, scaling and monitor-focus groups ends the program (end
// flag -1); the other pages' groups leave that to their caller.
TEST_F(EngineTest, ReadBackOfEachPageReadsItsOwnGroupWithItsEndFlag)
{
    // Pages 0, 3 and 4 read with end flag -1. Every other page reads with 0.
    const int16_t endFlags[kPageCount] = {-1, 0, 0, -1, -1, 0, 0, 0, 0, 0};
    start(4);
    for (int page = 0; page < kPageCount; ++page) {
        link.clear();
        recorder.groupFlags.clear();
        EXPECT_TRUE(engine->cfg_SetteiUpdate(page)) << page;
        EXPECT_EQ(link, (QStringList{"block", QStringLiteral("group%1").arg(page)})) << page;
        EXPECT_EQ(recorder.groupFlags, (std::map<int, int16_t>{{page, endFlags[page]}})) << page;
    }
}

TEST_F(EngineTest, InvalidFieldKeepsThePage)
{
    start(1);
    image().gTypParamImage.lngTimerFunction = 1;
    settingsPage(1).layout();
    engine->setCurrentPage(1);
    type("txtTime", "x");
    // The switch checks page 1 first. The failed box gets message 436, its tab is selected and the
    // box takes focus. The page stays, and nothing goes to the link.
    engine->switchPage(0);
    EXPECT_EQ(host.messages, QStringList{"436"});
    EXPECT_EQ(host.selected, 1);
    EXPECT_EQ(host.focused, "txtTime");
    EXPECT_EQ(engine->currentPage(), 1);
    EXPECT_TRUE(link.isEmpty());
}

TEST_F(EngineTest, OfflineSwitchStoresWithoutReadingBack)
{
    start(3, false);
    type("txtHisu", "0.75");
    engine->setCurrentPage(1);
    engine->switchPage(0);
    // Offline, the typed value is stored straight into the image, and only "97" goes to the link.
    EXPECT_EQ(image().gTypParamImage.dblHysteresis, 0.75);
    EXPECT_EQ(link, QStringList{"97"});
    // No amplifier: the question and the answer name the offline settings.
    EXPECT_EQ(host.messages, (QStringList{QStringLiteral("%1 tab1").arg(msg::kPageChangedStoreOffline),
                                          QString::number(msg::kStoredInOfflineSettings)}));
    EXPECT_EQ(engine->currentPage(), 0);
}

TEST_F(EngineTest, SensingModeChangeReadsEverySetting)
{
    start(0);
    // 1 - mode turns 0 into 1 and 1 into 0. A changed sensing mode makes ok read every setting
    // ("all") in place of page 0's group.
    pick("optHantei", 1 - image().gTypParamImage.lngIntensityMode);
    engine->ok(0);
    EXPECT_TRUE(link.contains("all"));
    EXPECT_FALSE(link.contains("group0"));
}

TEST_F(EngineTest, FailureInTheMiddleOfASwitchReleasesEverything)
{
    start(3);
    host.throwOnRefresh = true;
    engine->setCurrentPage(1);
    engine->switchPage(2);
    EXPECT_FALSE(host.switchLocked);
    EXPECT_EQ(host.errors, QStringList{"list failed"});
    // The thrown refresh is reported as an error, the switch lock is released, and the engine
    // stays on page 1.
    EXPECT_EQ(engine->currentPage(), 1);
}

TEST_F(EngineTest, SameTabDoesNothing)
{
    start(3);
    // The engine is still on page 0, so switching to 0 asks nothing and sends nothing.
    engine->switchPage(0);
    EXPECT_TRUE(link.isEmpty());
    EXPECT_TRUE(host.messages.isEmpty());
}

} // namespace

namespace {

TEST_F(EngineTest, ReadBackProbesOnlyTypeZeroAndStopsWhenItsProbeFails)
{
    // Type 0 whose 8004 read fails: nothing more is read, the frames stay as they are.
    start(0);
    probeAnswers = false;
    // These marks show whether read-back laid out the frames: a height of 77 and a shown frmRinia
    // stay only if the layout did not run.
    model->c("Frame2").height = 77;
    model->c("frmRinia").show();
    link.clear();
    // A failed probe makes the read-back return false, and nothing after the probe is sent.
    EXPECT_FALSE(engine->cfg_SetteiUpdate(1));
    EXPECT_EQ(link, QStringList{"probe"});
    EXPECT_EQ(model->c("Frame2").height, 77);
    EXPECT_TRUE(model->c("frmRinia").visible);
    // With the probe answered the type block and the page's group follow, then the frames.
    probeAnswers = true;
    link.clear();
    EXPECT_TRUE(engine->cfg_SetteiUpdate(1));
    EXPECT_EQ(link, (QStringList{"probe", "block", "group1"}));
    // After a full read-back the layout gives Frame2 a height of 1815 and hides frmRinia.
    EXPECT_EQ(model->c("Frame2").height, 1815);
    EXPECT_FALSE(model->c("frmRinia").visible);
    // Other types are not probed.
    start(1);
    link.clear();
    EXPECT_TRUE(engine->cfg_SetteiUpdate(2));
    EXPECT_EQ(link, (QStringList{"block", "group2"}));
}

} // namespace
