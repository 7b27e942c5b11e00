/*
 * Runs a timed lift for one runner at a time. HandOver stores the runner and takes over speed,
 * suit, path and camera; OnUpdate advances the timer, collects the height gained and gives
 * everything back at the end. The runner draws that height through deltaHeight, and OnInit resets
 * the pad for its next use.
 */
#include "interactables/JumpPad.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "interactables/IJumpPadCamera.h"
#include "interactables/IJumpPadRunner.h"
#include "interactables/PowerupHandler.h"
#include "interactables/SpeedSuitPowerup.h"

namespace Vellgate::Interactables {

namespace {
std::function<IJumpPadCamera*()>& CameraProvider() {
    // Built on first use and shared by all pads. Camera tests it first because calling an empty
    // std::function throws.
    static std::function<IJumpPadCamera*()> provider;
    return provider;
}
IJumpPadCamera* Camera() { return CameraProvider() ? CameraProvider()() : nullptr; }
} // namespace

void JumpPad::InitializeType(std::function<IJumpPadCamera*()> camera) { CameraProvider() = std::move(camera); }

void JumpPad::OnInit(Run::Character::ICharacter* initCharacter) {
    (void)initCharacter;
    // HandOver turned the trigger off, so a reused pad needs it back on.
    if (_collider) _collider->setEnabled(true);
    // A pooled pad may come back mid-lift (its chunk went while carrying).
    RemoveCameraOverride();
    _transitioning = false;
    _transitionTimer = 0.0f;
    _deltaHeight = 0.0f;
    _currentHeight = 0.0f;
    _runner = nullptr;
}

void JumpPad::HandOver(IJumpPadRunner& runner) {
    if (_collider) _collider->setEnabled(false);
    _runner = &runner;
    _transitionTimer = 0.0f;
    _transitioning = true;
    _deltaHeight = 0.0f;
    _currentHeight = 0.0f;
    runner.OverrideGameSpeed(_gameSpeedForTransition, 0.0f);
    if (PowerupHandler* handler = runner.powerupHandler())
        if (SpeedSuitPowerup* suit = handler->speedSuitPowerup(); suit && suit->state() == Powerup::State::Active)
            suit->Pause();
    runner.GoToNearestPath(IJumpPadRunner::TransitionToRoofPaths, _heightToJumpTo);
    if (IJumpPadCamera* camera = Camera()) {
        camera->SetOverride(*this);
        _isCameraOverride = true;
    }
}

void JumpPad::OnUpdate(float dt, bool asLevelProgress) {
    (void)asLevelProgress;
    if (!_transitioning) {
        _deltaHeight = 0.0f;
        return;
    }
    _transitionTimer += dt;
    if (_transitionTimer >= _endCameraTransitionAfterSeconds) RemoveCameraOverride();
    // A time of zero or less counts as finished, which avoids dividing by zero. With the defaults,
    // 1.25 s gives a fraction of 0.5.
    const float fraction = _timeForTransition > 0.0f ? _transitionTimer / _timeForTransition : 1.0f;
    const float h = _transitionCurve.Evaluate(fraction);
    if (_transitionTimer >= _timeForTransition) {
        // The runner is kept in a local so the pad is already idle when EndJumpPad calls out.
        IJumpPadRunner* runner = _runner;
        _transitionTimer = 0.0f;
        _transitioning = false;
        _runner = nullptr;
        if (runner) {
            runner->EndGameSpeedOverride(0.0f);
            if (PowerupHandler* handler = runner->powerupHandler())
                if (SpeedSuitPowerup* suit = handler->speedSuitPowerup();
                    suit && suit->state() == Powerup::State::Paused)
                    suit->Resume();
            runner->EndJumpPad();
        }
    }
    // Adds the change since the last step, so unread gains pile up: heights of 3 and then 4.5
    // leave 4.5 to read. The final gain is added after EndJumpPad and lasts until the next
    // OnUpdate clears it.
    _deltaHeight += h * _heightToJumpTo - _currentHeight;
    _currentHeight = h * _heightToJumpTo;
}

void JumpPad::OnChunkDespawned() {
    RemoveCameraOverride();
    Obstacle::OnChunkDespawned();
}

float JumpPad::deltaHeight() {
    const float gained = _deltaHeight;
    _deltaHeight = 0.0f;
    return gained;
}

void JumpPad::RemoveCameraOverride() {
    // Makes repeated calls harmless, as OnUpdate calls this on every step past the camera time.
    if (!_isCameraOverride) return;
    _isCameraOverride = false;
    if (IJumpPadCamera* camera = Camera()) camera->RemoveOverride(*this);
}

std::vector<Engine::Vector3> JumpPad::PreviewPoints() const {
    std::vector<Engine::Vector3> points;
    // A zero or negative interval would never reach 1; written this way the test also rejects NaN.
    if (!(_gizmoInterval > 0.0f)) return points;
    for (float t = 0.0f; t < 1.0f; t += _gizmoInterval)
        points.emplace_back(0.0f, _transitionCurve.Evaluate(t) * _heightToJumpTo,
                            t * _timeForTransition * _gameSpeedForTransition);
    return points;
}

void JumpPad::OnCloned(const Engine::CloneMap& map) {
    Obstacle::OnCloned(map);
    // Points the copy at its own collider, not the template's.
    _collider = map.Map(_collider);
}

void JumpPad::Reflect(Engine::TypeBuilder<JumpPad>& t) {
    t.Name("JumpPad")
        .Base<Obstacle>()
        .Field("_collider", &JumpPad::_collider)
        .Field("_heightToJumpTo", &JumpPad::_heightToJumpTo)
        .Field("_timeForTransition", &JumpPad::_timeForTransition)
        .Field("_gameSpeedForTransition", &JumpPad::_gameSpeedForTransition)
        .Field("_transitionCurve", &JumpPad::_transitionCurve)
        .Field("_endCameraTransitionAfterSeconds", &JumpPad::_endCameraTransitionAfterSeconds)
        .Field("_gizmoInterval", &JumpPad::_gizmoInterval);
}

} // namespace Vellgate::Interactables
