// The arbitrary-input scaling window.
#include "frame/core/messages.h"
#include "platform/controls/command_button.h"
#include "platform/controls/control_util.h"
#include "platform/controls/frame.h"
#include "platform/controls/label.h"
#include "platform/controls/picture_box.h"
#include "platform/controls/spoken_label.h"
#include "platform/controls/text_box.h"
#include "wizards/scaling_windows.h"
#include "lang/message_ids.h"

namespace wiz {

namespace {
// Seven characters fit "-1234.5", the longest form scalingEntryFormatOk accepts.
constexpr int kBoxLength = 7;
constexpr int kAlignRight = 1;
// Key code of Return in onKeyDown.
constexpr int kReturnKey = 13;
} // namespace

// Positions are written in pixels and multiplied by kPx for setGeometryTwips.
FrmScaling3::FrmScaling3(lnk::WizardReads& access, ScalingHost& host)
    : ScalingWindow(QStringLiteral("frmScaling3"), QStringLiteral("Scaling Window"), 610, 590), logic(access, host)
{
    addLabel(QStringLiteral("labelTitle"), QString(), 12, 8, 586, 22);
    auto* image = new ctl::ImageBox(QStringLiteral("Image1"), this);
    ctl::setGeometryTwips(image, 12 * kPx, 34 * kPx, 200 * kPx, 110 * kPx);
    addLabel(QStringLiteral("Label7"), QString(), 224, 34, 374, 52);
    addLabel(QStringLiteral("Label9"), QString(), 224, 90, 374, 52);
    addLabel(QStringLiteral("Label8"), QString(), 12, 150, 300, 18);
    addGrid(12, 170, 586);

    // One frame per point: column headers, range notes, the two boxes with their units.
    struct PointLayout {
        const char* frame;
        const char* caption;
        int top;
        const char* headA;
        const char* headB;
        const char* nameA;
        const char* nameB;
        const char* unitA;
        const char* unitB;
    };
    // Two frames, at tops 268 and 400, each 124 high, one per scaling point.
    const PointLayout points[] = {
        {"Frame1", "First Scaling Point", 268, "Label11", "Label12", "Label2", "Label3", "lblA1mm", "lblB1mm"},
        {"Frame2", "Second Scaling POINT", 400, "Label14", "Label15", "Label4", "Label6", "lblA2mm", "lblB2mm"},
    };
    for (int i = 0; i < 2; ++i) {
        const PointLayout& pl = points[i];
        auto* frame = new ctl::Frame(QString::fromLatin1(pl.frame), QString::fromLatin1(pl.caption), this);
        ctl::setGeometryTwips(frame, 12 * kPx, pl.top * kPx, 586 * kPx, 124 * kPx);
        ctl::Label* headA = addLabel(QString::fromLatin1(pl.headA), QString(), 40, 20, 180, 18, -1, frame);
        ctl::Label* headB = addLabel(QString::fromLatin1(pl.headB), QString(), 250, 20, 180, 18, -1, frame);
        // The notes hold two lines of the interface font, as a label lays them out.
        ctl::Label* noteA = addLabel(i == 0 ? QStringLiteral("LabelA1Cmnt") : QStringLiteral("LabelA2Cmnt"), QString(),
                                     40, 40, 200, 38, -1, frame);
        ctl::Label* noteB = addLabel(i == 0 ? QStringLiteral("LabelB1Cmnt") : QStringLiteral("LabelB2Cmnt"), QString(),
                                     250, 40, 320, 38, -1, frame);
        addLabel(QString::fromLatin1(pl.nameA), QString(), 10, 84, 28, 20, i == 0 ? 0 : -1, frame);
        addLabel(QString::fromLatin1(pl.nameB), QString(), 220, 84, 28, 20, -1, frame);
        txtA[i] = new ctl::TextBox(QStringLiteral("txtA"), frame);
        txtB[i] = new ctl::TextBox(QStringLiteral("txtB"), frame);
        // Both boxes of a point take the point's index, so txtA and txtB each form a two-box
        // array; each box selects its whole text when it gets the focus.
        for (ctl::TextBox* t : {txtA[i], txtB[i]}) {
            ctl::setControlIndex(t, i);
            t->setMaxLength(kBoxLength);
            t->setAlignment(kAlignRight);
            t->onGotFocus = [t] { t->selectAllText(); };
        }
        // Each box is spoken by the column it stands under and the point it belongs to.
        ctl::nameByLabel(txtA[i], headA, frame);
        ctl::nameByLabel(txtB[i], headB, frame);
        ctl::setGeometryTwips(txtA[i], 40 * kPx, 80 * kPx, 120 * kPx, 26 * kPx);
        ctl::setGeometryTwips(txtB[i], 250 * kPx, 80 * kPx, 120 * kPx, 26 * kPx);
        addLabel(QString::fromLatin1(pl.unitA), QString(), 166, 84, 40, 20, -1, frame);
        addLabel(QString::fromLatin1(pl.unitB), QString(), 376, 84, 40, 20, -1, frame);
        // Only the first point's frame holds the inverse choice; execute reads it for both modes,
        // and only mode 0 uses it.
        if (i == 0) {
            LabelA1Cmnt = noteA;
            LabelB1Cmnt = noteB;
            // The inverse choice stands right of the B1 note's longest line.
            ctl::Label* inverse = addLabel(QStringLiteral("Label17"), QString(), 476, 20, 100, 18, -1, frame);
            const char* captions[] = {"ON", "OFF"};
            for (int k = 0; k < 2; ++k) {
                // Option 0 is ON and option 1 is OFF; execute passes option 0's value as inverse.
                ctl::OptionButton* b = optInverse.add(k, QString::fromLatin1(captions[k]), frame);
                ctl::nameByLabel(b, b, inverse);   // "ON (INVERSE)"
                ctl::setGeometryTwips(b, 476 * kPx, (44 + 26 * k) * kPx, 100 * kPx, 22 * kPx);
            }
        } else {
            LabelA2Cmnt = noteA;
            LabelB2Cmnt = noteB;
        }
    }
    // The last argument is the control index, which matches the mode the click passes to execute.
    cmdJikkou[0] = addButton(QStringLiteral("cmdJikkou"), QStringLiteral("1-Point Scaling"), 12, 518, 130, 30, 0);
    cmdJikkou[1] = addButton(QStringLiteral("cmdJikkou"), QStringLiteral("2-Point Scaling"), 150, 518, 130, 30, 1);
    cmdModoru = addButton(QStringLiteral("cmdModoru"), QStringLiteral("Back"), 398, 518);
    cmdTojiru = addButton(QStringLiteral("cmdTojiru"), QStringLiteral("Close"), 502, 518);
    // Enter only brings the focus to "1-Point Scaling" (below); Esc closes.
    cmdTojiru->setCancelButton(true);

    // With key preview the form sees Return first: it moves the focus to the 1-point button and is
    // cleared to 0, so it goes no further.
    setKeyPreview(true);
    onKeyDown = [this](int& keyCode, int) {
        if (keyCode == kReturnKey) {
            cmdJikkou[0]->setFocus();
            keyCode = 0;
        }
    };
    // Each execution button runs execute with its own mode, inside core::guarded.
    for (int mode = 0; mode < 2; ++mode)
        cmdJikkou[mode]->onClick = [this, mode] { core::guarded([this, mode] { execute(mode); }); };
    cmdModoru->onClick = [this] { follow(logic.back()); };
    cmdTojiru->onClick = [this] { follow(logic.close()); };
}

FrmScaling3::~FrmScaling3() = default;

ctl::TextBox* FrmScaling3::box(ArbitraryScaling::Box b) const
{
    switch (b) {
    case ArbitraryScaling::BoxA1: return txtA[0];
    case ArbitraryScaling::BoxB1: return txtB[0];
    case ArbitraryScaling::BoxA2: return txtA[1];
    // The default case covers BoxB2.
    default: return txtB[1];
    }
}

QString FrmScaling3::fieldName(ArbitraryScaling::Box b) const
{
    // One row per Box value, in Box order: the column heading, then the box's name label. BoxB2,
    // for example, uses Label15 and Label6.
    static const char* const kLabels[][2] = {{"Label11", "Label2"}, {"Label12", "Label3"},
                                             {"Label14", "Label4"}, {"Label15", "Label6"}};
    const auto* frame = qobject_cast<const ctl::Frame*>(box(b)->parentWidget());
    const auto* heading = findChild<ctl::Label*>(QString::fromLatin1(kLabels[b][0]));
    const auto* name = findChild<ctl::Label*>(QString::fromLatin1(kLabels[b][1]));
    // The field reads frame caption, comma, heading, then the name in parentheses; frame and name
    // are added only when not empty, e.g. "First Scaling Point, heading (name)".
    QString field = heading ? heading->caption().trimmed() : QString();
    if (frame && !frame->caption().trimmed().isEmpty())
        field = frame->caption().trimmed() + QStringLiteral(", ") + field;
    if (name && !name->caption().trimmed().isEmpty())
        field += QStringLiteral(" (") + name->caption().trimmed() + QLatin1Char(')');
    return field;
}

void FrmScaling3::execute(int mode)
{
    // Read in the A1, B1, A2, B2 order that Values and both checks expect.
    const ArbitraryScaling::Values values{txtA[0]->text(), txtB[0]->text(), txtA[1]->text(), txtB[1]->text()};
    const auto failure = mode == 0 ? logic.checkOnePoint(values) : logic.checkTwoPoints(values);
    if (failure) {
        WizardMessage message = failure->message;
        // An entry that breaks the five-digit rule is refused with the field it stands in.
        if (message.id == msg::kEntryNotInValidForm)
            message.insert1 = fieldName(failure->box);
        showWizardMessage(message);
        ctl::TextBox* target = box(failure->box);
        // The text is selected before the focus moves, and only when the check asks for it;
        // empty-box failures leave the selection alone.
        if (failure->selectAll)
            target->selectAllText();
        target->setFocus();
        return;
    }
    // The window is disabled while the words are written and re-enabled before follow runs.
    setEnabled(false);
    const StepOutcome outcome = logic.execute(mode, values, optInverse.value(0));
    setEnabled(true);
    follow(outcome);
}

void FrmScaling3::opened()
{
    // OFF is selected on each opening, so inverse is off until chosen.
    optInverse.select(1);
    WizardMessage refusal;
    if (!logic.open(refusal)) {
        showWizardMessage(refusal);
        // A range that cannot be shown in five digits closes the window to the done step after its
        // message.
        closeTo(ScalingStep::Done);
        return;
    }
    fillGrid(logic.rows());
    LabelA1Cmnt->setCaption(logic.noteA());
    // Both A notes show the same measured range, since A1 and A2 share one range.
    LabelA2Cmnt->setCaption(logic.noteA());
    LabelB1Cmnt->setCaption(logic.noteB1());
    LabelB2Cmnt->setCaption(logic.noteB2());
    const QString unit = logic.unitText();
    for (const char* name : {"lblA1mm", "lblA2mm", "lblB1mm", "lblB2mm"})
        if (auto* l = findChild<ctl::Label*>(QString::fromLatin1(name)))
            l->setCaption(unit);
    // The boxes start empty on every opening.
    for (int i = 0; i < 2; ++i) {
        txtA[i]->setText(QString());
        txtB[i]->setText(QString());
    }
}

} // namespace wiz
