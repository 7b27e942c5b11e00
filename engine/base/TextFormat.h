#pragma once
// The game's composite formatting, invariant culture:
//     Engine::Format("{0} of {1:N0}", done, total)
// Items are "{index[,alignment][:format]}"; "{{" and "}}" are literal braces
// (also inside an item's format). A positive alignment pads on the left, a
// negative one on the right. Malformed text throws FormatError "Input string
// was not in a correct format."; an index beyond the arguments throws
// FormatError "Index (zero based) must be greater than or equal to zero and
// less than the size of the argument list.".
//
// Numbers take the standard formats D, E, F, G, N, P (pattern "n %"), R and
// X/x, each with an optional precision, and custom formats (0 # . , %
// E+0 e-0, quoted and escaped literals, ';' sections). Doubles are taken to
// 15 significant digits (floats to 7) and then rounded half away from zero
// at the place the format asks for, so 1.005 with "0.##" gives "1.01".
// A negative value that rounds to zero loses its sign. Dates and time spans
// use their own formats (DateTime.h, TimeSpan.h); bool gives "True"/"False";
// a null const char* gives "". A format on a string or bool is ignored.
//
// A NumberFormatInfo is the little of a culture that number text here
// varies by: the percent pattern. The overloads without one use the
// invariant culture ("n %", "-n %"); EnglishUnitedStates writes "n%" and
// "-n%" and is otherwise the same (group ",", decimal ".").
//
// FormatArg holds a view of its value (strings are not copied), so arguments
// must outlive the call, which they do for a call expression.

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {

struct NumberFormatInfo {
    enum class PercentPattern : std::uint8_t { NumberSpacePercent, NumberPercent };
    PercentPattern percentPattern = PercentPattern::NumberSpacePercent;

    static const NumberFormatInfo& Invariant();
    static const NumberFormatInfo& EnglishUnitedStates();
};

class FormatArg {
public:
    enum class Kind : std::uint8_t { Int, UInt, Double, Float, Bool, Char, String, DateTime, TimeSpan };

    // Integers remember their width so "X" writes the two's complement of
    // the argument's own type (-1 as int is "FFFFFFFF").
    template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>) FormatArg(T value)
        : _kind(std::is_signed_v<T> ? Kind::Int : Kind::UInt), _bytes(sizeof(T)),
          _u(static_cast<std::uint64_t>(value)) {}
    FormatArg(bool value) : _kind(Kind::Bool), _b(value) {}
    FormatArg(char value) : _kind(Kind::Char), _c(value) {}
    FormatArg(double value) : _kind(Kind::Double), _d(value) {}
    FormatArg(float value) : _kind(Kind::Float), _f(value) {}
    // Any other pointer would quietly turn into a bool.
    template <typename T>
    FormatArg(const T* value) = delete;
    FormatArg(const char* value) : _kind(Kind::String), _s(value ? std::string_view(value) : std::string_view()) {}
    FormatArg(std::string_view value) : _kind(Kind::String), _s(value) {}
    FormatArg(const std::string& value) : _kind(Kind::String), _s(value) {}
    FormatArg(const Engine::DateTime& value) : _kind(Kind::DateTime), _dt(value) {}
    FormatArg(const Engine::TimeSpan& value) : _kind(Kind::TimeSpan), _ts(value) {}
    // Enumerations format as their number; name them yourself where text is wanted.
    template <typename E>
    requires std::is_enum_v<E> FormatArg(E value) : FormatArg(static_cast<std::underlying_type_t<E>>(value)) {}

    Kind kind() const { return _kind; }
    // Appends the value with a format string (empty for the default form).
    void AppendTo(std::string& out, std::string_view format) const;
    void AppendTo(std::string& out, std::string_view format, const NumberFormatInfo& numberFormat) const;

private:
    Kind _kind;
    std::uint8_t _bytes = 0;
    union {
        std::uint64_t _u; // signed integers sign-extended
        double _d;
        float _f;
        bool _b;
        char _c;
        std::string_view _s;
        Engine::DateTime _dt;
        Engine::TimeSpan _ts;
    };
};

// Appends the formatted text to out (no allocation beyond out's growth).
void FormatTo(std::string& out, std::string_view format, std::span<const FormatArg> args);
template <typename... Args>
requires(std::is_constructible_v<FormatArg, const Args&>&&...) void FormatTo(std::string& out, std::string_view format,
                                                                             const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        FormatTo(out, format, std::span<const FormatArg>());
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        FormatTo(out, format, std::span<const FormatArg>(list));
    }
}

template <typename... Args>
requires(std::is_constructible_v<FormatArg, const Args&>&&...) std::string
    Format(std::string_view format, const Args&... args) {
    std::string out;
    FormatTo(out, format, args...);
    return out;
}

// The same in a culture's number format.
void FormatTo(std::string& out, const NumberFormatInfo& numberFormat, std::string_view format,
              std::span<const FormatArg> args);
template <typename... Args>
requires(std::is_constructible_v<FormatArg, const Args&>&&...) std::string
    Format(const NumberFormatInfo& numberFormat, std::string_view format, const Args&... args) {
    std::string out;
    if constexpr (sizeof...(Args) == 0) {
        FormatTo(out, numberFormat, format, std::span<const FormatArg>());
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        FormatTo(out, numberFormat, format, std::span<const FormatArg>(list));
    }
    return out;
}

// The same for a format that comes from translators or designers, where a
// broken placeholder must not stop the caller: instead of throwing, it
// leaves out as it was, stores the FormatError's message in error (when
// given) and answers false.
bool TryFormatTo(std::string& out, std::string_view format, std::span<const FormatArg> args,
                 std::string* error = nullptr) noexcept;

// One value with a format string, as an item "{0:format}" would write it.
void FormatValue(std::string& out, const FormatArg& value, std::string_view format);

} // namespace Engine
