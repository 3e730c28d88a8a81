#pragma once
// Routines of the bank panel that other screens use: the outputs of the current bank,
// the value checks of the stored bank settings, and the copy of the current
// configuration set into the staging and backup sets.
#include <QVariant>
#include <cstdint>
#include <vector>

namespace lnk {
struct SystemImage;
}

// The outputs of the current bank (rows of the judgement category) whose slot is in
// use and whose calculation object is known. Element 0 is a place holder (0); the
// outputs follow from element 1, so a list of one element is empty.
extern std::vector<int16_t> gAryBankOutputs;

// Rebuilds gAryBankOutputs from configuration set 0's tables.
void subListBankOutputs();
// Copies configuration set 0 into sets 1 and 2 (unit number 0 first). Always true.
bool fnkCopyBankConfigSets(lnk::SystemImage& image, int notUsed);
// Checks one stored value against its key definition (set 1's tables): -1 when it
// passes; 0 after message 436, 437 or 439. The value leaves divided by the key's divisor.
long fnkCheckObjectValue(QVariant& value, int32_t maximum, int32_t minimum, int32_t notUsed, int32_t category,
                         int16_t slot, int16_t keyIndex);
// Checks every stored value of one category (0..5) in set 1's current bank; false at the
// first that fails. A plain "Error" box when that bank is not found.
bool fnkCheckCategoryValues(int32_t category);

namespace bank {
// The check of fnkCheckCategoryValues for the current bank of any set (0..2).
bool categoryValuesPass(int set, int32_t category);
// True when the current bank has no output for the graph.
bool bankOutputsEmpty();
// gAryBankOutputs back to its empty state.
void resetBankRoutineGlobals();
} // namespace bank
