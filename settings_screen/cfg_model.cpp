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
    // Page frames and their buttons.
    for (int i = 0; i < kPageCount; ++i) {
        addCtl(qPrintable(QStringLiteral("fraSettei(%1)").arg(i)));
        addCtl(qPrintable(QStringLiteral("cmdSettei(%1)").arg(i)));
        addCtl(qPrintable(QStringLiteral("cmdCancel(%1)").arg(i)));
    }
    // Page 0.
    for (const char* n : {"Frame12", "frmSca", "frmMeasure", "frmRange", "frmAdmit", "cmdSet(0)", "cmdSet(1)",
                          "Frame11", "Frame20", "Frame27", "frmComparison", "Frame5", "Frame23", "Frame26",
                          "Frame1", "fraMeasTime", "fraStandard", "frmRinia", "cmdBegin", "cmdRiniamode",
                          "lblAnnotation", "lblResponceMs", "Label5"})
        addCtl(n);
    addText("txtBibun", {"lblBibun", "updBibun"});
    addText("txtBibun2", {"lblBibun2", "updBibun2"});
    addText("txtCutters", {"lblCutters", "updCutters"});
    addText("txtCutters2", {"lblCutters2", "updCutters2"});
    addText("txtEnzanThick", {"updEnzanThick", "lblEnzanThickMM"});
    addText("txtSpan", {"updSpan"});
    addText("txtMeasTime", {"updMeasTime", "lblMeasTime"});
    addOption("optHantei", {0, 1});
    addOption("optMeasure", {0, 1});
    addOption("optmm", {0, 1, 2, 3});
    addOption("optBibun", {0, 1});
    addOption("optBibun2", {0, 1, 2});
    addOption("optHikaku", {0, 1, 2});
    addOption("optComparison", {0, 1});
    addOption("optEnzan", {0, 1, 2, 3});
    addOption("optScale", {0, 1});
    addOption("optStandard", {0, 1, 2});
    // Page 1.
    for (const char* n : {"Frame3", "Frame4", "Frame13", "frmSetNum", "fraThreshSel", "frmOutRinia", "cmdOutRinia",
                          "cmdHisuAuto", "lblHisu"})
        addCtl(n);
    addText("txtTime", {"lblTime", "updTime", "lblTimemm"});
    addText("txtHisu", {"updHisu"});
    addText("txtSetNum", {"updSetNum", "lblSetNum"});
    addOption("optTimersel", {0, 1, 2, 3});
    addOption("optHisokutei", {0, 1});
    addOption("optSetNum", {0, 1});
    addOption("optThreshSel", {0, 1, 2});
    // Page 2.
    for (const char* n : {"Frame2", "frmTriga", "frmTriga2", "frmDirTriga", "frmDhirei", "fraPeakHold"})
        addCtl(n);
    addText("txtSelftrg", {"lblSelftrg", "updSelftrig", "lblSelftrgmm"});
    addText("txtTriga", {"lblTriga", "UpTriga", "lblTrigaTan"});
    addText("txtSelfTrigHis", {"lblSelfTrigHis", "updSelfTrigHis", "lblSelfTrigHisMM"});
    addText("txtDirTriga_High", {"lblDirTriga_High", "UpDirTriga_High", "lblDirTrigaTan_High"});
    addText("txtDirTriga_Low", {"lblDirTriga_Low", "UpDirTriga_Low", "lblDirTrigaTan_Low"});
    addText("txtDhireiTime", {"lblDhireiTime", "UplDhireiTime", "lblDhireiTimeTan"});
    addText("txtDhireiSumple", {"lblDhireiSumple", "UplDhireiSumple", "lblDhireiSumpleTan"});
    addOption("optHold", {0, 1, 2, 3, 4, 5, 6, 7});
    addOption("optTriga", {0, 1, 2});
    addOption("optTriga2", {0, 1, 2});
    addOption("optDirTriga", {0, 1, 2});
    addOption("optDhirei", {0, 1});
    addOption("optPeakHold", {0, 1});
    // Frames of later pages that the read-back arranges by type.
    for (const char* n : {"Frame7", "frmSubDigE", "Frame17", "frmZerori", "Frame19", "frmSenfor"})
        addCtl(n);
    wireClicks();
}

void CfgModel::arrangeFrames()
{
    const int ty = type();
    const bool t0 = kDisplacementPages.of(ty);
    const bool other = !settingsFacts(ty).sensingMode;
    const SpecialFrames& special = kSpecialFrames.of(ty);
    auto show = [this](const char* name, bool on) { c(QString::fromLatin1(name)).show(on); };
    show("frmRinia", other && !kScaleAndSpan.of(ty));
    show("Frame23", kScaleAndSpan.of(ty));
    show("Frame12", !other);
    show("frmComparison", !t0);
    show("Frame11", !other);
    if (t0)
        show("Frame20", false);
    show("frmSca", !other);
    show("frmAdmit", !other);
    o(QStringLiteral("optEnzan")).button(3).show(!t0);
    show("txtEnzanThick", !t0);
    show("lblEnzanThickMM", !t0);
    show("frmSetNum", !t0);
    c(QStringLiteral("Frame13")).height = t0 ? kResetFrameHeightType0 : 1215;
    show("frmOutRinia", !t0);
    c(QStringLiteral("Frame2")).height = settingsFacts(ty).holdFrameHeight;
    o(QStringLiteral("optHold")).button(6).show(t0);
    if (!kDirectionalTrigger.of(ty))
        show("frmTriga", !t0);
    if (kDirectionalTrigger.of(ty)) {
        show("frmTriga2", true);
        show("frmDirTriga", true);
    }
    if (!kTriggerOnHoldCode.of(ty))
        show("frmDhirei", !t0);
    show("Frame7", t0);
    show("frmSubDigE", !t0);
    show("Frame17", !other);
    if (special.gainTop != 0)
        c(QStringLiteral("Frame17")).top = special.gainTop;
    if (!special.warning)
        show("frmZerori", !t0);
    show("Frame19", other && !special.sensorForm);
    if (other)
        show("frmSenfor", special.sensorForm);
}

void CfgModel::addCtl(const char* name)
{
    ctls_.emplace(QString::fromLatin1(name), CtlState{});
}

void CfgModel::addText(const char* name, std::initializer_list<const char*> companions)
{
    texts_.emplace(QString::fromLatin1(name), TextState{});
    std::vector<QString>& list = companions_[QString::fromLatin1(name)];
    for (const char* c : companions) {
        addCtl(c);
        list.push_back(QString::fromLatin1(c));
    }
}

void CfgModel::addOption(const char* name, std::initializer_list<int> indexes)
{
    options_.emplace(QString::fromLatin1(name), OptionGroup(indexes));
}

void CfgModel::wireClicks()
{
    o(QStringLiteral("optHantei")).onClick = [this](int i) { clickHantei(i); };
    o(QStringLiteral("optMeasure")).onClick = [this](int) { clickMeasure(); };
    o(QStringLiteral("optmm")).onClick = [this](int) { clickMeasure(); };
    o(QStringLiteral("optBibun")).onClick = [this](int i) { clickBibun(i); };
    o(QStringLiteral("optComparison")).onClick = [this](int i) { clickComparison(i); };
    o(QStringLiteral("optBibun2")).onClick = [this](int i) { clickBibun2(i); };
    o(QStringLiteral("optHikaku")).onClick = [this](int i) { clickHikaku(i); };
    o(QStringLiteral("optEnzan")).onClick = [this](int i) { clickEnzan(i); };
    o(QStringLiteral("optScale")).onClick = [this](int i) { mark(0, i != img().lngScaleTurnOver); };
    o(QStringLiteral("optStandard")).onClick = [this](int i) { mark(2, i != img().intCleanStandard); };
    o(QStringLiteral("optTimersel")).onClick = [this](int i) { clickTimersel(i); };
    o(QStringLiteral("optHisokutei")).onClick = [this](int i) { clickHisokutei(i); };
    o(QStringLiteral("optSetNum")).onClick = [this](int i) { clickSetNum(i); };
    o(QStringLiteral("optThreshSel")).onClick = [this](int i) { mark(0, i != img().intThreshSelect); };
    o(QStringLiteral("optHold")).onClick = [this](int i) { clickHold(i); };
    o(QStringLiteral("optTriga")).onClick = [this](int i) { clickTriga(i); };
    o(QStringLiteral("optTriga2")).onClick = [this](int i) { clickTriga2(i); };
    o(QStringLiteral("optDirTriga")).onClick = [this](int i) { clickDirTriga(i); };
    o(QStringLiteral("optDhirei")).onClick = [this](int i) { clickDhirei(i); };
    o(QStringLiteral("optPeakHold")).onClick = [this](int i) { mark(0, i != img().intPeakHold); };
}

namespace {
template <typename Map>
auto& find(Map& map, const QString& name, const char* kind)
{
    auto it = map.find(name);
    if (it == map.end())
        throw std::logic_error(std::string("settings window has no ") + kind + " " + name.toStdString());
    return it->second;
}
} // namespace

CtlState& CfgModel::c(const QString& name)
{
    auto it = texts_.find(name);
    if (it != texts_.end())
        return it->second;
    return find(ctls_, name, "control");
}
const CtlState& CfgModel::c(const QString& name) const
{
    return const_cast<CfgModel*>(this)->c(name);
}
TextState& CfgModel::t(const QString& name)
{
    return find(texts_, name, "text box");
}
const TextState& CfgModel::t(const QString& name) const
{
    return const_cast<CfgModel*>(this)->t(name);
}
OptionGroup& CfgModel::o(const QString& name)
{
    return find(options_, name, "option array");
}
const OptionGroup& CfgModel::o(const QString& name) const
{
    return const_cast<CfgModel*>(this)->o(name);
}

QStringList CfgModel::ctlNames() const
{
    QStringList out;
    for (const auto& [n, s] : ctls_)
        out.append(n);
    return out;
}
QStringList CfgModel::textNames() const
{
    QStringList out;
    for (const auto& [n, s] : texts_)
        out.append(n);
    return out;
}
QStringList CfgModel::optionNames() const
{
    QStringList out;
    for (const auto& [n, s] : options_)
        out.append(n);
    return out;
}

int CfgModel::type() const
{
    return ampTypeOf(gIntCurCh);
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
    for (const QString& n : companions_.at(box))
        ctls_.at(n).enabled = on;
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
    const OptionGroup& mm = o(QStringLiteral("optmm"));
    if (o(QStringLiteral("optMeasure")).isSelected(0)) {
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
    case TabMeasure: layoutTab0(); break;
    case TabJudgeOutput: layoutTab1(); break;
    case TabHoldTrigger: layoutTab2(); break;
    default: break;
    }
}

std::optional<CheckFailure> CfgModel::check(int page)
{
    switch (page) {
    case TabMeasure: return checkTab0();
    case TabJudgeOutput: return checkTab1();
    case TabHoldTrigger: return checkTab2();
    default: return checkOtherPage ? checkOtherPage(page) : std::nullopt;
    }
}

bool CfgModel::pageChanged(int page) const
{
    switch (page) {
    case TabMeasure: return changedTab0();
    case TabJudgeOutput: return changedTab1();
    case TabHoldTrigger: return changedTab2();
    default: return otherPageChanged ? otherPageChanged(page) : false;
    }
}

WritePlan CfgModel::writePlan(int page) const
{
    switch (page) {
    case TabMeasure: return planTab0();
    case TabJudgeOutput: return planTab1();
    case TabHoldTrigger: return planTab2();
    default: return WritePlan{};
    }
}

void CfgModel::store(int page)
{
    switch (page) {
    case TabMeasure: storeTab0(); break;
    case TabJudgeOutput: storeTab1(); break;
    case TabHoldTrigger: storeTab2(); break;
    default: break;
    }
}

std::vector<ListRow> CfgModel::listRows(int page) const
{
    switch (page) {
    case TabMeasure: return rowsTab0();
    case TabJudgeOutput: return rowsTab1();
    case TabHoldTrigger: return rowsTab2();
    default: return otherPageRows ? otherPageRows(page) : std::vector<ListRow>{};
    }
}

} // namespace cfgscr
