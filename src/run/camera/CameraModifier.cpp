/*
 * Runs the camera rig's shakes from one routine over a shared list of shakers. Shake adds an entry
 * and restarts the routine; StopShake only removes one, and the routine's next pass drops expired
 * entries and ends once the list is empty. Each shaker asks its strength provider with the time
 * since its own start, so one parameter object can serve several shakes.
 */
#include "run/camera/CameraModifier.h"

#include "core/values/EventVariableFloat.h"
#include "engine/base/Random.h"
#include "engine/base/VectorUtil.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Transform.h"
#include "run/camera/CameraShakeParameters.h"
#include "run/level/IGameTime.h"

#include <limits>

namespace Vellgate::Run::Camera {

namespace {

Engine::Provider<Level::IGameTime>& GameTimeProvider() {
    static Engine::Provider<Level::IGameTime> provider;
    return provider;
}

} // namespace

bool CameraModifier::Shaker::IsShaking(float time) const {
    return _shakeStrengthProvider && _shakeStrengthProvider->IsShakeActive(time - _startTime);
}

float CameraModifier::Shaker::GetShakeStrength(float time) const {
    return _shakeStrengthProvider ? _shakeStrengthProvider->GetShakeStrength(time - _startTime) : 0.0f;
}

CameraModifier::Handle CameraModifier::Shake(const IShakeStrengthProvider* shakeStrengthProvider) {
    // With no default either, the shaker has no provider: it never counts as shaking, and the
    // routine's next pass removes it.
    if (!shakeStrengthProvider) shakeStrengthProvider = _defaultCameraShake;
    auto shaker = std::make_shared<Shaker>(shakeStrengthProvider, GameTimeNow());
    _shakers.push_back(shaker);
    // A restart makes the new shake count at once: the new routine takes the rig's present
    // position as its target, so its first pass picks a fresh hop instead of finishing the old
    // one.
    if (_shakeRoutineRunning) StopRoutine(_shakeRoutine);
    _shakeRoutineRunning = true;
    _shakeRoutine = StartRoutine(ShakeRoutine());
    return shaker;
}

// Finds the handle by address in the list, so a shake past its end still counts until the routine
// drops it.
bool CameraModifier::IsShaking(const Handle& shake) const {
    if (!shake) return false;
    for (const auto& shaker : _shakers)
        if (shaker.get() == shake.get()) return true;
    return false;
}

void CameraModifier::StopShake(const Handle& shake) {
    for (auto it = _shakers.begin(); it != _shakers.end(); ++it) {
        if (it->get() == shake.get()) {
            _shakers.erase(it);
            return;
        }
    }
}

void CameraModifier::SetOffset(Engine::Vector3 offset, Engine::Quaternion rotation) {
    transform()->SetLocalPositionAndRotation(offset, rotation);
}

Engine::Routine CameraModifier::ShakeRoutine() {
    Engine::Transform* rig = transform();
    float strength = 1.0f;
    Engine::Vector3 target = rig->localPosition();
    for (;;) {
        const float time = GameTimeNow();
        // A strength of 0.5 at 0.02 s and scale 1 gives 0.02 x 1 x 0.5 x 60 = 0.6 units for this
        // frame.
        const float step = Engine::Time::deltaTime() * GameTimeScale() * strength * StrengthToSpeedFactor;
        // Backwards, so that an erase shifts only entries already checked.
        for (std::size_t i = _shakers.size(); i-- > 0;)
            if (!_shakers[i]->IsShaking(time)) _shakers.erase(_shakers.begin() + static_cast<std::ptrdiff_t>(i));
        if (_shakers.empty()) {
            rig->setLocalPosition(Engine::Vector3(0.0f));
            _shakeRoutineRunning = false;
            co_return;
        }
        const Engine::Vector3 toTarget = target - rig->localPosition();
        // With the rig at zero during a shake's delay, distance and step are both 0. The <= still
        // holds, so the strength is read again each frame and the shake can begin.
        if (Engine::SqrMagnitude(toTarget) <= step * step) {
            rig->setLocalPosition(target);
            // Folding from the lowest float picks the strongest shaker even
            // when its strength is 0 (a shake still in its delay).
            strength = std::numeric_limits<float>::lowest();
            for (const auto& shaker : _shakers)
                strength = std::max(strength, shaker->GetShakeStrength(time));
            target = strength * Engine::Random::shared().insideUnitSphere();
        } else {
            rig->setLocalPosition(rig->localPosition() + Engine::Normalized(toTarget) * step);
        }
        co_yield nullptr;
    }
}

float CameraModifier::GameTimeNow() const {
    // Fetched on first use and then kept by this instance, even if the class-wide provider changes
    // later.
    if (!_gameTimeService && GameTimeProvider()) _gameTimeService = GameTimeProvider()();
    return _gameTimeService ? _gameTimeService->time().value() : 0.0f;
}

float CameraModifier::GameTimeScale() const {
    if (!_gameTimeService && GameTimeProvider()) _gameTimeService = GameTimeProvider()();
    return _gameTimeService ? _gameTimeService->GetTimeScale() : 1.0f;
}

void CameraModifier::InitializeType(Engine::Provider<Level::IGameTime> gameTime) {
    GameTimeProvider() = std::move(gameTime);
}

void CameraModifier::ResetTypeForTests() { GameTimeProvider() = nullptr; }

void CameraModifier::Reflect(Engine::TypeBuilder<CameraModifier>& t) {
    t.Name("CameraModifier")
        .Base<Engine::Behaviour>()
        .Field("_defaultCameraShake", &CameraModifier::_defaultCameraShake)
        .Method("InitializeType", &CameraModifier::InitializeType);
}

} // namespace Vellgate::Run::Camera
