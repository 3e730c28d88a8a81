#include "settings_screen/cfg_model.h"

#include "frame/core/globals_text.h"
#include "link/link_state.h"
#include "link/param_image.h"
#include "platform/vb_error.h"
#include "platform/vb_number.h"
#include "settings_screen/amp_type_facts.h"
#include "settings_screen/type_columns.h"

#include <stdexcept>

namespace cfgscr {

CfgModel::CfgModel()
{
    // Pages 0 to 2, every page's frame with its OK and Cancel, and the frames of later
    // pages that the read-back arranges by type.
    const std::vector<CtlName> laterFrames = {ctls::Frame7, ctls::frmSubDigE, ctls::Frame17,
                                              ctls::frmZerori, ctls::Frame19, ctls::frmSenfor};
    for (const ControlRow& row : controlRows()) {
        const QString name = QString::fromLatin1(row.name);
        const bool pageButton = name.startsWith(QLatin1String("fraSettei(")) || name.startsWith(QLatin1String("cmdSettei("))
                                || name.startsWith(QLatin1String("cmdCancel("));
        bool later = false;
        for (CtlName n : laterFrames)
            later = later || name == QLatin1String(n.name);
        if (row.page <= TabHoldTrigger || pageButton || later)
            add(row);
    }
    wireClicks();
}

void CfgModel::arrangeFrames()
{
    const int ty = type();
    const bool t0 = kDisplacementPages.of(ty);
    const bool other = !settingsFacts(ty).sensingMode;
    const SpecialFrames& special = kSpecialFrames.of(ty);
    auto show = [this](CtlName name, bool on) { c(name).show(on); };
    show(ctls::frmRinia, other && !kScaleAndSpan.of(ty));
    show(ctls::Frame23, kScaleAndSpan.of(ty));
    show(ctls::Frame12, !other);
    show(ctls::frmComparison, !t0);
    show(ctls::Frame11, !other);
    if (t0)
        show(ctls::Frame20, false);
    show(ctls::frmSca, !other);
    show(ctls::frmAdmit, !other);
    o(ctls::optEnzan).button(3).show(!t0);
    show(ctls::txtEnzanThick, !t0);
    show(ctls::lblEnzanThickMM, !t0);
    show(ctls::frmSetNum, !t0);
    c(ctls::Frame13).height = t0 ? kResetFrameHeightType0 : 1215;
    show(ctls::frmOutRinia, !t0);
    c(ctls::Frame2).height = settingsFacts(ty).holdFrameHeight;
    o(ctls::optHold).button(6).show(t0);
    if (!kDirectionalTrigger.of(ty))
        show(ctls::frmTriga, !t0);
    if (kDirectionalTrigger.of(ty)) {
        show(ctls::frmTriga2, true);
        show(ctls::frmDirTriga, true);
    }
    if (!kTriggerOnHoldCode.of(ty))
        show(ctls::frmDhirei, !t0);
    show(ctls::Frame7, t0);
    show(ctls::frmSubDigE, !t0);
    show(ctls::Frame17, !other);
    if (special.gainTop != 0)
        c(ctls::Frame17).top = special.gainTop;
    if (!special.warning)
        show(ctls::frmZerori, !t0);
    show(ctls::Frame19, other && !special.sensorForm);
    if (other)
        show(ctls::frmSenfor, special.sensorForm);
}

void CfgModel::wireClicks()
{
    o(ctls::optHantei).onClick = [this](int i) { clickHantei(i); };
    o(ctls::optMeasure).onClick = [this](int) { clickMeasure(); };
    o(ctls::optmm).onClick = [this](int) { clickMeasure(); };
    o(ctls::optBibun).onClick = [this](int i) { clickBibun(i); };
    o(ctls::optComparison).onClick = [this](int i) { clickComparison(i); };
    o(ctls::optBibun2).onClick = [this](int i) { clickBibun2(i); };
    o(ctls::optHikaku).onClick = [this](int i) { clickHikaku(i); };
    o(ctls::optEnzan).onClick = [this](int i) { clickEnzan(i); };
    o(ctls::optScale).onClick = [this](int i) { mark(0, i != img().lngScaleTurnOver); };
    o(ctls::optStandard).onClick = [this](int i) { mark(2, i != img().intCleanStandard); };
    o(ctls::optTimersel).onClick = [this](int i) { clickTimersel(i); };
    o(ctls::optHisokutei).onClick = [this](int i) { clickHisokutei(i); };
    o(ctls::optSetNum).onClick = [this](int i) { clickSetNum(i); };
    o(ctls::optThreshSel).onClick = [this](int i) { mark(0, i != img().intThreshSelect); };
    o(ctls::optHold).onClick = [this](int i) { clickHold(i); };
    o(ctls::optTriga).onClick = [this](int i) { clickTriga(i); };
    o(ctls::optTriga2).onClick = [this](int i) { clickTriga2(i); };
    o(ctls::optDirTriga).onClick = [this](int i) { clickDirTriga(i); };
    o(ctls::optDhirei).onClick = [this](int i) { clickDhirei(i); };
    o(ctls::optPeakHold).onClick = [this](int i) { mark(0, i != img().intPeakHold); };
}

int CfgModel::type() const
{
    return lnk::ampTypeOf(gIntCurCh);
}

typParamImage& CfgModel::img() const
{
    return gTypParamImage;
}

void CfgModel::mark(int row, bool changed) const
{
    if (paintRow)
        paintRow(row, changed);
}

void CfgModel::markText(int row, const QString& box, double imageValue) const
{
    const QString& text = t(box).text;
    mark(row, !(isNumber(text) && number(text) == imageValue));
}

QString CfgModel::numText(double value)
{
    return plat::vbStr(value);
}

bool CfgModel::isNumber(const QString& text)
{
    const QChar decimal = gStrDecimal.isEmpty() ? QLatin1Char('.') : gStrDecimal.at(0);
    return plat::vbIsNumeric(text, decimal);
}

double CfgModel::number(const QString& text)
{
    if (!isNumber(text))
        throw plat::VbError(plat::kErrTypeMismatch, QStringLiteral("Type mismatch"));
    QString plain = text;
    if (!gStrDecimal.isEmpty() && gStrDecimal != QLatin1String("."))
        plain.replace(gStrDecimal.at(0), QLatin1Char('.'));
    return plat::vbVal(plain);
}

void CfgModel::fill(const QString& box, const QString& text)
{
    TextState& b = t(box);
    b.text = text;
    b.backColor = kColorWindow;
    enableBox(box, true);
}

void CfgModel::clearBox(const QString& box)
{
    TextState& b = t(box);
    b.text.clear();
    b.backColor = kColorButtonFace;
    enableBox(box, false);
}

void CfgModel::enableBox(const QString& box, bool on)
{
    t(box).enabled = on;
    for (const QString& n : companions(box))
        c(n).enabled = on;
}

void CfgModel::fillAverageChoices()
{
    static const char* const kAll[] = {"1", "2", "4", "8", "16", "32", "64", "128", "256", "512", "1024", "2048", "4096"};
    cmbResponce_.items.clear();
    cmbResponce_.listIndex = -1;
    const int n = settingsFacts(type()).averageChoices;
    for (int i = 0; i < n; ++i)
        cmbResponce_.items.append(QString::fromLatin1(kAll[i]));
}

bool CfgModel::averageTextListed() const
{
    return cmbResponce_.items.contains(cmbResponce_.text.trimmed());
}

int CfgModel::measureCode() const
{
    const OptionGroup& mm = o(ctls::optmm);
    if (o(ctls::optMeasure).isSelected(0)) {
        for (int r : {3, 2, 1})
            if (mm.isSelected(r))
                return 2 * r;
        return 0;
    }
    for (int r : {3, 2, 1, 0})
        if (mm.isSelected(r))
            return 2 * r + 1;
    return 0;
}

void CfgModel::layout(int page)
{
    switch (page) {
    case TabMeasure: subLayoutTab0(); break;
    case TabJudgeOutput: subLayoutTab1(); break;
    case TabHoldTrigger: subLayoutTab2(); break;
    default: break;
    }
}

std::optional<CheckFailure> CfgModel::check(int page)
{
    switch (page) {
    case TabMeasure: return checkTab0();
    case TabJudgeOutput: return checkTab1();
    case TabHoldTrigger: return checkTab2();
    default: return std::nullopt;
    }
}

bool CfgModel::pageChanged(int page) const
{
    switch (page) {
    case TabMeasure: return changedTab0();
    case TabJudgeOutput: return changedTab1();
    case TabHoldTrigger: return changedTab2();
    default: return false;
    }
}

WritePlan CfgModel::writePlan(int page) const
{
    switch (page) {
    case TabMeasure: return fnkWriteTab0();
    case TabJudgeOutput: return fnkWriteTab1();
    case TabHoldTrigger: return fnkWriteTab2();
    default: return WritePlan{};
    }
}

void CfgModel::store(int page)
{
    switch (page) {
    case TabMeasure: fnkStoreTab0(); break;
    case TabJudgeOutput: fnkStoreTab1(); break;
    case TabHoldTrigger: fnkStoreTab2(); break;
    default: break;
    }
}

std::vector<ListRow> CfgModel::listRows(int page) const
{
    switch (page) {
    case TabMeasure: return rowsTab0();
    case TabJudgeOutput: return rowsTab1();
    case TabHoldTrigger: return rowsTab2();
    default: return {};
    }
}

} // namespace cfgscr
