#pragma once
// The settings window as plain state: every control of pages 0 to 2 by its name, and
// the page logic that works on them (layout, Click cascades, checks, change detection,
// write plans, offline store, the Current Settings rows, the text-field rules). The
// window binds the widgets of the same names to this state.
//
// The amplifier type is that of the current channel; the values come from the parameter
// image of the link (gTypParamImage).
#include "settings_screen/cfg_controls.h"
#include "settings_screen/current_rows.h"
#include "settings_screen/page_controls.h"
#include "settings_screen/write_plan.h"

#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <vector>

struct typParamImage;

namespace cfgscr {

// Pages of the settings window (tab k + 1 shows page k).
enum enmSettingsTab : int {
    TabMeasure = 0,
    TabJudgeOutput = 1,
    TabHoldTrigger = 2,
    TabScaling = 3,
    TabMonitorFocus = 4,
    TabDisplay = 5,
    TabSpecial = 6,
    TabInitialize = 7,
    TabDistanceParticle = 8,
    TabBank = 9,
};
constexpr int kPageCount = 10;
// Height of the reset-function frame on a type-0 amplifier (twips): its two choices whole.
constexpr int kResetFrameHeightType0 = 810;

// The outcome of a page check: the first faulty field with its message.
struct CheckFailure {
    QString field;          // text box name
    long messageId = 0;
    QString insert1;
    QString insert2;
    bool restore = false;   // put restoreText into the field
    QString restoreText;
};

class CfgModel : public PageControls {
public:
    CfgModel();
    CfgModel(const CfgModel&) = delete;
    CfgModel& operator=(const CfgModel&) = delete;

    ComboState& combo() { return cmbResponce_; }
    const ComboState& combo() const { return cmbResponce_; }

    // Marks a row of the Current Settings list changed (yellow) or unchanged.
    std::function<void(int row, bool changed)> paintRow;
    // Language text by id (the row names of the Current Settings list).
    std::function<QString(long id)> text;
    // The graph cursors "1" and "2" take the display range at the page-0 layout.
    std::function<void(double cursor1, double cursor2)> setGraphCursors;
    // The operations of the page buttons (cmdSet, cmdBegin): sends operation code with
    // information "0000" on the current channel, returns the response.
    std::function<QString(const QString& op)> sendOperation;
    // The error reporter (message 432 with the description).
    std::function<void(const QString& description)> reportError;

    // The amplifier type of the current channel and the image.
    int type() const;
    typParamImage& img() const;

    // subSetInitializeItemData: the Average choices for the type.
    void fillAverageChoices();
    // Click of the Average list: its row follows the choice.
    void averageClicked();
    // Whether the Average text is one of the list's values.
    bool averageTextListed() const;

    // Lays the page out from the image (pages 0..2; other pages are laid out elsewhere).
    void layout(int page);
    // Frame arrangement by type after a read-back (pages 0..2).
    void arrangeFrames();
    // Validation of the page's text fields: empty when every field passes.
    std::optional<CheckFailure> check(int page);
    // Whether the page's controls differ from the image. Throws plat::VbError on a run-time
    // error (a text that is no number where a number is needed).
    bool pageChanged(int page) const;
    // The writes of the page's online apply, in order, with their checks.
    WritePlan writePlan(int page) const;
    // The page's offline store into the image.
    void store(int page);
    // The Current Settings rows of the page for the type.
    std::vector<ListRow> listRows(int page) const;

    // Text-field handlers (names as the boxes).
    void textLostFocus(const QString& box);
    void textValidate(const QString& box);
    // KeyPress filter; false drops the character.
    bool textKeyAccepted(const QString& box, int keyAscii) const;
    // Page whose OK button the Enter key of the box goes to (-1: none).
    int textPage(const QString& box) const;

    // Click handling of the page-0 buttons (intensity mode 2 set/cancel, linear begin).
    // Returns the message to show (0: none) after the operation.
    long measureButton(int index);
    // The linear adjustment's begin (operation "62"), after the user's Yes.
    void beginLinear();
    // An operation of the page's buttons left undone for want of a sensor or a reply:
    // the error reporter is told.
    void reportUndoneOperation(const QString& response) const;

    // Helpers on text boxes and their labels and spin buttons.
    void fill(const QString& box, const QString& text);
    void clearBox(const QString& box);
    void enableBox(const QString& box, bool on);

    // Text of numbers as the boxes show them; number of a typed text.
    static QString numText(double value);
    static bool isNumber(const QString& text);
    static double number(const QString& text);   // throws VbError(13) for a non-number

private:
    void wireClicks();
    void mark(int row, bool changed) const;
    void markText(int row, const QString& box, double imageValue) const;

    void subLayoutTab0();
    void subLayoutTab1();
    void subLayoutTab2();
    void sensingModeRule();
    void enableDifferentiationChoices(int value);
    std::optional<CheckFailure> checkTab0();
    // A typed Average that is no choice of the list (nor the image's own value).
    std::optional<CheckFailure> averageCheck();
    std::optional<CheckFailure> checkTab1();
    std::optional<CheckFailure> checkTab2();
    std::optional<CheckFailure> directionLevels() const;
    bool changedTab0() const;
    bool changedTab1() const;
    bool changedTab2() const;
    WritePlan fnkWriteTab0() const;
    WritePlan fnkWriteTab1() const;
    WritePlan fnkWriteTab2() const;
    void fnkStoreTab0();
    void fnkStoreTab1();
    void fnkStoreTab2();
    std::vector<ListRow> rowsTab0() const;
    std::vector<ListRow> rowsTab1() const;
    std::vector<ListRow> rowsTab2() const;

    void clickHantei(int i);
    void clickMeasure();
    void clickBibun(int i);
    void clickComparison(int i);
    void clickBibun2(int i);
    void clickHikaku(int i);
    void clickEnzan(int i);
    void clickTimersel(int i);
    void clickHisokutei(int i);
    void clickSetNum(int i);
    void clickHold(int i);
    void clickTriga(int i);
    void clickTriga2(int i);
    void clickDirTriga(int i);
    void clickDhirei(int i);
    void fillDelay(bool on);
    void fillLevels(bool high, bool low);
    ListRow optionRow(long nameId, const QString& group, double value) const;
    ListRow numberRow(long nameId, double value, const QString& unitLabel, const QString& box) const;
    QString caption(const QString& name) const;
    int row(int standard, int type3, int type6) const;

public:
    // fnkMeasureCode: the measure code 0..7 of the range and measure choices.
    int measureCode() const;

private:
    ComboState cmbResponce_;
};

} // namespace cfgscr
