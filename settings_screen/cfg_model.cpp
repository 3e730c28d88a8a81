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
    pages_.push_back(makeMeasurePage(*this));
    pages_.push_back(makeJudgePage(*this));
    pages_.push_back(makeHoldPage(*this));
}

CfgModel::~CfgModel() = default;


void CfgModel::arrangeFrames()
{
    const int ty = type();
    const FrameArrangement& frames = kFrameArrangement.of(ty);
    const bool other = !settingsFacts(ty).sensingMode;
    const SpecialFrames& special = kSpecialFrames.of(ty);
    auto show = [this](CtlName name, bool on) { c(name).show(on); };
    show(ctls::frmRinia, other && measureGroups(ty) != MeasureGroups::ScaleAndSpan);
    show(ctls::Frame23, measureGroups(ty) == MeasureGroups::ScaleAndSpan);
    show(ctls::Frame12, !other);
    show(ctls::frmComparison, frames.comparison);
    show(ctls::Frame11, !other);
    if (frames.hidesDifferentiation)
        show(ctls::Frame20, false);
    show(ctls::frmSca, !other);
    show(ctls::frmAdmit, !other);
    o(ctls::optEnzan).button(3).show(frames.thickness);
    show(ctls::txtEnzanThick, frames.thickness);
    show(ctls::lblEnzanThickMM, frames.thickness);
    show(ctls::frmSetNum, frames.clampLevel);
    c(ctls::Frame13).height = frames.resetFrameHeight;
    show(ctls::frmOutRinia, frames.outputLinear);
    c(ctls::Frame2).height = settingsFacts(ty).holdFrameHeight;
    o(ctls::optHold).button(6).show(frames.holdChoice6);
    if (triggerForm(ty) == TriggerForm::Directional) {
        show(ctls::frmTriga2, true);
        show(ctls::frmDirTriga, true);
    } else {
        show(ctls::frmTriga, frames.trigger);
    }
    if (triggerForm(ty) != TriggerForm::HoldCodeChoice)
        show(ctls::frmDhirei, frames.delay);
    show(ctls::Frame7, frames.subDisplayIndex);
    show(ctls::frmSubDigE, !frames.subDisplayIndex);
    show(ctls::Frame17, !other);
    if (special.gainTop != 0)
        c(ctls::Frame17).top = special.gainTop;
    if (!special.warning)
        show(ctls::frmZerori, frames.zeroOffset);
    show(ctls::Frame19, other && !special.sensorForm);
    if (other)
        show(ctls::frmSenfor, special.sensorForm);
}

int CfgModel::type() const
{
    return lnk::ampTypeOf(gIntCurCh);
}

typParamImage& CfgModel::img() const
{
    return gTypParamImage;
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

} // namespace cfgscr
