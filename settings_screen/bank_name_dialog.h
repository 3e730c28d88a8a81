#pragma once
// frmBankNameChange: the dialog that renames the bank group (mode 0) or a bank (mode 1).
#include "platform/controls/form.h"

namespace ctl {
class CommandButton;
class TextBox;
} // namespace ctl

class FrmBankNameChange : public ctl::Form {
public:
    FrmBankNameChange();

    long m_lMode = 0;      // 0 the bank group, 1 a bank
    QString m_stName;      // the name in and out
    bool m_fRet = false;   // true when OK was pressed

    ctl::TextBox* txtBankName = nullptr;
    ctl::CommandButton* cmdOK = nullptr;
    ctl::CommandButton* cmdCancel = nullptr;
};

namespace bank {
// Opens the dialog modally; true with the new name when OK was pressed.
bool askName(long mode, QString& name);
} // namespace bank
