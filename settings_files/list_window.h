#pragma once
// The Setting List windows (frmIchiran for type 0, frmIchiran2 .. frmIchiran7 for types
// 1..6): every setting of the current channel with the settings screen's pending edits
// marked yellow. Modeless; Back closes it.
#include "platform/controls/command_button.h"
#include "platform/controls/control_array.h"
#include "platform/controls/form.h"
#include "platform/controls/label.h"
#include "settings_files/list_rows.h"
#include "settings_files/settings_files_services.h"
#include "settings_files/window_support.h"

#include <cstdint>
#include <utility>
#include <vector>

class FrmIchiran : public ctl::Form {
    Q_OBJECT

public:
    explicit FrmIchiran(int ampType);

    int ampType() const { return type_; }
    // Writes the built rows (a row the builder did not write keeps its texts).
    void fill(const sfile::ListTable& table);
    // Lays the rows out for the texts they hold: item and value columns as wide as their
    // widest texts (at least their design widths), the window at its design size or
    // larger where the columns need it, Back at its bottom right. The load runs it after
    // the texts, the fill after the values.
    void layOut();

    ctl::ControlArray<ctl::Label> lblItem;    // lbl002 on type 0
    ctl::ControlArray<ctl::Label> lblField;   // lbl003 on type 0
    ctl::ControlArray<ctl::Label> lblDisp;    // captions (Label1..9 on type 0)
    ctl::ControlArray<ctl::Label> lblDisp1;   // group boxes (lbl001 on type 0)
    ctl::CommandButton* back;                 // cmdModoru(0) on type 0, cmdBack otherwise

private:
    void build();
    int type_;
    int columns_ = 1;
    std::vector<std::pair<int, int>> shownRows_;          // row, column
    sfile::GroupBoxLayout groups_;   // the group boxes, their captions and rows
};

QString listWindowName(int ampType);
// The text routines of the seven windows (types 0..6): the loaded window's texts in the
// chosen language; nothing when it is not loaded.
void subSetFormTexts_frmIchiran();
void subSetFormTexts_frmIchiran2();
void subSetFormTexts_frmIchiran3();
void subSetFormTexts_frmIchiran4();
void subSetFormTexts_frmIchiran5();
void subSetFormTexts_frmIchiran6();
void subSetFormTexts_frmIchiran7();

// The row-mark routines of the Setting Lists of types 0..6: both labels of the row in
// the loaded window of the type yellow (on not 0) or in the window background; nothing
// when the window is not loaded or has no such row.
void subMarkSettingListRowType0(int32_t row, int16_t on);
void subMarkSettingListRowType1(int16_t row, int16_t on);
void subMarkSettingListRowType2(int16_t row, int16_t on);
void subMarkSettingListRowType3(int16_t row, int16_t on);
void subMarkSettingListRowType4(int16_t row, int16_t on);
void subMarkSettingListRowType5(int16_t row, int16_t on);
void subMarkSettingListRowType6(int16_t row, int16_t on);

namespace shell {
class ScreenRegistry;
}

namespace sfile {
// Registers the seven windows with the screen registry; from then on the Setting List
// takes its window from there (made on first use). Without a registration the settings
// files keep their own.
void registerListWindows(shell::ScreenRegistry& registry);
// The Setting List button: builds the list of the type in mode 1 and shows its window
// (the same window again while it is open). The marks are read from the settings
// screen's windows `windows` gives; the end goes to `messages`.
void showSettingList(lnk::SettingsAccess& settings, int ampType, SettingsScreenWindows& windows,
                     FileMessages& messages);
// The open list window of a type, or nullptr.
FrmIchiran* settingListWindow(int ampType);
} // namespace sfile
