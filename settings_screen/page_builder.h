#pragma once
// What a page needs to lay out its controls in the settings window: a control of each
// kind by its declared name, placed in twips inside its parent (a frame built before, or
// the page's own frame). The window builds the widgets; the page says which and where.
#include "settings_screen/cfg_control_table.h"

#include <QString>
#include <optional>

namespace cfgscr {

class PageBuilder {
public:
    virtual ~PageBuilder() = default;
    virtual void frame(CtlName name, CtlName parent, int l, int t, int w, int h) = 0;
    virtual void label(CtlName name, CtlName parent, int l, int t, int w, int h) = 0;
    virtual void textBox(TxtName name, CtlName parent, int l, int t, int w) = 0;
    virtual void spin(CtlName name, CtlName parent, int l, int t) = 0;
    virtual void button(CtlName name, CtlName parent, int l, int t, int w, int h) = 0;
    // One button for each index the group declares, one below the other, step apart.
    virtual void options(OptName name, CtlName parent, int l, int t, int w, int step) = 0;
    // One button of a group, where the page places it.
    virtual void option(OptName name, int index, CtlName parent, int l, int t, int w, int h) = 0;
    // Hidden from the start; a frame without a border.
    virtual void hide(CtlName name) = 0;
    virtual void hideOption(OptName name, int index) = 0;
    virtual void borderless(CtlName frame) = 0;
    // The caption of one button of a group that the window's texts do not give.
    virtual void optionCaption(OptName name, int index, const QString& caption) = 0;
    // A drop-down list; editable: its text can be typed as well.
    virtual void dropDown(CmbName name, CtlName parent, int l, int t, int w, bool editable) = 0;

    // A caption, a number box with its spin button and a unit, on one line.
    void field(CtlName parent, CtlName caption, TxtName box, CtlName spinButton, CtlName unit, int left, int top, int boxLeft,
               int boxWidth, int unitWidth)
    {
        label(caption, parent, left, top + 30, boxLeft - left - 60, 255);
        textBox(box, parent, boxLeft, top, boxWidth);
        spin(spinButton, parent, boxLeft + boxWidth, top);
        label(unit, parent, boxLeft + boxWidth + 300, top + 30, unitWidth, 255);
    }

    // A frame holding one option group, its buttons at the frame's insets.
    void framedOptions(CtlName name, CtlName parent, int l, int t, int w, int h, OptName group, int groupWidth)
    {
        frame(name, parent, l, t, w, h);
        options(group, name, kFrameInsetLeft, kFrameInsetTop, groupWidth, kOptionStep);
    }

    // A frame holding a number box at its insets, the box's spin button right of it and,
    // where the frame has one, the unit after the spin button.
    void framedNumber(CtlName name, CtlName parent, int l, int t, int w, int h, TxtName box, int boxWidth,
                      CtlName spinButton, std::optional<CtlName> unit = std::nullopt, int unitWidth = 0)
    {
        frame(name, parent, l, t, w, h);
        const int boxTop = kFrameInsetTop + 30;
        textBox(box, name, kFrameInsetLeft, boxTop, boxWidth);
        spin(spinButton, name, kFrameInsetLeft + boxWidth, boxTop);
        if (unit)
            label(*unit, name, kFrameInsetLeft + boxWidth + 360, boxTop + 30, unitWidth, 255);
    }

    // Where a frame's content starts, and the step between the buttons of a group.
    static constexpr int kFrameInsetLeft = 240;
    static constexpr int kFrameInsetTop = 300;
    static constexpr int kOptionStep = 270;
};

// The hold page's design widths, which the window's fitting of the hold choices keeps:
// the hold frame, a column of hold choices and the trigger frames beside them.
constexpr int kHoldFrameWidth = 3480;
constexpr int kHoldColumnWidth = 1580;
constexpr int kTriggerFrameWidth = 4680;

} // namespace cfgscr
