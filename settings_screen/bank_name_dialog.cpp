/*
 * Builds the rename dialog in twips, then on load fills in its texts and a caption that depends on
 * m_lMode. On OK the entered name is checked before it is stored in m_stName and m_fRet is set;
 * Cancel clears m_fRet. Both buttons only hide the form, which ends showModal in askName, and
 * askName then copies the name back on OK and unloads the dialog.
 */
#include "settings_screen/bank_name_dialog.h"

#include "frame/core/ansi_text_check.h"
#include "frame/core/messages.h"
#include "settings_screen/bank_panel_model.h"
#include "platform/controls/command_button.h"
#include "platform/controls/control_util.h"
#include "platform/controls/text_box.h"
#include "texts/form_texts.h"
#include "lang/message_ids.h"

FrmBankNameChange::FrmBankNameChange()
    : ctl::Form(QStringLiteral("frmBankNameChange"))
{
    setBorderStyle(3);
    setCaption(QStringLiteral("Name"));
    setWidth(4200);
    setHeight(1500);
    txtBankName = new ctl::TextBox(QStringLiteral("txtBankName"), this);
    ctl::setGeometryTwips(txtBankName, 120, 120, 3840, 315);
    cmdOK = new ctl::CommandButton(QStringLiteral("cmdOK"), QStringLiteral("OK"), this);
    ctl::setGeometryTwips(cmdOK, 1440, 600, 1200, 375);
    cmdCancel = new ctl::CommandButton(QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), this);
    ctl::setGeometryTwips(cmdCancel, 2760, 600, 1200, 375);
    cmdOK->setDefaultButton(true);
    cmdCancel->setCancelButton(true);

    onLoad = [this] {
        subSetFormTexts(QStringLiteral("frmBankNameChange"));
        setCaption(fncFenwickLoadResString(m_lMode == 0 ? msg::kRenameBankGroup : msg::kRenameBank));
        txtBankName->setText(m_stName);
        centerOnScreen();
    };
    // Selects the whole text on focus so typing replaces the name; an empty box is left as it is.
    txtBankName->onGotFocus = [this] {
        if (!txtBankName->text().isEmpty()) {
            txtBankName->setSelStart(0);
            txtBankName->setSelLength(static_cast<int>(txtBankName->text().size()));
        }
    };
    cmdOK->onClick = [this] {
        // Only the group name (mode 0) must be non-blank; a bank name may be left empty.
        if (m_lMode == 0 && !bank::BankPanelModel::acceptsGroupName(txtBankName->text())) {
            txtBankName->setFocus();
            return;
        }
        // The names are kept in the bank configuration files, which are CP932 files.
        if (!core::fitsAnsiFile(txtBankName->text(), fncFenwickLoadResString(msg::kTheBankConfigurationFiles))) {
            txtBankName->setFocus();
            return;
        }
        m_stName = txtBankName->text();
        m_fRet = true;
        hide();
    };
    cmdCancel->onClick = [this] {
        m_fRet = false;
        hide();
    };
}

namespace bank {
bool askName(long mode, QString& name)
{
    FrmBankNameChange dialog;
    dialog.m_lMode = mode;
    // The current name is copied in so the box opens with it; the caller's name changes only when
    // OK was pressed.
    dialog.m_stName = name;
    dialog.showModal();
    const bool ok = dialog.m_fRet;
    if (ok)
        name = dialog.m_stName;
    dialog.unload();
    return ok;
}
} // namespace bank
