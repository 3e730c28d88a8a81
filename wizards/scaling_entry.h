#pragma once
// The first two steps of the scaling wizard without their windows: the entry (switch an
// existing scaling on or off, or start a new setting) and the mode choice (arbitrary
// input, quick inverse, or actual measurement), with the commands each sends.
#include "link/wizard_reads.h"
#include "wizards/scaling_common.h"

#include <optional>

namespace wiz {

// Where the wizard goes when a window closes.
enum class ScalingStep { Entry, ModeChoice, Arbitrary, FirstPoint, SecondPoint, Done };

// What a button of a scaling window leads to: messages to show (in order), then either
// the window stays open or it closes and the wizard goes on with next.
struct StepOutcome {
    std::vector<WizardMessage> messages;
    bool close = false;
    ScalingStep next = ScalingStep::Done;
};
// The window closes and the wizard goes on at next, showing the messages first.
inline StepOutcome closeTo(ScalingStep next, std::vector<WizardMessage> messages = {})
{
    return {std::move(messages), true, next};
}

// Options of the entry window.
enum EntryOption : int { EntryNewSetting = 0, EntryScalingOn = 1, EntryScalingOff = 2 };

class ScalingEntry {
public:
    ScalingEntry(lnk::WizardReads& access, ScalingHost& host) : access_(access), host_(&host) {}

    // Re-reads the channel; fills the choices and (after the measure group) the grid.
    void load();

    bool loaded() const { return loaded_; }                // the re-read succeeded
    std::optional<int> selected() const { return selected_; }
    bool optionEnabled(int option) const;
    const std::vector<GridRow>& rows() const { return rows_; }
    // The row painted for a selection, -1 for none (type 6); yellow when the selection
    // would change the scaling state.
    int scalingRow() const { return scalingFlagRow(access_.image()); }
    // The state of the amplifier system the step reads (its current channel's type).
    const lnk::SystemImage& image() const { return access_.image(); }
    RowPaint scalingRowPaint(int option) const;

    // OK with the option selected (none: nothing happens).
    StepOutcome ok(std::optional<int> option);

private:
    StepOutcome switchScaling(int16_t flag);

    lnk::WizardReads& access_;
    ScalingHost* host_;
    bool loaded_ = false;
    std::optional<int> selected_;
    bool onEnabled_ = true;
    bool offEnabled_ = true;
    std::vector<GridRow> rows_;
};

// Options of the mode-choice window.
enum ModeOption : int { ModeActualMeasurement = 0, ModeArbitraryInput = 1, ModeQuickInverse = 2 };

class ScalingModeChoice {
public:
    ScalingModeChoice(lnk::WizardReads& access, ScalingHost& host) : access_(access), host_(&host) {}

    // Reads the zero-reset level while scaling is off; fills the grid unless that read
    // was refused; decides whether Quick Inverse is offered.
    void load();

    int selected() const { return ModeArbitraryInput; }   // preselected
    bool gridFilled() const { return gridFilled_; }
    const std::vector<GridRow>& rows() const { return rows_; }
    // Quick Inverse is offered only for a channel whose scaling is off and whose zero
    // reset level reads 0, never for type 4.
    bool quickInverseEnabled() const { return quickInverse_; }

    StepOutcome ok(int option);

private:
    StepOutcome readArbitraryPoints();
    StepOutcome quickInverse();
    static StepOutcome failure();

    lnk::WizardReads& access_;
    ScalingHost* host_;
    bool gridFilled_ = false;
    bool quickInverse_ = false;
    std::vector<GridRow> rows_;
};

} // namespace wiz
