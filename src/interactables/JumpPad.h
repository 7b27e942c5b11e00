#pragma once
// A pad that lifts the runner onto a higher path. The runner hands itself
// over when it touches the pad's "JumpPad" trigger (HandOver): the trigger
// turns off, the game speed is held at _gameSpeedForTransition at once, an
// active speed suit pauses, the runner heads for the nearest
// TransitionToRoof path within _heightToJumpTo and the pad's camera data
// overrides the run camera for _endCameraTransitionAfterSeconds. Each
// physics step of the lift the height is _heightToJumpTo times
// _transitionCurve at the time fraction; the runner reads what was gained
// since its last read (deltaHeight, which resets it). When
// _timeForTransition is over the speed override ends at once, a suit it
// paused resumes and the runner is told (EndJumpPad). The pad keeps running
// in the death state.
//
// The camera comes from the provider InitializeType was given; without one
// the lift runs without its camera.

#include "engine/base/AnimationCurve.h"
#include "engine/base/Math.h"
#include "interactables/Obstacle.h"

#include <functional>
#include <vector>

namespace Vellgate::Interactables {

class IJumpPadCamera;
class IJumpPadRunner;

class JumpPad : public Obstacle {
public:
    JumpPad() = default;
    JumpPad(const JumpPad& other) = default;

    static void InitializeType(std::function<IJumpPadCamera*()> camera);

    bool needsUpdate() const override { return true; }
    void OnChunkEntered() override {}

    void HandOver(IJumpPadRunner& runner);
    // The height gained since the last read; reading resets it to 0.
    float deltaHeight();
    float jumpHeight() const { return _heightToJumpTo; }
    bool transitioning() const { return _transitioning; }
    bool isCameraOverride() const { return _isCameraOverride; }
    // The design-time preview of the lift: (0, curve(t) × height,
    // t × time × speed) relative to the pad, t from 0 by _gizmoInterval
    // while below 1.
    std::vector<Engine::Vector3> PreviewPoints() const;

    Engine::Collider* _collider = nullptr;
    float _heightToJumpTo = 30.0f;
    float _timeForTransition = 2.5f;
    float _gameSpeedForTransition = 25.0f;
    Engine::AnimationCurve _transitionCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float _endCameraTransitionAfterSeconds = 1.0f;
    float _gizmoInterval = 0.01f;

    static void Reflect(Engine::TypeBuilder<JumpPad>& t);

protected:
    void OnInit(Run::Character::ICharacter* initCharacter) override;
    void OnUpdate(float dt, bool asLevelProgress) override;
    void OnChunkDespawned() override;
    void OnCloned(const Engine::CloneMap& map) override;
    bool AcceptsAnyModelRoot() const override { return true; }

private:
    void RemoveCameraOverride();

    IJumpPadRunner* _runner = nullptr;
    bool _pausedSpeedSuit = false;
    float _transitionTimer = 0.0f;
    bool _transitioning = false;
    float _deltaHeight = 0.0f;
    float _currentHeight = 0.0f;
    bool _isCameraOverride = false;
};

} // namespace Vellgate::Interactables
