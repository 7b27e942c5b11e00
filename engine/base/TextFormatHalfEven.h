#pragma once
// One more invariant number form of the text formatting (its body lives in
// TextFormat.cpp with the others): the value rounded at the given number
// of decimals (0 to 6) with halves going to the even neighbour, taken on
// the scaled value (12.25 at one decimal is 122.5, hence "12.2"), written
// in its shortest form: no trailing zeros, no decimal point for a whole
// number, never "-0". A value beyond the 64-bit range when scaled, or not
// finite, gives "NaN". Fails: decimals outside 0..6 throws
// ArgumentOutOfRangeError.

#include <string>

namespace Engine {

std::string FormatHalfEven(double value, int decimals);

} // namespace Engine
