/*
 * Runs the modal wave save dialog, which asks whether to add a comment to the save file and
 * whether to save every wave or only ticked ones. The constructor builds the controls and wires
 * their handlers, and formLoad sets the defaults. okClick gathers the control state and passes it
 * to commentAnswer, which decides whether the answer is accepted and builds the comment and wave
 * list. Only an accepted answer is written to the globals and the panel state; otherwise
 * gIntCommentChoice keeps the CommentCancelled that formLoad set.
 */
#include "monitoring/wave/wave_comment_dialog.h"

#include "frame/config/view_file_globals.h"
#include "monitoring/shared/graph/graph_model.h"
#include "frame/core/comment_block.h"
#include "frame/core/globals_text.h"
#include "frame/core/interface_state.h"
#include "frame/core/messages.h"
#include "monitoring/shared/graph/graph_state.h"
#include "monitoring/wave/wave_state.h"
#include "platform/vb_number.h"
#include "texts/form_texts.h"
#include "lang/message_ids.h"

#include <QFont>
#include <memory>

namespace wave {

CommentAnswer commentAnswer(bool withComment, const QString& typed, int target, const std::array<bool, 10>& ticked,
                            int waveNumber, const std::array<int, 10>& targetOut, const QString& d)
{
    CommentAnswer answer;
    // When only ticked waves are wanted, at least one of the first min(waveNumber, 10) boxes must
    // be ticked. Otherwise the default, unaccepted answer is returned and the dialog stays open.
    if (target == 1) {
        bool any = false;
        for (int i = 0; i < std::min(waveNumber, 10); ++i)
            any = any || ticked[static_cast<size_t>(i)];
        if (!any)
            return answer;
    }
    answer.accepted = true;
    answer.choice = withComment ? CommentAdded : CommentNone;
    answer.comment = withComment ? core::commentBlock(typed) : QString();
    // Scans all ten slots. A slot counts when every wave is wanted or its box is ticked, and a
    // negative targetOut entry is skipped either way. For example, target 0 with targetOut {3, -1,
    // 5, -1, ...} appends the texts of 3 and 5, each followed by d.
    for (int i = 0; i < 10; ++i) {
        const int out = targetOut[static_cast<size_t>(i)];
        if ((target == 0 || ticked[static_cast<size_t>(i)]) && out >= 0)
            answer.selectWaveData += plat::vbStr(int64_t{out}) + d;
    }
    return answer;
}

void askWaveComment(const mon::GraphModel& graph)
{
    // The form is owned here, so it is destroyed once showModal returns and each save builds a
    // fresh dialog.
    auto form = std::make_unique<FrmWaveComment>(graph);
    form->showModal();
}

} // namespace wave

FrmWaveComment::FrmWaveComment(const mon::GraphModel& graph) : ctl::Form(QStringLiteral("frmWaveComment")), graph_(graph)
{
    setCaption(QStringLiteral("Wave Save"));
    setBorderStyle(ctl::kVbFixedDialog);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    setFont(QFont(QStringLiteral("Arial"), 9));
    setFixedSize(340, 400);
    frmComment = new ctl::Frame(QStringLiteral("frmComment"), QStringLiteral("Comment"), this);
    frmComment->setGeometry(8, 6, 324, 212);
    lblQuestion = new ctl::Label(QStringLiteral("lblQuestion"),
                                 QStringLiteral("If required, please input a comment into a save file."), frmComment);
    // Below the frame's caption line.
    lblQuestion->setGeometry(10, 24, 304, 34);
    lblQuestion->setWordWrap(true);
    optComment.add(0, QStringLiteral("A file is saved without adding a comment."), frmComment)->setGeometry(14, 60, 300, 20);
    optComment.add(1, QStringLiteral("A comment is added and a file is saved."), frmComment)->setGeometry(14, 82, 300, 20);
    lblComment = new ctl::Label(QStringLiteral("lblComment"), QString(), frmComment);
    // Two lines of the interface font, as the label lays them out.
    lblComment->setGeometry(26, 104, 288, 36);
    lblComment->setWordWrap(true);
    txtComment = new ctl::MultiLineTextBox(QStringLiteral("txtComment"), frmComment);
    txtComment->setGeometry(26, 140, 288, 64);

    frmSave = new ctl::Frame(QStringLiteral("frmSave"), QStringLiteral("Save Target"), this);
    frmSave->setGeometry(8, 224, 324, 134);
    optSaveTarget.add(0, QStringLiteral("All Wave Save"), frmSave)->setGeometry(14, 20, 140, 20);
    optSaveTarget.add(1, QStringLiteral("Selecting Wave Save"), frmSave)->setGeometry(160, 20, 160, 20);
    frmSaveWaveSelect = new ctl::Frame(QStringLiteral("frmSaveWaveSelect"), QString(), frmSave);
    frmSaveWaveSelect->setGeometry(10, 44, 304, 82);
    // Boxes are indexed 1 to 10 and captioned Wave0 to Wave9, five to a row and 58 units apart.
    // Box 7 lands at x 68, y 44.
    for (int i = 1; i <= 10; ++i) {
        auto* box = chkSaveWave.add(i, new ctl::CheckBox(QStringLiteral("chkSaveWave"),
                                                          QStringLiteral("Wave%1").arg(i - 1), frmSaveWaveSelect));
        box->setGeometry(10 + ((i - 1) % 5) * 58, 14 + ((i - 1) / 5) * 30, 56, 22);
    }
    cmbOk = new ctl::CommandButton(QStringLiteral("cmbOk"), QStringLiteral("OK"), this);
    cmbOk->setGeometry(120, 366, 100, 26);
    cmbOk->setDefaultButton(true);
    cmbCancel = new ctl::CommandButton(QStringLiteral("cmbCancel"), QStringLiteral("Cancel"), this);
    cmbCancel->setGeometry(230, 366, 100, 26);
    cmbCancel->setCancelButton(true);

    // Handlers are attached only after every control they reach through this exists.
    onLoad = [this] { formLoad(); };
    optComment.onClick = [this](int index) { txtComment->setEnabled(index == 1); };
    txtComment->onGotFocus = [this] { txtComment->selectAllText(); };
    optSaveTarget.onClick = [this](int index) { saveTargetClick(index); };
    cmbOk->onClick = [this] { okClick(); };
    cmbCancel->onClick = [this] { unload(); };
    // Closing the form lowers the open dialogs again, pairing with the raise in formLoad.
    onQueryUnload = [](int&, int) { core::lowerOpenDialogs(); };
}

void FrmWaveComment::formLoad()
{
    subSetFormTexts(name());
    centerOnScreen();
    optComment.select(0);
    txtComment->setEnabled(false);
    // Preset so that Cancel, or any close other than an accepted OK, leaves this value.
    gIntCommentChoice = CommentCancelled;
    core::raiseOpenDialogs();
    optSaveTarget.select(0);
    saveTargetClick(0);
    // Selecting waves is disabled when there is only one wave or the sensor panel's piDrawFlag is
    // 1.
    optSaveTarget(1)->setEnabled(!(gIntWaveNumber == 1 || graph_.run.sensorPanel.piDrawFlag == 1));
    frmSaveWaveSelect->setVisible(!optSaveTarget.value(0));
}

void FrmWaveComment::saveTargetClick(int index)
{
    // Every box is hidden first, and then only the boxes of existing waves, at most ten, are shown
    // again. This way a smaller wave count leaves no extra boxes visible.
    for (int i = 1; i <= 10; ++i)
        chkSaveWave(i)->setVisible(false);
    saveTarget = index;
    frmSaveWaveSelect->setVisible(index == 1);
    if (index == 1) {
        for (int i = 1; i <= std::min(gIntWaveNumber, 10); ++i)
            chkSaveWave(i)->setVisible(true);
    }
}

void FrmWaveComment::okClick()
{
    // Box i maps to ticked[i - 1]. Hidden boxes are read too, and commentAnswer decides which of
    // them count.
    std::array<bool, 10> ticked{};
    for (int i = 1; i <= 10; ++i)
        ticked[static_cast<size_t>(i - 1)] = chkSaveWave(i)->value() == 1;
    const wave::CommentAnswer answer = wave::commentAnswer(optComment.value(1), txtComment->text(), saveTarget, ticked,
                                                           gIntWaveNumber, graph_.settings.gAryTargetOut, gStrDelimit);
    // A refused answer shows the message and returns without unloading, so the user can tick a
    // wave and press OK again.
    if (!answer.accepted) {
        fnkMessageBox(msg::kChooseAWaveToSave, vbExclamation);
        return;
    }
    gStrComment = answer.comment;
    gIntCommentChoice = answer.choice;
    wave::panelState.SelectWaveData = answer.selectWaveData;
    gIntAlsoUserCsv = -1;
    unload();
}
