/*
 * Keeps the state of every settings control once, under its name, and builds the ten page objects
 * over it in tab order. The type, sub-type and parameter image are those of the current channel,
 * reached through the settings access. The other methods are helpers the pages share: filling and
 * emptying boxes together with their companion controls, marking Current Settings rows changed
 * against image values, captions for list rows, and the measure code from the option buttons.
 */
#include "settings_screen/cfg_model.h"

#include "frame/core/globals_text.h"
#include "frame/core/startup_globals.h"
#include "link/amp_catalogue.h"
#include "link/system_image.h"
#include "platform/vb_error.h"
#include "platform/vb_number.h"
#include "settings_screen/amp_type_facts.h"
#include "settings_screen/type_columns.h"

#include <stdexcept>

namespace cfgscr {

CfgModel::CfgModel(lnk::SettingsAccess& access, PageHost* host) : PageControls(host), access_(access)
{
    // Every control of the ten pages, each once (the page frames are the window's).
    for (const ControlRow& row : controlRows())
        if (!QLatin1String(row.name).startsWith(QLatin1String("fraSettei(")))
            add(row);
    // The push order gives the page numbers: page(number) indexes this vector, so entry k must be
    // the page of tab value k.
    pages_.push_back(makeMeasurePage(*this));
    pages_.push_back(makeJudgePage(*this));
    pages_.push_back(makeHoldPage(*this));
    pages_.push_back(makeScalingPage(*this));
    pages_.push_back(makeMonitorFocusPage(*this));
    pages_.push_back(makeDisplayPage(*this));
    pages_.push_back(makeSpecialPage(*this));
    pages_.push_back(makeInitializePage(*this));
    pages_.push_back(makeDistancePage(*this));
    pages_.push_back(makeBankPage(*this));
}

CfgModel::~CfgModel() = default;

void CfgModel::arrangeFrames()
{
    for (const auto& page : pages_)
        page->arrange();
}

int CfgModel::type() const
{
    return access_.image().ampTypeOf(access_.image().gIntCurCh);
}

int CfgModel::subType() const
{
    const auto ch = static_cast<size_t>(access_.image().gIntCurCh);
    // A channel beyond the sub-type table gives sub-type 0 rather than an out-of-range read.
    return ch < gAryAmpSubType.size() ? gAryAmpSubType[ch] : 0;
}

typParamImage& CfgModel::img() const
{
    return access_.image().gTypParamImage;
}

void CfgModel::markText(int row, const QString& box, double imageValue) const
{
    const QString& text = t(box).text;
    // isNumber is checked first so that number, which throws for a non-number, is never reached;
    // "abc" marks the row changed, and "5" against 5.0 leaves it unchanged.
    mark(row, !(isNumber(text) && number(text) == imageValue));
}

// Rows of the Current Settings list from the controls.
QString CfgModel::caption(const QString& name) const
{
    const qsizetype open = name.indexOf(QLatin1Char('('));
    if (open > 0 && optionNames().contains(name.left(open))) {
        // For "optBibun2(1)" open is 9, so mid(10, 12 - 9 - 2) takes "1" and the index is 1; a
        // group without that button gives an empty caption.
        const int index = name.mid(open + 1, name.size() - open - 2).toInt();
        const OptionGroup& g = o(name.left(open));
        return g.hasIndex(index) ? g.button(index).caption : QString();
    }
    return c(name).caption;
}

ListRow CfgModel::optionRow(long nameId, const QString& group, double value) const
{
    return cfgscr::optionRow(text(nameId), o(group), value);
}

ListRow CfgModel::numberRow(long nameId, double value, const QString& unitLabel, const QString& box) const
{
    return cfgscr::numberRow(text(nameId), value, caption(unitLabel), t(box).text);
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
    // The box's companion controls are enabled and disabled together with it.
    for (const QString& n : companions(box))
        c(n).enabled = on;
}

void CfgModel::fillAverageChoices()
{
    static const char* const kAll[] = {"1", "2", "4", "8", "16", "32", "64", "128", "256", "512", "1024", "2048", "4096"};
    // The list starts with no choice; with averageChoices 4 it holds "1", "2", "4" and "8".
    cmbResponce_.items.clear();
    cmbResponce_.listIndex = -1;
    const int n = settingsFacts(type()).averageChoices;
    for (int i = 0; i < n; ++i)
        cmbResponce_.items.append(QString::fromLatin1(kAll[i]));
}

bool CfgModel::averageTextListed() const
{
    // Surrounding blanks are ignored, so " 16 " counts as listed.
    return cmbResponce_.items.contains(cmbResponce_.text.trimmed());
}

int CfgModel::measureCode() const
{
    const OptionGroup& mm = o(ctls::optmm);
    // With measure button 0 chosen the code is even (2r); otherwise it is odd (2r + 1). The
    // highest selected range button wins: measure 1 with range 2 gives 5, and nothing selected
    // gives 0.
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

void CfgModel::markOption(int row, double imageValue, int index) const
{
    mark(row, imageValue != index);
}

void CfgModel::fillBox(const QString& box, const QString& text, bool on)
{
    TextState& b = t(box);
    // Unlike fill, switching the box off also empties its text.
    b.text = on ? text : QString();
    b.enable(on);
    b.backColor = on ? kColorWindow : kColorButtonFace;
}

bool CfgModel::framedOptionsDiffer(std::initializer_list<FramedOption> tests) const
{
    // Only groups whose frame is visible are compared; after the first difference the
    // short-circuit skips the remaining comparisons.
    bool changed = false;
    for (const FramedOption& test : tests)
        if (c(test.frame).visible)
            changed = changed || optionDiffers(o(test.group), test.value);
    return changed;
}

std::optional<CheckFailure> CfgModel::restoring(std::optional<CheckFailure> failure, const QString& text)
{
    // An empty failure passes through unchanged; otherwise the field takes the text back at once
    // and the failure records it.
    if (failure) {
        failure->restore = true;
        failure->restoreText = text;
        t(failure->field).text = text;
    }
    return failure;
}

} // namespace cfgscr
