#pragma once
// The sides of the track an art-block slot or block stands on, as flags: a
// block may allow both, a slot is on one. Stored by name.

#include <cstdint>

namespace Vellgate::Level::Art {

enum class Side : std::int32_t {
    None = 0,
    Left = 1,
    Right = 2,
};

constexpr Side operator|(Side a, Side b) {
    return static_cast<Side>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

struct ArtblockSideExtension {
    // True when the two share a bit.
    static constexpr bool IsFlagSet(Side side, Side flag) {
        return (static_cast<std::int32_t>(side) & static_cast<std::int32_t>(flag)) != 0;
    }
};

template <class Builder>
void ReflectArtblockSide(Builder& t) {
    t.Name("ArtblockSlot.Side").Flags().Value("None", Side::None).Value("Left", Side::Left).Value("Right", Side::Right);
}

} // namespace Vellgate::Level::Art
