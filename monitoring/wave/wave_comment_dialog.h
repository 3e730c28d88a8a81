#pragma once
// frmWaveComment, the wave save dialog: an optional comment and the waves to save. Its
// answer is gIntCommentChoice, gStrComment, the panel's SelectWaveData and
// gIntAlsoUserCsv.
#include "platform/controls/check_box.h"
#include "platform/controls/command_button.h"
#include "platform/controls/control_array.h"
#include "platform/controls/form.h"
#include "platform/controls/frame.h"
#include "platform/controls/label.h"
#include "platform/controls/multi_line_text_box.h"
#include "platform/controls/option_array.h"
#include "monitoring/shared/graph/graph_model.h"

#include <array>

namespace wave {

// What OK makes of the dialog's state.
struct CommentAnswer {
    bool accepted = false;     // false: message 11205, the dialog stays
    QString comment;           // the comment block ("" without a comment)
    int16_t choice = 0;        // 0 without, 1 with a comment
    QString selectWaveData;    // outputs of the chosen waves, each followed by the delimiter
};
// withComment: option 1; target: 0 all waves, 1 the ticked ones (ticked[i]: wave i).
CommentAnswer commentAnswer(bool withComment, const QString& typed, int target, const std::array<bool, 10>& ticked,
                            int waveNumber, const std::array<int, 10>& targetOut, const QString& delimiter);

} // namespace wave

class FrmWaveComment : public ctl::Form {
    Q_OBJECT

public:
    // The waves offered are the outputs of graph (which outlives the dialog).
    explicit FrmWaveComment(const mon::GraphModel& graph);

    ctl::Frame* frmComment;
    ctl::Label* lblQuestion;
    ctl::OptionArray optComment{QStringLiteral("optComment")};
    ctl::Label* lblComment;
    ctl::MultiLineTextBox* txtComment;
    ctl::Frame* frmSave;
    ctl::OptionArray optSaveTarget{QStringLiteral("optSaveTarget")};
    ctl::Frame* frmSaveWaveSelect;
    ctl::ControlArray<ctl::CheckBox> chkSaveWave{QStringLiteral("chkSaveWave")};   // 1..10: wave 0..9
    ctl::CommandButton* cmbOk;
    ctl::CommandButton* cmbCancel;

    int saveTarget = 0;   // 0 all waves, 1 the ticked ones

private:
    const mon::GraphModel& graph_;

    void formLoad();
    void saveTargetClick(int index);
    void okClick();
};

namespace wave {
// Shows the dialog modally (created afresh for every save).
void askWaveComment(const mon::GraphModel& graph);
} // namespace wave
