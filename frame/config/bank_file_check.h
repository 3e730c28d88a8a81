#pragma once
// The signs of damage in a bank configuration file, looked for before its keys are
// taken (file_damage.h): NUL characters; a key that the writer never writes, in any
// section (a section that is not one of the format's holds only such keys); a file
// that ends without a line end inside its last section, before the keys the writer
// always writes there, as a file cut short does. Files written by this program and by
// the original system carry none.
#include "frame/core/file_damage.h"

#include <QByteArray>

namespace cfg {

struct BankFileCheck {
    core::FileDamage damage;
    int entries = 0;   // the keys of the format's sections the file holds
};
BankFileCheck checkBankFileBytes(const QByteArray& bytes);

} // namespace cfg
