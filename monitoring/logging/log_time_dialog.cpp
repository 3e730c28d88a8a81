/*
 * Lets the user edit the logging stop time held in gLngLogEndTime as hours, minutes and seconds.
 * On load the boxes are filled from partsOf; OK passes the three texts to logstoptime::check and
 * then either stores the seconds and closes, or shows the message and puts the focus on the box at
 * fault. Cancel closes and leaves the stored time unchanged.
 */
#include "monitoring/logging/log_time_dialog.h"

#include "frame/core/globals_text.h"
#include "frame/core/messages.h"
#include "frame/core/startup_globals.h"
#include "monitoring/logging/log_view_globals.h"
#include "monitoring/logging/log_stop_time.h"
#include "platform/controls/command_button.h"
#include "platform/controls/control_util.h"
#include "platform/controls/label.h"
#include "platform/controls/spoken_label.h"
#include "platform/controls/text_box.h"
#include "texts/form_texts.h"

#include <algorithm>

FrmDialogTime::FrmDialogTime() : ctl::Form(QStringLiteral("frmDialogTime"))
{
    setCaption(QStringLiteral("Logging Stop Condition"));
    setBorderStyle(ctl::kVbFixedDialog);
    setMinButton(false);
    setMaxButton(false);
    setFixedSize(300, 150);   // the fixed border holds the window at the size it is given
    lblTitle = new ctl::Label(QStringLiteral("lblTitle"), QStringLiteral("Input Time"), this);
    lblTitle->setGeometry(12, 10, 276, 18);
    txtHour = new ctl::TextBox(QStringLiteral("txtHour"), this);
    txtMin = new ctl::TextBox(QStringLiteral("txtMin"), this);
    txtSec = new ctl::TextBox(QStringLiteral("txtSec"), this);
    Label1 = new ctl::Label(QStringLiteral("Label1"), QStringLiteral("h"), this);
    Label2 = new ctl::Label(QStringLiteral("Label2"), QStringLiteral("m"), this);
    Label3 = new ctl::Label(QStringLiteral("Label3"), QStringLiteral("s"), this);
    ctl::TextBox* boxes[3] = {txtHour, txtMin, txtSec};
    ctl::Label* units[3] = {Label1, Label2, Label3};
    for (int i = 0; i < 3; ++i) {
        // The boxes sit 92 px apart, each with its unit label to the right, and take at most two
        // characters each.
        boxes[i]->setGeometry(12 + i * 92, 36, 44, 24);
        boxes[i]->setAlignment(1);
        boxes[i]->setMaxLength(2);
        units[i]->setGeometry(60 + i * 92, 40, 36, 18);
        ctl::nameByLabel(boxes[i], units[i]);   // spoken by its unit, right of it
        ctl::TextBox* box = boxes[i];
        // The whole text is selected when a box gets focus, so typing replaces the old value.
        box->onGotFocus = [box] { box->selectAllText(); };
    }
    lblHani = new ctl::Label(QStringLiteral("lblHani"), QStringLiteral("Input Range  00:00:01 to 24:00:00"), this);
    lblHani->setGeometry(12, 70, 276, 18);
    cmdOK = new ctl::CommandButton(QStringLiteral("cmdOK"), QStringLiteral("OK"), this);
    cmdOK->setDefaultButton(true);   // Enter is OK, as Esc is Cancel
    cmdOK->setGeometry(110, 108, 84, 28);
    cmdCancel = new ctl::CommandButton(QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), this);
    cmdCancel->setGeometry(204, 108, 84, 28);
    cmdCancel->setCancelButton(true);

    // Enter moves on without accepting: hours, minutes, seconds, OK.
    auto enterTo = [](ctl::TextBox* box, QWidget* next) {
        box->onKeyDown = [next](int& keyCode, int) {
            if (keyCode == ctl::kVbKeyReturn) {
                keyCode = 0;
                next->setFocus();
            }
        };
    };
    // Chains the three boxes and then OK, so Enter in the seconds box moves to OK without pressing
    // it.
    enterTo(txtHour, txtMin);
    enterTo(txtMin, txtSec);
    enterTo(txtSec, cmdOK);

    // The form's texts and position are set before the boxes are filled. raiseOpenDialogs runs
    // outside the try, so it still runs when loading fails and the error is reported.
    onLoad = [this] {
        try {
            subSetFormTexts(name());
            centerOnScreen();
            const logstoptime::Parts p = logstoptime::partsOf(gLngLogEndTime);
            txtHour->setText(p.hour);
            txtMin->setText(p.minute);
            txtSec->setText(p.second);
        } catch (const std::exception& error) {
            subReportError(error);
        }
        core::raiseOpenDialogs();
    };
    // Runs on every close, by OK or by Cancel, and balances the raise done in onLoad.
    onQueryUnload = [](int&, int) { core::lowerOpenDialogs(); };
    cmdOK->onClick = [this] { cmdOK_Click(); };
    cmdCancel->onClick = [this] { unload(); };
}

// gLngLogEndTime changes only when every check passes, and the dialog stays open on any failure.
// Message 439 takes the limits from the check, for example "0" and "59" for minutes, or "00:00:01"
// and "24:00:00" for the total.
void FrmDialogTime::cmdOK_Click()
{
    try {
        const logstoptime::Check c =
            logstoptime::check({txtHour->text(), txtMin->text(), txtSec->text()}, gStrDecimal);
        if (c.ok) {
            gLngLogEndTime = c.seconds;
            unload();
            return;
        }
        if (c.messageId == 439)
            fnkMessageBox(439, vbOKOnly, c.lower, c.upper);
        else
            fnkMessageBox(c.messageId, vbOKOnly);
        ctl::TextBox* boxes[3] = {txtHour, txtMin, txtSec};
        // c.focus is a Field value from 0 to 2, in the same order as this array.
        ctl::TextBox* box = boxes[c.focus];
        if (c.select)
            box->selectAllText();
        box->setFocus();
    } catch (const std::exception& error) {
        subReportError(error);
    }
}
