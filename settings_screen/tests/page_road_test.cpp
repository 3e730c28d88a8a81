// The engine applies every page through its own link: pages 3 to 9 of each amplifier
// type send their writes, the read-back and the after-change operation to the link the
// test gives it, and store offline into the image without traffic.
#include "settings_screen/cfg_engine.h"
#include "settings_screen/tests/other_pages_fixture.h"
#include "settings_screen/tests/recording_link.h"

namespace {

using namespace cfgscr;
using namespace cfgtest;

// A host that answers every message with 6, keeps each message id it was asked for, and keeps each
// reported error text. Every other call does nothing, so the tests look only at messages, errors
// and the link.
class QuietHost : public CfgHost {
public:
    long message(long id, const QString&, const QString&) override
    {
        messages << id;
        return 6;
    }
    QString tabCaption(int) override { return {}; }
    void selectTab(int) override {}
    void focusField(const QString&) override {}
    void syncControls() override {}
    void lockForSwitch(bool) override {}
    void lockMainWindow(bool) override {}
    void showPage(int, int) override {}
    std::shared_ptr<void> hourglass() override { return nullptr; }
    std::shared_ptr<void> suspendRepaint() override { return nullptr; }
    void processEvents() override {}
    void sleepMs(int) override {}
    void refreshList(int) override {}
    void paintAllRowsUnchanged() override {}
    void blinkList() override {}
    void reportError(const QString& d) override { errors << d; }
    QList<long> messages;
    QStringList errors;
};

class PageRoad : public OtherPagesFixture {
protected:
    // Opens the fixture's image and model first, since the engine is built over *model. markBytes
    // is set before any apply so that byte-form writes are recorded with a "b" after the code, as
    // in "8010b=1".
    void start(int type, const ImageSetup& setup, int channels = 1, int channel = 1, int subType = 0)
    {
        open(type, setup, channels, channel, subType);
        recorder.markBytes = true;
        engine = std::make_unique<CfgEngine>(*model, host);
    }

    QuietHost host;
    RecordingLink& recorder = access;   // the model's, which the engine reaches
    // An alias of the recorder's list, so clearing it here empties what the recorder holds.
    QStringList& link = recorder.calls;
    std::unique_ptr<CfgEngine> engine;
};

TEST_F(PageRoad, OnlineApplyOfPages3To9SendsThePagesWritesThroughTheEnginesLink)
{
    // One apply: the image as opened, the edits made on the page, and the writes expected before
    // the read-back. channels and subType default to a one-channel amplifier of sub type 0.
    struct Case {
        const char* name;
        int type;
        int page;
        ImageSetup setup;
        Edit edit;
        QStringList writes;   // before the read-back and the after-change operation
        int channels = 1;
        int subType = 0;
    };
    // With the scaling flag at 0, picking option 1 and typing 300 gives the byte write "8010b=1"
    // and the word write "C025=300". A case with no setup and no edit expects no writes, only the
    // read-back.
    const Case cases[] = {
        {"T6Scaling", 6, 3,
         [](typParamImage& im) {
             im.intScalingFlag = 0;
             im.dblScalingMeasured1 = 100;
             im.dblScalingDisplay1 = 200;
         },
         [](CfgModel& m) {
             pick(m, "optScaling", 1);
             put(m, "txtScaling(1)", "300");
         },
         {"8010b=1", "C025=300"}},
        {"T2ScalingSendsNothing", 2, 3, {}, {}, {}},
        {"T4MonitorFocusReadsBackOnly", 4, 4, {}, {}, {}},
        {"T3DisplayThirdSubChoiceAndReverse", 3, 5,
         [](typParamImage& im) {
             im.lngSubdisplayFunction = 2;
             im.lngReverseFunction = 0;
         },
         [](CfgModel& m) { pick(m, "optRever", 1); },
         {"800Cb=6", "8007b=1"}},
        {"T6DisplaySensitivity", 6, 5, [](typParamImage& im) { im.intSensitivity = 0; },
         [](CfgModel& m) { pick(m, "optSensitivity", 1); }, {"801Fb=1"}},
        {"T4KeyLockAndWarningLevel", 4, 6,
         [](typParamImage& im) {
             im.lngKeyLockFunction = 0;
             im.dblWarningLevel = 1.5;
             im.dblWarningFactor = 100;
         },
         [](CfgModel& m) { pick(m, "optKeyLock", 1); },
         {"800Fb=1", "C04F=150"}},
        {"T1OffsetAndForfend", 1, 6,
         [](typParamImage& im) {
             // With a point factor of 100 the offset 0.25 is expected as C022=25. This case runs
             // on a two-channel amplifier.
             im.dblZeroResetOffset = 0.25;
             im.dblPointFactor = 100;
             im.lngForfend = 0;
             im.lngForfendAmplifier = 2;
         },
         [](CfgModel& m) {
             pick(m, "optForfend", 1);
             put(m, "txtAmplifer", "3");
         },
         {"C022=25", "8014b=1", "C03F=3"}, 2},
        {"T4Distance", 4, 8,
         [](typParamImage& im) {
             // The sensor distance 12.34 is expected as C04A=1234, that is in hundredths, and the
             // area size 50 as C04B=50.
             im.lngMeasurementMode = 0;
             im.lngDistanceMeasurement = 0;
             im.dblSensorDistance = 12.34;
             im.lngArea = 1;
             im.dblAreaSize = 50;
         },
         [](CfgModel& m) { pick(m, "optMeaMode", 1); },
         {"8017b=1", "C04A=1234", "C04B=50"}},
        {"T4DistanceHalfGoesToTheEvenWhole", 4, 8,
         [](typParamImage& im) {
             // The typed 0.125 is 12.5 in hundredths, and the expected C04A=12 is its even
             // neighbour, not 13.
             im.lngDistanceMeasurement = 0;
             im.lngArea = 0;
         },
         [](CfgModel& m) { put(m, "txtSensorDis", "0.125"); },
         {"C04A=12"}},
        {"T6Wind", 6, 8,
         [](typParamImage& im) {
             im.intHighPowerWind = 0;
             im.intHighPowerTime = 30;
         },
         [](CfgModel& m) {
             // Option 4 goes out as the byte write 801Db=4 and the typed 45 as C04B=45. This case
             // runs with sub type 1.
             pick(m, "optHPowerWind", 4);
             put(m, "txtHPowerTime", "45");
         },
         {"801Db=4", "C04B=45"}, 1, 1},
        {"T0DistanceSendsNothing", 0, 8, {}, {}, {}},
        {"T4BankReadsBackOnly", 4, 9, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case restarts the fixture, so no image or model state passes from one case to the
        // next.
        start(c.type, c.setup, c.channels, 1, c.subType);
        // An empty edit function means the page is applied as opened.
        if (c.edit)
            c.edit(*model);
        // Cleared after the edits so the record holds only the apply's own calls.
        link.clear();
        EXPECT_TRUE(engine->cfgSetteiUp(c.page));
        QStringList expected = c.writes;
        // On type 0 the channel is probed between the writes and the read-back.
        if (c.type == 0)
            expected << "probe";
        // The read-back is the type block, then the page's own group, then the after-change
        // operation 97.
        expected << "block" << QStringLiteral("group%1").arg(c.page) << "97";
        EXPECT_EQ(link, expected);
        // The host outlives the cases, so its message list is emptied after each check.
        EXPECT_EQ(host.messages, QList<long>{301});
        host.messages.clear();
    }
}

TEST_F(PageRoad, RefusedWriteOfAnOtherPageEndsTheApplyWithoutReadBack)
{
    start(6, [](typParamImage& im) { im.intScalingFlag = 0; });
    // Writes of 8010 now answer "2203". The apply returns false after that first write and still
    // sends 97, but reads nothing back and shows no message.
    recorder.refuse = QStringLiteral("8010");
    pick(*model, "optScaling", 1);
    put(*model, "txtScaling(1)", "999");
    EXPECT_FALSE(engine->cfgSetteiUp(3));
    EXPECT_EQ(link, (QStringList{"8010b=1", "97"}));
    EXPECT_TRUE(host.messages.isEmpty());
}

TEST_F(PageRoad, OfflineStoreOfAnOtherPageFillsTheImageAndWritesNothing)
{
    start(6, [](typParamImage& im) { im.intHighPowerTime = 30; });
    // Offline: the apply stores the typed value into the image instead of writing it.
    image().gLngOnline = 0;
    put(*model, "txtHPowerTime", "45");
    link.clear();
    EXPECT_TRUE(engine->cfgSetteiUp(8));
    EXPECT_EQ(image().gTypParamImage.intHighPowerTime, 45);
    // Only the after-change call is recorded.
    EXPECT_EQ(link, QStringList{"97"});
}

TEST_F(PageRoad, BankPickWritesThroughTheEnginesLink)
{
    start(4, [](typParamImage& im) {
        im.lngBankNumber = 0;
        im.lngBankNumberShown = 0;
    });
    // The bank list is moved to index 2 while the image holds bank 0.
    model->bankList().setListIndex(2);
    link.clear();
    // Picking with true writes the index as C013=2, sends 97 and keeps bank 2 in the image.
    engine->pickBank(true);
    EXPECT_EQ(link, (QStringList{"C013=2", "97"}));
    EXPECT_EQ(image().gTypParamImage.lngBankNumber, 2);
    // Picking with false after moving to 3 sends nothing and puts the list back on index 2, the
    // bank the image now holds.
    model->bankList().setListIndex(3);
    link.clear();
    engine->pickBank(false);
    EXPECT_TRUE(link.isEmpty());
    EXPECT_EQ(model->bankList().listIndex, 2);
}

} // namespace
