/*
 * Shows and hides the drone model, at once or after a delay that runs as a routine.
 * _resetDroneRoutine ties the methods together: it is set while a delayed hide waits, and showing,
 * hiding or asking for a new delay cancels it first, so at most one hide is pending. The delay is
 * measured on the clock from the installed provider, which each drone looks up when first needed
 * and then keeps.
 */
#include "run/guard/InGameDrone.h"

#include "core/values/IEventVariable.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/vfx/ParticleSystem.h"
#include "run/level/IGameTime.h"

namespace Vellgate::Run::Guard {

namespace {
// A function-local static is built on first use, so installing the provider does not depend on the
// order in which static objects are initialised.
std::function<Level::IGameTime*()>& GameTimeProvider() {
    static std::function<Level::IGameTime*()> provider;
    return provider;
}
} // namespace

void InGameDrone::InitializeType(std::function<Level::IGameTime*()> gameTime) {
    GameTimeProvider() = std::move(gameTime);
}

void InGameDrone::OnCloned(const Engine::CloneMap& map) {
    _dronePickupTarget = map.Map(_dronePickupTarget);
    _droneAnimator = map.Map(_droneAnimator);
    _droneModel = map.Map(_droneModel);
    _droneDamagedEffect = map.Map(_droneDamagedEffect);
}

// The provider is asked again on each call until it returns a clock. Until then the time reads 0.
float InGameDrone::GameTimeNow() {
    if (!_gameTime && GameTimeProvider()) _gameTime = GameTimeProvider()();
    return _gameTime ? _gameTime->time().value() : 0.0f;
}

void InGameDrone::Activate() {
    Deactivate();
    if (_droneModel) _droneModel->SetActive(true);
}

void InGameDrone::Deactivate() {
    if (_resetDroneRoutine) StopRoutine(_resetDroneRoutine);
    _resetDroneRoutine = Engine::RoutineHandle();
    StopDamagedEffect();
    if (!_droneModel) return;
    _droneModel->transform()->setLocalRotation(Engine::Quaternion{1.0f, 0.0f, 0.0f, 0.0f});
    _droneModel->transform()->setLocalPosition(Engine::Vector3{0.0f});
    _droneModel->SetActive(false);
}

void InGameDrone::Deactivate(float afterSeconds) {
    if (_resetDroneRoutine) StopRoutine(_resetDroneRoutine);
    _resetDroneRoutine = Engine::RoutineHandle();
    // Written as a negated comparison so that NaN, like 0 and negative delays, hides at once.
    if (!(afterSeconds > 0.0f)) {
        Deactivate();
        return;
    }
    _resetDroneRoutine = StartRoutine(DelayedHide(afterSeconds));
}

Engine::Routine InGameDrone::DelayedHide(float afterSeconds) {
    Engine::Transform* t = transform();
    const Engine::Vector3 position = t->position();
    const Engine::Quaternion rotation = t->rotation();
    // With the clock at 12 and a delay of 1.5, the hide comes on the first resume at 13.5 or
    // later.
    const float end = GameTimeNow() + afterSeconds;
    while (GameTimeNow() < end) {
        co_yield nullptr;
        // x, y and rotation come from the values saved at the start; z is read afresh, so movement
        // along z since the last step is kept.
        t->setPosition(Engine::Vector3{position.x, position.y, t->position().z});
        t->setRotation(rotation);
    }
    // The hide ends this routine: it must not stop itself.
    _resetDroneRoutine = Engine::RoutineHandle();
    Deactivate();
}

void InGameDrone::PlayDamagedEffect() {
    if (_droneDamagedEffect) _droneDamagedEffect->Play(0.0f);
}

void InGameDrone::StopDamagedEffect() {
    if (_droneDamagedEffect) _droneDamagedEffect->Stop();
}

void InGameDrone::Reflect(Engine::TypeBuilder<InGameDrone>& t) {
    t.Name("InGameDrone")
        .Base<Engine::Behaviour>()
        .Field("_droneType", &InGameDrone::_droneType)
        .Field("_dronePickupTarget", &InGameDrone::_dronePickupTarget)
        .Field("_droneAnimator", &InGameDrone::_droneAnimator)
        .Field("_droneModel", &InGameDrone::_droneModel)
        .Field("_droneDamagedEffect", &InGameDrone::_droneDamagedEffect);
}

} // namespace Vellgate::Run::Guard
