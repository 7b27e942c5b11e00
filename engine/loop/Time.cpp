/*
 * Serves the engine's time values from one State shared by the whole process. The getters read it,
 * some choosing their source by the inFixedStep flag, and the setters check a new setting before
 * storing it. Nothing here advances the clocks; that is left to the friend class FrameLoop.
 */
#include "engine/loop/Time.h"

#include "engine/base/Errors.h"

#include <cmath>

namespace Engine {

// Built on the first call, so code running during static initialisation also finds the defaults in
// place.
Time::State& Time::state() {
    static State s;
    return s;
}

float Time::deltaTime() {
    auto& s = state();
    return static_cast<float>(s.inFixedStep ? s.fixedDeltaTime : s.deltaTime);
}
float Time::unscaledDeltaTime() {
    auto& s = state();
    return static_cast<float>(s.inFixedStep ? s.fixedDeltaTime : s.unscaledDeltaTime);
}
float Time::fixedDeltaTime() { return static_cast<float>(state().fixedDeltaTime); }
float Time::fixedUnscaledDeltaTime() {
    auto& s = state();
    // At scale 0.5 a fixed step of 0.02 gives 0.04, at scale 2 it gives 0.01; scale 0 gives 0
    // rather than a division by zero.
    return s.timeScale > 0.0 ? static_cast<float>(s.fixedDeltaTime / s.timeScale) : 0.0f;
}
float Time::maximumDeltaTime() { return static_cast<float>(state().maximumDeltaTime); }
float Time::timeScale() { return static_cast<float>(state().timeScale); }
float Time::time() { return static_cast<float>(timeAsDouble()); }
double Time::timeAsDouble() {
    auto& s = state();
    return s.inFixedStep ? s.fixedTime : s.time;
}
float Time::unscaledTime() { return static_cast<float>(state().unscaledTime); }
double Time::unscaledTimeAsDouble() { return state().unscaledTime; }
float Time::fixedTime() { return static_cast<float>(state().fixedTime); }
double Time::fixedTimeAsDouble() { return state().fixedTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(state().realtime); }
double Time::realtimeSinceStartupAsDouble() { return state().realtime; }
int Time::frameCount() { return state().frameCount; }
bool Time::inFixedTimeStep() { return state().inFixedStep; }

void Time::setTimeScale(float value) {
    // NaN compares false with everything, so the sign test alone would let it in. Zero is accepted
    // here, unlike in the two setters below.
    if (!std::isfinite(value) || value < 0.0f) throw ArgumentOutOfRangeError("value");
    state().timeScale = value;
}

void Time::setFixedDeltaTime(float value) {
    if (!std::isfinite(value) || value <= 0.0f) throw ArgumentOutOfRangeError("value");
    state().fixedDeltaTime = value;
}

void Time::setMaximumDeltaTime(float value) {
    if (!std::isfinite(value) || value <= 0.0f) throw ArgumentOutOfRangeError("value");
    state().maximumDeltaTime = value;
}

void Time::Reset() { state() = State{}; }

} // namespace Engine
