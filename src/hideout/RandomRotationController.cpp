/*
 * Turns an anchor in an endless cycle of turn, response and pause, run as a coroutine.
 * setRotationLoop starts and stops that routine, and each pass asks RotateTo for a tween, waits
 * for it, tells the listeners and sleeps. The tween in flight is kept in _turn, which the routine
 * and the switch share, so a new turn can kill the one before it. Copies take the settings only,
 * and OnCloned then points them at the clone's own objects.
 */
#include "hideout/RandomRotationController.h"

#include "engine/base/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "hideout/IRotationFinishedResponse.h"

#include <algorithm>

namespace Vellgate::Hideout {

namespace {

// Linear pick from a range, with r held to 0..1 so the result stays between the ends: (30, 270) at
// r = 0.5 gives 150.
float Between(Engine::Vector2 range, float r) { return range.x + (range.y - range.x) * std::clamp(r, 0.0f, 1.0f); }

} // namespace

RandomRotationController::RandomRotationController() = default;

// A copy starts without a running loop.
RandomRotationController::RandomRotationController(const RandomRotationController& other)
    : Engine::Behaviour(other), _rotationAnchor(other._rotationAnchor), _rotationCurve(other._rotationCurve),
      _randomRotation(other._randomRotation), _rotationDuration(other._rotationDuration),
      _delayBetweenRotations(other._delayBetweenRotations), _rotationFinishedResponse(other._rotationFinishedResponse),
      _responseDuration(other._responseDuration) {}

RandomRotationController::~RandomRotationController() = default;

void RandomRotationController::KillTurn() {
    if (_turn) _turn->Kill();
    _turn.reset();
}

void RandomRotationController::setRotationLoop(bool value) {
    // Setting the same value again must do nothing, or a second routine would start beside the
    // first.
    if (value == _rotationLoop) return;
    // Set before the routine starts, because the routine's loop condition reads it.
    _rotationLoop = value;
    if (value) {
        _loopRoutine = StartRoutine(RotationLoopRoutine());
        return;
    }
    if (_loopRoutine) StopRoutine(_loopRoutine);
    _loopRoutine = {};
    // The routine may be stopped in the middle of a response, where its own reset of this flag is
    // no longer reached.
    _isRotationResponseActive = false;
    _turn = RotateTo(Engine::Vector3(0.0f, 0.0f, 0.0f), ReturnDuration);
}

// Replaces any running turn with a new tween from the anchor's present angles. The result is null
// without an anchor or an active tween manager, so callers must check it.
std::shared_ptr<Engine::Tween> RandomRotationController::RotateTo(Engine::Vector3 endRotation, float duration) {
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!_rotationAnchor || !tweens) return nullptr;
    KillTurn();
    Engine::Transform* anchor = _rotationAnchor;
    // Euler angles in full, so a turn beyond 360 degrees is not cut short.
    auto angles = std::make_shared<Engine::Vector3>(anchor->localEulerAngles());
    // The tween reads back its own last value, not the anchor's, so angles outside one full circle
    // survive between steps. The shared pointer keeps that value alive for as long as the lambdas
    // exist.
    auto tween = tweens->To<Engine::Vector3>([angles] { return *angles; },
                                             [angles, anchor](Engine::Vector3 value) {
                                                 *angles = value;
                                                 anchor->setLocalEulerAngles(value);
                                             },
                                             endRotation, duration);
    tween->SetEase(_rotationCurve);
    tween->SetTarget(anchor);
    return tween;
}

Engine::Routine RandomRotationController::RotationLoopRoutine() {
    Engine::Random& random = Engine::Random::shared();
    while (_rotationLoop) {
        _lastRotationSign = random.value() < 0.5f ? -1.0f : 1.0f;
        // One draw sets both angle and duration, which ties long turns to long times: r = 0.5
        // gives 150 degrees in 0.65 s with the default ranges.
        const float r = random.value();
        const float angle = Between(_randomRotation, r);
        const float turnDuration = Between(_rotationDuration, r);
        const float response = random.Range(_responseDuration.x, _responseDuration.y);
        const float pause = random.Range(_delayBetweenRotations.x, _delayBetweenRotations.y);
        if (!_rotationAnchor) co_return;
        const Engine::Vector3 current = _rotationAnchor->localEulerAngles();
        // Only y changes, and the end angle is not wrapped: from y = 100, a turn of 150 with sign
        // -1 ends at -50.
        _turn = RotateTo(Engine::Vector3(current.x, current.y + angle * _lastRotationSign, current.z), turnDuration);
        // Without a tween there is nothing to wait for, and the cycle goes straight on to the
        // response.
        if (_turn) co_yield _turn;
        // The cast passes over null entries and components that do not implement the response
        // interface.
        for (Engine::Behaviour* entry : _rotationFinishedResponse)
            if (auto* finished = dynamic_cast<IRotationFinishedResponse*>(entry))
                finished->OnRotationFinished(response);
        // Raised before the event, so a listener that asks already sees the response as active.
        _isRotationResponseActive = true;
        _responseStarted.Publish(response);
        co_yield Engine::WaitForSeconds(response);
        _isRotationResponseActive = false;
        co_yield Engine::WaitForSeconds(pause);
    }
}

// The copied pointers still name the original's anchor and responses; each is replaced in place by
// what the clone map gives for it.
void RandomRotationController::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _rotationAnchor = map.Map(_rotationAnchor);
    for (Engine::Behaviour*& entry : _rotationFinishedResponse)
        entry = map.Map(entry);
}

void RandomRotationController::Reflect(Engine::TypeBuilder<RandomRotationController>& t) {
    t.Name("RandomRotationController")
        .Base<Engine::Behaviour>()
        .Field("_rotationAnchor", &RandomRotationController::_rotationAnchor)
        .Field("_rotationCurve", &RandomRotationController::_rotationCurve)
        .Field("_randomRotation", &RandomRotationController::_randomRotation)
        .Field("_rotationDuration", &RandomRotationController::_rotationDuration)
        .Field("_delayBetweenRotations", &RandomRotationController::_delayBetweenRotations)
        .Field("_rotationFinishedResponse", &RandomRotationController::_rotationFinishedResponse)
        .Field("_responseDuration", &RandomRotationController::_responseDuration);
}

} // namespace Vellgate::Hideout
