#pragma once
// The signs of damage in a bank configuration file, looked for before its keys are
// taken (file_damage.h): NUL characters; a key that the writer never writes, in any
// section (a section that is not one of the format's holds only such keys); a file
// cut short inside its last section: a last section without any key, a last unit section
// that begins as the writer writes one and stops before its last key, or a last section
// that ends without a line end before the keys the writer always writes there. Files
// written by this program and by the original system carry none.
#include "frame/core/file_damage.h"

#include <QByteArray>

namespace cfg {

struct BankFileCheck {
    core::FileDamage damage;
    int entries = 0;   // the keys of the format's sections the file holds
};
BankFileCheck checkBankFileBytes(const QByteArray& bytes);

} // namespace cfg
