#pragma once
// The signs of damage in a bank configuration file, looked for before its keys are
// taken (file_damage.h): NUL characters; a last line without its "=" and its line end (a
// key cut inside its name, "ends inside a line"); a key that the writer never writes, in any
// section (a section that is not one of the format's holds only such keys); a file
// cut short inside its last section: a last section without any key, a last bank or unit
// section that begins as the writer writes one and stops before its last key, or a last
// section that ends without a line end before the keys the writer always writes there,
// or a last bank or unit section laid out as the writer writes it that ends without a
// line end (its last value perhaps cut: "ends inside a line");
// a file cut among its bank sections: [SYSTEM] and [COMMON] whole, no unit section, and
// fewer bank sections than its Count holds; and, once the banks are read, a file cut
// between two sections (banksCutBetweenSections).
// Files written by this program carry none, nor do those of the original system, unless
// it wrote a bank in use without units after one with units (only from a file made so
// by hand), which this program refuses as cut.
#include "frame/config/app_config_types.h"
#include "frame/core/file_damage.h"

#include <QByteArray>
#include <array>

namespace cfg {

struct BankFileCheck {
    core::FileDamage damage;
    int entries = 0;   // the keys of the format's sections the file holds
};
BankFileCheck checkBankFileBytes(const QByteArray& bytes);

// A file cut exactly between two sections ends with a whole section and its line end,
// and what is left of it reads. The writer writes every bank section first and then the
// unit sections bank by bank, at least one with an Item for every bank in use, so such
// a cut leaves the later banks in use without a unit section. Looked for once the banks
// are read: withOwnNumber marks the banks in range read with a Number of their own other
// than -1 (not a copy of the default bank, not a bank out of use). A bank among them that
// holds no unit from the file (the fixed slot aside) while an earlier one holds one is
// that cut; it names the bank's first unit section that the writer writes for a bank
// without units (the first slot of the layout in the current bank's trigger mode, the
// fixed slot aside). None otherwise.
core::FileDamage banksCutBetweenSections(const typAppConfig& record, const BankArray& banks,
                                         const std::array<bool, kBankCount>& withOwnNumber);

} // namespace cfg
