#pragma once
// Invariant-culture number text: what the game writes into JSON, logs and
// keys, and reads back.
//
// ToString of a double gives at most 15 significant digits, a float at most
// 7, correctly rounded and without trailing zeros. The form is fixed-point
// unless the decimal exponent (of the first digit) is -5 or lower, or at
// least the digit count (15 or 7); then it is scientific: one digit, an
// optional point and fraction, "E", a sign and at least two exponent digits
// (0.1, 1E-05, 1.5E+20, 1E+15 for a double, 1E+07 for a float). Negative
// zero is "0"; NaN, infinities are "NaN", "Infinity", "-Infinity".
// ToRoundTripString gives the shortest digits that read back to the same
// value, with the same exponent rule (17 / 9 digits at most).
//
// Parsing: leading and trailing white space, a leading sign, digits with an
// optional point and fraction, an optional exponent; also "NaN", "Infinity",
// "-Infinity" (and "+Infinity"). No thousands separators, no hex. TryParse
// returns false on malformed or out-of-range text; Parse throws FormatError
// "Input string was not in a correct format." or OverflowError "Value was
// either too large or too small for an Int32." (Int64, UInt64, ... by type).
// Doubles do not overflow: too large a magnitude is an infinity for a float
// as it is for a double.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

class InvariantNumber {
public:
    static void AppendInt64(std::string& out, std::int64_t value);
    static void AppendUInt64(std::string& out, std::uint64_t value);
    static void AppendDouble(std::string& out, double value);
    static void AppendSingle(std::string& out, float value);
    static void AppendRoundTrip(std::string& out, double value);
    static void AppendRoundTrip(std::string& out, float value);

    template <std::signed_integral T>
    static std::string ToString(T value) {
        std::string s;
        AppendInt64(s, value);
        return s;
    }
    template <std::unsigned_integral T>
    requires(!std::same_as<T, bool>) static std::string ToString(T value) {
        std::string s;
        AppendUInt64(s, value);
        return s;
    }
    static std::string ToString(double value) {
        std::string s;
        AppendDouble(s, value);
        return s;
    }
    static std::string ToString(float value) {
        std::string s;
        AppendSingle(s, value);
        return s;
    }
    static std::string ToRoundTripString(double value) {
        std::string s;
        AppendRoundTrip(s, value);
        return s;
    }
    static std::string ToRoundTripString(float value) {
        std::string s;
        AppendRoundTrip(s, value);
        return s;
    }

    static bool TryParseInt32(std::string_view text, std::int32_t& result);
    static bool TryParseInt64(std::string_view text, std::int64_t& result);
    static bool TryParseUInt32(std::string_view text, std::uint32_t& result);
    static bool TryParseUInt64(std::string_view text, std::uint64_t& result);
    static bool TryParseDouble(std::string_view text, double& result);
    static bool TryParseSingle(std::string_view text, float& result);

    static std::int32_t ParseInt32(std::string_view text);
    static std::int64_t ParseInt64(std::string_view text);
    static std::uint32_t ParseUInt32(std::string_view text);
    static std::uint64_t ParseUInt64(std::string_view text);
    static double ParseDouble(std::string_view text);
    static float ParseSingle(std::string_view text);
};

} // namespace Engine
