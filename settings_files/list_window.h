#pragma once
// The Setting List windows (frmIchiran for type 0, frmIchiran2 .. frmIchiran7 for types
// 1..6): every setting of the current channel with the settings screen's pending edits
// marked yellow. Modeless; Back closes it.
#include "platform/controls/command_button.h"
#include "platform/controls/control_array.h"
#include "platform/controls/form.h"
#include "platform/controls/label.h"
#include "settings_files/list_rows.h"

class FrmIchiran : public ctl::Form {
    Q_OBJECT

public:
    explicit FrmIchiran(int ampType);

    int ampType() const { return type_; }
    // The row-mark routine: both labels yellow, or the window background.
    void markRow(int row, bool on);
    // Writes the built rows (a row the builder did not write keeps its texts).
    void fill(const sfile::ListTable& table);
    // Widens the item column (and the window) to the longest item text; the load runs
    // it after the texts.
    void widenItemColumn();

    ctl::ControlArray<ctl::Label> lblItem;    // lbl002 on type 0
    ctl::ControlArray<ctl::Label> lblField;   // lbl003 on type 0
    ctl::ControlArray<ctl::Label> lblDisp;    // captions (Label1..9 on type 0)
    ctl::ControlArray<ctl::Label> lblDisp1;   // group boxes (lbl001 on type 0)
    ctl::CommandButton* back;                 // cmdModoru(0) on type 0, cmdBack otherwise

private:
    void build();
    int type_;
};

QString listWindowName(int ampType);
void subSetFormTexts_frmIchiran(FrmIchiran& form);

namespace sfile {
// The Setting List button: builds the list of the type in mode 1 and shows its window
// (the same window again while it is open).
void showSettingList(int ampType);
// The open list window of a type, or nullptr.
FrmIchiran* settingListWindow(int ampType);
} // namespace sfile
