#pragma once
// A colour ramp over t in [0, 1], with colour keys and alpha keys evaluated
// separately (at most MaxKeys of each). In Blend mode neighbouring keys are
// interpolated linearly; in Fixed mode each stretch takes the colour of the
// key that ends it, so the value changes exactly at each key's time. Before
// the first key and after the last the end keys hold. A new gradient is
// opaque white.
//
// Keys are kept sorted by time (ties keep their given order) and times are
// clamped to [0, 1]. Giving more than MaxKeys keys of a kind throws
// ArgumentError naming the parameter; an empty list falls back to one
// opaque white key. Evaluate does not allocate.

#include "engine/base/Color.h"

#include <vector>

namespace Engine {

struct GradientColorKey {
    Color color;
    float time = 0.0f;

    constexpr GradientColorKey() = default;
    constexpr GradientColorKey(Color color_, float time_) : color(color_), time(time_) {}
    friend constexpr bool operator==(const GradientColorKey&, const GradientColorKey&) = default;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;

    constexpr GradientAlphaKey() = default;
    constexpr GradientAlphaKey(float alpha_, float time_) : alpha(alpha_), time(time_) {}
    friend constexpr bool operator==(const GradientAlphaKey&, const GradientAlphaKey&) = default;
};

enum class GradientMode {
    Blend = 0,
    Fixed = 1,
};

class Gradient {
public:
    static constexpr int MaxKeys = 8;

    Gradient();

    const std::vector<GradientColorKey>& colorKeys() const { return _colorKeys; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return _alphaKeys; }
    void setColorKeys(std::vector<GradientColorKey> keys);
    void setAlphaKeys(std::vector<GradientAlphaKey> keys);
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

    GradientMode mode() const { return _mode; }
    void setMode(GradientMode mode) { _mode = mode; }

    // t is clamped to [0, 1].
    Color Evaluate(float t) const;

    friend bool operator==(const Gradient&, const Gradient&) = default;

private:
    std::vector<GradientColorKey> _colorKeys;
    std::vector<GradientAlphaKey> _alphaKeys;
    GradientMode _mode = GradientMode::Blend;
};

} // namespace Engine
