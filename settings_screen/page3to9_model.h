#pragma once
// Pages 3 to 9 of the settings window as plain state: scaling, monitor focus, display,
// special functions, initialize, distance/air-particle and bank. The controls of the
// pages by name, the helpers the pages share, the Current Settings rows of the pages,
// the bank pick of page 9 and the seven page objects over them. The window binds
// widgets of the same names.
#include "settings_screen/cfg_controls.h"
#include "settings_screen/cfg_model.h"
#include "settings_screen/page_controls.h"
#include "settings_screen/write_plan.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

struct typParamImage;

namespace cfgscr {

class CfgLink;

class OtherPagesModel : public PageControls {
public:
    OtherPagesModel();
    ~OtherPagesModel();
    OtherPagesModel(const OtherPagesModel&) = delete;
    OtherPagesModel& operator=(const OtherPagesModel&) = delete;

    ComboState& bankList() { return cmbBankSel_; }
    const ComboState& bankList() const { return cmbBankSel_; }

    // Pages 3 to 9 over these controls, in page order, and one of them by its number.
    std::vector<SettingsPage*> pages() const { return pagePointers(pages_); }
    SettingsPage& page(int number) const { return *pages_.at(static_cast<size_t>(number - TabScaling)); }

    int type() const;
    int subType() const;
    typParamImage& img() const;

    static bool handles(int page) { return page >= 3 && page <= 9; }

    // The Current Settings rows of the page for the amplifier type, from the table of
    // rows of the pages. The captions of the option buttons and unit labels are those
    // the window shows.
    std::vector<ListRow> listRows(int page) const;

    // Text-field handlers of the boxes of pages 6 and 8 (names as the boxes).
    void textLostFocus(const QString& box);
    void textValidate(const QString& box);
    // Page whose OK button the Enter key of the box goes to (-1: the key passes).
    int textPage(const QString& box) const;
    // Whether the box selects its whole text when it gets the focus.
    bool textSelectsOnFocus(const QString& box) const;

    // The sub-display index of the type's group as the amplifier takes it (800C).
    static int subDisplayValue(int type, int index);
    // The sub-display group and its frame of a type.
    static QString subDisplayGroup(int type);
    static QString subDisplayFrame(int type);

    // The user picked a bank in page 9's list (listIndex holds it) and answered message
    // 338. No puts the shown bank back; Yes writes C013 through the link and, on "0000",
    // takes the bank into the image and sends the after-change operation; a refused
    // write shows the bank the amplifier still has.
    void bankPicked(bool yes, CfgLink& link);

    // Helpers the pages share.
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
    // Shows the bank as the list's choice (no pick of the user).
    void reselectBank(int index);

private:
    ComboState cmbBankSel_;
    std::vector<std::unique_ptr<SettingsPage>> pages_;
};

// A page of pages 3 to 9: the model's helpers under the names the page's rules use.
class OtherPage : public PageOf<OtherPagesModel> {
public:
    using PageOf::PageOf;

protected:
    using FramedOption = OtherPagesModel::FramedOption;
    int subType() const { return model_.subType(); }
    void markOption(int row, double imageValue, int index) const { model_.markOption(row, imageValue, index); }
    void fillBox(const QString& box, const QString& text, bool on) const { model_.fillBox(box, text, on); }
    bool framedOptionsDiffer(std::initializer_list<FramedOption> tests) const { return model_.framedOptionsDiffer(tests); }
    std::optional<CheckFailure> restoring(std::optional<CheckFailure> failure, const QString& text) const
    {
        return model_.restoring(std::move(failure), text);
    }
    std::vector<ListRow> tableRows(int page) const { return model_.listRows(page); }
    static QString subDisplayGroup(int type) { return OtherPagesModel::subDisplayGroup(type); }
    static QString subDisplayFrame(int type) { return OtherPagesModel::subDisplayFrame(type); }
    static int subDisplayValue(int type, int index) { return OtherPagesModel::subDisplayValue(type, index); }
    // A click of the group marks the row changed unless the image field holds its index.
    void marksRow(OptName group, int row, double (*field)(const typParamImage&)) const
    {
        o(group).onClick = [this, row, field](int i) { markOption(row, field(img()), i); };
    }
};

// The pages of the model, each in its own file.
std::unique_ptr<SettingsPage> makeScalingPage(OtherPagesModel& model);
std::unique_ptr<SettingsPage> makeMonitorFocusPage(OtherPagesModel& model);
std::unique_ptr<SettingsPage> makeDisplayPage(OtherPagesModel& model);
std::unique_ptr<SettingsPage> makeSpecialPage(OtherPagesModel& model);
std::unique_ptr<SettingsPage> makeInitializePage(OtherPagesModel& model);
std::unique_ptr<SettingsPage> makeDistancePage(OtherPagesModel& model);
std::unique_ptr<SettingsPage> makeBankPage(OtherPagesModel& model);

} // namespace cfgscr
