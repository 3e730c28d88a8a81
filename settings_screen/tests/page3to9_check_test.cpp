// Pages 3 to 9 without widgets: the checks of their text fields with messages, bounds and
// restore values, the change detection of every page and type, and the text-field
// handlers that mark the Current Settings rows.
#include "platform/vb_error.h"
#include "settings_screen/cfg_model.h"
#include "settings_screen/tests/other_pages_fixture.h"
#include "settings_screen/tests/param_writes.h"

#include <functional>

namespace {

using namespace cfgtest;

// Offset and count of type 1 on channel 1 of two: the forfend group is reachable.
void forfendOn(typParamImage& im)
{
    // The forfend switch is on with a count of 2. The count field is only reached on channel 1 of
    // a two-channel unit, as CountUnreachableNotChecked shows with one channel.
    im.lngForfend = 1;
    im.lngForfendAmplifier = 2;
}
// Decimal code 2 with factor 100 makes the offset bounds -199.99 to 599.99 and allows two
// decimals.
void twoDecimals(typParamImage& im)
{
    im.lngPoint = 2;
    im.dblPointFactor = 100;
}

// One field check: the texts typed into the page and the failure expected. The failure is a
// message id (0 for a pass), the field it names, the two bounds inserted into the message, and the
// text the field holds afterwards.
struct CheckCase {
    const char* name;
    int type;
    int page;
    ImageSetup setup;
    int channels;
    std::vector<std::pair<const char*, const char*>> texts;
    // A nonzero id means check() must return a failure carrying exactly this message.
    long message;           // 0: passes
    const char* field;
    const char* insert1;    // nullptr: not compared
    const char* insert2;
    // When set, check() must also report restore and put this text back in the field.
    const char* restored;   // text the field holds afterwards; nullptr: what was typed
};

TEST_F(OtherPagesFixture, FieldChecks)
{
    // The stored points 100 and 200 are the texts the scaling fields are restored to.
    auto scaling = [](typParamImage& im) {
        im.dblScalingMeasured1 = 100;
        im.dblScalingDisplay1 = 200;
    };
    // With decimal code 3 the warning bounds still read 0 and 59999, unscaled.
    auto warning = [](typParamImage& im) {
        im.dblWarningFactor = 0;
        im.lngWarningPoint = 3;
    };
    // The area is on and the distance is user-set, with decimal code 4. The distance bounds below
    // still read -199.99 to 599.99, so they do not follow the decimal code.
    auto areaOn = [](typParamImage& im) {
        im.lngArea = 1;
        im.lngDistanceMeasurement = 0;
        im.lngPoint = 4;
    };
    // The stored time of 30 is what the time field is restored to.
    auto time = [](typParamImage& im) { im.intHighPowerTime = 30; };
    // The ratio cases pin the limit: display 1000 over measured 10 (a ratio of 100) passes, while
    // 1001 over 10 fails with 530. The time cases show rounding before the 0 to 999 bounds: 999.4
    // passes and 999.6 fails.
    const CheckCase cases[] = {
        // Page 3: the air-particle amplifier's scaling points.
        {"ScalingEmptyIsNoNumber", 6, 3, scaling, 1, {{"txtScaling(0)", ""}}, 436, "txtScaling(0)", nullptr, nullptr, "100"},
        {"ScalingRange", 6, 3, scaling, 1, {{"txtScaling(1)", "60000"}}, 439, "txtScaling(1)", "1", "59999", "200"},
        {"ScalingRatio", 6, 3, scaling, 1, {{"txtScaling(0)", "10"}, {"txtScaling(1)", "1001"}}, 530, "txtScaling(1)",
         nullptr, nullptr, "200"},
        {"ScalingRatioLimit", 6, 3, scaling, 1, {{"txtScaling(0)", "10"}, {"txtScaling(1)", "1000"}}, 0, "", nullptr,
         nullptr, nullptr},
        {"ScalingHiddenNotChecked", 0, 3, {}, 1, {{"txtScaling(0)", "x"}}, 0, "", nullptr, nullptr, nullptr},
        // Page 6: offset by the decimal code, count of amplifiers, warning level.
        {"OffsetRange", 1, 6, twoDecimals, 1, {{"txtZerori", "600"}}, 439, "txtZerori", "-199.99", "599.99", nullptr},
        {"OffsetDecimals", 3, 6, twoDecimals, 1, {{"txtZerori", "1.234"}}, 437, "txtZerori", nullptr, nullptr, nullptr},
        {"OffsetEmpty", 5, 6, twoDecimals, 1, {{"txtZerori", ""}}, 435, "txtZerori", nullptr, nullptr, nullptr},
        {"OffsetPasses", 2, 6, twoDecimals, 1, {{"txtZerori", "-1.25"}}, 0, "", nullptr, nullptr, nullptr},
        {"CountRange", 1, 6, forfendOn, 2, {{"txtAmplifer", "6"}}, 439, "txtAmplifer", "2", "5", "2"},
        {"CountWholeNumber", 1, 6, forfendOn, 2, {{"txtAmplifer", "3.0"}}, 437, "txtAmplifer", nullptr, nullptr, "2"},
        {"CountUnreachableNotChecked", 1, 6, forfendOn, 1, {{"txtAmplifer", "9"}}, 0, "", nullptr, nullptr, nullptr},
        {"WarningUnscaledBounds", 4, 6, warning, 1, {{"txtWamingLv", "60000"}}, 439, "txtWamingLv", "0", "59999",
         nullptr},
        {"WarningDecimals", 4, 6, warning, 1, {{"txtWamingLv", "1.25"}}, 437, "txtWamingLv", nullptr, nullptr, nullptr},
        // Page 8: distance group of type 4, high-power time of type 6.
        {"DistanceRange", 4, 8, areaOn, 1, {{"txtSensorDis", "600"}}, 439, "txtSensorDis", "-199.99", "599.99", nullptr},
        {"DistanceDecimals", 4, 8, areaOn, 1, {{"txtSensorDis", "1.234"}}, 437, "txtSensorDis", nullptr, nullptr,
         nullptr},
        {"AreaRange", 4, 8, areaOn, 1, {{"txtAreaSize", "60000"}}, 439, "txtAreaSize", "0", "59999", nullptr},
        {"AreaWholeWhateverTheCode", 4, 8, [](typParamImage& im) { im.lngArea = 1; im.lngPoint = 2; }, 1,
         {{"txtAreaSize", "5.5"}}, 437, "txtAreaSize", nullptr, nullptr, nullptr},
        {"TimeRoundsDown", 6, 8, time, 1, {{"txtHPowerTime", "999.4"}}, 0, "", nullptr, nullptr, nullptr},
        {"TimeRoundsUp", 6, 8, time, 1, {{"txtHPowerTime", "999.6"}}, 439, "txtHPowerTime", "0", "999", "30"},
        {"TimeEmpty", 6, 8, time, 1, {{"txtHPowerTime", ""}}, 436, "txtHPowerTime", nullptr, nullptr, "30"},
        {"TimeOnlyOnItsType", 4, 8, areaOn, 1, {{"txtHPowerTime", "x"}}, 0, "", nullptr, nullptr, nullptr},
    };
    // Each case opens afresh with the type's defaults, so no typed text carries over to the next
    // case.
    for (const CheckCase& c : cases) {
        open(c.type, c.setup, c.channels);
        for (const auto& [box, typed] : c.texts)
            type(box, typed);
        // check() stops at the first failing field and returns it, or nothing when every reachable
        // field passes.
        const auto f = model->page(c.page).check();
        if (c.message == 0) {
            EXPECT_FALSE(f) << c.name << ": " << (f ? f->messageId : 0);
            continue;
        }
        ASSERT_TRUE(f) << c.name;
        EXPECT_EQ(f->messageId, c.message) << c.name;
        EXPECT_EQ(f->field, QString::fromLatin1(c.field)) << c.name;
        if (c.insert1) {
            EXPECT_EQ(f->insert1, QString::fromLatin1(c.insert1)) << c.name;
            EXPECT_EQ(f->insert2, QString::fromLatin1(c.insert2)) << c.name;
        }
        // The text typed into the failing field, or "" if the case never typed into it, is what
        // the field must still hold when nothing is restored.
        const char* typed = "";
        for (const auto& [box, t] : c.texts)
            if (QString::fromLatin1(box) == f->field)
                typed = t;
        EXPECT_EQ(text(c.field), QString::fromLatin1(c.restored ? c.restored : typed)) << c.name;
        // The restore flag is set exactly for the cases that name a restored text.
        EXPECT_EQ(f->restore, c.restored != nullptr) << c.name;
    }
}

TEST_F(OtherPagesFixture, PagesWithoutFieldsPassAndChecksLeaveTheImageAlone)
{
    // Pages 4, 5, 7 and 9 have no checked text field on any type, so check() passes on a fresh
    // layout.
    for (int type = 0; type <= 6; ++type) {
        open(type);
        for (int page : {4, 5, 7, 9})
            EXPECT_FALSE(model->page(page).check()) << type << " " << page;
    }
    // The warning check reads a missing factor as 1 without repairing the image.
    open(4, [](typParamImage& im) { im.dblWarningFactor = 0; });
    // 70000 is above the 59999 bound, so the check fails. The stored factor of 0 must still be 0
    // afterwards.
    type("txtWamingLv", "70000");
    EXPECT_TRUE(model->page(6).check());
    EXPECT_EQ(image().gTypParamImage.dblWarningFactor, 0);
}

TEST_F(OtherPagesFixture, FreshLayoutIsUnchangedOnEveryPageAndType)
{
    // Every type is opened on channel 1 of two channels, with both sub-types. A fresh layout must
    // match the image on every page, including the groups only shown for some of them.
    for (int type = 0; type <= 6; ++type)
        for (int subType : {0, 1}) {
            open(type, {}, 2, 1, subType);
            for (int page = 3; page <= 9; ++page)
                EXPECT_FALSE(model->page(page).changed()) << "type " << type << " page " << page;
        }
}

// One change case: after the setup and the optional edit, changed() on the page must give the
// expected flag.
struct ChangeCase {
    const char* name;
    int type;
    int page;
    ImageSetup setup;
    Edit edit;
    bool changed;
};

TEST_F(OtherPagesFixture, ChangeDetection)
{
    auto offset = [](typParamImage& im) { im.dblZeroResetOffset = 1.5; };
    auto scaling = [](typParamImage& im) {
        im.dblScalingMeasured1 = 100;
        im.intScalingFlag = 0;
    };
    auto distance = [](typParamImage& im) {
        im.lngDistanceMeasurement = 0;
        im.dblSensorDistance = 12.3;
        im.lngArea = 0;
    };
    // Scaling texts are compared as numbers (100.0 equals 100), while offset, warning, distance
    // and time texts are compared as text (1.50 differs from 1.5). Hidden groups never count as a
    // change.
    const ChangeCase cases[] = {
        // Page 3: number tests, and nothing without the scaling frame.
        {"ScalingSameNumber", 6, 3, scaling, [](CfgModel& m) { setText(m, "txtScaling(0)", "100.0"); }, false},
        {"ScalingOtherNumber", 6, 3, scaling, [](CfgModel& m) { setText(m, "txtScaling(0)", "101"); }, true},
        {"ScalingSwitch", 6, 3, scaling, [](CfgModel& m) { pick(m, "optScaling", 1); }, true},
        {"ScalingHidden", 2, 3, {}, [](CfgModel& m) { setText(m, "txtScaling(0)", "x"); }, false},
        // Page 5: the type's own sub-display group, the others only when shown.
        {"SubDisplayOfType", 5, 5, [](typParamImage& im) { im.lngSubdisplayFunction = 0; },
         [](CfgModel& m) { pick(m, "optSubDig5", 6); }, true},
        {"SubDisplayOtherGroup", 5, 5, [](typParamImage& im) { im.lngSubdisplayFunction = 0; },
         [](CfgModel& m) { pick(m, "optSubDig4", 7); }, false},
        {"HiddenButtonHeld", 4, 5, [](typParamImage& im) { im.lngSubdisplayFunction = 5; }, {}, false},
        {"IntensityMode1ShowsThreshold", 0, 5,
         [](typParamImage& im) {
             im.lngIntensityMode = 1;
             im.lngSubdisplayFunction = 3;
         },
         {}, true},
        {"Lock", 1, 5, [](typParamImage& im) { im.lngDisplayLockFunction = 0; },
         [](CfgModel& m) { pick(m, "optLock", 3); }, true},
        {"SensitivityHiddenOnType0", 0, 5, [](typParamImage& im) { im.intSensitivity = 0; },
         [](CfgModel& m) { pick(m, "optSensitivity", 1); }, false},
        {"SensitivityOfType6", 6, 5, [](typParamImage& im) { im.intSensitivity = 0; },
         [](CfgModel& m) { pick(m, "optSensitivity", 1); }, true},
        // Page 6: the offset is compared as text.
        {"OffsetOtherForm", 3, 6, offset, [](CfgModel& m) { setText(m, "txtZerori", "1.50"); }, true},
        {"OffsetSameText", 3, 6, offset, [](CfgModel& m) { setText(m, "txtZerori", "1.5"); }, false},
        {"OffsetHiddenOnType4", 4, 6, offset, [](CfgModel& m) { setText(m, "txtZerori", "9"); }, false},
        {"GainHiddenOnType1", 1, 6, {}, [](CfgModel& m) { pick(m, "optGein", 4); }, false},
        {"KeyLockOnType6", 6, 6, [](typParamImage& im) { im.lngKeyLockFunction = 0; },
         [](CfgModel& m) { pick(m, "optKeyLock", 1); }, true},
        {"CountOnlyWithForfendOn", 1, 6, [](typParamImage& im) { im.lngForfend = 0; },
         [](CfgModel& m) { setText(m, "txtAmplifer", "4"); }, false},
        {"CountWithForfendOn", 1, 6, forfendOn, [](CfgModel& m) { setText(m, "txtAmplifer", "4"); }, true},
        {"WarningOtherForm", 4, 6, [](typParamImage& im) { im.dblWarningLevel = 2; },
         [](CfgModel& m) { setText(m, "txtWamingLv", "2.0"); }, true},
        {"SensorForm", 5, 6, [](typParamImage& im) { im.lngSensorForm = 0; },
         [](CfgModel& m) { pick(m, "optSenfor", 2); }, true},
        // Page 8.
        {"DistanceOtherForm", 4, 8, distance, [](CfgModel& m) { setText(m, "txtSensorDis", "12.30"); }, true},
        {"DistanceFixedIgnoresText", 4, 8, [](typParamImage& im) { im.lngDistanceMeasurement = 2; },
         [](CfgModel& m) { setText(m, "txtSensorDis", "99"); }, false},
        {"AreaTextOnlyWhenOn", 4, 8, distance, [](CfgModel& m) { setText(m, "txtAreaSize", "99"); }, false},
        {"OutputType", 4, 8, [](typParamImage& im) { im.lngOutputType = 0; },
         [](CfgModel& m) { pick(m, "optOutType", 1); }, true},
        {"WindOnType6", 6, 8, [](typParamImage& im) { im.intHighPowerWind = 0; },
         [](CfgModel& m) { pick(m, "optHPowerWind", 4); }, true},
        {"TimeOtherForm", 6, 8, [](typParamImage& im) { im.intHighPowerTime = 30; },
         [](CfgModel& m) { setText(m, "txtHPowerTime", "30.0"); }, true},
        {"WindGroupHiddenOnType4", 4, 8, {}, [](CfgModel& m) { pick(m, "optWindControl", 1); }, false},
        // A value without a button selects none: a change only once the user picks one.
        {"ValueWithoutButtonUntouched", 6, 8, [](typParamImage& im) { im.intTargetClass = 7; }, {}, false},
        {"ValueWithoutButtonPicked", 6, 8, [](typParamImage& im) { im.intTargetClass = 7; },
         [](CfgModel& m) { pick(m, "optTargetClass", 0); }, true},
        // Pages that never ask.
        {"MonitorFocus", 2, 4, {}, [](CfgModel& m) { pick(m, "optRever", 1); }, false},
        {"Bank", 4, 9, {}, [](CfgModel& m) { m.bankList().setListIndex(3); }, false},
    };
    // Each case opens on channel 1 of two channels, so the count field is reachable where forfend
    // is on.
    for (const ChangeCase& c : cases) {
        open(c.type, c.setup, 2, 1);
        // Without an edit, only the layout itself can differ from the image, as in
        // IntensityMode1ShowsThreshold, which is changed with no edit at all.
        if (c.edit)
            c.edit(*model);
        EXPECT_EQ(model->page(c.page).changed(), c.changed) << c.name;
    }
}

TEST_F(OtherPagesFixture, NumberTestOnANonNumberIsARunTimeError)
{
    open(6);
    type("txtScaling(1)", "abc");
    // The number comparison of the scaling fields raises the run-time error for text that is not a
    // number, instead of treating it as a change.
    EXPECT_THROW(model->page(3).changed(), plat::VbError);
}

// One text-field event: what is typed, whether focus leaves the field or it is validated, the
// Current Settings row painted with its changed flag, and the text left in the field.
struct TextCase {
    const char* name;
    int type;
    ImageSetup setup;
    const char* box;
    const char* typed;
    char event;        // 'L' leave, 'V' validate
    int row;           // -1: no row painted
    bool changed;
    const char* after; // text afterwards
};

TEST_F(OtherPagesFixture, TextFieldsMarkTheirRows)
{
    auto offset = [](typParamImage& im) { im.dblZeroResetOffset = 1.5; };
    auto time = [](typParamImage& im) { im.intHighPowerTime = 30; };
    const TextCase cases[] = {
        {"OffsetDiffers", 1, offset, "txtZerori", "2", 'L', 2, true, "2"},
        {"OffsetSameNumber", 1, offset, "txtZerori", "1.50", 'L', 2, false, "1.50"},
        {"OffsetNoNumberRestored", 3, offset, "txtZerori", "abc", 'L', 2, false, "1.5"},
        {"WarningNoNumberRestored", 4, [](typParamImage& im) { im.dblWarningLevel = 7; }, "txtWamingLv", "", 'L', 2,
         false, "7"},
        {"CountValidatedOnType1", 1, forfendOn, "txtAmplifer", "x", 'V', 4, true, "x"},
        {"CountLeftOnType1", 1, forfendOn, "txtAmplifer", "3", 'L', 4, true, "3"},
        {"CountIgnoredOnType2", 2, forfendOn, "txtAmplifer", "3", 'L', -1, false, "3"},
        {"TimeEmptyReadsZero", 6, time, "txtHPowerTime", "", 'L', 5, true, ""},
        {"TimeLeadingNumber", 6, time, "txtHPowerTime", "30 s", 'L', 5, false, "30 s"},
        {"DistanceHasNoRowRule", 4, {}, "txtSensorDis", "x", 'L', -1, false, "x"},
    };
    for (const TextCase& c : cases) {
        open(c.type, c.setup, 2, 1);
        type(c.box, c.typed);
        const QString box = QString::fromLatin1(c.box);
        // 'L' runs the lost-focus handler and anything else runs the validate handler. Only type 1
        // marks the count row on validate.
        if (c.event == 'L')
            model->textLostFocus(box);
        else
            model->textValidate(box);
        // rows is cleared at the end of open(), so an empty map means the handler painted nothing.
        if (c.row < 0) {
            EXPECT_TRUE(rows.empty()) << c.name;
        } else {
            // rows is a map, so a count of 1 shows the row was painted. The value is the flag from
            // the last paint.
            ASSERT_EQ(rows.count(c.row), 1u) << c.name;
            EXPECT_EQ(rows[c.row], c.changed) << c.name;
        }
        // A text that is no number is replaced by the stored value (abc becomes 1.5). Other texts
        // stay as typed, even when they read as a number, as "30 s" does.
        EXPECT_EQ(text(c.box), QString::fromLatin1(c.after)) << c.name;
    }
}

TEST_F(OtherPagesFixture, EnterGoesToTheOkOfTheBoxesOwnPage)
{
    open(4);
    // Enter in a box goes to the OK of the page that holds it: page 6 for offset and warning, page
    // 8 for distance. A result of -1 means the box has no Enter handling.
    EXPECT_EQ(model->textPage(QStringLiteral("txtZerori")), 6);
    EXPECT_EQ(model->textPage(QStringLiteral("txtWamingLv")), 6);
    EXPECT_EQ(model->textPage(QStringLiteral("txtSensorDis")), 8);
    // The time box and the scaling boxes take no part in the Enter handling.
    EXPECT_EQ(model->textPage(QStringLiteral("txtHPowerTime")), -1);
    EXPECT_EQ(model->textPage(QStringLiteral("txtScaling(0)")), -1);
    // The scaling boxes do not select their text on focus, while the area box does.
    EXPECT_FALSE(model->textSelectsOnFocus(QStringLiteral("txtScaling(1)")));
    EXPECT_TRUE(model->textSelectsOnFocus(QStringLiteral("txtAreaSize")));
}

} // namespace
