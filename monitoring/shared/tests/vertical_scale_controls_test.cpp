// The vertical-scale controls as each window makes them: their names, captions and places
// from the window's layout, the two values framed and aligned as it asks, each up/down
// button spoken by its caption, and the tab order scale, centre, input.
#include "monitoring/shared/vertical_scale_controls.h"

#include "platform/controls/command_button.h"
#include "platform/controls/label.h"
#include "platform/controls/up_down_button.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Both cases share one layout; only the framing and the two alignments differ.
mon::VerticalScaleLayout layoutOf(bool framed, int heightAlignment, int centreAlignment)
{
    mon::VerticalScaleLayout l;
    l.heightCaption = {4, 2, 160, 16};
    l.height = {4, 18, 110, 22};
    l.heightButton = {118, 18, 20, 22};
    l.centreCaption = {4, 44, 160, 16};
    l.centre = {4, 60, 110, 22};
    l.centreButton = {118, 60, 20, 22};
    l.input = {112, 88, 56, 24};
    l.inputCaption = QStringLiteral("Offset INPUT");
    l.framedValues = framed;
    // An alignment of -1 leaves a label's own alignment, which reads back as 0 below.
    l.heightAlignment = heightAlignment;
    l.centreAlignment = centreAlignment;
    return l;
}

TEST(VerticalScaleControls, EachWindowGetsTheSameControlsInItsOwnLayout)
{
    // Each case gives the border and alignments the two value labels must end with: framed gives
    // border 1, plain gives 0.
    const struct {
        const char* name;
        mon::VerticalScaleLayout layout;
        int border;
        int heightAlignment;
        int centreAlignment;
    } cases[] = {
        {"framed, scale centred", layoutOf(true, 2, 1), 1, 2, 1},
        {"plain, the labels' own alignment", layoutOf(false, -1, -1), 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh parent, so its focus chain holds only this case's controls.
        QWidget parent;
        mon::VerticalScaleControls v;
        mon::makeVerticalScaleControls(v, &parent, c.layout);

        const struct {
            QWidget* control;
            const char* name;
            QRect place;
        } controls[] = {
            {v.lblHeightT, "lblHeightT", c.layout.heightCaption}, {v.lblHeight, "lblHeight", c.layout.height},
            {v.updHeight, "updHeight", c.layout.heightButton},    {v.lblOffsetT, "lblOffsetT", c.layout.centreCaption},
            {v.lbl_Offset, "lbl_Offset", c.layout.centre},       {v.updOffset, "updOffset", c.layout.centreButton},
            {v.cmd_Offset, "cmd_Offset", c.layout.input},
        };
        for (const auto& k : controls) {
            ASSERT_NE(k.control, nullptr) << k.name;
            EXPECT_EQ(k.control->objectName(), QLatin1String(k.name));
            EXPECT_EQ(k.control->parentWidget(), &parent) << k.name;
            // Each control must sit exactly at the rectangle its layout entry gives and belong to
            // the given parent.
            EXPECT_EQ(k.control->geometry(), k.place) << k.name;
        }
        EXPECT_EQ(v.lblHeightT->text(), QStringLiteral("Vertical Scale"));
        EXPECT_EQ(v.lblOffsetT->text(), QStringLiteral("Center Point"));
        EXPECT_EQ(v.cmd_Offset->text(), c.layout.inputCaption);
        EXPECT_EQ(v.lblHeight->borderStyle(), c.border);
        EXPECT_EQ(v.lbl_Offset->borderStyle(), c.border);
        EXPECT_EQ(v.lblHeight->alignment(), c.heightAlignment);
        EXPECT_EQ(v.lbl_Offset->alignment(), c.centreAlignment);
        // Each up/down button is spoken by the caption of its own value.
        EXPECT_EQ(v.updHeight->spokenBy(), v.lblHeightT);
        EXPECT_EQ(v.updOffset->spokenBy(), v.lblOffsetT);
        // The keyboard goes from the scale's button to the centre's, then to the input.
        const QWidgetList order = {v.updHeight, v.updOffset, v.cmd_Offset};
        QWidgetList chain;
        // Walks the parent's focus chain once round and keeps the three buttons in the order met;
        // it stops on returning to the parent.
        for (QWidget* w = parent.nextInFocusChain(); w != &parent; w = w->nextInFocusChain())
            if (order.contains(w))
                chain << w;
        EXPECT_EQ(chain, order);
    }
}

} // namespace
