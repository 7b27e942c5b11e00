/*
 * Works out the runner's vertical speed and displacement for a step from jumps, falls and rolls.
 * Swipes start an action at once or queue it, and DoUpdate starts a queued one on landing. While a
 * jump rises, the speed follows the jump's height curve; after that, gravity takes over. Jump
 * count, rolling and speed go through setters that raise their event only when the value changes.
 */
#include "run/character/VerticalMovement.h"

#include "engine/base/Errors.h"
#include "run/character/CharacterMovementData.h"
#include "run/level/GameData.h"

#include <cmath>

namespace Vellgate::Run::Character {

namespace {

const CharacterMovementData& RequireMovementData(const Level::GameData& gameData) {
    if (!gameData.characterMovementData())
        throw Engine::ArgumentError("The game data has no character movement data.", "gameData");
    return *gameData.characterMovementData();
}

} // namespace

VerticalMovement::VerticalMovement(const Level::GameData& gameData, IJumpInfo& info)
    : _gameData(gameData), _movementData(&RequireMovementData(gameData)), _jumpData(&_movementData->normalJump),
      _info(info) {}

bool VerticalMovement::recentlyStartedJump() const {
    // Covers a runner still reported as grounded just after take-off, which DoUpdate would
    // otherwise not treat as jumping. With a peakDuration of 0.4 it holds for the first 0.2 of the
    // rise.
    return _jumpCount >= 1 && _jumpTime < _jumpData->peakDuration * 0.5f;
}

void VerticalMovement::DoUpdate(float dt) {
    if (!_enabled) return;
    if (_doubleJumpActive && _doubleJumpUsed && _info.isGrounded()) _doubleJumpUsed = false;

    if (!_info.isGrounded() || recentlyStartedJump()) {
        if (_jumpCount == 0) {
            const float maxDrop = _info.maxDropSpeed();
            // Falling speeds are negative, so maxDrop is a lower bound: with a bound of -20, a
            // speed of -19 and a change of 3 give -22, which is raised to -20.
            if (_verticalSpeed > maxDrop) {
                ApplyGravity(dt);
                if (_verticalSpeed < maxDrop) SetVerticalSpeed(maxDrop);
            }
        } else if (_jumpTime < _jumpData->peakDuration) {
            _jumpTime += dt;
            EvaluateCurve(dt);
        } else {
            SetJumpCount(0);
            ApplyGravity(dt);
        }
    } else if (!_info.wasGroundedLastFrame()) {
        if (_verticalSpeed > 0.0f) SetJumpCount(0);
        SetVerticalSpeed(0.0f);
        _swipeDownGravityModifier = 1.0f;
        // At most one of the two is queued, as queueing either clears the other.
        if (_jumpQueued) {
            StartJump();
        } else if (_rollQueued) {
            StartRoll();
        }
    }

    if (_rolling) {
        _rollTime += dt;
        if (_rollTime > data().rollTime) {
            // Ending first makes listeners hear false and then true; SetRolling would swallow a
            // second true.
            EndRoll();
            if (_rollQueued) StartRoll();
        }
    }
    deltaPosition = _verticalSpeed * dt;
}

void VerticalMovement::EvaluateCurve(float dt) {
    const float fraction = _jumpData->peakDuration > 0.0f ? _jumpTime / _jumpData->peakDuration : 1.0f;
    const float h = startHeight + _jumpData->curve.Evaluate(fraction) * _jumpData->height;
    // The speed that covers this step's height difference: from 1.0 to 1.2 with a dt of 0.02 it is
    // 10, and deltaPosition becomes 0.2. It needs a dt above 0.
    SetVerticalSpeed((h - _lastHeight) / dt);
    _lastHeight = h;
}

void VerticalMovement::ApplyGravity(float dt) {
    float change = data().normalJump.gravityAcceleration * dt * _swipeDownGravityModifier;
    // A drop is never slowed.
    if (_slowFallEnabled && std::fabs(_swipeDownGravityModifier - 1.0f) < 1e-5f)
        change *= data().slowFallFallSpeedModifier;
    SetVerticalSpeed(_verticalSpeed - change);
}

void VerticalMovement::StartJump() {
    if (!_enabled || !canJump) return;
    // No jump breaks off a swipe-down drop in the air; landing sets the modifier back to 1.
    if (!_info.isGrounded() && _swipeDownGravityModifier > 1.0f) return;
    CancelQueuedActions();
    EndRoll();
    if (_nextJumpData) {
        _jumpData = _nextJumpData;
        _nextJumpData = nullptr;
    } else if (_slowFallEnabled) {
        _jumpData = &data().slowFallJump;
    } else {
        _jumpData = &data().normalJump;
    }
    _swipeDownGravityModifier = 1.0f;
    startHeight = _info.characterPositionY();
    // Without this the first speed would be measured from the previous jump's last height.
    _lastHeight = startHeight;
    _jumpTime = 0.0f;
    SetJumpCount(_jumpCount + 1);
}

void VerticalMovement::StartRoll() {
    if (!_enabled) return;
    CancelQueuedActions();
    SetJumpCount(0);
    _rollTime = 0.0f;
    SetRolling(true);
}

void VerticalMovement::HandleSwipeUp() {
    // A jump is still allowed shortly after leaving the ground, but not if a jump caused it: that
    // takes the double jump.
    if (!_info.wasRecentlyGrounded() || recentlyStartedJump()) {
        if (_doubleJumpActive && !_doubleJumpUsed) {
            _doubleJumpUsed = true;
            _nextJumpData = _slowFallEnabled ? &data().slowFallSecondJump : &data().secondJump;
            StartJump();
        } else if (_verticalSpeed <= 0.0f && _enabled) {
            QueueJump();
        }
        return;
    }
    StartJump();
}

void VerticalMovement::HandleSwipeDown() {
    if (_downSwipeDisabled) return;
    if (!_info.isGrounded() || _jumpCount > 0) {
        QueueRollAndRaise();
        _swipeDownGravityModifier = data().swipeDownDropAcceleration;
        // Leaves the height curve, so the next step in the air applies gravity with the raised
        // modifier.
        SetJumpCount(0);
    } else if (!_rolling) {
        StartRoll();
    } else if (_enabled) {
        QueueRollAndRaise();
    }
}

void VerticalMovement::QueueRollAndRaise() {
    _jumpQueued = false;
    _rollQueued = true;
    _rollQueuedEvent.Publish();
}

void VerticalMovement::QueueRoll() { QueueRollAndRaise(); }

void VerticalMovement::QueueJump() {
    _jumpQueued = true;
    _rollQueued = false;
}

void VerticalMovement::CancelQueuedActions() {
    _jumpQueued = false;
    _rollQueued = false;
}

void VerticalMovement::EndRoll() { SetRolling(false); }

void VerticalMovement::EndJump() {
    SetJumpCount(0);
    SetVerticalSpeed(0.0f);
    _swipeDownGravityModifier = 1.0f;
}

// Does more than EndJump, as it also drops queued actions and the roll, but unlike Disable it
// leaves movement enabled.
void VerticalMovement::ResetVerticalMovement() {
    CancelQueuedActions();
    SetJumpCount(0);
    SetRolling(false);
    SetVerticalSpeed(0.0f);
    _swipeDownGravityModifier = 1.0f;
}

void VerticalMovement::Disable() {
    CancelQueuedActions();
    EndRoll();
    EndJump();
    _enabled = false;
    SetVerticalSpeed(0.0f);
    _swipeDownGravityModifier = 1.0f;
}

void VerticalMovement::SetDoubleJump(bool enabled) {
    _doubleJumpUsed = false;
    _doubleJumpActive = enabled;
}

void VerticalMovement::ForceJump(const JumpData& jumpData) {
    _downSwipeDisabled = true;
    const JumpData* before = _jumpData ? _jumpData : &data().normalJump;
    // Only the address is kept, so the caller's data must outlive the jump.
    _nextJumpData = &jumpData;
    StartJump();
    _nextJumpData = before;
}

void VerticalMovement::SetJumpCount(int value) {
    if (value == _jumpCount) return;
    // Stored before the event, as in the other two setters, so a listener that reads it back gets
    // the new value.
    _jumpCount = value;
    _jumpCountChanged.Publish(value);
}

void VerticalMovement::SetRolling(bool value) {
    if (value == _rolling) return;
    _rolling = value;
    _rollingChanged.Publish(value);
}

void VerticalMovement::SetVerticalSpeed(float value) {
    if (value == _verticalSpeed) return;
    _verticalSpeed = value;
    _verticalSpeedChanged.Publish(value);
}

} // namespace Vellgate::Run::Character
