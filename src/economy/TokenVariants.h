#pragma once
// The colour of a character token (or a pack of tokens). Stored by name.

#include <cstdint>

namespace Vellgate::Economy {

enum class TokenVariants : std::int32_t {
    Red = 0,
    Green = 1,
    Blue = 2,
    Yellow = 3,
    Purple = 4,
    TokenPack = 5,
};

template <class Builder>
void ReflectTokenVariants(Builder& t) {
    t.Name("TokenVariants")
        .Value("Red", TokenVariants::Red)
        .Value("Green", TokenVariants::Green)
        .Value("Blue", TokenVariants::Blue)
        .Value("Yellow", TokenVariants::Yellow)
        .Value("Purple", TokenVariants::Purple)
        .Value("TokenPack", TokenVariants::TokenPack);
}

} // namespace Vellgate::Economy
