#pragma once
// The bit-flag operators of the level's flag enumerations (worlds, zones,
// zone sections), one set for all: an enumeration takes them by
// specialising IsLevelFlags.

#include <type_traits>

namespace Vellgate::Level {

template <class E>
struct IsLevelFlags : std::false_type {};

template <class E>
concept LevelFlags = std::is_enum_v<E> && IsLevelFlags<E>::value;

template <LevelFlags E>
constexpr E operator|(E a, E b) {
    using U = std::underlying_type_t<E>;
    return static_cast<E>(static_cast<U>(a) | static_cast<U>(b));
}
template <LevelFlags E>
constexpr E operator&(E a, E b) {
    using U = std::underlying_type_t<E>;
    return static_cast<E>(static_cast<U>(a) & static_cast<U>(b));
}
template <LevelFlags E>
constexpr E& operator|=(E& a, E b) {
    return a = a | b;
}

} // namespace Vellgate::Level
