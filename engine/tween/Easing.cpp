/*
 * Turns a time fraction into an eased one. The short Evaluate forwards with the default overshoot;
 * the full one clamps t, settles both ends and then picks a formula. OutBounce and Elastic each
 * supply one direction of their family, and the others are made by mirroring: out(t) = 1 - in(1 -
 * t), while in-out plays each half at double speed and half height.
 */
#include "engine/tween/Easing.h"

#include "engine/base/MathUtil.h"

#include <cmath>

namespace Engine {

namespace {

constexpr float ElasticPeriod = 0.3f;
constexpr float ElasticPeriodInOut = 0.45f;

// Four parabolas of equal steepness, each meeting the next at 1. As n = d * d, the first gives 1
// at t = 1/d; the second, centred on 1.5/d, gives 0.25 + 0.75 = 1 at both its edges.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Elastic(float t, float period) {
    // The in-form: a decaying sine that reaches 1 at t == 1.
    const float s = period / 4.0f;
    // At t == 1, u is 0 and the sine is sin(-Pi/2) = -1, which the leading minus turns into 1. At
    // t == 0 the amplitude is down to 2^-10.
    const float u = t - 1.0f;
    return -std::pow(2.0f, 10.0f * u) * std::sin((u - s) * (2.0f * Pi) / period);
}

} // namespace

float Easing::Evaluate(Ease ease, float t) { return Evaluate(ease, t, DefaultOvershoot); }

float Easing::Evaluate(Ease ease, float t, float overshoot) {
    const float BackOvershoot = overshoot;
    const float BackOvershootInOut = overshoot * 1.525f;
    if (std::isnan(t)) t = 0.0f;
    t = Clamp01(t);
    // The expo and elastic formulas miss an end slightly (InExpo would give 2^-10 at 0), so both
    // ends are returned exactly here. NaN, turned into 0 above, leaves here too.
    if (t == 0.0f || t == 1.0f) return t;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * Pi / 2.0f);
    case Ease::OutSine:
        return std::sin(t * Pi / 2.0f);
    case Ease::InOutSine:
        return -(std::cos(Pi * t) - 1.0f) / 2.0f;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return t * (2.0f - t);
    case Ease::InOutQuad:
        // The second half mirrors the first: t = 0.25 gives 0.125 and t = 0.75 gives 1 - 0.25 / 2
        // = 0.875.
        return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic:
        return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::OutQuart:
        return 1.0f - std::pow(1.0f - t, 4.0f);
    case Ease::InOutQuart:
        return t < 0.5f ? 8.0f * t * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 4.0f) / 2.0f;
    case Ease::InQuint:
        return t * t * t * t * t;
    case Ease::OutQuint:
        return 1.0f - std::pow(1.0f - t, 5.0f);
    case Ease::InOutQuint:
        return t < 0.5f ? 16.0f * t * t * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 5.0f) / 2.0f;
    case Ease::InExpo:
        return std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo:
        return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case Ease::InCirc:
        return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
        return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                        : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) / 2.0f;
    case Ease::InElastic:
        return Elastic(t, ElasticPeriod);
    case Ease::OutElastic:
        return 1.0f - Elastic(1.0f - t, ElasticPeriod);
    case Ease::InOutElastic:
        return t < 0.5f ? Elastic(2.0f * t, ElasticPeriodInOut) / 2.0f
                        : 1.0f - Elastic(2.0f - 2.0f * t, ElasticPeriodInOut) / 2.0f;
    case Ease::InBack:
        // Below 0 until t passes overshoot / (overshoot + 1), about 0.63 with the default
        // overshoot; t = 0.5 then gives about -0.088.
        return t * t * ((BackOvershoot + 1.0f) * t - BackOvershoot);
    case Ease::OutBack: {
        const float u = t - 1.0f;
        return u * u * ((BackOvershoot + 1.0f) * u + BackOvershoot) + 1.0f;
    }
    case Ease::InOutBack: {
        const float c = BackOvershootInOut;
        if (t < 0.5f) return (std::pow(2.0f * t, 2.0f) * ((c + 1.0f) * 2.0f * t - c)) / 2.0f;
        const float u = 2.0f * t - 2.0f;
        return (u * u * ((c + 1.0f) * u + c) + 2.0f) / 2.0f;
    }
    case Ease::InBounce:
        return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Values that match no case end up here, with t already clamped.
    return t;
}

} // namespace Engine
