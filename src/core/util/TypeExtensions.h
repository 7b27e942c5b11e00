#pragma once
// Whether a type is a number, for the serializer's and the debug menu's
// editors. Both the compile-time form and the run-time form (for types
// known only by their std::type_index) are given; they agree. There is no
// decimal type in the engine, so floating point means float and double.

#include <cstdint>
#include <type_traits>
#include <typeindex>

namespace Vellgate::Core::Util {

class TypeExtensions {
public:
    template <class T>
    static constexpr bool IsNumericWithDecimal() {
        using U = std::remove_cv_t<T>;
        return std::is_same_v<U, float> || std::is_same_v<U, double>;
    }

    // Signed or unsigned integers of 8 to 64 bits, or the floating types;
    // bool and the character types are not numbers.
    template <class T>
    static constexpr bool IsNumeric() {
        using U = std::remove_cv_t<T>;
        return std::is_same_v<U, std::int8_t> || std::is_same_v<U, std::uint8_t> || std::is_same_v<U, std::int16_t> ||
               std::is_same_v<U, std::uint16_t> || std::is_same_v<U, std::int32_t> ||
               std::is_same_v<U, std::uint32_t> || std::is_same_v<U, std::int64_t> ||
               std::is_same_v<U, std::uint64_t> || std::is_same_v<U, long long> ||
               std::is_same_v<U, unsigned long long> || std::is_same_v<U, long> || std::is_same_v<U, unsigned long> ||
               IsNumericWithDecimal<U>();
    }

    static bool IsNumericWithDecimal(std::type_index type);
    static bool IsNumeric(std::type_index type);
};

} // namespace Vellgate::Core::Util
