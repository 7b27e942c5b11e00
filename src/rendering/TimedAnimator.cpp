/*
 * Keeps an animation clock and turns it into curve positions, frame steps and colours. Awake may
 * pick a starting offset and Update advances the clock; both then call DoUpdate, so a value is
 * applied before the first frame's advance. The game's time scale comes from a provider shared by
 * the whole class.
 */
#include "rendering/TimedAnimator.h"

#include "engine/base/MathUtil.h"
#include "engine/base/Random.h"
#include "engine/base/Sha1.h"
#include "engine/loop/Time.h"
#include "engine/scene/SceneObject.h"

#include <array>
#include <cmath>

namespace Vellgate::Rendering {

namespace {

TimedAnimator::GameTimeScale& GameScale() {
    static TimedAnimator::GameTimeScale scale;
    return scale;
}

} // namespace

void TimedAnimator::InitializeType(GameTimeScale gameTimeScale) { GameScale() = std::move(gameTimeScale); }

void TimedAnimator::ResetTypeForTests() { GameScale() = nullptr; }

float TimedAnimator::timeScale() const {
    // Without a provider the game clock runs at normal speed.
    if (_timeScaleMode == TimeScaleMode::GameTimeScale) return GameScale() ? GameScale()() : 1.0f;
    return Engine::Time::timeScale();
}

// At u = 1.25 the repeating form gives 0.25, while ping-pong is on its way back at 0.75.
float TimedAnimator::GetT(float speed, bool pingPong) const {
    const float u = time() * speed;
    return pingPong ? Engine::PingPong(u, 1.0f) : std::fmod(u, 1.0f);
}

// Clears only the running time and leaves the random offset. An enabled animator is updated at
// once, so it does not show the old pose until the next frame.
void TimedAnimator::ResetTime() {
    _time = 0.0f;
    if (enabled()) DoUpdate();
}

// The same id always gives the same fraction, and hashing keeps neighbouring ids from getting
// related seeds. The bytes are taken and joined lowest first by shifts, so the machine's byte
// order has no effect. Dividing by 2^32 keeps a 32-bit draw below 1.
double TimedAnimator::PhaseFraction(std::int32_t instanceId) {
    const auto id = static_cast<std::uint32_t>(instanceId);
    const std::array<std::uint8_t, 4> bytes{static_cast<std::uint8_t>(id), static_cast<std::uint8_t>(id >> 8),
                                            static_cast<std::uint8_t>(id >> 16), static_cast<std::uint8_t>(id >> 24)};
    const auto digest = Engine::Sha1::HashData(bytes);
    const auto seed = static_cast<std::int32_t>(
        static_cast<std::uint32_t>(digest[0]) | static_cast<std::uint32_t>(digest[1]) << 8 |
        static_cast<std::uint32_t>(digest[2]) << 16 | static_cast<std::uint32_t>(digest[3]) << 24);
    Engine::Random random(seed);
    return static_cast<double>(random.NextUInt()) / 4294967296.0;
}

void TimedAnimator::Awake() {
    if (_randomizeTime) {
        _randomizedTime = static_cast<float>(PhaseFraction(sceneObject()->instanceId()) * duration());
        // Single precision may round the product up to the cycle's end.
        if (_randomizedTime >= duration()) _randomizedTime = 0.0f;
    }
    DoUpdate();
}

void TimedAnimator::Update() {
    const float dt = Engine::Time::deltaTime();
    _time += _timeScaleMode == TimeScaleMode::GameTimeScale ? timeScale() * dt : dt;
    DoUpdate();
}

float TimedAnimator::ContinuousStep() const { return timeScale() * Engine::Time::deltaTime(); }

} // namespace Vellgate::Rendering

namespace Vellgate::Rendering {

Engine::Color TimedAnimator::ColorValue(AnimationMode mode, float speed, const Engine::AnimationCurve& curve,
                                        Engine::Color source, Engine::Color target) const {
    // Here the source is a rate and the result is this frame's increment, not a colour to show;
    // curve and target are ignored. Speed 2 and a scaled frame time of 0.02 turn a red of 0.5 into
    // 0.02.
    if (mode == AnimationMode::Continuous) {
        const float step = speed * ContinuousStep();
        return Engine::Color{source.r * step, source.g * step, source.b * step, source.a * step};
    }
    return Engine::Lerp(source, target, curve.Evaluate(GetT(speed, mode == AnimationMode::PingPong)));
}

} // namespace Vellgate::Rendering
