#pragma once
// Pages 3 to 9 of the settings window as plain state: scaling, monitor focus, display,
// special functions, initialize, distance/air-particle and bank. Layout from the
// parameter image, the online write plan, the offline store, the Click handling that
// marks Current Settings rows, and the bank pick of page 9. The window binds widgets of
// the same names.
#include "settings_screen/cfg_controls.h"
#include "settings_screen/cfg_model.h"
#include "settings_screen/write_plan.h"

#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <vector>

struct typParamImage;

namespace cfgscr {

class OtherPagesModel {
public:
    OtherPagesModel();
    OtherPagesModel(const OtherPagesModel&) = delete;
    OtherPagesModel& operator=(const OtherPagesModel&) = delete;

    // Controls by their declared names (cfg_control_table.h).
    CtlState& c(CtlName n) { return c(n.str()); }
    TextState& t(TxtName n) { return t(n.str()); }
    OptionGroup& o(OptName n) { return o(n.str()); }
    const CtlState& c(CtlName n) const { return c(n.str()); }
    const TextState& t(TxtName n) const { return t(n.str()); }
    const OptionGroup& o(OptName n) const { return o(n.str()); }
    // Controls by a name known only at run time (the binder, tests); unknown names throw.
    CtlState& c(const QString& name);
    TextState& t(const QString& name);
    OptionGroup& o(const QString& name);
    const CtlState& c(const QString& name) const;
    const TextState& t(const QString& name) const;
    const OptionGroup& o(const QString& name) const;
    ComboState& bankList() { return cmbBankSel_; }
    const ComboState& bankList() const { return cmbBankSel_; }
    QStringList ctlNames() const;
    QStringList textNames() const;
    QStringList optionNames() const;

    // Marks a row of the Current Settings list changed (yellow) or unchanged.
    std::function<void(int row, bool changed)> paintRow;
    // Language text by id (the sensor-distance unit).
    std::function<QString(long id)> text;

    int type() const;
    int subType() const;
    typParamImage& img() const;

    static bool handles(int page) { return page >= 3 && page <= 9; }
    void layout(int page);
    // The writes of the page's online apply, in order, with their checks (the read-back
    // follows in every case).
    WritePlan writePlan(int page) const;
    void store(int page);
    // Validation of the page's text fields: empty when every field passes. A failed
    // field that has a restore value holds it already.
    std::optional<CheckFailure> check(int page);
    // Whether the page's controls differ from the image. Throws plat::VbError where a
    // number is needed and the text is none.
    bool pageChanged(int page) const;

    // The Current Settings rows of the page for the amplifier type. The captions of the
    // option buttons and unit labels are those the window shows.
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
    // 338. No puts the shown bank back; Yes writes C013 through write and, on "0000",
    // takes the bank into the image and sends the after-change operation; a refused
    // write shows the bank the amplifier still has.
    void bankPicked(bool yes, const std::function<QString(const QString& code, double value, int byteFlag)>& write,
                    const std::function<void()>& sendAfterChange);

private:
    void add(const ControlRow& row);
    void wireClicks();
    void mark(int row, bool changed) const;
    void markOption(int row, double imageValue, int index) const;
    void reselectBank(int index);

    void subLayoutTab3();
    void subLayoutTab4();
    void subLayoutTab5();
    void subLayoutTab6();
    void subLayoutTab7();
    void subLayoutTab8();
    void subLayoutTab9();
    WritePlan fnkWriteTab3() const;
    WritePlan fnkWriteTab5() const;
    WritePlan fnkWriteTab6() const;
    WritePlan fnkWriteTab8() const;
    void fnkStoreTab3();
    void fnkStoreTab5();
    void fnkStoreTab6();
    void fnkStoreTab8();
    void fnkStoreTab9();
    std::optional<CheckFailure> checkTab3();
    std::optional<CheckFailure> checkTab6();
    std::optional<CheckFailure> checkTab8();
    bool changedTab3() const;
    bool changedTab5() const;
    bool changedTab6() const;
    bool changedTab8() const;
    // Option tests of groups whose frames are shown: {frame, group, image value}.
    struct FramedOption {
        CtlName frame;
        OptName group;
        double value;
    };
    bool framedOptionsDiffer(std::initializer_list<FramedOption> tests) const;
    // The failure restores the box from text.
    std::optional<CheckFailure> restoring(std::optional<CheckFailure> failure, const QString& text);

    void clickDisMea(int i);
    void clickComDetAreaSize(int i);
    void clickForfend(int i);
    void fillBox(const QString& box, const QString& text, bool on);

    std::map<QString, CtlState> ctls_;
    std::map<QString, TextState> texts_;
    std::map<QString, OptionGroup> options_;
    ComboState cmbBankSel_;
};

} // namespace cfgscr
