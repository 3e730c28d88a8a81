#pragma once
// The threshold tab of the Current Settings side window as plain state: the target
// choice with its direct-input limits, the direct input's checks and writes, and the
// teaching as an explicit state machine. The captions and enabled flags the window shows
// are views of the state. The amplifier's settings are reached through the settings
// access the panel is made with, the rest of the program through TeachHost.
#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace lnk {
class SettingsAccess;
struct SystemImage;
}

namespace cfgscr {

enum class TeachMode { Position = 0, TwoPoint = 1, Automatic = 2 };
enum class ThresholdTarget { High = 0, Low = 1, Tolerance = 2 };
// Idle, or waiting for the second point / the automatic end after a good first step.
enum class TeachState { Idle, WaitingSecond };

// What the panel needs of the program around it.
class TeachHost {
public:
    virtual ~TeachHost() = default;
    // The digital display's polling: whether it runs, and stopping it.
    virtual bool displayPolling() = 0;
    virtual void stopPolling() = 0;
    // Waits until the link is free (the display's polling may hold it), at most ms.
    virtual long message(long id) = 0;
    // A check's message of a value outside its range, with the range's limits and the
    // step of the value as the direct input shows them (by default the plain message).
    virtual long rangeMessage(long id, const QString& lower, const QString& upper, const QString& step);
    // teach_OnOff (the other screens): false locks, true unlocks.
    virtual void lockOthers(bool on) = 0;
    // The main window's toolbar and its menus File, Option and Help: false locks.
    virtual void lockMenus(bool on) = 0;
    // The threshold digits (kind 1 HIGH, 2 LOW) with the display's digit count.
    virtual void showSegment(int kind, double value, int digits) = 0;
    virtual void resumeMonitoring() = 0;
};

class TeachPanel {
public:
    // The host and the amplifier's settings outlive the panel. The operations, the
    // parameter reads and the word-form writes go to the current channel.
    TeachPanel(TeachHost& host, lnk::SettingsAccess& access);

    // --- State -------------------------------------------------------------------
    ThresholdTarget target() const { return target_; }
    TeachMode mode() const { return mode_; }
    TeachState state() const { return state_; }
    bool locked() const { return locked_; }

    // --- Views of the state (language ids and flags) ------------------------------
    // Caption of cmdTeach: 1627 position, 1622/1623 two-point, 1624/1625 automatic.
    long teachCaptionId() const;
    // lblTeachStats: one or two ids shown one after the other (0: none).
    long statusId1 = 1628;
    long statusId2 = 0;
    // Called when a teaching step sets its status, before the step's message box: the
    // window shows the status while the box is open.
    std::function<void()> onStatus;
    bool writeEnabled() const { return state_ == TeachState::Idle; }
    bool modesEnabled() const { return state_ == TeachState::Idle; }
    bool modeEnabled(TeachMode m) const;
    bool targetsEnabled() const { return !locked_; }
    bool teachEnabled() const { return !busy_; }
    // Target captions (1610/1611, type 6: 1612/1613) and what the tab shows.
    long targetCaptionId(ThresholdTarget t) const;
    bool toleranceVisible() const;
    bool teachingVisible() const;   // Frame3 and the unit label
    // optTeach(i) shown (as the last reset left it).
    bool modeVisible(TeachMode m) const { return modeVisible_[static_cast<int>(m)]; }
    // The target button shown selected: none after a reset, until a target is chosen
    // (a chosen tolerance stays shown).
    std::optional<ThresholdTarget> shownTarget() const;
    bool inputVisible() const;      // Frame1 and Frame2

    // The direct input: limits shown in lblRange, the step in lblMin, the text.
    QString lowerLimit;
    QString upperLimit;
    QString stepText;
    QString valueText;

    // --- Events ------------------------------------------------------------------
    // The settings screen was entered online: position teaching, the Teach caption
    // (550), no HIGH or LOW target shown, the status empty, write and the targets
    // enabled; two-point shown for types 0 and 6 only, automatic hidden on type 3
    // unless the hold rule disables it.
    void reset();
    // The threshold tab is shown (HIGH target chosen again).
    void tabShown();
    void selectTarget(ThresholdTarget t);
    void selectMode(TeachMode m);
    void teach();
    // Set button: checks valueText, writes, shows 313 when all was written. Returns the
    // failed check's message (0 when it passed).
    long directWrite();
    // Spin button step of the text (up towards the upper limit).
    void spin(bool up);

    // The check of a typed value for a target (0 when it passes, else the message).
    // fnkCheckHighInput, fnkCheckLowInput and fnkCheckToleranceInput, by target.
    long checkInput(ThresholdTarget t, const QString& text) const;

    // The direct input's lower and upper limit and its step for a target, as lblRange
    // and lblMin show them.
    struct RangeTexts {
        QString lower;
        QString upper;
        QString step;
    };
    RangeTexts rangeTexts(ThresholdTarget t) const;

private:
    // The direct input's limits, step and value for a target.
    void showTargetInput(ThresholdTarget t);
    void endTeaching();
    void showStatus(long id1, long id2);
    void unlockOthers();
    void readBack(bool automaticBoth, bool low);
    bool writeThreshold(bool high, double value);

    TeachHost& host_;
    lnk::SettingsAccess& access_;
    ThresholdTarget target_ = ThresholdTarget::High;
    TeachMode mode_ = TeachMode::Position;
    TeachState state_ = TeachState::Idle;
    bool locked_ = false;      // the digital display was polling at the first click
    bool othersLocked_ = false;
    bool menusLocked_ = false;  // only while teaching that began with the display polling
    bool busy_ = false;
    bool captionReset_ = false;   // cmdTeach shows 550 until a mode or a teaching
    bool targetCleared_ = false;  // HIGH and LOW shown unselected until a target is chosen
    std::array<bool, 3> modeVisible_{true, true, true};
};

// Decimal code and factor of the direct input: the image's direct pair, but a type-0
// channel uses its measured-value pair, and a factor of 0 counts as 1.
long directCode(const lnk::SystemImage& image);
double directFactor(const lnk::SystemImage& image);

} // namespace cfgscr
