#pragma once
// Scalar helpers shared by gameplay, tweening, animation and UI code. They
// follow the conventions game code is written against: angles in degrees,
// Lerp clamps its parameter (LerpUnclamped does not), Sign(0) is 1, and
// RoundToInt rounds halves to even. None of them throws or allocates.

#include <limits>
#include <type_traits>

namespace Engine {

inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;
// The smallest positive float (a denormal); Approximately's absolute floor
// is built on it.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

// Bounds are taken in the value's type so that Clamp(x, 0, 1) on a float
// does not become ambiguous between the int and float forms.
template <class T>
requires std::is_arithmetic_v<T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : (value > max ? max : value);
}

constexpr float Clamp01(float value) { return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }

float Abs(float value);
int Abs(int value);
float Min(float a, float b);
float Max(float a, float b);
int Min(int a, int b);
int Max(int a, int b);
float Sqrt(float value);
float Pow(float value, float power);
float Exp(float power);
float Log(float value);
float Log(float value, float base);
float Log10(float value);
float Sin(float radians);
float Cos(float radians);
float Tan(float radians);
float Asin(float value);
float Acos(float value);
float Atan(float value);
float Atan2(float y, float x);
float Floor(float value);
float Ceil(float value);
// Halves go to the even neighbour: Round(0.5) == 0, Round(1.5) == 2.
float Round(float value);
// The *ToInt forms saturate at the int range and give 0 for NaN rather than
// leave the conversion undefined.
int FloorToInt(float value);
int CeilToInt(float value);
// Halves go to the even neighbour (2.5 -> 2, 3.5 -> 4), whatever the
// floating-point rounding mode is.
int RoundToInt(float value);
// 1 for zero and positive values, -1 for negative ones.
float Sign(float value);

// Linear interpolation; t is clamped to [0, 1].
float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
float InverseLerp(float a, float b, float value);
// Interpolates between angles in degrees along the shorter way round.
float LerpAngle(float a, float b, float t);
// Moves current towards target by at most maxDelta; a negative maxDelta
// moves away.
float MoveTowards(float current, float target, float maxDelta);
// MoveTowards for angles in degrees, wrapping at 360.
float MoveTowardsAngle(float current, float target, float maxDelta);
// Hermite ease between from and to; t is clamped.
float SmoothStep(float from, float to, float t);
// Critically damped spring towards target. currentVelocity is state kept by
// the caller between calls; smoothTime is roughly the time to get there;
// deltaTime is the frame's (scaled) delta, which base code has no clock for.
// A zero or negative deltaTime (a paused game) returns current and leaves
// the velocity as it was.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime);
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float deltaTime);
float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                      float deltaTime);

// Equal within a relative tolerance of 1e-6 of the larger magnitude, with an
// absolute floor of 8 * Epsilon so values near zero compare sensibly.
bool Approximately(float a, float b);

// Wraps t into [0, length) for length > 0.
float Repeat(float t, float length);
// Bounces t back and forth in [0, length].
float PingPong(float t, float length);
// The shortest signed difference target - current in degrees, in (-180, 180].
float DeltaAngle(float current, float target);

// Colour-space transfer functions for a single channel (sRGB curve).
float GammaToLinearSpace(float value);
float LinearToGammaSpace(float value);

bool IsPowerOfTwo(int value);
int NextPowerOfTwo(int value);
int ClosestPowerOfTwo(int value);

} // namespace Engine
