// The page builder's placement helpers: a frame and what it holds, at the frame's insets,
// created in the order the keyboard walks them (the creation order is the tab order).
#include "settings_screen/page_builder.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace cfgscr;

// Notes every call as "kind name parent left top width height".
class RecordingBuilder : public PageBuilder {
public:
    // One string per builder call, in call order, so comparing the whole list checks the positions
    // and the creation order, which is the tab order.
    QStringList calls;

    void frame(CtlName name, CtlName parent, int l, int t, int w, int h) override
    {
        note("frame", name.name, parent.name, {l, t, w, h});
    }
    void label(CtlName name, CtlName parent, int l, int t, int w, int h) override
    {
        note("label", name.name, parent.name, {l, t, w, h});
    }
    void textBox(TxtName name, CtlName parent, int l, int t, int w) override
    {
        note("textBox", name.name, parent.name, {l, t, w});
    }
    void spin(CtlName name, CtlName parent, int l, int t) override { note("spin", name.name, parent.name, {l, t}); }
    void button(CtlName name, CtlName parent, int l, int t, int w, int h) override
    {
        note("button", name.name, parent.name, {l, t, w, h});
    }
    void options(OptName name, CtlName parent, int l, int t, int w, int step) override
    {
        note("options", name.name, parent.name, {l, t, w, step});
    }
    void option(OptName name, int index, CtlName parent, int l, int t, int w, int h) override
    {
        note("option", name.name, parent.name, {index, l, t, w, h});
    }
    void hide(CtlName name) override { note("hide", name.name, "", {}); }
    void hideOption(OptName name, int index) override { note("hideOption", name.name, "", {index}); }
    void borderless(CtlName frame) override { note("borderless", frame.name, "", {}); }
    // Written directly rather than through note, because the caption is text and not a number.
    void optionCaption(OptName name, int index, const QString& caption) override
    {
        calls << QStringLiteral("optionCaption %1 %2 %3").arg(QLatin1String(name.name)).arg(index).arg(caption);
    }
    void dropDown(CmbName name, CtlName parent, int l, int t, int w, bool editable) override
    {
        // editable is recorded as 1 or 0, so it fits the list of numbers.
        note("dropDown", name.name, parent.name, {l, t, w, editable ? 1 : 0});
    }

private:
    // Joins the kind, the name, the parent and the numbers with single spaces. An empty parent
    // still takes its place, so hide of Frame6 records "hide Frame6 " with a trailing space.
    void note(const char* kind, const char* name, const char* parent, std::initializer_list<int> numbers)
    {
        QStringList parts{QLatin1String(kind), QLatin1String(name), QLatin1String(parent)};
        for (int n : numbers)
            parts << QString::number(n);
        calls << parts.join(QLatin1Char(' '));
    }
};

// The frame sits at its own coordinates, and its contents start at the inset left 240. Options
// begin at top 300 and pass on the width and step. A number's text box sits at top 330, its spin
// at 240 plus the box width (1000 gives 1240), and a unit label 360 further right (1600) at top
// 360, with height 255.
TEST(PageBuilder, FramedControlsSitAtTheFrameInsets)
{
    const struct {
        const char* name;
        std::function<void(PageBuilder&)> place;
        QStringList calls;
    } cases[] = {
        {"option group",
         [](PageBuilder& b) { b.framedOptions(ctls::Frame14, ctls::fraSettei_6, 120, 1140, 3600, 900, ctls::optZeroset, 3200); },
         {"frame Frame14 fraSettei(6) 120 1140 3600 900", "options optZeroset Frame14 240 300 3200 270"}},
        {"number with its unit",
         [](PageBuilder& b) {
             // The unit's label width comes last. The case below leaves it out, and then no label
             // call is made.
             b.framedNumber(ctls::fraHPowerTime, ctls::fraSettei_8, 5880, 120, 2900, 800, ctls::txtHPowerTime, 1000,
                            ctls::updHPowerTime, ctls::lblHPowerTime, 1200);
         },
         {"frame fraHPowerTime fraSettei(8) 5880 120 2900 800", "textBox txtHPowerTime fraHPowerTime 240 330 1000",
          "spin updHPowerTime fraHPowerTime 1240 330", "label lblHPowerTime fraHPowerTime 1600 360 1200 255"}},
        {"number without a unit",
         [](PageBuilder& b) {
             // Here the text box is 1200 wide, so the spin moves to 240 + 1200 = 1440.
             b.framedNumber(ctls::frmAreaSize, ctls::fraSettei_8, 3000, 1080, 3900, 800, ctls::txtAreaSize, 1200,
                            ctls::UpAreaSize);
         },
         {"frame frmAreaSize fraSettei(8) 3000 1080 3900 800", "textBox txtAreaSize frmAreaSize 240 330 1200",
          "spin UpAreaSize frmAreaSize 1440 330"}},
    };
    // A new recorder for each case, so the calls of earlier cases don't carry over into the
    // comparison.
    for (const auto& c : cases) {
        RecordingBuilder b;
        c.place(b);
        EXPECT_EQ(b.calls, c.calls) << c.name;
    }
}

} // namespace
