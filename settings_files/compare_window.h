#pragma once
// The comparison windows of Load Settings (frmSetteiImp for type 0, frmSetteiImp2 ..
// frmSetteiImp7 for types 1..6): each setting's present value beside the file's, OK to
// apply the file, Back to leave it.
#include "platform/controls/check_box.h"
#include "platform/controls/command_button.h"
#include "platform/controls/control_array.h"
#include "platform/controls/form.h"
#include "platform/controls/label.h"
#include "platform/controls/progress_bar.h"
#include "settings_files/compare_rows.h"
#include "settings_files/settings_files_services.h"
#include "settings_files/window_support.h"

#include <utility>
#include <vector>

class FrmSetteiImp : public ctl::Form {
    Q_OBJECT

public:
    // The window of an amplifier type, named as that type's window; OK and Back reach the
    // program through the services (kept alive by the caller while the window lives).
    FrmSetteiImp(int ampType, const sfile::SettingsFilesServices& services);

    int ampType() const { return type_; }
    // Fills the rows and the file-name header.
    void fill(const sfile::CompareTable& rows, const QString& fileTitle);
    // Lays the rows out for the texts they hold: each column as wide as its widest
    // text (at least its design width), the window at its design size or larger where
    // the columns need it, the buttons at its bottom right. The load runs it after the
    // texts, the fill after the values.
    void layOut();
    // The path OK records after a complete online apply.
    void setFilePath(const QString& path) { path_ = path; }

    // Rows: item, current value, mark, file value (lbl002..lbl005 on type 0).
    ctl::ControlArray<ctl::Label> lblItem;
    ctl::ControlArray<ctl::Label> lblField;
    ctl::ControlArray<ctl::Label> lblMark;
    ctl::ControlArray<ctl::Label> lblChange;
    ctl::ControlArray<ctl::Label> lblDisp;    // header and group captions (Label2..9 on type 0)
    ctl::ControlArray<ctl::Label> lblDisp1;   // group boxes (lbl001 on type 0)
    ctl::Label* lblFileNm = nullptr;          // the file-name header
    ctl::CommandButton* cmdOk;
    ctl::CommandButton* cmdModoru;
    ctl::ProgressBar* pgsBar;
    ctl::Label* lblParsent;
    ctl::Label* lblStatus;
    ctl::CheckBox* chkUpdate;

private:
    void build();
    void setFileTitle(const QString& fileTitle);
    void formLoad();
    void okClick();
    void backClick();

    int type_;
    const sfile::SettingsFilesServices& services_;
    QString path_;
    int columns_ = 1;
    std::vector<std::pair<int, int>> shownRows_;               // row, column
    sfile::GroupBoxLayout groups_;   // the group boxes, their captions and rows
};

// The window name of an amplifier type's comparison window.
QString compareWindowName(int ampType);

// The text routines of the seven windows (types 0..6): the loaded window's texts in the
// chosen language; nothing when it is not loaded.
void subSetFormTexts_frmSetteiImp();
void subSetFormTexts_frmSetteiImp2();
void subSetFormTexts_frmSetteiImp3();
void subSetFormTexts_frmSetteiImp4();
void subSetFormTexts_frmSetteiImp5();
void subSetFormTexts_frmSetteiImp6();
void subSetFormTexts_frmSetteiImp7();

namespace sfile {
// Creates the comparison window of the type, fills it and shows it modally.
void showComparison(const CompareTable& rows, const QString& path, const SettingsFilesServices& services);
} // namespace sfile
