// The control table of the settings window: each control is declared once, the models
// hold exactly the declared controls of their pages, the window builds every declared
// control under its name, and the image fields agree with the link's parameter table.
#include "settings_screen/cfg_control_table.h"
#include "link/group_readers.h"
#include "settings_screen/cfg_model.h"
#include "settings_screen/tests/cfg_window_fixture.h"

#include <set>

namespace {

using namespace cfgscr;
using namespace cfgtest;

TEST(CfgControlTable, EveryNameIsDeclaredOnce)
{
    std::set<QString> seen;
    for (const ControlRow& row : controlRows()) {
        EXPECT_TRUE(seen.insert(QString::fromLatin1(row.name)).second) << row.name;
        EXPECT_GE(row.page, 0) << row.name;
        EXPECT_LT(row.page, kPageCount) << row.name;
        if (row.kind == ControlKind::Option) {
            EXPECT_FALSE(row.indexes.empty()) << row.name;
        }
        for (CtlName companion : row.companions)
            EXPECT_NE(controlRow(companion.str()), nullptr) << row.name << " " << companion.name;
    }
}

TEST(CfgControlTable, EditingControlsAgreeWithTheFields)
{
    // Every parameter that has an editing control names a declared control of the right
    // kind, and that control edits the parameter's field or shares its box (the
    // hysteresis box shows the intensity hysteresis in intensity mode).
    for (const lnk::ParamRow& param : lnk::paramRows()) {
        const QString control = controlEditing(param.id);
        if (control.isEmpty())
            continue;
        const ControlRow* row = controlRow(control);
        ASSERT_NE(row, nullptr) << param.field << " names " << control.toStdString();
        const ControlKind kind = control.startsWith(QLatin1String("opt")) ? ControlKind::Option : ControlKind::Text;
        EXPECT_EQ(row->kind, kind) << control.toStdString();
        ASSERT_TRUE(row->field.has_value()) << control.toStdString();
        const lnk::ParamRow& edited = lnk::paramRow(*row->field);
        EXPECT_EQ(controlEditing(edited.id), control) << param.field << " / " << edited.field;
    }
}

// The control behind each item of the type-0 Setting List; none where the control
// differs by type.
TEST(CfgControlTable, ControlsOfTheTypeZeroSettingList)
{
    using lnk::ParamId;
    const struct {
        ParamId id;
        const char* control;
    } cases[] = {
        {ParamId::lngIntensityMode, "optHantei"},
        {ParamId::lngMeasure, ""},
        {ParamId::lngAverage, ""},
        {ParamId::lngCalculationFunction, "optEnzan"},
        {ParamId::lngTimerFunction, "optTimersel"},
        {ParamId::dblHysteresis, "txtHisu"},
        {ParamId::lngResetFunction, "optHisokutei"},
        {ParamId::lngHold, "optHold"},
        {ParamId::intScalingFlag, ""},
        {ParamId::lngSubdisplayFunction, ""},
        {ParamId::lngReverseFunction, "optRever"},
        {ParamId::lngDisplayFiguresLimit, "optKeta"},
        {ParamId::lngEconomicalFunction, "optEco"},
        {ParamId::lngDisplayLockFunction, "optLock"},
        {ParamId::lngZeroResetFunction, "optZeroset"},
        {ParamId::lngKeyLockFunction, "optKeyLock"},
        {ParamId::lngGainSelect, "optGein"},
        {ParamId::dblHighThreshold, ""},
        {ParamId::dblLowThreshold, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(controlEditing(c.id), QString::fromLatin1(c.control)) << lnk::paramRow(c.id).field;
}

TEST(CfgControlTable, TheModelHoldsEveryDeclaredControlOnce)
{
    // The one model of the ten pages: every declared control by its kind (the page frames
    // are the window's), and an option group with the buttons declared.
    cfgtest::RecordingLink access;
    CfgModel model(access);
    for (const ControlRow& row : controlRows()) {
        const QString name = QString::fromLatin1(row.name);
        switch (row.kind) {
        case ControlKind::Control:
            EXPECT_EQ(model.ctlNames().contains(name), !name.startsWith(QLatin1String("fraSettei("))) << row.name;
            break;
        case ControlKind::Text:
            EXPECT_TRUE(model.textNames().contains(name)) << row.name;
            EXPECT_FALSE(model.ctlNames().contains(name)) << row.name;
            break;
        case ControlKind::Option:
            EXPECT_TRUE(model.optionNames().contains(name)) << row.name;
            EXPECT_EQ(model.o(name).indexes(), row.indexes) << row.name;
            break;
        case ControlKind::Combo:
            break;
        }
    }
}

class CfgControlTableWindow : public CfgWindowFixture {};

TEST_F(CfgControlTableWindow, TheWindowBuildsEveryDeclaredControl)
{
    open(4);
    for (const ControlRow& row : controlRows()) {
        if (row.kind != ControlKind::Option) {
            EXPECT_NE(find(row.name), nullptr) << row.name;
            continue;
        }
        for (int i : row.indexes) {
            const QString button = QStringLiteral("%1(%2)").arg(QString::fromLatin1(row.name)).arg(i);
            EXPECT_NE(find(qPrintable(button)), nullptr) << qPrintable(button);
        }
    }
}

} // namespace

// A control is written to the parameter the amplifier type reads its field from; a
// control without a field has none.
TEST(CfgControlTable, ControlsAreWrittenToTheParameterTheirTypeReads)
{
    const struct {
        int type;
        const char* control;
        const char* code;
    } cases[] = {
        {0, "optmm", "C015"},         {2, "optMeasure", "C015"},   {0, "optBibun", "8005"},
        {1, "optComparison", "8005"}, {2, "optHikaku", "8005"},    {4, "optBibun2", "8005"},
        {0, "txtBibun", "C040"},      {4, "txtBibun2", "C040"},    {1, "txtCutters", "C046"},
        {2, "txtCutters2", "C046"},   {5, "optEnzan", "8002"},     {1, "txtEnzanThick", "C005"},
        {3, "optScale", "8016"},      {3, "txtSpan", "C0A0"},      {6, "cmbResponce", "C042"},
        {6, "txtMeasTime", "C04A"},   {6, "optStandard", "8017"},  {0, "txtHisu", "C008"},
        {1, "txtHisu", "C009"},       {4, "optOutType", "801F"},   {6, "optSensitivity", "801F"},
        {5, "optSenfor", "801F"},     {6, "txtHPowerTime", "C04B"}, {4, "txtAreaSize", "C04B"},
        {1, "txtAmplifer", "C03F"},   {1, "optForfend", "8014"},   {6, "optScaling", "8010"},
        {6, "txtScaling(0)", "C028"}, {6, "txtScaling(1)", "C025"}, {4, "optSubDig4", "800C"},
        {0, "optLock", "8003"},       {5, "optZeroset", "800B"},   {2, "optGein", "800E"},
        {3, "txtZerori", "C022"},     {4, "optMeaMode", "8017"},   {4, "optDisMea", "8018"},
        {4, "txtSensorDis", "C04A"},  {4, "optComDetAreaSize", "8019"}, {6, "optWindControl", "8019"},
        {6, "optHPowerWind", "801D"}, {0, "cmdSettei(0)", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(writeCode(c.type, c.control), QString::fromLatin1(c.code)) << c.type << " " << c.control;
}

// A type that writes a control whose field its group reads do not fill (or not from that
// parameter) still writes it to the control's own parameter: the sensing mode and the
// warning level on any type, the judge and hold settings of the air-particle amplifier.
TEST(CfgControlTable, ControlsTheirTypeDoesNotReadKeepTheirOwnParameter)
{
    const struct {
        int type;
        const char* control;
        const char* code;
    } cases[] = {
        {0, "optHantei", "8004"},      {4, "txtWamingLv", "C04F"},     {6, "optTimersel", "8000"},
        {6, "txtTime", "C043"},        {6, "optHisokutei", "800A"},
        {6, "txtSetNum", "C047"},      {6, "optHold", "8001"},         {6, "optTriga", "8012"},
        {6, "txtTriga", "C00C"},       {6, "txtSelfTrigHis", "C010"},
        {6, "optDhirei", "8011"},      {6, "txtDhireiTime", "C044"},   {6, "txtDhireiSumple", "C045"},
    };
    for (const auto& c : cases) {
        const QString control = QString::fromLatin1(c.control);
        const ControlRow* row = controlRow(control);
        ASSERT_TRUE(row && row->field) << c.control;
        // The case is one the group reads do not give.
        EXPECT_NE(lnk::groupReadCode(c.type, *row->field), QString::fromLatin1(c.code)) << c.type << " " << c.control;
        EXPECT_EQ(writeCode(c.type, control), QString::fromLatin1(c.code)) << c.type << " " << c.control;
    }
}
