/*
 * Builds the Save Settings comment dialog and turns its answer into the globals gIntCommentChoice
 * and gStrComment. formLoad starts every showing at "no comment" and sets the choice to
 * CommentCancelled, so closing by Cancel or by the window keeps that value. Only okClick replaces
 * it, and only once the typed text has passed the ANSI check. The open-dialog counter goes up on
 * load and down on every unload through onQueryUnload.
 */
#include "settings_files/comment_dialog.h"

#include "frame/core/ansi_text_check.h"
#include "frame/core/language_library.h"
#include "frame/core/interface_state.h"
#include "frame/core/startup_globals.h"
#include "settings_files/file_writer.h"
#include "settings_files/form_text_routines.h"
#include "settings_files/import_state.h"
#include "settings_files/value_texts.h"
#include "settings_files/window_support.h"
#include "lang/message_ids.h"

#include <QFont>
#include <memory>

FrmComment::FrmComment()
    : ctl::Form(QStringLiteral("frmComment"))
{
    setCaption(QStringLiteral("Comment Input"));
    setBorderStyle(ctl::kVbFixedDialog);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    setFont(QFont(QStringLiteral("Arial"), 9));
    // 4890 / 15 gives a width of 326 and 3825 / 15 - 24 a height of 231.
    setFixedSize(4890 / 15, 3825 / 15 - 24);
    lblQuestion = new ctl::Label(QStringLiteral("lblQuestion"),
                                 QStringLiteral("If required, please input a comment into a save file."), this);
    lblQuestion->setGeometry(12, 8, 300, 36);
    lblQuestion->setWordWrap(true);
    optComment.add(0, QStringLiteral("A file is saved without adding a comment."), this)->setGeometry(18, 46, 290, 20);
    optComment.add(1, QStringLiteral("A comment is added and a file is saved."), this)->setGeometry(18, 68, 290, 20);
    lblComment = new ctl::Label(QStringLiteral("lblComment"), QString(), this);
    lblComment->setGeometry(30, 90, 280, 36);
    lblComment->setWordWrap(true);
    txtComment = new ctl::MultiLineTextBox(QStringLiteral("txtComment"), this);
    txtComment->setGeometry(30, 128, 3135 / 15, 855 / 15);
    cmbOk = new ctl::CommandButton(QStringLiteral("cmbOk"), QStringLiteral("OK"), this);
    cmbOk->setGeometry(98, 194, 100, 26);
    cmbOk->setDefaultButton(true);
    cmbCancel = new ctl::CommandButton(QStringLiteral("cmbCancel"), QStringLiteral("Cancel"), this);
    cmbCancel->setGeometry(208, 194, 100, 26);
    cmbCancel->setCancelButton(true);

    onLoad = [this] { formLoad(); };
    // The text box can be used only while the second option, add a comment, is chosen.
    optComment.onClick = [this](int index) { txtComment->setEnabled(index == 1); };
    txtComment->onGotFocus = [this] { txtComment->selectAllText(); };
    cmbOk->onClick = [this] { okClick(); };
    cmbCancel->onClick = [this] { unload(); };
    // Closing in any way counts as Cancel and lowers the open-dialog counter.
    onQueryUnload = [](int&, int) { core::lowerOpenDialogs(); };
}

void FrmComment::formLoad()
{
    // Replaces the constructor's fixed captions with the texts of the chosen language before the
    // window is centered.
    sfile::runFormTextRoutineOf(*this);
    centerOnScreen();
    optComment.select(0);
    txtComment->setEnabled(false);
    // Set before the dialog can close, so any close that skips okClick reports a cancel.
    gIntCommentChoice = CommentCancelled;
    // Paired with lowerOpenDialogs in onQueryUnload, which runs for OK, Cancel and any other
    // close.
    core::raiseOpenDialogs();
}

void FrmComment::okClick()
{
    if (optComment.value(1)) {
        // The comment goes into the settings file, a CP932 file.
        if (!core::fitsAnsiFile(txtComment->text(), fncFenwickLoadResString(msg::kTheSettingsFile))) {
            // On failure the dialog stays open with focus back on the text, so the user can edit
            // it and press OK again; the globals are left untouched.
            txtComment->setFocus();
            return;
        }
        // The stored comment is the block that commentBlock builds from the text, not the raw
        // text.
        gStrComment = core::commentBlock(txtComment->text());
        gIntCommentChoice = CommentAdded;
    } else {
        // Choosing no comment clears any comment left over from an earlier save.
        gStrComment.clear();
        gIntCommentChoice = CommentNone;
    }
    unload();
}

// Each caption comes from a text id. The second argument of applyUiFont is true only for the
// question label and the two options.
void subSetFormTexts_frmComment(FrmComment& form)
{
    using sfile::text;
    form.setCaption(text(1200));
    sfile::applyUiFont(&form, false);
    form.cmbCancel->setCaption(text(202));
    sfile::applyUiFont(form.cmbCancel, false);
    form.cmbOk->setCaption(text(201));
    sfile::applyUiFont(form.cmbOk, false);
    // Two texts on separate lines, joined by CRLF.
    form.lblComment->setCaption(text(1201) + QStringLiteral("\r\n") + text(1202));
    sfile::applyUiFont(form.lblComment, false);
    form.lblQuestion->setCaption(text(1203));
    sfile::applyUiFont(form.lblQuestion, true);
    form.optComment(0)->setCaption(text(1204));
    sfile::applyUiFont(form.optComment(0), true);
    form.optComment(1)->setCaption(text(1205));
    sfile::applyUiFont(form.optComment(1), true);
    sfile::applyUiFont(form.txtComment, false);
}

namespace sfile {

void askComment()
{
    // Created afresh for every save, so its option and text start from the defaults.
    auto form = std::make_unique<FrmComment>();
    // The unique_ptr destroys the form when askComment returns, after the modal loop ends.
    form->showModal();
}

} // namespace sfile
