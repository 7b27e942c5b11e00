#pragma once
// A fixed table of an enumeration's values and their names, for the
// statuses the stand-ins answer by name from a script: Name of a value
// (the fallback for one the table lacks) and Parse of a name (case
// matters; empty for a name the table lacks).

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace Engine {

template <class E, std::size_t N>
struct EnumNameTable {
    std::array<std::pair<E, std::string_view>, N> entries;
    std::string_view fallback;

    constexpr std::string_view Name(E value) const {
        for (const auto& [e, name] : entries)
            if (e == value) return name;
        return fallback;
    }
    constexpr std::optional<E> Parse(std::string_view name) const {
        for (const auto& [e, text] : entries)
            if (text == name) return e;
        return std::nullopt;
    }
};

} // namespace Engine
