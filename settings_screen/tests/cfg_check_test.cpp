// The checks of the text fields of pages 0 to 2 and the hysteresis limit.
#include "settings_screen/hysteresis_limit.h"
#include "settings_screen/tests/cfg_fixture.h"

namespace {

using namespace cfgtest;

struct CheckCase {
    int type;
    int page;
    const char* box;
    const char* text;
    long message;          // 0: passes
    const char* insert2;   // upper bound of message 439 ("" not compared)
};

TEST_F(CfgFixture, FieldChecks)
{
    const CheckCase cases[] = {
        {0, 0, "txtBibun", "", 435, ""},
        {0, 0, "txtBibun", "x", 436, ""},
        {0, 0, "txtBibun", "6000", 439, "5999"},
        {0, 0, "txtBibun", "5.0", 0, ""},      // 5.0 is 5
        {0, 0, "txtBibun", "5.5", 437, ""},
        {1, 0, "txtCutters", "9", 439, "8"},
        {3, 0, "txtSpan", "20.5", 439, "20"},
        {3, 0, "txtSpan", "1.25", 437, ""},
        {6, 0, "txtMeasTime", "", 436, ""},     // numeric only: empty is no number
        {6, 0, "txtMeasTime", "600", 439, "599"},
        {1, 1, "txtTime", "6000", 439, "5999"},
        {1, 1, "txtSetNum", "2.0", 437, ""},   // whole number: no decimal character
        {1, 1, "txtSetNum", "22", 439, "21"},
        {1, 2, "txtDhireiTime", "6000", 439, "5999"},
        {1, 2, "txtTriga", "abc", 436, ""},
    };
    for (const CheckCase& c : cases) {
        open(c.type);
        // Open what the field needs.
        image().gTypParamImage.lngHold = 1;
        image().gTypParamImage.lngDifferentialFunction = 1;
        image().gTypParamImage.lngTimerFunction = 1;
        image().gTypParamImage.lngResetFunction = 1;
        image().gTypParamImage.lngClampLevel = 4;
        image().gTypParamImage.lngTrigger = 1;
        image().gTypParamImage.lngDelayHold = 1;
        image().gTypParamImage.intSensorType = 0;
        layoutAll();
        type(c.box, c.text);
        const auto f = settingsPage(c.page).check();
        if (c.message == 0) {
            EXPECT_FALSE(f) << c.box << " " << c.text << " " << (f ? f->messageId : 0);
            continue;
        }
        ASSERT_TRUE(f) << c.box << " " << c.text;
        EXPECT_EQ(f->field, c.box);
        EXPECT_EQ(f->messageId, c.message) << c.box << " " << c.text;
        if (*c.insert2) {
            EXPECT_EQ(f->insert2, c.insert2) << c.box;
        }
    }
}

TEST_F(CfgFixture, FailedFieldGetsItsRestoreValue)
{
    open(1);
    image().gTypParamImage.lngTimerFunction = 1;
    image().gTypParamImage.dblTimerData = 12;
    settingsPage(1).layout();
    type("txtTime", "99999");
    const auto f = settingsPage(1).check();
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->restore);
    EXPECT_EQ(text("txtTime"), "12");
    // The clamp level is not restored.
    open(1);
    image().gTypParamImage.lngResetFunction = 1;
    image().gTypParamImage.lngClampLevel = 4;
    settingsPage(1).layout();
    type("txtSetNum", "40");
    ASSERT_TRUE(settingsPage(1).check());
    EXPECT_EQ(text("txtSetNum"), "40");
}

TEST_F(CfgFixture, AverageTakesAChoiceOfItsListOrIsRefused)
{
    struct Case { int type; long average; const char* typed; long message; const char* upper; };
    const Case cases[] = {
        {1, 16, "3", 30121, "4096"},     // a number the list does not offer
        {4, 16, "2048", 30121, "1024"},  // a choice of another type's list
        {6, 16, "abc", 436, ""},
        {1, 16, "", 435, ""},
        {1, 16, "64", 0, ""},
        {1, 16, " 8 ", 0, ""},
        {1, 3, "3", 0, ""},            // the image's own value, unlisted, stays
    };
    for (const Case& c : cases) {
        open(c.type);
        image().gTypParamImage.lngAverage = c.average;
        layoutAll();
        model->combo().text = QString::fromLatin1(c.typed);
        const auto f = settingsPage(0).check();
        if (c.message == 0) {
            EXPECT_FALSE(f) << c.typed;
            continue;
        }
        ASSERT_TRUE(f) << c.typed;
        EXPECT_EQ(f->field, "cmbResponce");
        EXPECT_EQ(f->messageId, c.message) << c.typed;
        // A number the list does not offer is told the list's choices.
        if (*c.upper) {
            EXPECT_EQ(f->insert1, QStringLiteral("1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024") +
                                      (c.type == 1 ? QStringLiteral(", 2048, 4096") : QString()));
        }
        // The image's value is back in the box: nothing typed is lost without a word,
        // and nothing unlisted goes on to the apply.
        EXPECT_EQ(model->combo().text, "16") << c.typed;
        EXPECT_FALSE(settingsPage(0).changed()) << c.typed;
    }
}

// The page-0 buttons: "0000" gives the button's message; no sensor ("1103") or no reply
// ("9999") goes to the error reporter with the response in its description; any other
// refusal has shown its own message.
TEST_F(CfgFixture, PageZeroButtonsTellWhatTheAmplifierAnswered)
{
    struct Case {
        int type;
        int button;   // 0 set, 1 cancel, 2 the linear adjustment's begin
        const char* response;
        const char* op;
        long message;
        const char* reported;
    };
    const Case cases[] = {
        {0, 0, "0000", "44", 333, ""},     {0, 1, "0000", "45", 334, ""},
        {2, 0, "0000", "47", 333, ""},     {0, 0, "1103", "44", 0, "undone 1103"},
        {0, 1, "9999", "45", 0, "undone 9999"}, {0, 0, "2204", "44", 0, ""},
        {1, 2, "1103", "62", 0, "undone 1103"}, {1, 2, "9999", "62", 0, "undone 9999"},
        {1, 2, "2203", "62", 0, ""},       {1, 2, "0000", "62", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.op) + " " + c.response);
        open(c.type);
        QStringList sent;
        QStringList reported;
        host.texts = [](long id) { return id == 30120 ? QStringLiteral("undone @") : QStringLiteral("t%1").arg(id); };
        access.operation = [&](const QString& op) {
            sent << op;
            return QString::fromLatin1(c.response);
        };
        host.reported = [&](const QString& d) { reported << d; };
        long message = 0;
        if (c.button == 2)
            model->beginLinear();
        else
            message = model->measureButton(c.button);
        EXPECT_EQ(sent, QStringList{QString::fromLatin1(c.op)});
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(reported, *c.reported ? QStringList{QString::fromLatin1(c.reported)} : QStringList{});
    }
}

TEST_F(CfgFixture, HiddenOrDisabledFieldsAreNotChecked)
{
    open(0);
    image().gTypParamImage.lngDifferentialFunction = 0;   // txtBibun disabled
    settingsPage(0).layout();
    type("txtBibun", "junk");
    EXPECT_FALSE(settingsPage(0).check());
    EXPECT_FALSE(settingsPage(4).check());
}

TEST_F(CfgFixture, HysteresisLimitByType)
{
    struct Case { int type; double high; double low; int point; double limit; int code; };
    const Case cases[] = {
        {4, 80, 0, 0, 59.99, 2},        // capped
        {4, 10.005, 0, 0, 10.01, 2},    // rounded at its second decimal
        {5, 1000, 0, 0, 599.99, 3},
        {5, 12.34, 0, 0, 12.3, 3},
        {6, 1, 0, 0, 49, 4},
        {0, 1.23456, 0, 1, 1.235, 1},   // 4 - lngPoint decimals
        {0, 90, 0, 1, 59.999, 1},       // 59999 / factor
    };
    for (const Case& c : cases) {
        typParamImage im{};
        im.dblHighThreshold = c.high;
        im.dblLowThreshold = c.low;
        im.lngPoint = c.point;
        im.dblPointFactor = fnkPointFactor(c.point);
        EXPECT_DOUBLE_EQ(hysteresisLimit(c.type, im), c.limit) << c.type << " " << c.high;
        EXPECT_EQ(hysteresisDecimalCode(c.type, im), c.code) << c.type;
    }
}

TEST_F(CfgFixture, HysteresisCheckLeavesTheDecimalCodeOfTheImage)
{
    open(4);
    image().gTypParamImage.lngPoint = 0;
    image().gTypParamImage.dblHighThreshold = 50;
    image().gTypParamImage.dblLowThreshold = 0;
    settingsPage(1).layout();
    type("txtHisu", "0.123");
    const auto f = settingsPage(1).check();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->messageId, 437);   // two decimals on this type
    EXPECT_EQ(image().gTypParamImage.lngPoint, 0);
    type("txtHisu", "60");
    // One check: a failed one puts the image's value back into the field, so a second
    // check would pass.
    const auto above = settingsPage(1).check();
    ASSERT_TRUE(above);
    EXPECT_EQ(above->insert2, "50.00");
}

TEST_F(CfgFixture, DirectionLevelsOfTypeFour)
{
    open(4);
    image().gTypParamImage.lngHold = 1;
    image().gTypParamImage.lngTrigger = 1;
    image().gTypParamImage.lngTriggerDirection = 2;
    image().gTypParamImage.dblSelfTriggerLevelHigh = 100;
    image().gTypParamImage.dblSelfTriggerLevelLow = 10;
    image().gTypParamImage.lngPoint = 2;
    settingsPage(2).layout();
    type("txtDirTriga_Low", "150");   // above the image's high level
    auto f = settingsPage(2).check();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->field, "txtDirTriga_Low");
    EXPECT_EQ(f->insert2, "100.00");
    type("txtDirTriga_Low", "20");
    type("txtDirTriga_High", "15");   // below the typed low level
    f = settingsPage(2).check();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->field, "txtDirTriga_High");
    EXPECT_EQ(f->insert1, "20.00");
    type("txtDirTriga_High", "50");
    EXPECT_FALSE(settingsPage(2).check());
}

TEST_F(CfgFixture, ThicknessTakesTheTypedDecimalCode)
{
    open(1);
    image().gDblChCount = 2;
    image().gIntCurCh = 2;
    image().gAryAmpType.assign(3, 1);
    image().gTypParamImage.lngCalculationFunction = 3;
    image().gTypParamImage.lngThickPoint = 1;
    image().gTypParamImage.dblThickFactor = 1000;
    settingsPage(0).layout();
    ASSERT_TRUE(model->t("txtEnzanThick").enabled);
    type("txtEnzanThick", "123.45");
    EXPECT_FALSE(settingsPage(0).check());
    EXPECT_EQ(image().gTypParamImage.lngThickPoint, 2);
    EXPECT_EQ(image().gTypParamImage.dblThickFactor, 100);
    type("txtEnzanThick", "12.34");   // four digits: not the five-digit form
    const auto fourDigits = settingsPage(0).check();
    ASSERT_TRUE(fourDigits);
    EXPECT_EQ(fourDigits->messageId, 437);
}

} // namespace
