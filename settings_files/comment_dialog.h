#pragma once
// The comment dialog of Save Settings (frmComment): save without a comment, or with the
// typed comment as a "#" block above the settings.
#include "platform/controls/command_button.h"
#include "platform/controls/form.h"
#include "platform/controls/label.h"
#include "platform/controls/multi_line_text_box.h"
#include "platform/controls/option_array.h"

class FrmComment : public ctl::Form {
    Q_OBJECT

public:
    FrmComment();

    ctl::Label* lblQuestion;
    ctl::OptionArray optComment{QStringLiteral("optComment")};
    ctl::Label* lblComment;
    ctl::MultiLineTextBox* txtComment;
    ctl::CommandButton* cmbOk;
    ctl::CommandButton* cmbCancel;

private:
    void formLoad();
    void okClick();
};

// The window's texts in the chosen language.
void subSetFormTexts_frmComment(FrmComment& form);

namespace sfile {
// Shows the dialog modally; it sets gIntCommentChoice and gStrComment.
void askComment();
} // namespace sfile
