#pragma once
// Hexadecimal texts of the command shapes.
#include <QString>
#include <cstdint>

namespace lnk {

// x in upper-case hex, padded with zeros to n digits and cut to its last n digits; a
// negative x in two's complement (-1 gives "FF" for n = 2).
QString hexN(int64_t x, int n);
// The same for a value that is first rounded to a whole number, halves to the even
// neighbour. Raises plat::VbError (overflow) for a value beyond the 64-bit range.
QString hexRounded(double x, int n);

} // namespace lnk
