#pragma once
// What the digital display shows differently by amplifier type: how a value's
// judgement is coloured (the air-particle amplifier judges counts that reach levels),
// which entry of the unit list its values are in, and whether a bar cell is a
// displacement scale with a position marker instead of the logarithmic bar.
namespace digital {

struct TypeFacts {
    bool particleCounts = false;   // counts: plain numbers and the level colour map
    int unitEntry = 0;             // entry of the configuration's unit list
    bool positionBar = false;      // bar cell: -10..10 scale with a marker; the colour
                                   // chart's stripes diverge around 0 on the same scale
};

// The facts of a channel's amplifier type (0..6); a type outside gives those of type 0.
const TypeFacts& typeFacts(int ampType);

} // namespace digital
