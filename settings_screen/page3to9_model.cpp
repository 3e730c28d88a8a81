#include "settings_screen/page3to9_model.h"

#include "frame/core/startup_globals.h"
#include "link/link_state.h"
#include "link/param_image.h"
#include "settings_screen/type_columns.h"

#include <stdexcept>

namespace cfgscr {

OtherPagesModel::OtherPagesModel()
{
    for (int i = 3; i <= 9; ++i) {
        addCtl(qPrintable(QStringLiteral("cmdSettei(%1)").arg(i)));
        addCtl(qPrintable(QStringLiteral("cmdCancel(%1)").arg(i)));
    }
    // Page 3.
    for (const char* n : {"fraScaling", "Frame6", "cmdScaling", "lblScaling(0)", "lblScaling(1)", "updScaling(0)",
                          "updScaling(1)"})
        addCtl(n);
    addText("txtScaling(0)");
    addText("txtScaling(1)");
    addOption("optScaling", {0, 1});
    // Page 4.
    addCtl("Frame18");
    addCtl("cmdMonitor");
    // Page 5.
    for (const char* n : {"Frame7", "frmSubDigE", "Frame21", "Frame22", "Frame29", "Frame30", "fraSubDig_MV6", "Frame8",
                          "Frame9", "Frame10", "Frame15", "fraSensitivity"})
        addCtl(n);
    addOption("optSubDig", {0, 1, 2, 3, 4});
    addOption("optSubDigE", {0, 1, 2, 3});
    addOption("optSubDig2", {0, 1, 2, 3, 4});
    addOption("optSubDig3", {0, 1, 2});
    addOption("optSubDig4", {0, 1, 2, 4, 5, 6, 7, 8});
    addOption("optSubDig5", {0, 1, 2, 4, 6});
    addOption("optSubDig6", {0, 1, 2, 3, 4});
    addOption("optRever", {0, 1});
    addOption("optKeta", {0, 1, 2, 3, 4, 5});
    addOption("optEco", {0, 1});
    addOption("optLock", {0, 1, 2, 3, 4});
    addOption("optSensitivity", {0, 1});
    // Page 6.
    for (const char* n : {"Frame14", "Frame16", "Frame17", "frmZerori", "frmWamingLv", "frmSenfor", "Frame19",
                          "UpZerori", "lblZerori", "UpWamingLv", "lblWamingLv", "updAmplifer", "lblAmplifer"})
        addCtl(n);
    addText("txtZerori");
    addText("txtWamingLv");
    addText("txtAmplifer");
    addOption("optZeroset", {0, 1});
    addOption("optKeyLock", {0, 1});
    addOption("optGein", {0, 1, 2, 3, 4});
    addOption("optSenfor", {0, 1, 2});
    addOption("optForfend", {0, 1});
    // Page 7.
    for (const char* n : {"Label9(0)", "Label9(1)", "cmdJikko(0)", "cmdJikko(1)"})
        addCtl(n);
    // Page 8.
    for (const char* n : {"frmMeaMode", "frmDisMea", "frmSensorDis", "frmComDetAreaSize", "frmAreaSize", "frmRefCH",
                          "frmOutType", "fraWindControl", "fraFBType", "fraTargetClass", "fraLPowerWind",
                          "fraHPowerWind", "fraHPowerTime", "UpSensorDis", "lblSensorDis", "UpAreaSize",
                          "updHPowerTime", "lblHPowerTime"})
        addCtl(n);
    addText("txtSensorDis");
    addText("txtAreaSize");
    addText("txtHPowerTime");
    addOption("optMeaMode", {0, 1});
    addOption("optDisMea", {0, 1, 2});
    addOption("optComDetAreaSize", {0, 1});
    addOption("optRefCH", {0, 1});
    addOption("optOutType", {0, 1});
    addOption("optWindControl", {0, 1});
    addOption("optFBType", {0, 1});
    addOption("optTargetClass", {0, 1, 2});
    addOption("optLPowerWind", {0, 1, 2, 3, 4});
    addOption("optHPowerWind", {0, 1, 2, 3, 4});
    // Page 9.
    addCtl("lblBankSel");
    wireClicks();
}

void OtherPagesModel::addCtl(const char* name)
{
    ctls_.emplace(QString::fromLatin1(name), CtlState{});
}

void OtherPagesModel::addText(const char* name)
{
    texts_.emplace(QString::fromLatin1(name), TextState{});
}

void OtherPagesModel::addOption(const char* name, std::initializer_list<int> indexes)
{
    options_.emplace(QString::fromLatin1(name), OptionGroup(indexes));
}

namespace {
template <class Map>
auto& lookup(Map& map, const QString& name)
{
    auto it = map.find(name);
    if (it == map.end())
        throw std::out_of_range("settings control " + name.toStdString());
    return it->second;
}
template <class Map>
QStringList keysOf(const Map& map)
{
    QStringList out;
    for (const auto& [k, v] : map)
        out << k;
    return out;
}
} // namespace

CtlState& OtherPagesModel::c(const QString& name) { return lookup(ctls_, name); }
TextState& OtherPagesModel::t(const QString& name) { return lookup(texts_, name); }
OptionGroup& OtherPagesModel::o(const QString& name) { return lookup(options_, name); }
const CtlState& OtherPagesModel::c(const QString& name) const { return lookup(ctls_, name); }
const TextState& OtherPagesModel::t(const QString& name) const { return lookup(texts_, name); }
const OptionGroup& OtherPagesModel::o(const QString& name) const { return lookup(options_, name); }
QStringList OtherPagesModel::ctlNames() const { return keysOf(ctls_); }
QStringList OtherPagesModel::textNames() const { return keysOf(texts_); }
QStringList OtherPagesModel::optionNames() const { return keysOf(options_); }

int OtherPagesModel::type() const
{
    return ampTypeOf(gIntCurCh);
}

int OtherPagesModel::subType() const
{
    const auto ch = static_cast<size_t>(gIntCurCh);
    return ch < gAryAmpSubType.size() ? gAryAmpSubType[ch] : 0;
}

typParamImage& OtherPagesModel::img() const
{
    return gTypParamImage;
}

void OtherPagesModel::mark(int row, bool changed) const
{
    if (paintRow)
        paintRow(row, changed);
}

void OtherPagesModel::markOption(int row, double imageValue, int index) const
{
    mark(row, imageValue != index);
}

void OtherPagesModel::fillBox(const QString& box, const QString& text, bool on)
{
    TextState& b = t(box);
    b.text = on ? text : QString();
    b.enable(on);
    b.backColor = on ? kColorWindow : kColorButtonFace;
}

void OtherPagesModel::layout(int page)
{
    switch (page) {
    case 3: layoutTab3(); break;
    case 4: layoutTab4(); break;
    case 5: layoutTab5(); break;
    case 6: layoutTab6(); break;
    case 7: layoutTab7(); break;
    case 8: layoutTab8(); break;
    case 9: layoutTab9(); break;
    default: break;
    }
}

WritePlan OtherPagesModel::writePlan(int page) const
{
    switch (page) {
    case 3: return planTab3();
    case 5: return planTab5();
    case 6: return planTab6();
    case 8: return planTab8();
    default: return WritePlan{};
    }
}

void OtherPagesModel::store(int page)
{
    switch (page) {
    case 3: storeTab3(); break;
    case 5: storeTab5(); break;
    case 6: storeTab6(); break;
    case 8: storeTab8(); break;
    case 9: img().lngBankNumber = cmbBankSel_.listIndex < 0 ? 0 : cmbBankSel_.listIndex; break;
    default: break;
    }
}

std::optional<CheckFailure> OtherPagesModel::check(int page)
{
    switch (page) {
    case 3: return checkTab3();
    case 6: return checkTab6();
    case 8: return checkTab8();
    default: return std::nullopt;
    }
}

bool OtherPagesModel::pageChanged(int page) const
{
    switch (page) {
    case 3: return changedTab3();
    case 5: return changedTab5();
    case 6: return changedTab6();
    case 8: return changedTab8();
    default: return false;
    }
}

bool OtherPagesModel::framedOptionsDiffer(std::initializer_list<FramedOption> tests) const
{
    bool changed = false;
    for (const FramedOption& test : tests)
        if (c(QString::fromLatin1(test.frame)).visible)
            changed = changed || optionDiffers(o(QString::fromLatin1(test.group)), test.value);
    return changed;
}

std::optional<CheckFailure> OtherPagesModel::restoring(std::optional<CheckFailure> failure, const QString& text)
{
    if (failure) {
        failure->restore = true;
        failure->restoreText = text;
        t(failure->field).text = text;
    }
    return failure;
}

void OtherPagesModel::wireClicks()
{
    auto rowOf = [this](const char* group, int row, auto field) {
        o(QString::fromLatin1(group)).onClick = [this, row, field](int i) { markOption(row, field(img()), i); };
    };
    // Page 5.
    for (const char* g : {"optSubDig", "optSubDig2", "optSubDig3", "optSubDig4", "optSubDig5", "optSubDig6"})
        rowOf(g, 0, [](const typParamImage& im) { return double(im.lngSubdisplayFunction); });
    o(QStringLiteral("optSubDigE")).onClick = [this](int) {
        mark(0, !o(QStringLiteral("optSubDigE")).isSelected(img().lngSubdisplayFunction));
    };
    rowOf("optRever", 1, [](const typParamImage& im) { return double(im.lngReverseFunction); });
    rowOf("optSensitivity", 2, [](const typParamImage& im) { return double(im.intSensitivity); });
    rowOf("optLock", 3, [](const typParamImage& im) { return double(im.lngDisplayLockFunction); });
    rowOf("optKeta", 4, [](const typParamImage& im) { return double(im.lngDisplayFiguresLimit); });
    rowOf("optEco", 5, [](const typParamImage& im) { return double(im.lngEconomicalFunction); });
    // Page 6.
    rowOf("optZeroset", 0, [](const typParamImage& im) { return double(im.lngZeroResetFunction); });
    o(QStringLiteral("optKeyLock")).onClick = [this](int i) {
        markOption(kSpecialFrames.of(type()).zeroMemory ? 1 : 0, img().lngKeyLockFunction, i);
    };
    o(QStringLiteral("optGein")).onClick = [this](int i) {
        const SpecialFrames& f = kSpecialFrames.of(type());
        if (f.gain)
            markOption(f.zeroOffset ? 3 : 2, img().lngGainSelect, i);
    };
    rowOf("optSenfor", 3, [](const typParamImage& im) { return double(im.lngSensorForm); });
    o(QStringLiteral("optForfend")).onClick = [this](int i) { clickForfend(i); };
    // Page 8.
    rowOf("optMeaMode", 0, [](const typParamImage& im) { return double(im.lngMeasurementMode); });
    rowOf("optRefCH", 5, [](const typParamImage& im) { return double(im.lngReferenceCh); });
    rowOf("optOutType", 6, [](const typParamImage& im) { return double(im.lngOutputType); });
    rowOf("optWindControl", 0, [](const typParamImage& im) { return double(im.intWindControl); });
    rowOf("optFBType", 1, [](const typParamImage& im) { return double(im.intFbType); });
    rowOf("optTargetClass", 2, [](const typParamImage& im) { return double(im.intTargetClass); });
    rowOf("optLPowerWind", 3, [](const typParamImage& im) { return double(im.intLowPowerWind); });
    rowOf("optHPowerWind", 4, [](const typParamImage& im) { return double(im.intHighPowerWind); });
    o(QStringLiteral("optDisMea")).onClick = [this](int i) { clickDisMea(i); };
    o(QStringLiteral("optComDetAreaSize")).onClick = [this](int i) { clickComDetAreaSize(i); };
}

} // namespace cfgscr
