#pragma once
// The ten pages of the settings window as plain state: every control of the pages by its
// name, once, the helpers the pages share (text boxes with their labels, the Current
// Settings rows, the text-field rules) and the ten page objects over them, each in its
// own file. The window binds the widgets of the same names to this state.
//
// The amplifier type is that of the current channel; the values come from the parameter
// image of the amplifier (its image().gTypParamImage). The pages read their groups from the amplifier,
// and page 0's buttons and page 9's bank list act on it, through the settings access the
// model is made with.
#include "link/settings_access.h"
#include "settings_screen/box_numbers.h"
#include "settings_screen/cfg_controls.h"
#include "settings_screen/current_rows.h"
#include "settings_screen/page_controls.h"
#include "settings_screen/settings_page.h"
#include "settings_screen/type_columns.h"
#include "settings_screen/write_plan.h"

#include <QString>
#include <memory>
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

class CfgModel : public PageControls {
public:
    // access: the amplifier's settings (it outlives the model); host: the window around
    // the model (null: none).
    explicit CfgModel(lnk::SettingsAccess& access, PageHost* host = nullptr);
    ~CfgModel();
    CfgModel(const CfgModel&) = delete;
    CfgModel& operator=(const CfgModel&) = delete;

    // The drop-down lists: page 0's average and page 9's bank.
    ComboState& combo() { return cmbResponce_; }
    const ComboState& combo() const { return cmbResponce_; }
    ComboState& bankList() { return cmbBankSel_; }
    const ComboState& bankList() const { return cmbBankSel_; }

    // The amplifier's settings as the pages and the engine reach them.
    lnk::SettingsAccess& access() const { return access_; }

    // The ten pages over these controls, in page order, and one of them by its number.
    std::vector<SettingsPage*> pages() const { return pagePointers(pages_); }
    SettingsPage& page(int number) const { return *pages_.at(static_cast<size_t>(number)); }

    // The amplifier type and sub-type of the current channel and the image.
    int type() const;
    int subType() const;
    typParamImage& img() const;

    // subSetInitializeItemData: the Average choices for the type.
    void fillAverageChoices();
    // Click of the Average list: its row follows the choice.
    void averageClicked();
    // Whether the Average text is one of the list's values.
    bool averageTextListed() const;

    // Frame arrangement by type after a read-back: every page arranges its own.
    void arrangeFrames();

    // Text-field handlers (names as the boxes).
    void textLostFocus(const QString& box);
    void textValidate(const QString& box);
    // KeyPress filter; false drops the character.
    bool textKeyAccepted(const QString& box, int keyAscii) const;
    // Page whose OK button the Enter key of the box goes to (-1: none).
    int textPage(const QString& box) const;
    // Whether the box selects its whole text when it gets the focus.
    bool textSelectsOnFocus(const QString& box) const;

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
    // Marks the row changed unless the box holds the image's number.
    void markText(int row, const QString& box, double imageValue) const;

    // Rows of the Current Settings list from the controls: the caption a control or an
    // option button ("optBibun2(1)") shows, an option row and a number row.
    QString caption(const QString& name) const;
    ListRow optionRow(long nameId, const QString& group, double value) const;
    ListRow numberRow(long nameId, double value, const QString& unitLabel, const QString& box) const;

    // Text of numbers as the boxes show them; number of a typed text.
    static QString numText(double value) { return boxText(value); }
    static bool isNumber(const QString& text) { return isBoxNumber(text); }
    static double number(const QString& text) { return boxNumber(text); }   // throws VbError(13) for a non-number

    // fnkMeasureCode (fnkMeasureModeFromScreen to the other screens): the measure code
    // 0..7 of the range and measure choices.
    int measureCode() const;

    // The sub-display index of the type's group as the amplifier takes it (800C).
    static int subDisplayValue(int type, int index);
    // The sub-display group and its frame of a type.
    static QString subDisplayGroup(int type);
    static QString subDisplayFrame(int type);

    // The user picked a bank in page 9's list (listIndex holds it) and answered message
    // 338. No puts the shown bank back; Yes writes C013 on the current channel and, on
    // "0000", takes the bank into the image and sends the after-change operation; a
    // refused write shows the bank the amplifier still has.
    void bankPicked(bool yes);
    // Shows the bank as the list's choice (no pick of the user).
    void reselectBank(int index);

    // Marks the row changed unless the image value is the index chosen.
    void markOption(int row, double imageValue, int index) const;
    // A box filled with the text and enabled, or emptied and disabled.
    void fillBox(const QString& box, const QString& text, bool on);
    // Option tests of groups whose frames are shown: {frame, group, image value}.
    struct FramedOption {
        CtlName frame;
        OptName group;
        double value;
    };
    bool framedOptionsDiffer(std::initializer_list<FramedOption> tests) const;
    // The failure restores the box from text.
    std::optional<CheckFailure> restoring(std::optional<CheckFailure> failure, const QString& text);

private:
    lnk::SettingsAccess& access_;
    ComboState cmbResponce_;
    ComboState cmbBankSel_;
    std::vector<std::unique_ptr<SettingsPage>> pages_;
};

// What a page's write step does beyond its write (WriteStep): the sensing-mode change
// from oldMode, or a refused write that re-reads the page.
struct StepFlags {
    bool sensingMode = false;
    int oldMode = 0;
    bool rereadOnFailure = false;
};

// A page of the window: the model's helpers under the names the page's rules use.
class CfgModelPage : public PageOf<CfgModel> {
public:
    using PageOf::PageOf;

protected:
    using FramedOption = CfgModel::FramedOption;
    int subType() const { return model_.subType(); }
    // The amplifier system's state the page reads: online, the current channel.
    lnk::SystemImage& image() const { return model_.access().image(); }
    // The page's group of settings of the current channel read from the amplifier into
    // the image (endFlag -1: a failed read ends the program).
    bool readGroup(int page, int16_t endFlag) const { return model_.access().readGroup(page, endFlag); }
    // A write of the control's field to the parameter the control table gives for the
    // amplifier type (writeCode), in byte form for the "8xxx" parameters.
    void addWrite(WritePlan& plan, const QString& control, double value, WriteCheck check, StepFlags flags = {}) const
    {
        const QString code = writeCode(type(), control);
        plan.add(code, value, code.startsWith(QLatin1Char('8')) ? 1 : 0, check);
        WriteStep& step = plan.steps.back();
        step.sensingMode = flags.sensingMode;
        step.oldMode = flags.oldMode;
        step.rereadOnFailure = flags.rereadOnFailure;
    }
    void addWrite(WritePlan& plan, const char* control, double value, WriteCheck check, StepFlags flags = {}) const
    {
        addWrite(plan, QString::fromLatin1(control), value, check, flags);
    }
    void markOption(int row, double imageValue, int index) const { model_.markOption(row, imageValue, index); }
    void fillBox(const QString& box, const QString& text, bool on) const { model_.fillBox(box, text, on); }
    bool framedOptionsDiffer(std::initializer_list<FramedOption> tests) const { return model_.framedOptionsDiffer(tests); }
    std::optional<CheckFailure> restoring(std::optional<CheckFailure> failure, const QString& text) const
    {
        return model_.restoring(std::move(failure), text);
    }
    static QString subDisplayGroup(int type) { return CfgModel::subDisplayGroup(type); }
    static QString subDisplayFrame(int type) { return CfgModel::subDisplayFrame(type); }
    static int subDisplayValue(int type, int index) { return CfgModel::subDisplayValue(type, index); }
    // A click of the group marks the row changed unless the image field holds its index.
    void marksRow(OptName group, int row, double (*field)(const typParamImage&)) const
    {
        o(group).onClick = [this, row, field](int i) { markOption(row, field(img()), i); };
    }
    ComboState& combo() const { return model_.combo(); }
    void fill(const QString& box, const QString& text) const { model_.fill(box, text); }
    void clearBox(const QString& box) const { model_.clearBox(box); }
    void enableBox(const QString& box, bool on) const { model_.enableBox(box, on); }
    void markText(int row, const QString& box, double imageValue) const { model_.markText(row, box, imageValue); }
    QString caption(const QString& name) const { return model_.caption(name); }
    ListRow optionRow(long nameId, const QString& group, double value) const { return model_.optionRow(nameId, group, value); }
    ListRow numberRow(long nameId, double value, const QString& unitLabel, const QString& box) const
    {
        return model_.numberRow(nameId, value, unitLabel, box);
    }
    int measureCode() const { return model_.measureCode(); }
    static QString numText(double value) { return CfgModel::numText(value); }
    static bool isNumber(const QString& text) { return CfgModel::isNumber(text); }
    static double number(const QString& text) { return CfgModel::number(text); }
};

// The pages of the model, each in its own file.
std::unique_ptr<SettingsPage> makeMeasurePage(CfgModel& model);
std::unique_ptr<SettingsPage> makeJudgePage(CfgModel& model);
std::unique_ptr<SettingsPage> makeHoldPage(CfgModel& model);
std::unique_ptr<SettingsPage> makeScalingPage(CfgModel& model);
std::unique_ptr<SettingsPage> makeMonitorFocusPage(CfgModel& model);
std::unique_ptr<SettingsPage> makeDisplayPage(CfgModel& model);
std::unique_ptr<SettingsPage> makeSpecialPage(CfgModel& model);
std::unique_ptr<SettingsPage> makeInitializePage(CfgModel& model);
std::unique_ptr<SettingsPage> makeDistancePage(CfgModel& model);
std::unique_ptr<SettingsPage> makeBankPage(CfgModel& model);

} // namespace cfgscr
