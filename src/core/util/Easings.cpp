/*
 * Computes easing curves as closed-form polynomials, sines, roots and powers of two, with one
 * dispatcher that turns a curve number into a call. The in-out curves that branch switch formula
 * at p = 0.5, where both halves meet at 0.5. The curves hold no state, so call order does not
 * matter.
 */
#include "core/util/Easings.h"

#include <cmath>

namespace Vellgate::Core::Util {

namespace {

// Spelled out so that no overload resolution can widen the arithmetic to
// double: the curves' values are defined in single precision.
float Sin(float x) { return std::sin(x); }
float Cos(float x) { return std::cos(x); }
float Sqrt(float x) { return std::sqrt(x); }
float Pow2(float x) { return std::pow(2.0f, x); }

// The product is a single-precision constant in the curve definitions.
constexpr float ElasticFrequency = 13.0f * Easings::HALFPI;

} // namespace

float Easings::Interpolate(float p, Functions function) {
    switch (function) {
    case Functions::QuadraticEaseIn:
        return QuadraticEaseIn(p);
    case Functions::QuadraticEaseOut:
        return QuadraticEaseOut(p);
    case Functions::QuadraticEaseInOut:
        return QuadraticEaseInOut(p);
    case Functions::CubicEaseIn:
        return CubicEaseIn(p);
    case Functions::CubicEaseOut:
        return CubicEaseOut(p);
    case Functions::CubicEaseInOut:
        return CubicEaseInOut(p);
    case Functions::QuarticEaseIn:
        return QuarticEaseIn(p);
    case Functions::QuarticEaseOut:
        return QuarticEaseOut(p);
    case Functions::QuarticEaseInOut:
        return QuarticEaseInOut(p);
    case Functions::QuinticEaseIn:
        return QuinticEaseIn(p);
    case Functions::QuinticEaseOut:
        return QuinticEaseOut(p);
    case Functions::QuinticEaseInOut:
        return QuinticEaseInOut(p);
    case Functions::SineEaseIn:
        return SineEaseIn(p);
    case Functions::SineEaseOut:
        return SineEaseOut(p);
    case Functions::SineEaseInOut:
        return SineEaseInOut(p);
    case Functions::CircularEaseIn:
        return CircularEaseIn(p);
    case Functions::CircularEaseOut:
        return CircularEaseOut(p);
    case Functions::CircularEaseInOut:
        return CircularEaseInOut(p);
    case Functions::ExponentialEaseIn:
        return ExponentialEaseIn(p);
    case Functions::ExponentialEaseOut:
        return ExponentialEaseOut(p);
    case Functions::ExponentialEaseInOut:
        return ExponentialEaseInOut(p);
    case Functions::ElasticEaseIn:
        return ElasticEaseIn(p);
    case Functions::ElasticEaseOut:
        return ElasticEaseOut(p);
    case Functions::ElasticEaseInOut:
        return ElasticEaseInOut(p);
    case Functions::BackEaseIn:
        return BackEaseIn(p);
    case Functions::BackEaseOut:
        return BackEaseOut(p);
    case Functions::BackEaseInOut:
        return BackEaseInOut(p);
    case Functions::BounceEaseIn:
        return BounceEaseIn(p);
    case Functions::BounceEaseOut:
        return BounceEaseOut(p);
    case Functions::BounceEaseInOut:
        return BounceEaseInOut(p);
    case Functions::Linear:
    // The enumeration has a fixed underlying type, so an unlisted number read from data is still a
    // legal value and lands here.
    default:
        return p;
    }
}

float Easings::QuadraticEaseIn(float p) { return p * p; }
float Easings::QuadraticEaseOut(float p) { return -(p * (p - 2.0f)); }
float Easings::QuadraticEaseInOut(float p) {
    if (p < 0.5f) {
        return 2.0f * p * p;
    }
    return (-2.0f * p * p) + (4.0f * p) - 1.0f;
}

float Easings::CubicEaseIn(float p) { return p * p * p; }
float Easings::CubicEaseOut(float p) {
    // f runs from -1 to 0 and an odd power keeps its sign, so adding 1 lifts the result to 0..1; p
    // = 0.5 gives 0.875.
    const float f = p - 1.0f;
    return f * f * f + 1.0f;
}
float Easings::CubicEaseInOut(float p) {
    if (p < 0.5f) {
        return 4.0f * p * p * p;
    }
    const float f = (2.0f * p) - 2.0f;
    return 0.5f * f * f * f + 1.0f;
}

float Easings::QuarticEaseIn(float p) { return p * p * p * p; }
float Easings::QuarticEaseOut(float p) {
    const float f = p - 1.0f;
    // An even power would lose the sign of f, so one factor is 1 - p, which makes the product
    // -f^4: p = 0.5 gives 1 - 0.0625 = 0.9375.
    return f * f * f * (1.0f - p) + 1.0f;
}
float Easings::QuarticEaseInOut(float p) {
    if (p < 0.5f) {
        return 8.0f * p * p * p * p;
    }
    const float f = p - 1.0f;
    // f is not doubled here and runs from -0.5 to 0, so the factor 8 scales its fourth power to at
    // most 0.5.
    return -8.0f * f * f * f * f + 1.0f;
}

float Easings::QuinticEaseIn(float p) { return p * p * p * p * p; }
float Easings::QuinticEaseOut(float p) {
    const float f = p - 1.0f;
    return f * f * f * f * f + 1.0f;
}
float Easings::QuinticEaseInOut(float p) {
    if (p < 0.5f) {
        return 16.0f * p * p * p * p * p;
    }
    const float f = (2.0f * p) - 2.0f;
    return 0.5f * f * f * f * f * f + 1.0f;
}

float Easings::SineEaseIn(float p) { return Sin((p - 1.0f) * HALFPI) + 1.0f; }
float Easings::SineEaseOut(float p) { return Sin(p * HALFPI); }
float Easings::SineEaseInOut(float p) { return 0.5f * (1.0f - Cos(p * PI)); }

float Easings::CircularEaseIn(float p) { return 1.0f - Sqrt(1.0f - (p * p)); }
float Easings::CircularEaseOut(float p) { return Sqrt((2.0f - p) * p); }
float Easings::CircularEaseInOut(float p) {
    if (p < 0.5f) {
        return 0.5f * (1.0f - Sqrt(1.0f - 4.0f * (p * p)));
    }
    // The leading minus applies to the first factor, which is negative up to p = 1.5, so the
    // root's argument stays at or above 0 from p = 0.5 to 1.
    return 0.5f * (Sqrt(-((2.0f * p) - 3.0f) * ((2.0f * p) - 1.0f)) + 1.0f);
}

// The power alone gives 2^-10, about 0.001, at p = 0, so exactly 0 is passed through to start the
// curve at 0.
float Easings::ExponentialEaseIn(float p) { return p == 0.0f ? p : Pow2(10.0f * (p - 1.0f)); }
float Easings::ExponentialEaseOut(float p) { return p == 1.0f ? p : 1.0f - Pow2(-10.0f * p); }
float Easings::ExponentialEaseInOut(float p) {
    // Both ends need the exact value, since the two halves alone miss 0 and 1 by 2^-11.
    if (p == 0.0f || p == 1.0f) {
        return p;
    }
    if (p < 0.5f) {
        return 0.5f * Pow2((20.0f * p) - 10.0f);
    }
    return -0.5f * Pow2((-20.0f * p) + 10.0f) + 1.0f;
}

// Thirteen quarter turns end on a sine of 1, so p = 1 gives 1; the power shrinks the swing towards
// p = 0.
float Easings::ElasticEaseIn(float p) { return Sin(ElasticFrequency * p) * Pow2(10.0f * (p - 1.0f)); }
// Adding 1 to p starts the sine at -1, which cancels the final 1 at p = 0.
float Easings::ElasticEaseOut(float p) { return Sin(-ElasticFrequency * (p + 1.0f)) * Pow2(-10.0f * p) + 1.0f; }
float Easings::ElasticEaseInOut(float p) {
    if (p < 0.5f) {
        return 0.5f * Sin(ElasticFrequency * (2.0f * p)) * Pow2(10.0f * ((2.0f * p) - 1.0f));
    }
    return 0.5f * (Sin(-ElasticFrequency * ((2.0f * p - 1.0f) + 1.0f)) * Pow2(-10.0f * (2.0f * p - 1.0f)) + 2.0f);
}

// The sine term pulls the curve below zero first: p = 0.5 gives 0.125 - 0.5 = -0.375.
float Easings::BackEaseIn(float p) { return p * p * p - p * Sin(p * PI); }
float Easings::BackEaseOut(float p) {
    const float f = 1.0f - p;
    return 1.0f - (f * f * f - f * Sin(f * PI));
}
float Easings::BackEaseInOut(float p) {
    if (p < 0.5f) {
        const float f = 2.0f * p;
        return 0.5f * (f * f * f - f * Sin(f * PI));
    }
    // f falls from 1 to 0, replaying the first half mirrored, so p = 0.75 overshoots to 1.1875.
    const float f = 1.0f - (2.0f * p - 1.0f);
    return 0.5f * (1.0f - (f * f * f - f * Sin(f * PI))) + 0.5f;
}

float Easings::BounceEaseIn(float p) { return 1.0f - BounceEaseOut(1.0f - p); }
float Easings::BounceEaseOut(float p) {
    // Four parabolas, each meeting the next at 1. The dips between them get shallower: 0.7, then
    // about 0.91, then about 0.97. Changing one limit or coefficient alone opens a jump.
    if (p < 4.0f / 11.0f) {
        return (121.0f * p * p) / 16.0f;
    }
    if (p < 8.0f / 11.0f) {
        return (363.0f / 40.0f * p * p) - (99.0f / 10.0f * p) + 17.0f / 5.0f;
    }
    if (p < 9.0f / 10.0f) {
        return (4356.0f / 361.0f * p * p) - (35442.0f / 1805.0f * p) + 16061.0f / 1805.0f;
    }
    return (54.0f / 5.0f * p * p) - (513.0f / 25.0f * p) + 268.0f / 25.0f;
}
float Easings::BounceEaseInOut(float p) {
    if (p < 0.5f) {
        return 0.5f * (1.0f - BounceEaseOut(1.0f - p * 2.0f));
    }
    return 0.5f * BounceEaseOut(p * 2.0f - 1.0f) + 0.5f;
}

float Easings::Bell(float x) {
    float t = 1.0f - 2.0f * std::fabs(x - 0.5f);
    // Outside 0..1 t turns negative and the clamp holds the bell at 0: x = 1.5 gives t = -1.
    // Inside, x = 0.25 gives t = 0.5 and a result of 0.5.
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return t * t * (3.0f - 2.0f * t);
}

} // namespace Vellgate::Core::Util
