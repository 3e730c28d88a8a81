// The actual-measurement windows and the scaling value dialog.
#include "frame/core/control_text.h"
#include "frame/core/language_library.h"
#include "frame/core/messages.h"
#include "link/live_reads.h"
#include "link/param_record.h"
#include "link/system_image.h"
#include "platform/controls/spoken_label.h"
#include "platform/controls/command_button.h"
#include "platform/controls/control_util.h"
#include "platform/controls/label.h"
#include "platform/controls/picture_box.h"
#include "platform/controls/text_box.h"
#include "wizards/scaling_windows.h"
#include "wizards/segment_painter.h"
#include "lang/message_ids.h"

#include <QPainter>

namespace wiz {

namespace {

// Interval of both live-value timers: at 200 ms the measured value is read and redrawn five times
// a second.
constexpr int kTimerMs = 200;
// Digit count used to draw an accepted B1 or B2 value; the live pictures take their count from
// liveDigitCount instead.
constexpr int kEnteredDigits = 5;
// Key code compared in the value dialog's key handler, which moves focus to OK and zeroes the code
// when it matches.
constexpr int kKeyReturn = 13;
// The digit pictures of the scaling screens.
constexpr int kSegmentPictureWidth = 297;
// Sizes are in design pixels and are turned into twips with kPx, like every other geometry call in
// these windows.
constexpr int kSegmentPictureHeight = 65;

// Creates a digit picture at a design-pixel position with its back and fore colours both black;
// the digits themselves are drawn later by showDigits into the picture's canvas.
ctl::PictureBox* addDigits(QWidget* parent, const QString& name, int left, int top)
{
    auto* p = new ctl::PictureBox(name, parent);
    ctl::setGeometryTwips(p, left * kPx, top * kPx, kSegmentPictureWidth * kPx, kSegmentPictureHeight * kPx);
    p->setBackColor(0x000000u);
    p->setForeColor(0x000000u);
    return p;
}

// Title image placed at a fixed spot at the top left; nothing in this file sets its content.
ctl::ImageBox* addTitlePicture(QWidget* parent)
{
    auto* image = new ctl::ImageBox(QStringLiteral("Image1"), parent);
    ctl::setGeometryTwips(image, 12 * kPx, 34 * kPx, 200 * kPx, 110 * kPx);
    return image;
}

// Runs the value dialog; true with the value when OK took one.
bool askValue(typParamImage& image, ValueTarget target, const QString& value, double& out)
{
    // The caption follows the target, and the same image and target go into the dialog, where OK's
    // check reads and updates them.
    const QString caption = fncFenwickLoadResString(target == ValueTarget::FirstPoint ? msg::kFirstPointScalingValue
                                                                                       : msg::kSecondPointScalingValue);
    // showModal returns once the dialog has unloaded; when it is still loaded anyway, it is
    // unloaded here so its onUnload runs and the open-dialog count is lowered.
    FrmScalingDialog dialog(image, target, caption, value);
    dialog.showModal();
    if (dialog.loaded())
        dialog.unload();
    // out is written even after Cancel, so callers must use it only when the returned flag is
    // true.
    out = dialog.value;
    return dialog.accepted;
}

// One tick of a live-value timer: the reading drawn, or the timer stopped when it failed.
void liveTick(lnk::WizardReads& reads, ScalingHost& host, ctl::Timer& timer, ctl::PictureBox* picture, double factor)
{
    // Any exception from the read or the drawing stops the timer and halts monitoring, so a
    // failing device is reported once instead of every 200 ms.
    try {
        const LiveReading r = readLiveValue(reads, host, factor);
        // readLiveValue has already halted monitoring through the host on a failed read; only the
        // timer is left to stop here.
        if (!r.ok) {
            timer.setEnabled(false);
            return;
        }
        // The live picture uses the device's own digit count, while entered values use
        // kEnteredDigits.
        showDigits(reads.image().gTypParamImage, picture, r.shown, liveDigitCount(reads.image()));
    } catch (const std::exception& e) {
        timer.setEnabled(false);
        host.haltMonitoring();
        subReportError(e);
    }
}

} // namespace

// Draws into the picture's own canvas and then calls update to schedule a repaint; firstLive is
// true only for the first window's live picture, picDigSubA1.
void showDigits(const typParamImage& image, ctl::PictureBox* picture, double value, int digitCount)
{
    QImage& canvas = picture->canvas();
    const bool firstLive = picture->objectName() == QLatin1String("picDigSubA1");
    subShowSegmentDigits(canvas, value, digitCount, image, firstLive, Qt::black);
    picture->update();
}

// ---- frmScaling1 ----

FrmScaling1::FrmScaling1(lnk::WizardReads& access, lnk::WizardReads& reads, MeasureSession& session,
                         ScalingHost& host)
    : ScalingWindow(QStringLiteral("frmScaling1"), QStringLiteral("Scaling Window"), 610, 500), logic(access, session),
      reads_(reads), host_(&host)
{
    addLabel(QStringLiteral("labelTitle"), QString(), 12, 8, 586, 22);
    addTitlePicture(this);
    addLabel(QStringLiteral("Label3"), QString(), 224, 34, 374, 56);
    addGrid(224, 94, 374);
    addLabel(QStringLiteral("Label1"), QString(), 12, 168, 300, 18);
    picDigSubA1 = addDigits(this, QStringLiteral("picDigSubA1"), 12, 188);
    addLabel(QStringLiteral("lbldig1mm"), QString(), 316, 232, 40, 20, 0);
    addLabel(QStringLiteral("Label2"), QString(), 12, 266, 300, 18);
    picDigSubB1 = addDigits(this, QStringLiteral("picDigSubB1"), 12, 286);
    addLabel(QStringLiteral("lbldig1mm"), QString(), 316, 330, 40, 20, 1);
    cmdInput = addButton(QStringLiteral("cmdInput"), QStringLiteral("INPUT"), 370, 300, 110, 32);
    ctl::Label* inverseCaption = addLabel(QStringLiteral("Label4"), QString(), 370, 190, 200, 18);
    const char* captions[] = {"ON", "OFF"};
    // Index 0 is ON and index 1 is OFF; inverse() reads index 0.
    for (int k = 0; k < 2; ++k) {
        ctl::OptionButton* b = optInverse.add(k, QString::fromLatin1(captions[k]), this);
        ctl::nameByLabel(b, b, inverseCaption);   // "ON (Inverse)"
        ctl::setGeometryTwips(b, (370 + 80 * k) * kPx, 212 * kPx, 76 * kPx, 22 * kPx);
    }
    // An option that takes focus is also selected, so moving the keyboard onto ON or OFF chooses
    // it.
    optInverse.onGotFocus = [this](int index) { optInverse.select(index); };
    cmdModoru = addButton(QStringLiteral("cmdModoru"), QStringLiteral("Back"), 90, 420);
    cmdKanryou = addButton(QStringLiteral("cmdKanryou"), QStringLiteral("Finish"), 194, 420);
    cmdSettei2 = addButton(QStringLiteral("cmdSettei2"), QStringLiteral("Second Point"), 298, 420, 110);
    cmdTojiru = addButton(QStringLiteral("cmdTojiru"), QStringLiteral("Close"), 502, 420);
    // Enter asks for the scaling value, the step the window waits for; Esc closes.
    cmdInput->setDefaultButton(true);
    cmdTojiru->setCancelButton(true);

    tmrDigData.onTimer = [this] { tick(); };
    cmdInput->onClick = [this] {
        core::guarded([this] {
            double value = 0;
            // beginInput and endInput bracket the dialog so the proposed B2 keeps its device value
            // while the dialog changes the decimal code; endInput runs before the cancel check, so
            // a cancelled dialog is also closed off.
            logic.beginInput();
            const bool ok = askValue(reads_.image().gTypParamImage, ValueTarget::FirstPoint, logic.inputText(), value);
            logic.endInput();
            if (!ok)
                return;
            // Only after B1 is accepted do Finish and Second Point become available, which is the
            // same state buttonsEnabled reports.
            logic.accepted(value);
            showDigits(reads_.image().gTypParamImage, picDigSubB1, value, kEnteredDigits);
            cmdKanryou->setEnabled(true);
            cmdSettei2->setEnabled(true);
        });
    };
    // Every step button stops the timer before following the outcome, so no live read runs while
    // messages are shown or after the window closes.
    const auto leave = [this](StepOutcome outcome) {
        tmrDigData.setEnabled(false);
        follow(outcome);
    };
    cmdKanryou->onClick = [this, leave] { core::guarded([&] { leave(logic.finish(inverse())); }); };
    cmdSettei2->onClick = [this, leave] { core::guarded([&] { leave(logic.secondPoint(inverse())); }); };
    cmdModoru->onClick = [this, leave] { core::guarded([&] { leave(logic.back()); }); };
    cmdTojiru->onClick = [this, leave] { core::guarded([&] { leave(logic.close()); }); };
    // Wraps the handler ScalingWindow installed: the timer stops first, then the base handler
    // lowers the open-dialog count.
    onUnload = [this, base = onUnload](int& cancel) {
        tmrDigData.setEnabled(false);
        base(cancel);
    };
}

FrmScaling1::~FrmScaling1() = default;

bool FrmScaling1::inverse() const
{
    // True when ON is selected; opened selects OFF, so the default is not inverse.
    return optInverse.value(0);
}

void FrmScaling1::tick()
{
    // The first window divides the live value by the sub factor, while the second window uses
    // dblScalingFactor.
    liveTick(reads_, *host_, tmrDigData, picDigSubA1, reads_.image().gTypParamImage.dblScalingSubFactor);
}

// ---- frmScaling2 ----

FrmScaling2::FrmScaling2(lnk::WizardReads& access, lnk::WizardReads& reads, MeasureSession& session,
                         ScalingHost& host)
    : ScalingWindow(QStringLiteral("frmScaling2"), QStringLiteral("Scaling Window"), 610, 500), logic(access, session),
      reads_(reads), host_(&host)
{
    addLabel(QStringLiteral("labelTitle"), QString(), 12, 8, 586, 22);
    addTitlePicture(this);
    addLabel(QStringLiteral("Label4"), QString(), 224, 34, 374, 56);
    addGrid(224, 94, 374);
    addLabel(QStringLiteral("Label1"), QString(), 12, 168, 300, 18);
    picDigSubA2 = addDigits(this, QStringLiteral("picDigSubA2"), 12, 188);
    addLabel(QStringLiteral("lbldig2mm"), QString(), 316, 232, 40, 20, 0);
    addLabel(QStringLiteral("Label2"), QString(), 12, 266, 300, 18);
    picDigSubB2 = addDigits(this, QStringLiteral("picDigSubB2"), 12, 286);
    addLabel(QStringLiteral("lbldig2mm"), QString(), 316, 330, 40, 20, 1);
    cmdInput = addButton(QStringLiteral("cmdInput"), QStringLiteral("INPUT"), 370, 300, 110, 32);
    // The first point's block (hidden from the start) and the note shown during input.
    firstBlock_ = {
        addLabel(QStringLiteral("Label3"), QStringLiteral("First Point Data"), 370, 168, 220, 18),
        addLabel(QStringLiteral("Label5"), QStringLiteral("A1"), 370, 190, 30, 18),
        addLabel(QStringLiteral("lblA1"), QString(), 400, 190, 120, 18),
        addLabel(QStringLiteral("lblA1mm"), QString(), 524, 190, 40, 18),
        addLabel(QStringLiteral("Label6"), QStringLiteral("B1"), 370, 212, 30, 18),
        addLabel(QStringLiteral("lblB1"), QString(), 400, 212, 120, 18),
        addLabel(QStringLiteral("lblB1mm"), QString(), 524, 212, 40, 18),
    };
    // The prohibition note stays hidden and is shown only while the B2 dialog is open.
    Label7 = addLabel(QStringLiteral("Label7"), QStringLiteral("Input Prohibition Range"), 370, 246, 228, 40);
    Label7->hide();
    cmdJikkou = addButton(QStringLiteral("cmdJikkou"), QStringLiteral("OK"), 398, 420);
    cmdTojiru = addButton(QStringLiteral("cmdTojiru"), QStringLiteral("Close"), 502, 420);
    cmdInput->setDefaultButton(true);
    cmdTojiru->setCancelButton(true);

    tmrDigData.onTimer = [this] { tick(); };
    cmdInput->onClick = [this] {
        core::guarded([this] {
            // The note's font and text are set anew on every input, from the current font name and
            // prohibitionNote.
            core::setControlFont(Label7, gStrFontName, 0);
            Label7->setCaption(logic.prohibitionNote());
            Label7->show();
            double value = 0;
            // Unlike the first window, there is no beginInput or endInput around this dialog.
            const bool ok = askValue(reads_.image().gTypParamImage, ValueTarget::SecondPoint, logic.inputText(), value);
            Label7->hide();
            if (!ok)
                return;
            logic.accepted(value);
            showDigits(reads_.image().gTypParamImage, picDigSubB2, value, kEnteredDigits);
            cmdJikkou->setEnabled(true);
        });
    };
    cmdJikkou->onClick = [this] {
        core::guarded([this] {
            // The timer is off while ok() runs and comes back on only when the outcome leaves the
            // window open; follow then shows the messages and closes the window if asked.
            tmrDigData.setEnabled(false);
            const StepOutcome outcome = logic.ok();
            if (!outcome.close)
                tmrDigData.setEnabled(true);
            follow(outcome);
        });
    };
    cmdTojiru->onClick = [this] {
        core::guarded([this] {
            tmrDigData.setEnabled(false);
            follow(logic.close());
        });
    };
    onUnload = [this, base = onUnload](int& cancel) {
        tmrDigData.setEnabled(false);
        base(cancel);
    };
}

FrmScaling2::~FrmScaling2() = default;

void FrmScaling2::tick()
{
    // Live value of the second window, divided by dblScalingFactor.
    liveTick(reads_, *host_, tmrDigData, picDigSubA2, reads_.image().gTypParamImage.dblScalingFactor);
}

// ---- frmScalingDialog ----

FrmScalingDialog::FrmScalingDialog(typParamImage& image, ValueTarget target, const QString& caption,
                                   const QString& startText)
    : ScalingWindow(QStringLiteral("frmScalingDialog"), caption, 340, 210), image_(image), target_(target)
{
    addLabel(QStringLiteral("Label1"), QString(), 12, 10, 316, 18);
    addLabel(QStringLiteral("Label3"), QString(), 12, 30, 316, 18);
    addLabel(QStringLiteral("Label5"), QString(), 12, 50, 316, 18);
    txtValue = new ctl::TextBox(QStringLiteral("txtValue"), this);
    ctl::setGeometryTwips(txtValue, 12 * kPx, 80 * kPx, 150 * kPx, 26 * kPx);
    // Up to seven characters may be typed in.
    txtValue->setMaxLength(7);
    txtValue->setAlignment(1);
    txtValue->setText(startText);
    // Hidden text box that holds the name of the picture the value is meant for.
    txtSetTo = new ctl::TextBox(QStringLiteral("txtSetTo"), this);
    txtSetTo->setText(target == ValueTarget::FirstPoint ? QStringLiteral("picDigSubB1")
                                                        : QStringLiteral("picDigSubB2"));
    txtSetTo->hide();
    cmbOk = addButton(QStringLiteral("cmbOk"), QStringLiteral("OK"), 130, 130);
    cmbCancel = addButton(QStringLiteral("cmbCancel"), QStringLiteral("CANCEL"), 234, 130);
    cmbOk->setDefaultButton(true);
    cmbCancel->setCancelButton(true);

    // Enter in the value box only moves focus to OK; the key code is cleared after the move.
    txtValue->onKeyDown = [this](int& keyCode, int) {
        if (keyCode == kKeyReturn) {
            cmbOk->setFocus();
            keyCode = 0;
        }
    };
    cmbOk->onClick = [this] {
        core::guarded([this] {
            // A refused value shows its message and reselects the text for retyping, and the
            // dialog stays open; an accepted value is stored, and unload then lets showModal
            // return.
            const ValueCheck check = checkScalingValue(image_, target_, txtValue->text());
            if (check.message) {
                showWizardMessage(*check.message);
                txtValue->selectAllText();
                txtValue->setFocus();
                return;
            }
            accepted = true;
            value = check.value;
            unload();
        });
    };
    // Cancel unloads without setting accepted, so askValue reports that no value was taken.
    cmbCancel->onClick = [this] { unload(); };
}

void FrmScaling1::opened()
{
    // OFF is selected before open, so the inverse setting starts off even when the opening is
    // refused.
    optInverse.select(1);
    WizardMessage refusal;
    // On a refusal the window closes with the Done step before the timer is ever started, and per
    // open() the amplifier keeps its decimal code.
    if (!logic.open(refusal)) {
        showWizardMessage(refusal);
        closeTo(ScalingStep::Done);
        return;
    }
    // Finish and Second Point wait for B1 to be entered.
    cmdKanryou->setEnabled(false);
    cmdSettei2->setEnabled(false);
    const QString unit = scalingUnitText(reads_.image());
    // There are two lbldig1mm labels, with indexes 0 and 1 set in the constructor, beside the live
    // and entered pictures; both get the unit.
    for (int i = 0; i < 2; ++i)
        if (auto* l = qobject_cast<ctl::Label*>(core::findControl(this, QStringLiteral("lbldig1mm"), i)))
            l->setCaption(unit);
    // One reading is drawn at once, so the live picture is filled before the first 200 ms
    // interval.
    tick();
    // Filling the grid may grow it beyond its five design rows, in which case the controls below
    // it move down and the window grows.
    fillGrid(measureGridRows(reads_.image(), *host_));
    tmrDigData.setInterval(kTimerMs);
    tmrDigData.setEnabled(true);
}

void FrmScaling2::opened()
{
    logic.open();
    const QString unit = scalingUnitText(reads_.image());
    for (int i = 0; i < 2; ++i)
        if (auto* l = qobject_cast<ctl::Label*>(core::findControl(this, QStringLiteral("lbldig2mm"), i)))
            l->setCaption(unit);
    // The first-point block's unit labels get the unit too, even though the whole block is hidden
    // below.
    for (const char* name : {"lblA1mm", "lblB1mm"})
        if (auto* l = findChild<ctl::Label*>(QString::fromLatin1(name)))
            l->setCaption(unit);
    fillGrid(measureGridRows(reads_.image(), *host_));
    for (ctl::Label* l : firstBlock_)
        l->hide();
    // OK waits for B2 to be entered, which is the state okEnabled reports.
    cmdJikkou->setEnabled(false);
    tmrDigData.setInterval(kTimerMs);
    tmrDigData.setEnabled(true);
}

void FrmScalingDialog::opened()
{
    // Focus and select-all mean that typing replaces the starting text instead of adding to it.
    txtValue->setFocus();
    txtValue->selectAllText();
}

} // namespace wiz
