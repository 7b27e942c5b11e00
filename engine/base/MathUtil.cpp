/*
 * Scalar maths for gameplay code: thin wrappers over the standard library, saturating conversions
 * to int, interpolation, angles in degrees, colour-space curves and powers of two. The functions
 * keep no state; SmoothDamp instead has the caller hold its velocity between calls. Repeat
 * underlies the cyclic functions, and DeltaAngle uses it to give the angle versions of the
 * movement functions the short way round.
 */
#include "engine/base/MathUtil.h"

#include <cmath>

namespace Engine {

namespace {

// Converting an out-of-range float to int is undefined; callers feed these
// from gameplay arithmetic that can run away (distances, scores), so pin it.
int SaturateToInt(double value) {
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// Round half to even without relying on the current rounding mode.
double RoundHalfEven(double value) {
    double floor = std::floor(value);
    double diff = value - floor;
    if (diff > 0.5) return floor + 1.0;
    if (diff < 0.5) return floor;
    // Only exact halves get here, and the even neighbour wins: 2.5 gives 2, 3.5 gives 4, and -2.5
    // has floor -3, which is odd, so it gives -2.
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

} // namespace

float Abs(float value) { return std::fabs(value); }
int Abs(int value) { return value < 0 ? -value : value; }
float Min(float a, float b) { return a < b ? a : b; }
float Max(float a, float b) { return a > b ? a : b; }
int Min(int a, int b) { return a < b ? a : b; }
int Max(int a, int b) { return a > b ? a : b; }
float Sqrt(float value) { return std::sqrt(value); }
float Pow(float value, float power) { return std::pow(value, power); }
float Exp(float power) { return std::exp(power); }
float Log(float value) { return std::log(value); }
float Log(float value, float base) { return std::log(value) / std::log(base); }
float Log10(float value) { return std::log10(value); }
float Sin(float radians) { return std::sin(radians); }
float Cos(float radians) { return std::cos(radians); }
float Tan(float radians) { return std::tan(radians); }
float Asin(float value) { return std::asin(value); }
float Acos(float value) { return std::acos(value); }
float Atan(float value) { return std::atan(value); }
float Atan2(float y, float x) { return std::atan2(y, x); }
float Floor(float value) { return std::floor(value); }
float Ceil(float value) { return std::ceil(value); }
float Round(float value) { return static_cast<float>(RoundHalfEven(value)); }
int FloorToInt(float value) { return SaturateToInt(std::floor(static_cast<double>(value))); }
int CeilToInt(float value) { return SaturateToInt(std::ceil(static_cast<double>(value))); }
int RoundToInt(float value) { return SaturateToInt(RoundHalfEven(value)); }
// Zero counts as positive, so the result is 1 or -1 but not 0.
float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float InverseLerp(float a, float b, float value) {
    // Equal ends leave no range to divide by, so the answer is fixed at 0.
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

// Turns the short way round: from 350 to 10 the delta is 20, so t = 0.5 gives 360. The result is
// not wrapped back below 360.
float LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * Clamp01(t);
}

float MoveTowards(float current, float target, float maxDelta) {
    // Returning target itself avoids overshooting and ends the approach on the exact value.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // The goal is current + delta, not target, so the step takes the short way: from 350 towards
    // 10 with a step of 5 gives 355.
    return MoveTowards(current, current + delta, maxDelta);
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The curve 3t² - 2t³ is flat at both ends; t = 0.25 becomes 0.1875 - 0.03125 = 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    // The overshoot correction below divides by deltaTime; a paused frame
    // would otherwise turn the caller's velocity into NaN for good.
    if (!(deltaTime > 0.0f)) return current;

    // Closed-form critically damped spring, with the exponential replaced
    // by its usual cubic approximation.
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    // Limiting the distance is what enforces maxSpeed. The working target moves with it on the
    // next line, so originalTarget is kept for the overshoot test.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // True when a rising value has passed the target, or a falling one has reached or passed it.
    // The output then snaps to the target, which makes the velocity computed below zero.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        currentVelocity = (output - originalTarget) / deltaTime;
    }
    return output;
}

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float deltaTime) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, Infinity, deltaTime);
}

float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                      float deltaTime) {
    // Replaces target with the equivalent angle nearest to current: from 350, a target of 10
    // becomes 370. The result can therefore lie outside 0 to 360.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

bool Approximately(float a, float b) {
    // The tolerance grows with the operands, about 0.001 at 1000. Near zero that term vanishes and
    // the Epsilon term takes over.
    return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Repeat(float t, float length) {
    // Using floor, unlike fmod, brings negative input into range too: Repeat(-30, 360) is -30 +
    // 360 = 330.
    float r = Clamp(t - std::floor(t / length) * length, 0.0f, length);
    // A tiny negative t rounds up to exactly length; that is the same point.
    return r >= length ? 0.0f : r;
}

float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // Folds the second half of a double-length cycle back down: with length 5, t = 7 gives 5 - 2 =
    // 3.
    return length - std::fabs(t - length);
}

float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // Keeps the result above -180 and at most 180: from 10 to 350 the wrapped difference is 340,
    // which becomes -20.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float GammaToLinearSpace(float value) {
    // Negative input also takes this linear branch, so pow does not receive a negative base.
    // Values above 1 are not clamped.
    if (value <= 0.04045f) return value / 12.92f;
    return std::pow((value + 0.055f) / 1.055f, 2.4f);
}

float LinearToGammaSpace(float value) {
    if (value <= 0.0031308f) return value * 12.92f;
    return 1.055f * std::pow(value, 1.0f / 2.4f) - 0.055f;
}

bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }

int NextPowerOfTwo(int value) {
    if (value <= 0) return 0;
    // Subtracting one first lets an exact power map to itself. The shifts then copy the top bit
    // into every lower one: 9 becomes 8, then 15, then 16, while 8 becomes 7 and returns to 8.
    unsigned v = static_cast<unsigned>(value) - 1u;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    ++v;
    // Past the largest int power of two there is nothing representable.
    return v > static_cast<unsigned>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                      : static_cast<int>(v);
}

int ClosestPowerOfTwo(int value) {
    if (value <= 1) return value <= 0 ? 0 : 1;
    int next = NextPowerOfTwo(value);
    // That result means no power of two at or above value fits in an int, so the largest that does
    // is the closest.
    if (next == std::numeric_limits<int>::max()) return 1 << 30;
    int prev = next >> 1;
    // A tie goes up: 6 lies 2 from both 4 and 8 and gives 8, while 5 gives 4.
    return (next - value) <= (value - prev) ? next : prev;
}

} // namespace Engine
