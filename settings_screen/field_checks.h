#pragma once
// The checks of one text field before a page is applied or left: empty (435), not a
// number (436), too many decimals or a decimal in a whole number (437), out of range
// (439 with both bounds), a thickness out of its five-digit range (464).
#include "settings_screen/cfg_model.h"

#include <QString>
#include <optional>

namespace cfgscr {

struct FieldRange {
    double min = 0;
    double max = 0;
    QString minText;     // bounds as message 439 shows them
    QString maxText;
    bool hasRange = true;
};

// The failure of a field with its message and insertions.
CheckFailure fieldFailure(const QString& box, long id, const QString& insert1 = {}, const QString& insert2 = {});

// A value formatted with a decimal code (fnkFormatByPoint) as boxes and messages show it.
QString codeText(double value, long code);
// Bounds shown as plain numbers / formatted with a decimal code.
FieldRange plainRange(double min, double max);
FieldRange codeRange(double min, double max, long code);

// Empty, number, range, then at most `decimals` decimals (-1: not tested).
std::optional<CheckFailure> standardCheck(const QString& box, const QString& text, const FieldRange& range,
                                          int decimals);
// Empty, number, no decimal character, range.
std::optional<CheckFailure> wholeCheck(const QString& box, const QString& text, const FieldRange& range);
// Number (an empty text is no number), range.
std::optional<CheckFailure> numericCheck(const QString& box, const QString& text, const FieldRange& range);
// A thickness in its five-digit form, 0 .. 59999 / factor of the typed text; on success
// code and factor take the typed text's decimal code and factor.
// fnkCheckThickText.
std::optional<CheckFailure> thicknessCheck(const QString& box, const QString& text, long& code, double& factor);

// Decimals allowed by a decimal code (4 - code); -1 for a code outside 0..4.
int decimalsOfCode(long code);

} // namespace cfgscr
