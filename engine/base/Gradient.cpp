#include "engine/base/Gradient.h"

#include "engine/base/Errors.h"
#include "engine/base/MathUtil.h"

#include <algorithm>
#include <cstddef>

namespace Engine {

namespace {

template <class Key>
void Prepare(std::vector<Key>& keys, const char* paramName, const char* message, Key fallback) {
    if (keys.size() > static_cast<std::size_t>(Gradient::MaxKeys)) throw ArgumentError(message, paramName);
    if (keys.empty()) keys.push_back(fallback);
    // Clamp01 also turns a NaN time into 0, which keeps the sort well-defined.
    for (Key& key : keys)
        key.time = key.time >= 0.0f ? Clamp01(key.time) : 0.0f;
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// The pair of keys around t and how far t lies between them; both indices
// equal at and beyond the ends.
template <class Key>
void Locate(const std::vector<Key>& keys, float t, GradientMode mode, std::size_t& lo, std::size_t& hi, float& f) {
    if (t <= keys.front().time) {
        lo = hi = 0;
        f = 0.0f;
        return;
    }
    if (t >= keys.back().time) {
        lo = hi = keys.size() - 1;
        f = 0.0f;
        return;
    }
    // First key at or after t.
    std::size_t i = 1;
    while (keys[i].time < t)
        ++i;
    if (mode == GradientMode::Fixed || keys[i].time == t) {
        lo = hi = i;
        f = 0.0f;
        return;
    }
    lo = i - 1;
    hi = i;
    f = (t - keys[lo].time) / (keys[hi].time - keys[lo].time);
}

} // namespace

Gradient::Gradient()
    : _colorKeys{GradientColorKey(Color::White, 0.0f), GradientColorKey(Color::White, 1.0f)},
      _alphaKeys{GradientAlphaKey(1.0f, 0.0f), GradientAlphaKey(1.0f, 1.0f)} {}

void Gradient::setColorKeys(std::vector<GradientColorKey> keys) {
    Prepare(keys, "colorKeys", "A gradient holds at most 8 colour keys.", GradientColorKey(Color::White, 0.0f));
    _colorKeys = std::move(keys);
}

void Gradient::setAlphaKeys(std::vector<GradientAlphaKey> keys) {
    Prepare(keys, "alphaKeys", "A gradient holds at most 8 alpha keys.", GradientAlphaKey(1.0f, 0.0f));
    _alphaKeys = std::move(keys);
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    // Check both before changing either, so a failure leaves the gradient as it was.
    Prepare(colorKeys, "colorKeys", "A gradient holds at most 8 colour keys.", GradientColorKey(Color::White, 0.0f));
    Prepare(alphaKeys, "alphaKeys", "A gradient holds at most 8 alpha keys.", GradientAlphaKey(1.0f, 0.0f));
    _colorKeys = std::move(colorKeys);
    _alphaKeys = std::move(alphaKeys);
}

Color Gradient::Evaluate(float t) const {
    t = t >= 0.0f ? Clamp01(t) : 0.0f;
    std::size_t lo = 0, hi = 0;
    float f = 0.0f;

    Locate(_colorKeys, t, _mode, lo, hi, f);
    Color c0 = _colorKeys[lo].color, c1 = _colorKeys[hi].color;
    Color result{c0.r + (c1.r - c0.r) * f, c0.g + (c1.g - c0.g) * f, c0.b + (c1.b - c0.b) * f, 1.0f};

    Locate(_alphaKeys, t, _mode, lo, hi, f);
    result.a = LerpUnclamped(_alphaKeys[lo].alpha, _alphaKeys[hi].alpha, f);
    return result;
}

} // namespace Engine
