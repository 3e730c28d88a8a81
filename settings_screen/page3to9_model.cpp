/*
 * Keeps the controls of pages 3 to 9, except their page frames, and builds the seven page objects
 * over them. It gives those pages shared helpers that read the current channel's amplifier type,
 * its sub-type and the global parameter image.
 */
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
    // Pushed in page order 3 to 9, because page(number) indexes pages_ by number minus TabScaling;
    // reordering these would hand out the wrong page.
    pages_.push_back(makeScalingPage(*this));
    pages_.push_back(makeMonitorFocusPage(*this));
    pages_.push_back(makeDisplayPage(*this));
    pages_.push_back(makeSpecialPage(*this));
    pages_.push_back(makeInitializePage(*this));
    pages_.push_back(makeDistancePage(*this));
    pages_.push_back(makeBankPage(*this));
}

OtherPagesModel::~OtherPagesModel() = default;




int OtherPagesModel::type() const
{
    return lnk::ampTypeOf(gIntCurCh);
}

int OtherPagesModel::subType() const
{
    const auto ch = static_cast<size_t>(gIntCurCh);
    // A channel past the end of gAryAmpSubType gives sub-type 0, and so does a negative one, since
    // its size_t cast fails the bound.
    return ch < gAryAmpSubType.size() ? gAryAmpSubType[ch] : 0;
}

typParamImage& OtherPagesModel::img() const
{
    return gTypParamImage;
}

void OtherPagesModel::markOption(int row, double imageValue, int index) const
{
    // Example: image value 2 with index 2 clicked leaves the row unmarked, while index 1 marks it.
    mark(row, imageValue != index);
}

void OtherPagesModel::fillBox(const QString& box, const QString& text, bool on)
{
    TextState& b = t(box);
    b.text = on ? text : QString();
    b.enable(on);
    b.backColor = on ? kColorWindow : kColorButtonFace;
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
        // The box shows the restore text at once; an empty failure passes through unchanged.
        t(failure->field).text = text;
    }
    return failure;
}

} // namespace cfgscr
