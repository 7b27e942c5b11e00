#pragma once
// The significant decimal digits of a finite floating-point value, the one
// decomposition that the invariant number text and the composite format
// both lay out: value = d1.d2d3... * 10^exponent.

#include <charconv>

namespace Engine {

struct DecimalDigits {
    char digits[24];
    int count = 0;
    int exponent = 0; // decimal exponent of the first digit
    bool negative = false;
};

// For a finite, non-zero value. precision > 0: correctly rounded to that
// many significant digits; precision == 0: the shortest digits that read
// back. Trailing zeros are dropped.
template <typename T>
DecimalDigits ToDecimalDigits(T value, int precision) {
    DecimalDigits d;
    char buf[64];
    std::to_chars_result r;
    if (precision > 0)
        r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(value), std::chars_format::scientific,
                          precision - 1);
    else r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    const char* p = buf;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    for (; p < r.ptr && *p != 'e'; ++p)
        if (*p != '.') d.digits[d.count++] = *p;
    ++p; // 'e'
    int exp = 0;
    std::from_chars(*p == '+' ? p + 1 : p, r.ptr, exp);
    d.exponent = exp;
    while (d.count > 1 && d.digits[d.count - 1] == '0')
        --d.count;
    return d;
}

} // namespace Engine
