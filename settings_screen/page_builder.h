#pragma once
// What a page needs to lay out its controls in the settings window: a control of each
// kind by its declared name, placed in twips inside its parent (a frame built before, or
// the page's own frame). The window builds the widgets; the page says which and where.
#include "settings_screen/cfg_control_table.h"

#include <QString>

namespace cfgscr {

class PageBuilder {
public:
    virtual ~PageBuilder() = default;
    // A frame on the page's own frame.
    virtual void frame(CtlName name, int page, int l, int t, int w, int h) = 0;
    virtual void label(CtlName name, CtlName parent, int l, int t, int w, int h) = 0;
    virtual void textBox(TxtName name, CtlName parent, int l, int t, int w) = 0;
    virtual void spin(CtlName name, CtlName parent, int l, int t) = 0;
    virtual void button(CtlName name, CtlName parent, int l, int t, int w, int h) = 0;
    // One button for each index the group declares, one below the other, step apart.
    virtual void options(OptName name, CtlName parent, int l, int t, int w, int step) = 0;
    // The caption of one button of a group that the window's texts do not give.
    virtual void optionCaption(OptName name, int index, const QString& caption) = 0;
    virtual void dropDown(CmbName name, CtlName parent, int l, int t, int w) = 0;
};

} // namespace cfgscr
