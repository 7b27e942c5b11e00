#pragma once
// Easing curves for animations driven by code rather than by tweens. Each
// maps a progress p (nominally 0..1) to an eased value that is 0 at p = 0
// and 1 at p = 1. Designers pick a curve through `Functions`, whose numbers
// are stored in data and must never be renumbered.
//
// Inputs are not clamped: values outside 0..1 extrapolate, and the circular
// curves give NaN where their square root's argument turns negative. The
// back and elastic curves are this game's own variants (no overshoot
// constant, a fixed frequency), deeper than the commonly published ones.
// All arithmetic is single precision. Nothing here throws.

#include <cstdint>

namespace Vellgate::Core::Util {

class Easings {
public:
    enum class Functions : std::int32_t {
        Linear = 0,
        QuadraticEaseIn = 1,
        QuadraticEaseOut = 2,
        QuadraticEaseInOut = 3,
        CubicEaseIn = 4,
        CubicEaseOut = 5,
        CubicEaseInOut = 6,
        QuarticEaseIn = 7,
        QuarticEaseOut = 8,
        QuarticEaseInOut = 9,
        QuinticEaseIn = 10,
        QuinticEaseOut = 11,
        QuinticEaseInOut = 12,
        SineEaseIn = 13,
        SineEaseOut = 14,
        SineEaseInOut = 15,
        CircularEaseIn = 16,
        CircularEaseOut = 17,
        CircularEaseInOut = 18,
        ExponentialEaseIn = 19,
        ExponentialEaseOut = 20,
        ExponentialEaseInOut = 21,
        ElasticEaseIn = 22,
        ElasticEaseOut = 23,
        ElasticEaseInOut = 24,
        BackEaseIn = 25,
        BackEaseOut = 26,
        BackEaseInOut = 27,
        BounceEaseIn = 28,
        BounceEaseOut = 29,
        BounceEaseInOut = 30,
    };

    static constexpr float PI = 3.1415927f;
    static constexpr float HALFPI = 1.5707964f;

    // Linear and any number outside 1..30 return p unchanged.
    static float Interpolate(float p, Functions function);

    static float Linear(float p) { return p; }
    static float QuadraticEaseIn(float p);
    static float QuadraticEaseOut(float p);
    static float QuadraticEaseInOut(float p);
    static float CubicEaseIn(float p);
    static float CubicEaseOut(float p);
    static float CubicEaseInOut(float p);
    static float QuarticEaseIn(float p);
    static float QuarticEaseOut(float p);
    static float QuarticEaseInOut(float p);
    static float QuinticEaseIn(float p);
    static float QuinticEaseOut(float p);
    static float QuinticEaseInOut(float p);
    static float SineEaseIn(float p);
    static float SineEaseOut(float p);
    static float SineEaseInOut(float p);
    static float CircularEaseIn(float p);
    static float CircularEaseOut(float p);
    static float CircularEaseInOut(float p);
    static float ExponentialEaseIn(float p);
    static float ExponentialEaseOut(float p);
    static float ExponentialEaseInOut(float p);
    static float ElasticEaseIn(float p);
    static float ElasticEaseOut(float p);
    static float ElasticEaseInOut(float p);
    static float BackEaseIn(float p);
    static float BackEaseOut(float p);
    static float BackEaseInOut(float p);
    static float BounceEaseIn(float p);
    static float BounceEaseOut(float p);
    static float BounceEaseInOut(float p);

    // A bell with no enumeration value: 0 at x = 0 and 1, 1 at x = 0.5, a
    // smooth step on each side, 0 outside [0, 1].
    static float Bell(float x);
};

} // namespace Vellgate::Core::Util
