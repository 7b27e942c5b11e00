#pragma once
// The runner's vertical speed, step by step: a jump follows its curve up to
// the peak, after the peak and in every fall the normal jump's gravity pulls
// down to the runner's terminal speed, a swipe down in the air drops faster
// and queues a roll for the landing, a swipe down on the ground rolls for the
// movement data's roll time, and a swipe up that comes too early (falling,
// past the grounded grace) waits for the landing. The runner reads
// deltaPosition, the vertical offset of the step, and adds it to its move.
//
// Events: jumpCountChanged(count), rollingChanged(rolling) and
// verticalSpeedChanged(speed) on every changed value; rollQueued() whenever
// a roll is queued.

#include "engine/base/Event.h"

namespace Vellgate::Run::Level {
class GameData;
}

namespace Vellgate::Run::Character {

struct JumpData;
class CharacterMovementData;

class VerticalMovement {
public:
    // What the movement reads from the runner.
    class IJumpInfo {
    public:
        virtual ~IJumpInfo() = default;
        virtual bool isGrounded() const = 0;
        virtual bool wasGroundedLastFrame() const = 0;
        virtual bool wasRecentlyGrounded() const = 0;
        // Negative, units per second.
        virtual float maxDropSpeed() const = 0;
        virtual float characterPositionY() const = 0;
    };

    // Fails: game data without movement data throws ArgumentError.
    VerticalMovement(const Level::GameData& gameData, IJumpInfo& info);

    void DoUpdate(float dt);
    void HandleSwipeUp();
    void HandleSwipeDown();
    void StartJump();
    void StartRoll();
    void QueueRoll();
    void QueueJump();
    void CancelQueuedActions();
    void EndRoll();
    void EndJump();
    void ResetVerticalMovement();
    void Disable();
    void Enable() { _enabled = true; }
    void SetVelocity(float vel) { SetVerticalSpeed(vel); }
    void SetDoubleJump(bool enabled);
    void SetSlowFall(bool enabled) { _slowFallEnabled = enabled; }
    void SetJumpData(const JumpData* data) { _nextJumpData = data; }
    void ForceJump(const JumpData& jumpData);
    void EndForcedJump() { _downSwipeDisabled = false; }

    bool rolling() const { return _rolling; }
    int jumpCount() const { return _jumpCount; }
    float verticalSpeed() const { return _verticalSpeed; }
    const JumpData& jumpData() const { return *_jumpData; }
    bool isEnabled() const { return _enabled; }
    // In the first half of the rise of a jump.
    bool recentlyStartedJump() const;
    bool jumpQueued() const { return _jumpQueued; }
    bool rollQueuedNow() const { return _rollQueued; }
    float gravityModifier() const { return _swipeDownGravityModifier; }

    float deltaPosition = 0.0f;
    float startHeight = 0.0f;
    bool canJump = true;

    Engine::EventView<int> jumpCountChanged() { return _jumpCountChanged.view(); }
    Engine::EventView<bool> rollingChanged() { return _rollingChanged.view(); }
    Engine::EventView<float> verticalSpeedChanged() { return _verticalSpeedChanged.view(); }
    Engine::EventView<> rollQueued() { return _rollQueuedEvent.view(); }

private:
    const CharacterMovementData& data() const { return *_movementData; }
    void ApplyGravity(float dt);
    void EvaluateCurve(float dt);
    void SetJumpCount(int value);
    void SetRolling(bool value);
    void SetVerticalSpeed(float value);
    void QueueRollAndRaise();

    const Level::GameData& _gameData;
    const CharacterMovementData* _movementData;
    bool _jumpQueued = false;
    bool _rollQueued = false;
    float _jumpTime = 0.0f;
    float _rollTime = 0.0f;
    float _swipeDownGravityModifier = 1.0f;
    int _jumpCount = 0;
    bool _rolling = false;
    float _verticalSpeed = 0.0f;
    const JumpData* _jumpData;
    float _lastHeight = 0.0f;
    bool _enabled = true;
    bool _doubleJumpActive = false;
    bool _doubleJumpUsed = false;
    bool _slowFallEnabled = false;
    IJumpInfo& _info;
    const JumpData* _nextJumpData = nullptr;
    bool _downSwipeDisabled = false;
    Engine::Event<int> _jumpCountChanged;
    Engine::Event<bool> _rollingChanged;
    Engine::Event<float> _verticalSpeedChanged;
    Engine::Event<> _rollQueuedEvent;
};

} // namespace Vellgate::Run::Character
