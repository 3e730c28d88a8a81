#pragma once
// Arbitrary-input scaling without its window: the measured range the window accepts, the
// range notes, the checks of the four typed values and the write sequence of one- and
// two-point scaling.
#include "wizards/scaling_entry.h"

#include <QChar>

namespace wiz {

// The entry format of a typed five-digit value (d: the decimal character): five digits,
// at most one decimal character (not the first), at most a leading minus sign. A leading
// plus sign is refused: the value must read the same in the five-digit display.
bool scalingEntryFormatOk(const QString& text, QChar decimal);

// The decimal code of the scaling values from the position of the decimal character in
// B1 (counted from the first digit): 2 → 0 … 5 → 3; none, or in last place → 4.
int32_t scalingCodeOfText(const QString& text, QChar decimal);

class ArbitraryScaling {
public:
    enum Box : int { BoxA1 = 0, BoxB1, BoxA2, BoxB2 };
    ArbitraryScaling(lnk::WizardReads& access, ScalingHost& host) : access_(access), host_(&host) {}
    // The unit of the range's values (scalingUnitText of the amplifier's state).
    QString unitText() const;
    struct Values {
        QString a1, b1, a2, b2;
    };
    // A failed check: the message, the box that gets the focus, and whether its whole
    // text is selected first.
    struct CheckFailure {
        WizardMessage message;
        Box box = BoxA1;
        bool selectAll = true;
        bool operator==(const CheckFailure&) const = default;
    };

    // Computes the measured range (subComputeMeasuredRange), fills the grid
    // (subFillScaling3Grid), writes the notes (subShowRangeComments: noteA, noteB1,
    // noteB2). False (with the
    // message to show) when the range cannot be shown in five digits: the window closes.
    bool open(WizardMessage& refusal);

    double measuredLow() const { return low_; }
    double measuredHigh() const { return high_; }
    const std::vector<GridRow>& rows() const { return rows_; }
    QString noteA() const;    // LabelA1Cmnt, LabelA2Cmnt
    QString noteB1() const;   // LabelB1Cmnt
    QString noteB2() const;   // LabelB2Cmnt

    std::optional<CheckFailure> checkOnePoint(const Values& v) const;    // fnkCheckOnePoint
    std::optional<CheckFailure> checkTwoPoints(const Values& v) const;   // fnkCheckTwoPoints

    // Writes the scaling (mode 0 one point, optionally inverse; mode 1 two points) after
    // its check passed. Done: message 309, the window closes. Failure: message 312, the
    // window stays with the typed values.
    StepOutcome execute(int mode, const Values& v, bool inverse);

    // Back (to the entry window) and Close: the image's codes as they were at opening.
    StepOutcome back();
    StepOutcome close();

private:
    struct Codes {
        int32_t point = 0;
        double factor = 0;
        int32_t subPoint = 0;
        double subFactor = 0;
    };
    void restoreCodes() const;
    std::optional<CheckFailure> measuredCheck(const QString& text, Box box, bool formatForNegative) const;
    std::optional<CheckFailure> scalingCheck(const QString& text, Box box, double factor) const;
    WizardMessage measuredRangeMessage() const;

    lnk::WizardReads& access_;
    ScalingHost* host_;
    double low_ = 0;
    double high_ = 0;
    Codes opened_;
    std::vector<GridRow> rows_;
};

} // namespace wiz
