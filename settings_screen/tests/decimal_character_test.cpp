// The ten settings pages of every amplifier type, run once with "." and once with "," as
// the decimal character chosen in Configuration, on values that carry decimals (below 1,
// negative): every number box and every Current Settings row shows the chosen character,
// the page check takes each value as it is shown, an untouched page counts as unchanged
// (OK writes nothing and says nothing), each spin button steps its value and steps it
// back, and a typed value is taken only with the chosen character.
#include "frame/core/globals_text.h"
#include "settings_screen/field_checks.h"
#include "settings_screen/spin_buttons.h"
#include "settings_screen/tests/other_pages_fixture.h"

#include <QRegularExpression>
#include <set>

namespace {

using namespace cfgtest;

// Values with decimals wherever the type's fields take them; the decimal codes give two
// decimals to the levels, four to the thickness and two to the warning level. Hold 1
// brings the trigger and delay fields, hold 5 the self-trigger level of type 0 and the
// trigger fields of type 3; the 2-sensor operation brings the thickness.
void pageValuesWithDecimals(typParamImage& im, int type, int hold)
{
    im.lngPoint = 2;
    im.dblPointFactor = 100;
    im.dblRangeMin = -199.99;
    im.dblRangeMax = 599.99;
    im.dblHighThreshold = 12.5;
    im.dblLowThreshold = -0.25;
    // The hysteresis keeps to the decimals of its type (types 4, 5 and 6 have their own).
    im.dblHysteresis = type == 6 ? 3 : type == 5 ? 0.5 : 0.05;
    im.dblIntensityHysteresis = im.dblHysteresis;
    im.dblSelfTriggerLevel = -0.75;
    im.dblSelfTriggerHysteresis = 0.25;
    im.dblSelfTriggerLevelHigh = 12.34;
    im.dblSelfTriggerLevelLow = -1.5;
    im.dblZeroResetOffset = -0.5;
    im.lngWarningPoint = 2;
    im.dblWarningFactor = 100;
    im.dblWarningLevel = 0.25;
    im.dblSensorDistance = -12.34;
    im.dblSpan = -1.5;
    im.intSensorType = 0;
    im.lngThickPoint = 0;
    im.dblThickFactor = 10000;
    im.dblCalculationThick = 0.0125;
    im.dblScalingMeasured1 = 120;   // particle counts: whole
    im.dblScalingDisplay1 = 250;
    im.lngCalculationFunction = 3;
    if (type != 6) {   // the air-particle amplifier has no hold
        im.lngHold = hold;
        im.lngTrigger = 1;
        im.lngTriggerDirection = 2;
    }
}

// A "." between two digits: a number shown with the point.
bool showsPointOnPage(const QString& text)
{
    static const QRegularExpression point(QStringLiteral("\\d\\.\\d"));
    return point.match(text).hasMatch();
}

// Every type, with the hold that brings the trigger fields and the one that brings the
// self-trigger level.
std::vector<std::pair<int, int>> typesAndHolds()
{
    std::vector<std::pair<int, int>> out;
    for (int type = 0; type <= 6; ++type)
        for (int hold : {1, 5})
            out.emplace_back(type, hold);
    return out;
}

class DecimalCharacterPages : public OtherPagesFixture, public ::testing::WithParamInterface<char> {
protected:
    void TearDown() override
    {
        core::resetTextGlobals();
        OtherPagesFixture::TearDown();
    }

    void openType(int type, int hold = 1)
    {
        const QString decimal(QChar::fromLatin1(GetParam()));
        open(type, [type, hold, decimal](typParamImage& im) {
            pageValuesWithDecimals(im, type, hold);
            gStrDecimal = decimal;   // chosen before the pages are laid out
        });
        for (int number = 0; number <= 2; ++number)
            model->page(number).layout();
        rows.clear();
    }

    QChar decimal() const { return QChar::fromLatin1(GetParam()); }
    QChar other() const { return GetParam() == '.' ? QLatin1Char(',') : QLatin1Char('.'); }
};

TEST_P(DecimalCharacterPages, EveryBoxShowsTheChosenCharacterAndTakesBackWhatItShows)
{
    std::set<QString> withFraction;   // boxes that showed decimals on some type
    for (const auto& [type, hold] : typesAndHolds()) {
        SCOPED_TRACE("type " + std::to_string(type) + " hold " + std::to_string(hold));
        openType(type, hold);
        for (const QString& box : model->textNames()) {
            const QString text = model->t(box).text;
            if (decimal() == QLatin1Char(',')) {
                EXPECT_FALSE(showsPointOnPage(text)) << qPrintable(box) << " shows " << qPrintable(text);
            }
            if (model->t(box).enabled && text.contains(decimal()))
                withFraction.insert(box);
        }
        for (int number = 0; number <= 9; ++number) {
            SCOPED_TRACE("page " + std::to_string(number));
            SettingsPage& page = model->page(number);
            const std::optional<CheckFailure> failure = page.check();
            EXPECT_FALSE(failure) << qPrintable(failure->field) << " message " << failure->messageId << " on "
                                  << qPrintable(model->t(failure->field).text);
            bool changed = true;
            EXPECT_NO_THROW(changed = page.changed());
            EXPECT_FALSE(changed);
            for (const ListRow& row : page.rows()) {
                EXPECT_TRUE(row.unchanged) << qPrintable(row.name) << " = " << qPrintable(row.value);
                if (decimal() == QLatin1Char(',')) {
                    EXPECT_FALSE(showsPointOnPage(row.value)) << qPrintable(row.name) << " = " << qPrintable(row.value);
                }
            }
        }
    }
    // The values above reach the boxes that take decimals.
    for (const char* box : {"txtHisu", "txtSelftrg", "txtTriga", "txtSelfTrigHis", "txtDirTriga_High",
                            "txtDirTriga_Low", "txtZerori", "txtWamingLv", "txtSensorDis", "txtSpan", "txtEnzanThick"})
        EXPECT_TRUE(withFraction.count(QString::fromLatin1(box))) << box << " never showed decimals";
}

TEST_P(DecimalCharacterPages, SpinButtonsStepAndStepBack)
{
    for (const auto& [type, hold] : typesAndHolds()) {
        SCOPED_TRACE("type " + std::to_string(type) + " hold " + std::to_string(hold));
        openType(type, hold);
        for (const SpinButtonInfo& spin : spinButtons()) {
            const QString box = spin.box.str();
            if (!model->textNames().contains(box) || !model->t(box).enabled || model->t(box).text.isEmpty())
                continue;   // a box the page does not show
            SCOPED_TRACE(box.toStdString());
            const QString shown = model->t(box).text;
            ASSERT_TRUE(CfgModel::isNumber(shown)) << qPrintable(shown);
            const double before = CfgModel::number(shown);
            spinStep(*model, spin.id, 0);
            const QString up = model->t(box).text;
            ASSERT_TRUE(CfgModel::isNumber(up)) << qPrintable(up);
            EXPECT_FALSE(up.contains(other())) << qPrintable(up);
            const double lowest = spinLimit(spin.id, 1, type, model->img());
            if (before < lowest || CfgModel::number(up) == before)
                continue;   // outside its range, or at its upper limit
            EXPECT_GT(CfgModel::number(up), before);
            spinStep(*model, spin.id, 1);
            ASSERT_TRUE(CfgModel::isNumber(model->t(box).text)) << qPrintable(model->t(box).text);
            EXPECT_EQ(CfgModel::number(model->t(box).text), before) << qPrintable(model->t(box).text);
        }
    }
}

TEST_P(DecimalCharacterPages, ATypedValueIsTakenWithTheChosenCharacterOnly)
{
    openType(1);
    SettingsPage& page = model->page(1);
    QString typed = QStringLiteral("0.04");
    typed.replace(QLatin1Char('.'), decimal());
    model->t(QStringLiteral("txtHisu")).text = typed;
    EXPECT_FALSE(page.check());
    EXPECT_TRUE(page.changed());
    typed.replace(decimal(), other());
    model->t(QStringLiteral("txtHisu")).text = typed;
    const std::optional<CheckFailure> failure = page.check();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->messageId, 436);
}

TEST_P(DecimalCharacterPages, RangeMessagesShowTheirBoundsWithTheChosenCharacter)
{
    openType(1);
    model->t(QStringLiteral("txtTriga")).text = QStringLiteral("700");
    const std::optional<CheckFailure> failure = model->page(2).check();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->messageId, 439);
    QString low = QStringLiteral("-199.99"), high = QStringLiteral("599.99");
    low.replace(QLatin1Char('.'), decimal());
    high.replace(QLatin1Char('.'), decimal());
    EXPECT_EQ(failure->insert1, low);
    EXPECT_EQ(failure->insert2, high);
}

INSTANTIATE_TEST_SUITE_P(PointAndComma, DecimalCharacterPages, ::testing::Values('.', ','),
                         [](const ::testing::TestParamInfo<char>& info) {
                             return std::string(info.param == '.' ? "Point" : "Comma");
                         });

} // namespace
