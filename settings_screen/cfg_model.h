#pragma once
// Pages 0 to 2 of the settings window as plain state: every control of the pages by
// its name, the helpers the pages share (text boxes with their labels, the Current
// Settings rows, the text-field rules, the frames arranged by type) and the three page
// objects over them. The window binds the widgets of the same names to this state.
//
// The amplifier type is that of the current channel; the values come from the parameter
// image of the link (gTypParamImage).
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
    CfgModel();
    ~CfgModel();
    CfgModel(const CfgModel&) = delete;
    CfgModel& operator=(const CfgModel&) = delete;

    ComboState& combo() { return cmbResponce_; }
    const ComboState& combo() const { return cmbResponce_; }

    // Pages 0 to 2 over these controls, in page order, and one of them by its number.
    std::vector<SettingsPage*> pages() const { return pagePointers(pages_); }
    SettingsPage& page(int number) const { return *pages_.at(static_cast<size_t>(number - TabMeasure)); }

    // The amplifier type of the current channel and the image.
    int type() const;
    typParamImage& img() const;

    // subSetInitializeItemData: the Average choices for the type.
    void fillAverageChoices();
    // Click of the Average list: its row follows the choice.
    void averageClicked();
    // Whether the Average text is one of the list's values.
    bool averageTextListed() const;

    // Frame arrangement by type after a read-back (pages 0..2 and the frames of later
    // pages that follow the type).
    void arrangeFrames();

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
    // Marks the row changed unless the box holds the image's number.
    void markText(int row, const QString& box, double imageValue) const;

    // Rows of the Current Settings list from the controls: the caption a control or an
    // option button ("optBibun2(1)") shows, an option row and a number row.
    QString caption(const QString& name) const;
    ListRow optionRow(long nameId, const QString& group, double value) const;
    ListRow numberRow(long nameId, double value, const QString& unitLabel, const QString& box) const;

    // Text of numbers as the boxes show them; number of a typed text.
    static QString numText(double value);
    static bool isNumber(const QString& text);
    static double number(const QString& text);   // throws VbError(13) for a non-number

    // fnkMeasureCode: the measure code 0..7 of the range and measure choices.
    int measureCode() const;

private:
    ComboState cmbResponce_;
    std::vector<std::unique_ptr<SettingsPage>> pages_;
};

// A page of pages 0 to 2: the model's helpers under the names the page's rules use.
class CfgModelPage : public PageOf<CfgModel> {
public:
    using PageOf::PageOf;

protected:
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

} // namespace cfgscr
