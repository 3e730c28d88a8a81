/*
 * Builds the fixed two-value dialog in twips, wires its events, and routes every edit through the
 * DialogDouble state in dialog_. showRow fills that state for one judge row from the amplifier's
 * image. Leaving a box passes its text to the state and writes back any rewritten text. OK checks
 * and writes both values through writeJudgeValue and closes only when no failure comes back.
 * showMarks recolours the target labels from the state after each of these steps.
 */
#include "settings_screen/dialog_double_window.h"

#include "frame/config/label_ini.h"
#include "frame/core/messages.h"
#include "platform/controls/command_button.h"
#include "platform/controls/control_util.h"
#include "platform/controls/label.h"
#include "platform/controls/text_box.h"
#include "settings_screen/cfg_controls.h"
#include "settings_screen/cfg_model.h"
#include "settings_screen/settings_screen_outside.h"
#include "settings_screen/latin1_text.h"

#include <exception>

using namespace cfgscr;

namespace {

// Sets the geometry in twips and the accessible description, then returns the same pointer so a
// control can be created, placed and stored in one expression.
template <class W>
W* place(W* w, const QString& description, int l, int t, int width, int height)
{
    ctl::setGeometryTwips(w, l, t, width, height);
    w->setAccessibleDescription(description);
    return w;
}

// Makes a label with an empty caption and a fixed height of 255 twips. For a control-array member
// (index 0 or more), the index is stored as its Index property and added to the description, so
// lblTarget with index 1 becomes lblTarget(1).
ctl::Label* label(const char* name, QWidget* parent, int l, int t, int w, int index = -1)
{
    auto* c = new ctl::Label(S(name), QString(), parent);
    QString description = S(name);
    if (index >= 0) {
        c->setProperty("Index", index);
        description += QStringLiteral("(%1)").arg(index);
    }
    return place(c, description, l, t, w, 255);
}

} // namespace

FrmDialogDouble::FrmDialogDouble(lnk::SlotAccess& amp, ctl::MdiMainForm* mainWindow, cfgscr::SettingsScreenOutside* outside)
    : ctl::Form(S("frmDialogDouble"), mainWindow), outside_(outside), amp_(amp)
{
    setBorderStyle(ctl::kVbFixedDialog);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    setCaption(QString());
    move(0, 0, 4440, 2880);
    Label1 = label("Label1", this, 120, 120, 4080);
    Label2 = label("Label2", this, 120, 420, 1200);
    lblMin = label("lblMin", this, 1320, 420, 900);
    Label4 = label("Label4", this, 2220, 420, 300);
    lblMax = label("lblMax", this, 2520, 420, 900);
    Label6 = label("Label6", this, 1320, 690, 2880);
    // The two rows are 420 twips apart, at tops 1050 and 1470. Each label sits 30 twips below its
    // box.
    for (int i = 0; i < 2; ++i) {
        const int top = 1050 + 420 * i;
        lblTarget[i] = label("lblTarget", this, 120, top + 30, 2040, i);
        auto* box = new ctl::TextBox(S("txtValue"), this);
        box->setProperty("Index", i);
        txtValue[i] = place(box, QStringLiteral("txtValue(%1)").arg(i), 2220, top, 1500, 315);
        txtValue[i]->setAlignment(1);
        lblTarget[i]->setBuddy(txtValue[i]);   // each value is spoken by its label
    }
    lblOut = label("lblOut", this, 3840, 120, 400);
    lblOut->hide();
    cmbOk = place(new ctl::CommandButton(S("cmbOk"), S("OK"), this), S("cmbOk"), 1560, 2040, 1260, 375);
    cmbClose = place(new ctl::CommandButton(S("cmbClose"), S("Close"), this), S("cmbClose"), 2940, 2040, 1260, 375);
    cmdTeach = place(new ctl::CommandButton(S("cmdTeach"), QString(), this), S("cmdTeach"), 120, 2040, 1260, 375);
    cmdTeach->hide();
    cmbOk->setDefaultButton(true);
    cmbClose->setCancelButton(true);
    // Colours the target labels from the default state before any row is shown.
    showMarks();

    // A failure to apply the label texts is reported, but the form is still centred.
    onLoad = [this] {
        try {
            subApplyLabelIni(this);
        } catch (const std::exception& e) {
            subReportError(e);
        }
        centerOnScreen();
    };
    for (int i = 0; i < 2; ++i) {
        ctl::TextBox* box = txtValue[i];
        box->onGotFocus = [box] { box->selectAllText(); };
        // Enter (key code 13) moves from the first box to the second, and from the second box to
        // OK.
        box->onKeyDown = [this, i](int& keyCode, int) {
            if (keyCode != 13)
                return;
            if (i == 0)
                txtValue[1]->setFocus();
            else
                cmbOk->setFocus();
        };
        box->onLostFocus = [this, i] { leaveField(i); };
    }
    cmbOk->onClick = [this] { okClicked(); };
    cmbClose->onClick = [this] { unload(); };
}

void FrmDialogDouble::showRow(int row)
{
    try {
        // If the state cannot be built, the error is reported and the controls keep what they
        // showed before.
        dialog_ = DialogDouble::ofJudgeRow(amp_.image(), row);
    } catch (const std::exception& e) {
        subReportError(e);
        return;
    }
    lblOut->setCaption(CfgModel::numText(row));
    lblMin->setCaption(CfgModel::numText(dialog_.limits.lower));
    lblMax->setCaption(CfgModel::numText(dialog_.limits.upper));
    for (int i = 0; i < 2; ++i)
        txtValue[i]->setText(dialog_.text[i]);
    showMarks();
}

void FrmDialogDouble::leaveField(int field)
{
    try {
        // leaveField works on dialog_.text, so the box text goes in first. The box is updated only
        // when the state has rewritten the text.
        dialog_.text[field] = txtValue[field]->text();
        dialog_.leaveField(field);
        if (txtValue[field]->text() != dialog_.text[field])
            txtValue[field]->setText(dialog_.text[field]);
    } catch (const std::exception& e) {
        subReportError(e);
    }
    // Runs even after an exception, so the colours follow whatever marks the state holds.
    showMarks();
}

void FrmDialogDouble::okClicked()
{
    try {
        for (int i = 0; i < 2; ++i)
            dialog_.text[i] = txtValue[i]->text();
        const int row = dialog_.row;
        const auto failure =
            dialog_.ok([this, row](int pair, double value) { return DialogDouble::writeJudgeValue(amp_, row, pair, value); });
        for (int i = 0; i < 2; ++i)
            if (txtValue[i]->text() != dialog_.text[i])
                txtValue[i]->setText(dialog_.text[i]);
        // On failure, focus goes to the failing box and its message is shown with both insertions.
        // The dialog stays open.
        if (failure) {
            txtValue[failure->field]->setFocus();
            fnkMessageBox(failure->messageId, vbOKOnly, failure->insert1, failure->insert2);
            return;
        }
        if (outside_)
            outside_->refreshGraphSettings();
        showMarks();
        unload();
    } catch (const std::exception& e) {
        subReportError(e);
    }
}

void FrmDialogDouble::showMarks()
{
    for (int i = 0; i < 2; ++i)
        lblTarget[i]->setBackColor(static_cast<ctl::VbColor>(dialog_.marked[i] ? kColorChanged : kColorButtonFace));
}
