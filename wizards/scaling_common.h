#pragma once
// What the scaling windows share: the unit text, the re-read of the channel's type block,
// the five-digit fit of a display range, the word writes of scaling values, the rows of
// their current-values grids and the message that reports a done scaling. No widgets.
#include "wizards/wizard_numbers.h"

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

namespace lnk {
class SettingsAccess;
class WizardReads;
struct SystemImage;
} // namespace lnk

namespace wiz {

// What the scaling windows need of the screens around them, handed to each window and
// its logic when they are made; the defaults give empty texts and do nothing (a window
// shown on its own, without the program's screens around it).
class ScalingHost {
public:
    virtual ~ScalingHost() = default;
    // Texts of coded settings for the grids.
    virtual QString intensityModeText(int32_t) { return {}; }
    virtual QString calcFunctionText(int32_t) { return {}; }
    virtual QString onOffTextInt(int16_t) { return {}; }
    // A failed live reading stops the digital display's polling and halts the monitor.
    virtual void haltMonitoring() {}
};

// A message box to show: id and its inserts.
struct WizardMessage {
    WizardMessage() = default;
    WizardMessage(long messageId, QString first = {}, QString second = {}, QString third = {})
        : id(messageId), insert1(std::move(first)), insert2(std::move(second)), insert3(std::move(third))
    {
    }
    long id = 0;
    QString insert1;
    QString insert2;
    QString insert3;
    bool operator==(const WizardMessage&) const = default;
};

// Response codes the scaling windows treat as "not done".
bool isRefusal(const QString& response);   // "1103" or "9999"
bool isDone(const QString& response);      // "0000"

// Unit text: type 4 text 217; otherwise "" unless the intensity mode is 0 (text 200).
QString scalingUnitText(int ampType, int32_t intensityMode);
QString scalingUnitText(const lnk::SystemImage& image);   // of the current channel and image

// Re-reads the current channel's type block (types 0, 2, 4, 5 their own, every other the
// type-1 block) without ending the program on a failure.
bool rereadScalingBlock(lnk::SettingsAccess& access);

// A display range brought into five digits: when high > 59999 or low < -20000, one
// division by 10 (the code one up); a low end of exactly -20000 becomes -19999. ok is
// false when one division does not bring the range into -20000..59999 or the code would
// pass 4: such a range cannot be shown in five digits.
struct FiveDigitRange {
    double high = 0;
    double low = 0;
    int32_t code = 0;
    double factor = 1;
    bool ok = true;
};
FiveDigitRange fitFiveDigits(double high, double low, int32_t code, double factor);

// The display range of the current channel in device units with its decimal code and
// factor (the scaling-range reader); ok false when a read failed (already reported).
struct ScalingRange {
    double high = 0;
    double low = 0;
    int32_t code = 0;
    double factor = 1;
    bool ok = false;
};
ScalingRange readScalingRange(lnk::WizardReads& access);

// Writes a scaling parameter of the current channel in word form. A device value that
// does not fit the word's 16-bit magnitude is not sent: the result is then kTooLarge.
inline const QString kTooLarge = QStringLiteral("OVER");
QString writeScalingWord(lnk::SettingsAccess& access, const QString& code, double deviceValue);
bool fitsScalingWord(double deviceValue);

// Message 309 with the image's new display range and the unit text.
WizardMessage doneMessage(const lnk::SystemImage& image);

// One row of a current-values grid: label, value and how the row is painted.
enum class RowPaint { None, Yellow, ButtonFace };
struct GridRow {
    QString label;
    QString value;
    RowPaint paint = RowPaint::None;
};

// The grid of the entry, mode-choice and arbitrary-input windows: intensity mode (type 0
// only), calculation function, scaling flag, upper and lower end of the display range
// with the unit text (read with the scaling-range reader); none for type 6. The scaling
// row is yellow while scaling is off and takes paintWhenOn while it is on.
std::vector<GridRow> rangeGridRows(lnk::WizardReads& access, ScalingHost& host, RowPaint paintWhenOn);
// The grid of the actual-measurement windows: intensity mode (types 0, 2, 5), calculation
// function and scaling flag (yellow while off); none for type 6.
std::vector<GridRow> measureGridRows(const lnk::SystemImage& image, ScalingHost& host);
// The row of the scaling flag in those grids (-1: type 6, no grid).
int scalingFlagRow(const lnk::SystemImage& image);

// The digit count of live digits (from the display figures limit).
int liveDigitCount(const lnk::SystemImage& image);

} // namespace wiz
