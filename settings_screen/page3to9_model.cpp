#include "settings_screen/page3to9_model.h"

#include "frame/core/startup_globals.h"
#include "link/link_state.h"
#include "link/param_image.h"
#include "settings_screen/type_columns.h"

#include <stdexcept>

namespace cfgscr {

OtherPagesModel::OtherPagesModel()
{
    // Pages 3 to 9; their frames belong to the window.
    for (const ControlRow& row : controlRows())
        if (handles(row.page) && !QLatin1String(row.name).startsWith(QLatin1String("fraSettei(")))
            add(row);
    wireClicks();
}



int OtherPagesModel::type() const
{
    return lnk::ampTypeOf(gIntCurCh);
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
    case 3: subLayoutTab3(); break;
    case 4: subLayoutTab4(); break;
    case 5: subLayoutTab5(); break;
    case 6: subLayoutTab6(); break;
    case 7: subLayoutTab7(); break;
    case 8: subLayoutTab8(); break;
    case 9: subLayoutTab9(); break;
    default: break;
    }
}

WritePlan OtherPagesModel::writePlan(int page) const
{
    switch (page) {
    case 3: return fnkWriteTab3();
    case 5: return fnkWriteTab5();
    case 6: return fnkWriteTab6();
    case 8: return fnkWriteTab8();
    default: return WritePlan{};
    }
}

void OtherPagesModel::fnkStoreTab9()
{
    img().lngBankNumber = cmbBankSel_.listIndex < 0 ? 0 : cmbBankSel_.listIndex;
}

void OtherPagesModel::store(int page)
{
    switch (page) {
    case 3: fnkStoreTab3(); break;
    case 5: fnkStoreTab5(); break;
    case 6: fnkStoreTab6(); break;
    case 8: fnkStoreTab8(); break;
    case 9: fnkStoreTab9(); break;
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
        if (c(test.frame).visible)
            changed = changed || optionDiffers(o(test.group), test.value);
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
    auto rowOf = [this](OptName group, int row, auto field) {
        o(group).onClick = [this, row, field](int i) { markOption(row, field(img()), i); };
    };
    // Page 5.
    for (OptName g : {ctls::optSubDig, ctls::optSubDig2, ctls::optSubDig3, ctls::optSubDig4, ctls::optSubDig5, ctls::optSubDig6})
        rowOf(g, 0, [](const typParamImage& im) { return double(im.lngSubdisplayFunction); });
    o(ctls::optSubDigE).onClick = [this](int) {
        mark(0, !o(ctls::optSubDigE).isSelected(img().lngSubdisplayFunction));
    };
    rowOf(ctls::optRever, 1, [](const typParamImage& im) { return double(im.lngReverseFunction); });
    rowOf(ctls::optSensitivity, 2, [](const typParamImage& im) { return double(im.intSensitivity); });
    rowOf(ctls::optLock, 3, [](const typParamImage& im) { return double(im.lngDisplayLockFunction); });
    rowOf(ctls::optKeta, 4, [](const typParamImage& im) { return double(im.lngDisplayFiguresLimit); });
    rowOf(ctls::optEco, 5, [](const typParamImage& im) { return double(im.lngEconomicalFunction); });
    // Page 6.
    rowOf(ctls::optZeroset, 0, [](const typParamImage& im) { return double(im.lngZeroResetFunction); });
    o(ctls::optKeyLock).onClick = [this](int i) {
        markOption(kSpecialFrames.of(type()).zeroMemory ? 1 : 0, img().lngKeyLockFunction, i);
    };
    o(ctls::optGein).onClick = [this](int i) {
        const SpecialFrames& f = kSpecialFrames.of(type());
        if (f.gain)
            markOption(f.zeroOffset ? 3 : 2, img().lngGainSelect, i);
    };
    rowOf(ctls::optSenfor, 3, [](const typParamImage& im) { return double(im.lngSensorForm); });
    o(ctls::optForfend).onClick = [this](int i) { clickForfend(i); };
    // Page 8.
    rowOf(ctls::optMeaMode, 0, [](const typParamImage& im) { return double(im.lngMeasurementMode); });
    rowOf(ctls::optRefCH, 5, [](const typParamImage& im) { return double(im.lngReferenceCh); });
    rowOf(ctls::optOutType, 6, [](const typParamImage& im) { return double(im.lngOutputType); });
    rowOf(ctls::optWindControl, 0, [](const typParamImage& im) { return double(im.intWindControl); });
    rowOf(ctls::optFBType, 1, [](const typParamImage& im) { return double(im.intFbType); });
    rowOf(ctls::optTargetClass, 2, [](const typParamImage& im) { return double(im.intTargetClass); });
    rowOf(ctls::optLPowerWind, 3, [](const typParamImage& im) { return double(im.intLowPowerWind); });
    rowOf(ctls::optHPowerWind, 4, [](const typParamImage& im) { return double(im.intHighPowerWind); });
    o(ctls::optDisMea).onClick = [this](int i) { clickDisMea(i); };
    o(ctls::optComDetAreaSize).onClick = [this](int i) { clickComDetAreaSize(i); };
}

} // namespace cfgscr
