#pragma once
// Actual-measurement scaling without its windows: the live reading of the measured
// value, the first and second point with their write sequences, and the check of the
// scaling value dialog.
#include "link/link_types.h"
#include "link/param_record.h"
#include "wizards/scaling_entry.h"

namespace lnk {
class WizardReads;
} // namespace lnk

namespace wiz {

// One tick of a live-value timer: the value read, limited to what five digits show and
// divided by the factor. A failed read halts the monitor through the host (the timer is
// to stop).
struct LiveReading {
    bool ok = false;
    double shown = 0;
};
LiveReading readLiveValue(lnk::WizardReads& reads, ScalingHost& host, double factor);

// What the first-point window hands to the second one and keeps after it closed.
struct MeasureSession {
    double firstValue = 0;    // B1 in shown units (dblSk_N1)
    double secondValue = 0;   // the proposed B2 in shown units (dblSk_N2)
};

// Targets of the scaling value dialog.
enum class ValueTarget { FirstPoint, SecondPoint };

// The check of the value dialog's OK. Accepted: the image takes the value's decimal code
// and factor, value holds the number.
struct ValueCheck {
    std::optional<WizardMessage> message;   // set when refused
    double value = 0;
};
ValueCheck checkScalingValue(typParamImage& image, ValueTarget target, const QString& text);

class FirstPointScaling {
public:
    FirstPointScaling(lnk::WizardReads& access, MeasureSession& session) : access_(access), session_(session) {}

    // Opening: codes from the display range, C027 written, operation "42". False (with
    // the message to show) when the opening was refused: the window closes and the
    // amplifier keeps its decimal code.
    bool open(WizardMessage& refusal);

    bool buttonsEnabled() const { return entered_; }   // Finish and Second Point
    QString inputText() const;                          // the dialog's starting text
    // Around the B1 dialog: the proposed B2 keeps its device value when the code changes.
    void beginInput();
    void endInput();
    void accepted(double value);                         // B1 accepted by the dialog

    StepOutcome finish(bool inverse);
    StepOutcome secondPoint(bool inverse);
    StepOutcome back();
    StepOutcome close();

private:
    bool writeFirstPoint(bool inverse, bool& wrote);
    // The first point written, or failure set to what ends the wizard.
    bool writeFirstPointOrFail(bool inverse, StepOutcome& failure);
    StepOutcome failed(bool wrote);
    void restoreCode();

    lnk::WizardReads& access_;
    MeasureSession& session_;
    int32_t savedPoint_ = 0;
    bool codeWritten_ = false;
    bool entered_ = false;
    double secondDevice_ = 0;
};

class SecondPointScaling {
public:
    SecondPointScaling(lnk::WizardReads& access, MeasureSession& session) : access_(access), session_(session) {}

    void open();
    bool okEnabled() const { return entered_; }
    QString inputText() const;
    // The note shown while the B2 dialog is open.
    QString prohibitionNote() const;
    void accepted(double value);

    StepOutcome ok();
    StepOutcome close();

private:
    lnk::WizardReads& access_;
    MeasureSession& session_;
    bool entered_ = false;
};

} // namespace wiz
