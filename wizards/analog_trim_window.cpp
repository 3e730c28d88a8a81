/*
 * Builds the fine-adjustment dialog for two output points and binds it to the AnalogTrim held in
 * trim. Each point gets a frame with a standard-value box and a change box, each with a spin
 * button, plus a unit label, a display label and an Out button. Typing copies a box's text into
 * trim, while spinning asks trim to step and then rewrites every box through showFields. The
 * dialog registers itself as trim.fields so trim can call focusField back, and OK, Cancel and the
 * dialog load run trim's ok, cancel and load through shared helpers, each given showFields as its
 * redraw. syncing_ keeps that redraw from echoing back into trim as typed changes.
 */
#include "wizards/analog_trim_window.h"

#include "frame/core/messages.h"
#include "platform/controls/command_button.h"
#include "platform/controls/frame.h"
#include "platform/controls/label.h"
#include "platform/controls/text_box.h"
#include "platform/controls/up_down_button.h"
#include "wizards/wizard_controls.h"
#include "wizards/latin1_text.h"

using namespace wiz;

namespace {

// The typed length limits: two characters for a standard value, four for a change.
constexpr int kStandardLength = 2;
constexpr int kChangeLength = 4;

} // namespace

FrmRiniaMode::FrmRiniaMode(lnk::SettingsAccess& access)
    : ctl::Form(S("frmRiniaMode")), trim(access)
{
    setBorderStyle(ctl::kVbFixedDialog);
    setControlBox(false);
    setCaption(S("Linear Output"));
    setWidth(6600);
    setHeight(3900);
    // lblDisp 0 and 1 sit on the form itself; slots 2 and 3 are filled inside each point's frame,
    // so the array index and the control index both run 0 to 3.
    lblDisp[0] = indexed(place(new ctl::Label(S("lblDisp"), QString(), this), 360, 120, 1500, 255), 0);
    lblDisp[1] = indexed(place(new ctl::Label(S("lblDisp"), QString(), this), 2100, 120, 1500, 255), 1);
    for (int i = 0; i < 2; ++i) {
        const auto n = static_cast<size_t>(i);
        // Frames stack at top 420 + 1140 * i: point 0 at 420, point 1 at 1560, each 1020 high,
        // leaving 120 between them.
        ctl::Frame* frame = frmRinia[n] =
            indexed(place(new ctl::Frame(S("frmRinia"), QString(), this), 120, 420 + 1140 * i, 6240, 1020), i);
        txtStanderd[n] = indexed(place(new ctl::TextBox(S("txtStanderd"), frame), 240, 390, 900, 315), i);
        updStanderd[n] = indexed(
            place(new ctl::UpDownButton(S("updStanderd"), ctl::UpDownButton::Vertical, frame), 1140, 390, 255, 315), i);
        updStanderd[n]->setSpokenBy(txtStanderd[n]);
        lblTan[n] = indexed(place(new ctl::Label(S("lblTan"), QString(), frame), 1470, 450, 420, 255), i);
        txtChange[n] = indexed(place(new ctl::TextBox(S("txtChange"), frame), 1980, 390, 900, 315), i);
        updChange[n] = indexed(
            place(new ctl::UpDownButton(S("updChange"), ctl::UpDownButton::Vertical, frame), 2880, 390, 255, 315), i);
        updChange[n]->setSpokenBy(txtChange[n]);
        // Each frame's display label takes slot 2 + n, so point 0 fills lblDisp[2] and point 1
        // fills lblDisp[3].
        lblDisp[2 + n] = indexed(place(new ctl::Label(S("lblDisp"), QString(), frame), 3210, 450, 720, 255), 2 + i);
        cmdOut[n] = indexed(place(new ctl::CommandButton(S("cmdOut"), QString(), frame), 4080, 360, 1980, 375), i);
        txtStanderd[n]->setMaxLength(kStandardLength);
        txtStanderd[n]->setAlignment(1);
        txtChange[n]->setMaxLength(kChangeLength);
        txtChange[n]->setAlignment(1);
        selectAllOnFocus(txtStanderd[n]);
        selectAllOnFocus(txtChange[n]);
        // While showFields is writing the boxes, syncing_ is nonzero and these change events are
        // dropped, so trim's own text is not copied back over itself.
        txtStanderd[n]->onChange = [this, n] {
            if (!syncing_)
                trim.standardText[n] = txtStanderd[n]->text();
        };
        txtChange[n]->onChange = [this, n] {
            if (!syncing_)
                trim.changeText[n] = txtChange[n]->text();
        };
        // Up steps with direction 0 and down with 1; the step changes trim's texts, so all four
        // boxes are rewritten afterwards. i is captured as int for trim's calls, n as size_t for
        // the arrays.
        updStanderd[n]->onStep = [this, i](ctl::SpinDirection d) {
            trim.stepStandard(i, d == ctl::kSpinUp ? 0 : 1);
            showFields();
        };
        updChange[n]->onStep = [this, i](ctl::SpinDirection d) {
            trim.stepChange(i, d == ctl::kSpinUp ? 0 : 1);
            showFields();
        };
        // The Out request runs inside core::guarded; nothing is redrawn after it.
        cmdOut[n]->onClick = [this, i] { core::guarded([this, i] { trim.out(i); }); };
    }
    cmdOk = place(new ctl::CommandButton(S("cmdOk"), QString(), this), 3900, 2880, 1200, 375);
    cmdCancel = place(new ctl::CommandButton(S("cmdCancel"), QString(), this), 5160, 2880, 1200, 375);
    // OK changes the amplifier without a question: Enter presses only the button that
    // has the focus, never OK unasked; Esc is Cancel, which ends the procedure.
    cmdCancel->setCancelButton(true);

    // Set before the load handler is attached, so trim can move the focus back through focusField
    // from its first call on.
    trim.fields = this;
    const auto show = [this] { showFields(); };
    // OK and Cancel hand trim's ok or cancel to runClosingStep together with the same redraw that
    // the load uses.
    cmdOk->onClick = [this, show] { runClosingStep(*this, [this] { return trim.ok(); }, show); };
    cmdCancel->onClick = [this, show] { runClosingStep(*this, [this] { return trim.cancel(); }, show); };
    attachDialogLoad(*this, [this] { trim.load(); }, show);
}

void FrmRiniaMode::focusField(int point, int field)
{
    // Field 0 picks the standard box and any other value the change box; point indexes both
    // arrays, so it must be 0 or 1.
    ctl::TextBox* box = field == 0 ? txtStanderd[static_cast<size_t>(point)] : txtChange[static_cast<size_t>(point)];
    box->setFocus();
    // The whole text is selected after the focus moves, so the next keystroke replaces the value
    // instead of adding to it.
    box->selectAllText();
}

void FrmRiniaMode::showFields()
{
    // A counter rather than a flag, so a redraw started inside another stays guarded until the
    // outermost one ends.
    ++syncing_;
    for (size_t n = 0; n < 2; ++n) {
        txtStanderd[n]->setText(trim.standardText[n]);
        txtChange[n]->setText(trim.changeText[n]);
        // The unit caption is written only once trim reports it has loaded; before that lblTan
        // keeps its current caption.
        if (trim.loaded)
            lblTan[n]->setCaption(trim.unit(static_cast<int>(n)));
    }
    --syncing_;
}
