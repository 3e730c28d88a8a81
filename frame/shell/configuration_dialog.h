#pragma once
// frmConfiguration: the decimal character and the field delimiter of the text files the
// program writes. A change is written to SpecialCharacter.ini and applies from the next
// start.
#include "platform/controls/form.h"

#include <QString>

namespace ctl {
class CommandButton;
class Frame;
class Label;
class TextBox;
}

// Why a pair of characters cannot serve as decimal character and delimiter.
enum class SpecialCharProblem {
    None,
    Equal,              // the same character for both
    UnusableDecimal,    // digit, sign, quote, blank or line break
    UnusableDelimiter,
    NotOneCharacter,
};
namespace shell {
SpecialCharProblem checkSpecialChars(const QString& decimal, const QString& delimiter);
} // namespace shell

class FrmConfiguration : public ctl::Form {
public:
    FrmConfiguration();

    ctl::Frame* fraConfig = nullptr;
    ctl::Label* lblDecimal = nullptr;
    ctl::Label* lblDelimit = nullptr;
    ctl::TextBox* txtDecimal = nullptr;
    ctl::TextBox* txtDelimit = nullptr;
    ctl::CommandButton* cmdOK = nullptr;
    ctl::CommandButton* cmdCancel = nullptr;

    void cmdOK_Click();
    void cmdCancel_Click();
};

// The Configuration menu: loads the dialog and shows it modally.
namespace shell {
void showConfigurationDialog();
} // namespace shell
