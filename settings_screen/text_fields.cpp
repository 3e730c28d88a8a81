// The shared handling of the numeric text boxes of the settings pages: leaving a box or
// validating it compares its text with the image and marks the box's row of the Current
// Settings list; an unusable text is replaced by the image value. No range is tested
// here: that comes with the apply.
#include "frame/core/user_numbers.h"
#include "link/system_image.h"
#include "link/amp_catalogue.h"
#include "platform/vb_number.h"
#include "settings_screen/cfg_model.h"

namespace cfgscr {

namespace {

// What leaving the box does.
enum class OnLeave {
    None,
    General,         // numeric: mark by comparison; otherwise the image text comes back, unmarked
    MarkOnly,        // numeric and equal: unmarked; anything else marked; the text stays
    RestoreQuietly,  // as General, but a restored text leaves the row alone
    LeadingNumber,   // the leading number against the image; the text stays
};

// What validating the box does.
enum class OnValidate {
    None,
    MarkByComparison,   // unmarked only for a numeric text equal to the image
    MarkNonNumber,      // a text that is no number marks the row; a number leaves it
    RestoreNonNumber,   // a text that is no number comes back from the image, unmarked
};

struct BoxRule {
    TxtName box;
    int page;
    double (*value)(const typParamImage&);
    int row;          // standard row
    int rowType3;     // -1: as standard
    int rowType4;
    int rowType6;
    OnLeave leave;
    OnValidate validate;
    bool enterKey;    // Enter goes to the page's OK button
    bool selectOnFocus;
    int onlyType;     // -1: every type; otherwise leaving and validating act on this type only
};

double hysteresisOf(const typParamImage& im)
{
    return im.lngIntensityMode != 0 ? im.dblIntensityHysteresis : im.dblHysteresis;
}

constexpr OnLeave kGeneral = OnLeave::General;
constexpr OnValidate kCompare = OnValidate::MarkByComparison;
constexpr OnValidate kNoValidate = OnValidate::None;

const BoxRule kRules[] = {
    // Pages 0 to 2.
    {ctls::txtSpan, 0, [](const typParamImage& i) { return i.dblSpan; }, 2, -1, -1, -1, kGeneral, kCompare, true, true, -1},
    {ctls::txtBibun, 0, [](const typParamImage& i) { return double(i.lngDifferentialCount); }, 3, -1, -1, -1,
     OnLeave::None, kCompare, true, true, -1},
    {ctls::txtBibun2, 0, [](const typParamImage& i) { return double(i.lngDifferentialCount); }, 3, -1, 2, -1, kGeneral,
     kCompare, true, true, -1},
    {ctls::txtCutters, 0, [](const typParamImage& i) { return double(i.lngCutters); }, 2, -1, -1, -1, OnLeave::MarkOnly,
     kNoValidate, true, true, -1},
    {ctls::txtCutters2, 0, [](const typParamImage& i) { return double(i.lngCutters); }, 4, -1, -1, -1, kGeneral, kCompare,
     true, true, -1},
    {ctls::txtEnzanThick, 0, [](const typParamImage& i) { return i.dblCalculationThick; }, -1, -1, -1, -1, OnLeave::None,
     kNoValidate, true, true, -1},
    {ctls::txtMeasTime, 0, [](const typParamImage& i) { return double(i.intMeasTime); }, 0, -1, -1, -1,
     OnLeave::LeadingNumber, kNoValidate, false, false, -1},
    {ctls::txtTime, 1, [](const typParamImage& i) { return i.dblTimerData; }, 1, -1, -1, -1, kGeneral, kCompare, true, true,
     -1},
    {ctls::txtHisu, 1, hysteresisOf, 2, 0, -1, 1, OnLeave::RestoreQuietly, OnValidate::RestoreNonNumber, true, true, -1},
    {ctls::txtSetNum, 1, [](const typParamImage& i) { return double(i.lngClampLevel); }, 4, 2, -1, -1, kGeneral,
     kNoValidate, true, true, -1},
    {ctls::txtSelftrg, 2, [](const typParamImage& i) { return i.dblSelfTriggerLevel; }, 1, -1, -1, -1, OnLeave::None,
     kCompare, true, true, -1},
    {ctls::txtTriga, 2, [](const typParamImage& i) { return i.dblSelfTriggerLevel; }, 2, 1, -1, -1, kGeneral,
     OnValidate::MarkNonNumber, true, true, -1},
    {ctls::txtSelfTrigHis, 2, [](const typParamImage& i) { return i.dblSelfTriggerHysteresis; }, 3, 2, -1, -1, kGeneral,
     kCompare, true, true, -1},
    {ctls::txtDirTriga_High, 2, [](const typParamImage& i) { return i.dblSelfTriggerLevelHigh; }, 3, -1, -1, -1, kGeneral,
     OnValidate::MarkNonNumber, true, true, -1},
    {ctls::txtDirTriga_Low, 2, [](const typParamImage& i) { return i.dblSelfTriggerLevelLow; }, 4, -1, -1, -1, kGeneral,
     kCompare, true, true, -1},
    {ctls::txtDhireiTime, 2, [](const typParamImage& i) { return double(i.lngDelayTime); }, 5, -1, 6, -1, kGeneral,
     kNoValidate, true, true, -1},
    {ctls::txtDhireiSumple, 2, [](const typParamImage& i) { return double(i.lngDelaySampleTime); }, 6, -1, 7, -1, kGeneral,
     kNoValidate, true, true, -1},
    // Pages 6 and 8.
    {ctls::txtWamingLv, 6, [](const typParamImage& i) { return i.dblWarningLevel; }, 2, -1, -1, -1, kGeneral, kNoValidate,
     true, true, -1},
    {ctls::txtZerori, 6, [](const typParamImage& i) { return i.dblZeroResetOffset; }, 2, -1, -1, -1, kGeneral, kNoValidate,
     true, true, -1},
    {ctls::txtAmplifer, 6, [](const typParamImage& i) { return double(i.lngForfendAmplifier); }, 4, -1, -1, -1, kGeneral,
     kCompare, true, true, 1},
    {ctls::txtSensorDis, 8, nullptr, -1, -1, -1, -1, OnLeave::None, kNoValidate, true, true, -1},
    {ctls::txtAreaSize, 8, nullptr, -1, -1, -1, -1, OnLeave::None, kNoValidate, true, true, -1},
    {ctls::txtHPowerTime, 8, [](const typParamImage& i) { return double(i.intHighPowerTime); }, 5, -1, -1, -1,
     OnLeave::LeadingNumber, kNoValidate, false, false, -1},
};

const BoxRule* ruleOf(const QString& box)
{
    for (const BoxRule& r : kRules)
        if (box == QLatin1String(r.box.name))
            return &r;
    return nullptr;
}

// The rule's row of its own for a type, where it has one.
const lnk::AmpTypeColumn<int BoxRule::*> kRowOfType{nullptr, nullptr, nullptr, &BoxRule::rowType3,
                                                   &BoxRule::rowType4, nullptr, &BoxRule::rowType6};

int rowOf(const BoxRule& r, int type)
{
    const auto own = kRowOfType.of(type);
    return own && r.*own >= 0 ? r.*own : r.row;
}

bool acts(const BoxRule* r, int type)
{
    return r && r->value && (r->onlyType < 0 || r->onlyType == type);
}

// Leaving the box: mark(changed) paints its row.
void leave(const BoxRule& r, TextState& b, const typParamImage& im, const std::function<void(bool)>& mark)
{
    const double value = r.value(im);
    if (r.leave == OnLeave::None)
        return;
    if (r.leave == OnLeave::LeadingNumber) {
        mark(plat::vbVal(core::pointText(b.text)) != value);
        return;
    }
    const bool numeric = CfgModel::isNumber(b.text);
    if (r.leave == OnLeave::MarkOnly) {
        mark(!(numeric && CfgModel::number(b.text) == value));
        return;
    }
    if (numeric) {
        mark(CfgModel::number(b.text) != value);
        return;
    }
    b.text = CfgModel::numText(value);
    if (r.leave == OnLeave::General)
        mark(false);
}

void validate(const BoxRule& r, TextState& b, const typParamImage& im, const std::function<void(bool)>& mark)
{
    const double value = r.value(im);
    const bool numeric = CfgModel::isNumber(b.text);
    switch (r.validate) {
    case OnValidate::None: return;
    case OnValidate::MarkNonNumber:
        if (!numeric)
            mark(true);
        return;
    case OnValidate::RestoreNonNumber:
        if (!numeric) {
            mark(false);
            b.text = CfgModel::numText(value);
            return;
        }
        break;
    case OnValidate::MarkByComparison: break;
    }
    mark(!(numeric && CfgModel::number(b.text) == value));
}

} // namespace

int CfgModel::textPage(const QString& box) const
{
    const BoxRule* r = ruleOf(box);
    return r && r->enterKey ? r->page : -1;
}

void CfgModel::textLostFocus(const QString& box)
{
    const BoxRule* r = ruleOf(box);
    if (acts(r, type()))
        leave(*r, t(box), img(), [this, row = rowOf(*r, type())](bool changed) { mark(row, changed); });
}

void CfgModel::textValidate(const QString& box)
{
    const BoxRule* r = ruleOf(box);
    if (acts(r, type()))
        validate(*r, t(box), img(), [this, row = rowOf(*r, type())](bool changed) { mark(row, changed); });
}

bool CfgModel::textKeyAccepted(const QString& box, int keyAscii) const
{
    if (box != cfgscr::ctls::txtBibun2.str())
        return true;
    return keyAscii == 8 || (keyAscii >= '0' && keyAscii <= '9');
}

bool CfgModel::textSelectsOnFocus(const QString& box) const
{
    const BoxRule* r = ruleOf(box);
    return r && r->selectOnFocus;
}

} // namespace cfgscr
