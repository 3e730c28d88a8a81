/*
 * Builds the linearity-correction dialog over correction: the material options, three distance
 * buttons with their mark labels, the range display, OK and Cancel. Each click runs one step of
 * correction and then showState redraws every control from correction's fields. The window is
 * correction.choice, so load and pickMaterial can select an option; syncing_ keeps that selection
 * from starting pickMaterial again. OK, Cancel and the load go through the same shared helpers as
 * the other wizard windows, each given showState as its redraw.
 */
#include "wizards/linearity_window.h"

#include "frame/core/messages.h"
#include "platform/controls/command_button.h"
#include "platform/controls/frame.h"
#include "platform/controls/label.h"
#include "wizards/wizard_controls.h"
#include "wizards/latin1_text.h"

using namespace wiz;

FrmRiniaProof::FrmRiniaProof(lnk::SettingsAccess& access)
    : ctl::Form(S("frmRiniaProof")), correction(access)
{
    setBorderStyle(ctl::kVbFixedDialog);
    setControlBox(false);
    setCaption(S("Linear Output"));
    setWidth(5400);
    setHeight(4200);
    frmMaterial = place(new ctl::Frame(S("frmMaterial"), QString(), this), 120, 120, 5040, 720);
    for (int i = 0; i < kMaterials; ++i)
        place(optMaterial.add(i, QString(), frmMaterial), 240 + 1600 * i, 330, 1500, 300);
    frmDisp = place(new ctl::Frame(S("frmDisp"), QString(), this), 120, 960, 5040, 2160);
    lblDisp[2] = indexed(place(new ctl::Label(S("lblDisp"), QString(), frmDisp), 240, 330, 1800, 255), 2);
    lblDisp[3] = indexed(place(new ctl::Label(S("lblDisp"), QString(), frmDisp), 2100, 330, 2700, 255), 3);
    for (int i = 0; i < kDistances; ++i) {
        const auto n = static_cast<size_t>(i);
        cmdDistance[n] =
            indexed(place(new ctl::CommandButton(S("cmdDistance"), QString(), frmDisp), 240 + 1600 * i, 840, 1440, 495), i);
        lblDistance[n] = indexed(place(new ctl::Label(S("lblDistance"), QString(), frmDisp), 240 + 1600 * i, 1470, 1440, 300), i);
        lblDistance[n]->setAlignment(2);
        // showState runs after the guarded call so the mark and OK follow the reading just taken.
        cmdDistance[n]->onClick = [this, i] {
            core::guarded([this, i] { correction.distance(i); });
            showState();
        };
    }
    cmdOK = place(new ctl::CommandButton(S("cmdOK"), QString(), this), 2700, 3270, 1200, 375);
    cmdCancel = place(new ctl::CommandButton(S("cmdCancel"), QString(), this), 3960, 3270, 1200, 375);
    // OK changes the amplifier without a question: Enter presses only the button that
    // has the focus, never OK unasked; Esc is Cancel, which ends the procedure.
    cmdCancel->setCancelButton(true);

    correction.choice = this;
    optMaterial.onClick = [this](int i) {
        // A selection made by showMaterial comes back through this handler and is ignored here.
        if (syncing_)
            return;
        core::guarded([this, i] { correction.pickMaterial(i); });
        showState();
    };
    const auto show = [this] { showState(); };
    cmdOK->onClick = [this, show] { runClosingStep(*this, [this] { return correction.ok(); }, show); };
    cmdCancel->onClick = [this, show] { runClosingStep(*this, [this] { return correction.cancel(); }, show); };
    attachDialogLoad(*this, [this] { correction.load(); }, show);
}

void FrmRiniaProof::showMaterial(int material)
{
    // Counter, so the option click raised by select sees syncing_ nonzero and returns at once.
    ++syncing_;
    optMaterial.select(material);
    --syncing_;
}

void FrmRiniaProof::showState()
{
    const LinearityCorrection& c = correction;
    lblDisp[3]->setCaption(c.rangeText);
    for (size_t n = 0; n < kDistances; ++n) {
        lblDistance[n]->setCaption(LinearityCorrection::markText(c.marks[n]));
        // The distance buttons and material options stay disabled until the correction has
        // started; OK also needs all marks to agree.
        cmdDistance[n]->setEnabled(c.started);
    }
    for (int i = 0; i < kMaterials; ++i)
        optMaterial.item(i)->setEnabled(c.started);
    cmdOK->setEnabled(c.started && c.okEnabled);
}
