/*
 * Formats integers as fixed-width upper-case hex, cutting to the last n digits, with doubles
 * rounded half to even first.
 */
#include "link/hex_text.h"

#include "platform/vb_error.h"
#include "platform/vb_number.h"

QString lnk::hexN(int64_t x, int n)
{
    static const char digits[] = "0123456789ABCDEF";
    QString text(n, QLatin1Char('0'));
    auto bits = static_cast<uint64_t>(x);
    // Digits left unwritten stay '0'; a negative x never runs out of bits, so all n digits are
    // filled (-1, n=2 gives "FF").
    for (int i = n - 1; i >= 0 && bits != 0; --i) {
        text[i] = QLatin1Char(digits[bits & 0xF]);
        bits >>= 4;
    }
    return text;
}

QString lnk::hexRounded(double x, int n)
{
    const auto whole = plat::vbRoundHalfEven(x);
    if (!whole)
        throw plat::VbError(plat::kErrOverflow, QStringLiteral("Overflow"));
    return lnk::hexN(*whole, n);
}
