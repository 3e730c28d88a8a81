// The shared handling of the numeric text boxes of pages 0 to 2: leaving a box or
// validating it compares its text with the image and marks the box's row of the Current
// Settings list; an unusable text is replaced by the image value. No range is tested
// here: that comes with the apply.
#include "link/param_image.h"
#include "platform/vb_number.h"
#include "settings_screen/cfg_model.h"

namespace cfgscr {

namespace {

struct BoxRule {
    const char* box;
    int page;
    double (*value)(const typParamImage&);
    int row;          // standard row
    int rowType3;     // -1: as standard
    int rowType4;
    int rowType6;
};

double hysteresisOf(const typParamImage& im)
{
    return im.lngIntensityMode != 0 ? im.dblIntensityHysteresis : im.dblHysteresis;
}

const BoxRule kRules[] = {
    {"txtSpan", 0, [](const typParamImage& i) { return i.dblSpan; }, 2, -1, -1, -1},
    {"txtBibun", 0, [](const typParamImage& i) { return double(i.lngDifferentialCount); }, 3, -1, -1, -1},
    {"txtBibun2", 0, [](const typParamImage& i) { return double(i.lngDifferentialCount); }, 3, -1, 2, -1},
    {"txtCutters", 0, [](const typParamImage& i) { return double(i.lngCutters); }, 2, -1, -1, -1},
    {"txtCutters2", 0, [](const typParamImage& i) { return double(i.lngCutters); }, 4, -1, -1, -1},
    {"txtEnzanThick", 0, [](const typParamImage& i) { return i.dblCalculationThick; }, -1, -1, -1, -1},
    {"txtMeasTime", 0, [](const typParamImage& i) { return double(i.intMeasTime); }, 0, -1, -1, -1},
    {"txtTime", 1, [](const typParamImage& i) { return i.dblTimerData; }, 1, -1, -1, -1},
    {"txtHisu", 1, hysteresisOf, 2, 0, -1, 1},
    {"txtSetNum", 1, [](const typParamImage& i) { return double(i.lngClampLevel); }, 4, 2, -1, -1},
    {"txtSelftrg", 2, [](const typParamImage& i) { return i.dblSelfTriggerLevel; }, 1, -1, -1, -1},
    {"txtTriga", 2, [](const typParamImage& i) { return i.dblSelfTriggerLevel; }, 2, 1, -1, -1},
    {"txtSelfTrigHis", 2, [](const typParamImage& i) { return i.dblSelfTriggerHysteresis; }, 3, 2, -1, -1},
    {"txtDirTriga_High", 2, [](const typParamImage& i) { return i.dblSelfTriggerLevelHigh; }, 3, -1, -1, -1},
    {"txtDirTriga_Low", 2, [](const typParamImage& i) { return i.dblSelfTriggerLevelLow; }, 4, -1, -1, -1},
    {"txtDhireiTime", 2, [](const typParamImage& i) { return double(i.lngDelayTime); }, 5, -1, 6, -1},
    {"txtDhireiSumple", 2, [](const typParamImage& i) { return double(i.lngDelaySampleTime); }, 6, -1, 7, -1},
};

const BoxRule* ruleOf(const QString& box)
{
    for (const BoxRule& r : kRules)
        if (box == QLatin1String(r.box))
            return &r;
    return nullptr;
}

int rowOf(const BoxRule& r, int type)
{
    if (type == 3 && r.rowType3 >= 0)
        return r.rowType3;
    if (type == 4 && r.rowType4 >= 0)
        return r.rowType4;
    if (type == 6 && r.rowType6 >= 0)
        return r.rowType6;
    return r.row;
}

bool in(const QString& box, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        if (box == QLatin1String(n))
            return true;
    return false;
}

} // namespace

int CfgModel::textPage(const QString& box) const
{
    const BoxRule* r = ruleOf(box);
    return r ? r->page : -1;
}

void CfgModel::textLostFocus(const QString& box)
{
    const BoxRule* r = ruleOf(box);
    if (!r || in(box, {"txtBibun", "txtEnzanThick", "txtSelftrg"}))
        return;
    const double value = r->value(img());
    const int row = rowOf(*r, type());
    TextState& b = t(box);
    if (in(box, {"txtMeasTime"})) {
        mark(row, plat::vbVal(b.text) != value);
        return;
    }
    const bool numeric = isNumber(b.text);
    if (box == QLatin1String("txtCutters")) {
        mark(row, !(numeric && number(b.text) == value));
        return;
    }
    if (numeric) {
        mark(row, number(b.text) != value);
        return;
    }
    b.text = numText(value);
    if (box != QLatin1String("txtHisu"))
        mark(row, false);
}

void CfgModel::textValidate(const QString& box)
{
    const BoxRule* r = ruleOf(box);
    if (!r)
        return;
    const double value = r->value(img());
    const int row = rowOf(*r, type());
    TextState& b = t(box);
    const bool numeric = isNumber(b.text);
    if (in(box, {"txtTriga", "txtDirTriga_High"})) {
        if (!numeric)
            mark(row, true);
        return;
    }
    if (box == QLatin1String("txtHisu") && !numeric) {
        mark(row, false);
        b.text = numText(value);
        return;
    }
    if (in(box, {"txtSpan", "txtTime", "txtBibun", "txtBibun2", "txtCutters2", "txtSelftrg", "txtSelfTrigHis",
                 "txtDirTriga_Low", "txtHisu"}))
        mark(row, !(numeric && number(b.text) == value));
}

bool CfgModel::textKeyAccepted(const QString& box, int keyAscii) const
{
    if (box != QLatin1String("txtBibun2"))
        return true;
    return keyAscii == 8 || (keyAscii >= '0' && keyAscii <= '9');
}

} // namespace cfgscr
