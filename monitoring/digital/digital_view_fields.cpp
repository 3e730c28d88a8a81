// The digital display's keys of the view file, in the order they are written.
#include "monitoring/digital/digital_view_fields.h"

#include "frame/core/messages.h"
#include "lang/message_ids.h"
#include "monitoring/digital/digital_view_globals.h"

int gIntDigMode = 1;
int gIntDigArrange = 0;
std::array<int, kDigCellCount> gAryDigCheck{};
std::array<int, kDigCellCount> gAryDigOut{};
std::array<int, kDigCellCount> gAryDigContents{};
std::array<int, kDigCellCount> gAryDigMethod{};
std::array<QString, kDigCellCount> gAryDigLabel;

namespace {


using Cells = std::array<int, kDigCellCount>;

// A channel, or 0 for an empty cell (a channel the unit lacks is left out where the
// cell is drawn).
cfg::ViewRange channelOrEmpty()
{
    return cfg::choiceOf(0, INT32_MAX, 0);
}

// The first layout: cell 0 shows output 1, cell 1 none, every further cell k output
// k - 1 (1, 0, 1, 2, 3, ...): outputs the sheet offers wherever the configuration lays
// out eight or more.
Cells firstLayoutOutputs()
{
    Cells out;
    for (int n = 0; n < kDigCellCount; ++n)
        out[n] = n - 1;
    out[0] = 1;
    out[1] = 0;
    return out;
}

class DigitalFieldRules final : public cfg::ViewTableRules {
public:
    // Labels the file does not hold (or holds badly) are the language's "Output".
    void afterRead(const QString&, const cfg::ViewFieldsRead& read) const override
    {
        if (!read.held(&gAryDigLabel))
            gAryDigLabel.fill(fncFenwickLoadResString(msg::kOutput));
    }
    // A cell without an output, contents or method is stored as 0.
    void beforeWrite() const override
    {
        for (Cells* cells : {&gAryDigOut, &gAryDigContents, &gAryDigMethod})
            for (int& v : *cells)
                if (v == -1)
                    v = 0;
    }
};

cfg::ViewFieldTable makeTable()
{
    cfg::ViewFieldTable t;
    t.fields = {
        cfg::wholeField("EDIT", "MODE", gIntDigMode, 1, cfg::choiceOf(0, 1, 1)),
        cfg::wholeField("EDIT", "ARRANGE", gIntDigArrange, 0, cfg::choiceOf(0, 2, 0)),
        cfg::listField("EDIT", "CHECK", gAryDigCheck, cfg::choiceOf(0, 1, 1), cfg::everyElement<int, kDigCellCount>(1)),
        cfg::listField("EDIT", "OUT", gAryDigOut, channelOrEmpty(), firstLayoutOutputs()),
        cfg::listField("EDIT", "CONTENTS", gAryDigContents, cfg::everyElement<int, kDigCellCount>(0)),
        cfg::listField("EDIT", "METHOD", gAryDigMethod, cfg::everyElement<int, kDigCellCount>(0)),
        cfg::listField("EDIT", "LABEL", gAryDigLabel),
    };
    static const DigitalFieldRules rules{};
    t.rules = &rules;
    return t;
}

} // namespace

const cfg::ViewFieldTable& mon::digitalViewFields()
{
    static const cfg::ViewFieldTable table = makeTable();
    return table;
}

void mon::resetDigitalViewGlobals()
{
    cfg::resetViewFields(digitalViewFields());
}
