// Layout of pages 0 to 2 by amplifier type, and the Click cascades it relies on.
#include "settings_screen/tests/cfg_fixture.h"

namespace {

using namespace cfgtest;

TEST_F(CfgFixture, PageZeroShowsTheFramesOfEachType)
{
    // Frame -> types that show it.
    const std::map<const char*, const char*> shown = {
        {"Frame12", "02"}, {"frmSca", "02"}, {"frmAdmit", "02"}, {"Frame11", "0"}, {"Frame20", "24"},
        {"Frame27", "2"}, {"frmComparison", "1"}, {"Frame23", "3"}, {"Frame26", "3"}, {"frmRinia", "1"},
        {"fraMeasTime", "6"}, {"fraStandard", "6"}, {"Frame1", "0123456"}, {"Frame5", ""},
    };
    for (int t = 0; t <= 6; ++t) {
        open(t);
        for (const auto& [frame, types] : shown)
            EXPECT_EQ(visible(frame), QString::fromLatin1(types).contains(QChar('0' + t))) << frame << " type " << t;
    }
}

TEST_F(CfgFixture, ReadBackArrangesTheFramesOfEveryPageByType)
{
    // Per type 0..6: S shown, H hidden, A as it was before.
    const std::vector<std::pair<const char*, const char*>> frames = {
        {"frmRinia", "HSHHSSS"},    {"Frame23", "HHHSHHH"},      {"Frame12", "SHSHHHH"},
        {"frmComparison", "HSSSSSS"}, {"Frame11", "SHSHHHH"},    {"Frame20", "HAAAAAA"},
        {"frmSca", "SHSHHHH"},      {"frmAdmit", "SHSHHHH"},     {"optEnzan(3)", "HSSSSSS"},
        {"txtEnzanThick", "HSSSSSS"}, {"lblEnzanThickMM", "HSSSSSS"}, {"frmSetNum", "HSSSSSS"},
        {"frmOutRinia", "HSSSSSS"}, {"optHold(6)", "SHHHHHH"},   {"frmTriga", "HSSSASS"},
        {"frmTriga2", "AAAASAA"},   {"frmDirTriga", "AAAASAA"},  {"frmDhirei", "HSSASSS"},
        {"Frame7", "SHHHHHH"},      {"frmSubDigE", "HSSSSSS"},   {"Frame17", "SHSHHHH"},
        {"frmZerori", "HSSSASS"},   {"Frame19", "HSHSSHS"},      {"frmSenfor", "AHAHHSH"},
    };
    auto state = [this](const QString& name) -> CtlState& {
        if (name.startsWith(QLatin1String("opt")))
            return model->o(name.section(QLatin1Char('('), 0, 0)).button(name.section(QLatin1Char('('), 1).chopped(1).toInt());
        return model->c(name);
    };
    for (int t = 0; t <= 6; ++t) {
        for (bool before : {false, true}) {
            open(t);
            for (const auto& [name, rule] : frames)
                state(QString::fromLatin1(name)).visible = before;
            model->arrangeFrames();
            for (const auto& [name, rule] : frames) {
                const char r = rule[t];
                EXPECT_EQ(state(QString::fromLatin1(name)).visible, r == 'A' ? before : r == 'S')
                    << name << " type " << t << " before " << before;
            }
            // Type 0's reset frame is as high as its two choices need.
            EXPECT_EQ(model->c("Frame13").height, t == 0 ? kResetFrameHeightType0 : 1215) << t;
            // The hold frame holds its four rows of choices inside its border.
            EXPECT_EQ(model->c("Frame2").height, t == 0 ? 1815 : 1230) << t;
            if (t == 2) {
                EXPECT_EQ(model->c("Frame17").top, 3720);
            }
        }
    }
}

TEST_F(CfgFixture, AverageChoicesByType)
{
    const int expected[] = {13, 13, 13, 11, 11, 11, 7};
    for (int t = 0; t <= 6; ++t) {
        open(t);
        EXPECT_EQ(model->combo().items.size(), expected[t]) << t;
        EXPECT_EQ(model->combo().text, CfgModel::numText(image().gTypParamImage.lngAverage));
    }
}

TEST_F(CfgFixture, AverageWithoutAListEntryOnlySetsTheText)
{
    open(0);
    image().gTypParamImage.lngAverage = 4096;
    settingsPage(0).layout();
    EXPECT_EQ(model->combo().listIndex, -1);
    EXPECT_EQ(model->combo().text, "4096");
    image().gTypParamImage.lngAverage = 256;
    open(6);
    image().gTypParamImage.lngAverage = 256;   // beyond the seven choices of this type
    settingsPage(0).layout();
    EXPECT_EQ(model->combo().listIndex, -1);
}

TEST_F(CfgFixture, IntensityModeTwoChoosesMeasureAndRange)
{
    open(0);
    image().gTypParamImage.lngIntensityMode = 2;
    image().gTypParamImage.lngMeasure = 5;
    settingsPage(0).layout();
    EXPECT_TRUE(model->o("optMeasure").isSelected(1));
    EXPECT_TRUE(model->o("optmm").isSelected(2));
    EXPECT_EQ(model->o("optHantei").selected(), -1);
    EXPECT_FALSE(enabled("Frame12"));
    EXPECT_TRUE(enabled("cmdSet(0)"));
    EXPECT_EQ(model->measureCode(), 5);
    model->o("optmm").clear();
    EXPECT_EQ(model->measureCode(), 0);   // measure 1 with no range
}

TEST_F(CfgFixture, DifferentiationClickFillsAndMarks)
{
    open(0);
    image().gTypParamImage.lngDifferentialCount = 12;
    pick("optBibun", 1);
    EXPECT_EQ(text("txtBibun"), "12");
    EXPECT_TRUE(enabled("updBibun"));
    EXPECT_EQ(model->t("txtBibun").backColor, kColorWindow);
    EXPECT_TRUE(rows[2]);
    EXPECT_FALSE(rows[3]);
    pick("optBibun", 0);
    EXPECT_EQ(text("txtBibun"), "");
    EXPECT_FALSE(enabled("lblBibun"));
    EXPECT_FALSE(rows[2]);
}

TEST_F(CfgFixture, TypeTwoComparisonChoiceTakesTheCutters)
{
    open(2);
    image().gTypParamImage.lngHold = 1;
    image().gTypParamImage.lngCutters = 3;
    image().gTypParamImage.lngDifferentialFunction = 2;
    settingsPage(0).layout();
    EXPECT_TRUE(model->o("optBibun2").isSelected(0));
    EXPECT_TRUE(model->o("optHikaku").isSelected(2));
    EXPECT_EQ(text("txtCutters2"), "3");
    EXPECT_FALSE(enabled("Frame20"));
    EXPECT_FALSE(settingsPage(0).changed());
}

TEST_F(CfgFixture, ClampLevelShowsMaxOrTheValueWithItsUnit)
{
    open(1);
    image().gTypParamImage.lngResetFunction = 1;
    image().gTypParamImage.lngClampLevel = 55555;
    image().gTypParamImage.dblMonitorFocusOutput1 = 105;
    settingsPage(1).layout();
    EXPECT_TRUE(model->o("optSetNum").isSelected(1));
    EXPECT_EQ(text("txtSetNum"), "");
    EXPECT_EQ(model->c("lblSetNum").caption, "V");
    pick("optSetNum", 0);
    EXPECT_EQ(text("txtSetNum"), "5");   // MAX shown as the top of the voltage range
    EXPECT_TRUE(rows[4]);
}

// The same window shows the channels one after another: a channel's judgement page
// must not keep what the previous channel's type hid or moved.
TEST_F(CfgFixture, JudgePageArrangementDoesNotDependOnThePreviousChannel)
{
    struct Case { int before; int type; };
    const Case cases[] = {{3, 4}, {6, 4}, {0, 4}, {3, 6}};
    for (const Case& c : cases) {
        open(c.before);
        image().gAryAmpType.assign(2, static_cast<int16_t>(c.type));
        image().gTypParamImage = typParamImage{};
        fnkLoadDefaults(plainLink.amp(), static_cast<int16_t>(c.type));
        settingsPage(1).layout();
        const CtlState& hysteresis = model->c("Frame4");
        if (c.type == 4) {
            // Timer, hysteresis and non-measurement with its clamp level, as the design
            // window places them.
            EXPECT_TRUE(visible("Frame3")) << c.before;
            EXPECT_TRUE(visible("Frame4")) << c.before;
            EXPECT_TRUE(visible("Frame13")) << c.before;
            EXPECT_TRUE(visible("frmSetNum")) << c.before;
            EXPECT_EQ(hysteresis.top, 2300) << c.before;
            EXPECT_EQ(model->c("Frame13").top, 3750) << c.before;
            EXPECT_EQ(model->c("Frame13").height, 1215) << c.before;
        } else {
            // Where the design window has it, below the threshold select, not over it.
            EXPECT_TRUE(visible("fraThreshSel"));
            EXPECT_EQ(hysteresis.top, 2300) << c.before;
        }
    }
}

// Every page, laid out for a channel after the window showed a channel of another type,
// looks as it does in a window opened on that channel: nothing that the previous
// type hid, greyed or moved stays so.
TEST_F(CfgFixture, EveryPageLaysOutAChannelAsAFreshWindowDoes)
{
    using Setup = void (*)(typParamImage&);
    struct Case {
        int before;
        Setup beforeImage;   // the previous channel's settings
        int type;
        const char* control;
        bool visible;
        bool enabled;
        int top;             // -1: not looked at
        const char* caption = nullptr;
    };
    const Setup plain = [](typParamImage&) {};
    const Setup comparison = [](typParamImage& im) { im.lngHold = 1; im.lngDifferentialFunction = 2; };
    const Setup intensity = [](typParamImage& im) { im.lngIntensityMode = 1; };
    const Setup offAndKeep = [](typParamImage& im) { im.lngHold = 0; im.lngResetFunction = 0; };
    const Case cases[] = {
        // Differentiation of the KR-MV5 where the design window has it, open to change.
        {2, comparison, 4, "Frame20", true, true, 1080},
        {2, comparison, 4, "optBibun2(0)", true, true, -1},
        // The hold choice of every type that has one.
        {6, plain, 0, "Frame2", true, true, -1},
        {6, plain, 1, "Frame2", true, true, -1},
        {6, plain, 4, "Frame2", true, true, -1},
        // With the hold OFF the trigger and the delay stay closed.
        {0, offAndKeep, 1, "frmTriga", true, false, -1},
        {0, offAndKeep, 1, "optTriga(1)", true, false, -1},
        {0, offAndKeep, 1, "frmDhirei", true, false, -1},
        {0, offAndKeep, 4, "frmTriga2", true, false, -1},
        // With "Keep" the clamp level stays closed.
        {0, offAndKeep, 1, "optSetNum(0)", true, false, -1},
        {0, offAndKeep, 1, "txtSetNum", true, false, -1},
        // The scaling wizard and the monitor focus open for the types that have them.
        {3, plain, 0, "Frame6", true, true, -1},
        {3, plain, 1, "cmdScaling", true, true, -1},
        {6, plain, 0, "Frame18", true, true, -1},
        {6, plain, 5, "cmdMonitor", true, true, -1},
        // The gain choice where the design window has it.
        {2, plain, 0, "Frame17", true, true, 2160},
        // The self-trigger hysteresis keeps its unit (closed with the hold OFF).
        {1, intensity, 3, "lblSelfTrigHisMM", true, false, -1, "t200"},
    };
    for (const Case& c : cases) {
        open(c.before);
        c.beforeImage(image().gTypParamImage);
        for (int page = 0; page <= 9; ++page)
            settingsPage(page).layout();
        image().gAryAmpType.assign(2, static_cast<int16_t>(c.type));
        image().gTypParamImage = typParamImage{};
        fnkLoadDefaults(plainLink.amp(), static_cast<int16_t>(c.type));
        image().gTypParamImage.lngHold = 0;
        image().gTypParamImage.lngResetFunction = 0;
        model->arrangeFrames();
        for (int page = 0; page <= 9; ++page)
            settingsPage(page).layout();
        const QString name = QString::fromLatin1(c.control);
        const qsizetype bracket = name.indexOf(QLatin1Char('('));
        const CtlState& state = bracket < 0 ? model->c(name)
                                            : model->o(name.left(bracket)).button(name.mid(bracket + 1).chopped(1).toInt());
        const std::string what = std::string(c.control) + " type " + std::to_string(c.type) + " after " + std::to_string(c.before);
        EXPECT_EQ(state.visible, c.visible) << what;
        EXPECT_EQ(state.enabled, c.enabled) << what;
        if (c.caption) {
            EXPECT_EQ(state.caption, QString::fromLatin1(c.caption)) << what;
        }
        if (c.top >= 0) {
            // An unset top is the design's.
            EXPECT_EQ(state.top < 0 ? c.top : state.top, c.top) << what;
        }
    }
}

TEST_F(CfgFixture, AirParticleSubTypeLocksHysteresisAndPeakHold)
{
    open(6);
    gAryAmpSubType[1] = 2;
    settingsPage(1).layout();
    settingsPage(2).layout();
    EXPECT_FALSE(enabled("txtHisu"));
    EXPECT_EQ(model->t("txtHisu").backColor, kColorScrollBar);
    EXPECT_FALSE(enabled("cmdSettei(1)"));
    EXPECT_FALSE(enabled("cmdSettei(2)"));
    EXPECT_FALSE(model->o("optPeakHold").button(1).enabled);
    EXPECT_FALSE(visible("Frame2"));
    EXPECT_TRUE(visible("fraPeakHold"));
}

TEST_F(CfgFixture, HoldOptionsAndTriggerFramesByType)
{
    // The hold frame of the types without a self-trigger level holds its four rows of
    // choices inside its border.
    struct Case { int type; bool hold6; bool hold7; bool triga; bool triga2; bool delay; int height; };
    const Case cases[] = {
        {0, true, false, false, false, false, 1815}, {1, false, false, true, false, true, 1230},
        {3, true, false, true, false, false, 1230},  {4, true, true, false, true, true, 1230},
        {5, false, false, true, false, true, 1230},
    };
    for (const Case& c : cases) {
        open(c.type);
        EXPECT_EQ(model->o("optHold").button(6).visible, c.hold6) << c.type;
        EXPECT_EQ(model->o("optHold").button(7).visible, c.hold7) << c.type;
        EXPECT_EQ(visible("frmTriga"), c.triga) << c.type;
        EXPECT_EQ(visible("frmTriga2"), c.triga2) << c.type;
        EXPECT_EQ(visible("frmDhirei"), c.delay) << c.type;
        EXPECT_EQ(model->c("Frame2").height, c.height) << c.type;
    }
}

TEST_F(CfgFixture, HoldOffDisablesTriggerAndDelay)
{
    open(1);
    image().gTypParamImage.lngHold = 1;
    image().gTypParamImage.lngTrigger = 1;
    image().gTypParamImage.dblSelfTriggerLevel = 2.5;
    settingsPage(2).layout();
    EXPECT_EQ(text("txtTriga"), "2.5");
    pick("optHold", 0);
    EXPECT_FALSE(enabled("frmTriga"));
    EXPECT_EQ(text("txtTriga"), "");
    EXPECT_FALSE(enabled("frmDhirei"));
    EXPECT_TRUE(rows[0]);
}

TEST_F(CfgFixture, ValueWithoutAButtonSelectsNone)
{
    open(1);
    image().gTypParamImage.lngTimerFunction = 9;
    settingsPage(1).layout();
    EXPECT_EQ(model->o("optTimersel").selected(), -1);
    EXPECT_FALSE(settingsPage(1).changed());
    const auto rows1 = settingsPage(1).rows();
    EXPECT_EQ(rows1[0].value, "9");
    EXPECT_TRUE(rows1[0].unchanged);
    pick("optTimersel", 1);
    type("txtTime", "0");
    EXPECT_TRUE(settingsPage(1).changed());
    EXPECT_FALSE(settingsPage(1).rows()[0].unchanged);
}

} // namespace

// What the window's load leaves on pages 0 and 6 before anything is read: offline the
// 2-sensor operation (disabled, its thickness box empty in the button face) and the
// forfend frame are disabled; the second cutters box and its spin button are hidden.
TEST_F(CfgFixture, WindowLoadSetsTheTwoSensorForfendAndCuttersControls)
{
    for (bool online : {true, false}) {
        SCOPED_TRACE(online ? "online" : "offline");
        open(1, online);
        for (const char* name : {"Frame5", "Frame19", "updEnzanThick", "lblEnzanThickMM", "updCutters2"}) {
            model->c(QString::fromLatin1(name)).enable();
            model->c(QString::fromLatin1(name)).show();
        }
        model->o(QStringLiteral("optEnzan")).enableAll(true);
        for (const char* box : {"txtEnzanThick", "txtCutters2"}) {
            model->t(QString::fromLatin1(box)).enable();
            model->t(QString::fromLatin1(box)).show();
            model->t(QString::fromLatin1(box)).backColor = kColorWindow;
            type(box, "12");
        }
        for (int number = 0; number < kPageCount; ++number)
            settingsPage(number).windowLoaded();

        for (const char* name : {"Frame5", "Frame19", "txtEnzanThick", "updEnzanThick", "lblEnzanThickMM"})
            EXPECT_EQ(enabled(name), online) << name;
        for (int i : {0, 1, 2, 3})
            EXPECT_EQ(model->o(QStringLiteral("optEnzan")).button(i).enabled, online) << "optEnzan(" << i << ")";
        EXPECT_EQ(text("txtEnzanThick"), online ? QStringLiteral("12") : QString());
        EXPECT_EQ(model->t(QStringLiteral("txtEnzanThick")).backColor, online ? kColorWindow : kColorButtonFace);
        EXPECT_FALSE(model->t(QStringLiteral("txtCutters2")).visible);
        EXPECT_FALSE(visible("updCutters2"));
        EXPECT_TRUE(visible("Frame5"));
        EXPECT_EQ(text("txtCutters2"), QStringLiteral("12"));
    }
}
